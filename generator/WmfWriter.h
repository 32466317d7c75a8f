#pragma once
// Writes Windows metafiles (".wmf") record by record: the library's vector
// stickers and the fixtures of the metafile player's tests. Objects are
// numbered as a player numbers them (the lowest free slot), and the headers
// get their sizes and checksum when the file is taken with bytes().
#include "platform/MetafileFormat.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <vector>

namespace gen {

class WmfWriter {
public:
    // A placeable metafile: `bounds` is the picture's box in logical units,
    // `unitsPerInch` how many of them make an inch.
    WmfWriter(const QRect &bounds, int unitsPerInch);
    // A metafile without placeable header, sized by its window extent.
    WmfWriter();

    // --- objects; each returns the slot the object takes
    int createPen(quint16 style, int width, QRgb color);
    int createBrush(quint16 style, QRgb color, quint16 hatch = brivo::wmf::HatchHorizontal);
    int createFont(int height, int weight = 400, bool italic = false, const QByteArray &faceName = {},
                   int escapement = 0);
    // A pattern brush of a bitmap.
    int createPatternBrush(const QImage &pattern);
    void selectObject(int index);
    void deleteObject(int index);

    // --- state
    void setWindowOrg(int x, int y);
    void setWindowExt(int width, int height);
    void setViewportOrg(int x, int y);
    void setViewportExt(int width, int height);
    void setMapMode(quint16 mode);
    void setBkMode(quint16 mode);
    void setBkColor(QRgb color);
    void setTextColor(QRgb color);
    void setTextAlign(quint16 align);
    void setPolyFillMode(quint16 mode);
    void setRop2(quint16 rop);
    void saveDC();
    void restoreDC(int which = -1);
    void intersectClipRect(int left, int top, int right, int bottom);

    // --- drawing, in logical units
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polyline(const QPolygon &points);
    void polygon(const QPolygon &points);
    void polyPolygon(const QList<QPolygon> &polygons);
    void rectangle(int left, int top, int right, int bottom);
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void ellipse(int left, int top, int right, int bottom);
    // Arcs run anticlockwise from the ray towards (xStart, yStart) to the ray
    // towards (xEnd, yEnd).
    void arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void textOut(int x, int y, const QByteArray &latin1);
    // Text with options: TextOpaque fills `box` with the background colour
    // first, TextClipped keeps the text inside it.
    void extTextOut(int x, int y, const QByteArray &latin1, quint16 options, const QRect &box);
    // Paints the rectangle with the brush (or inverts it, blackens it...).
    void patBlt(const QRect &rect, quint32 rop);
    void setPixel(int x, int y, QRgb color);
    // The whole of `image` (stored as a 24-bit bitmap) stretched over `target`.
    void stretchDib(const QImage &image, const QRect &target, quint32 rop = brivo::wmf::SrcCopy);

    // Any record: its function and parameter bytes (padded to whole words).
    void record(quint16 function, const QByteArray &parameters);

    // The finished metafile, end record included.
    QByteArray bytes() const;

    // A 24-bit bottom-up device-independent bitmap of `image` (no file header).
    static QByteArray dib(const QImage &image);

private:
    int addObject(quint16 function, const QByteArray &parameters);
    void box(quint16 function, int left, int top, int right, int bottom);
    void arcLike(quint16 function, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                 int yEnd);

    bool placeable_ = false;
    QRect bounds_;
    int unitsPerInch_ = 0;
    QByteArray records_;
    quint32 maxRecordWords_ = 3;
    std::vector<bool> slots_; // which object slots are taken
};

} // namespace gen
