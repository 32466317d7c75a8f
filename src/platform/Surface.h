#pragma once
// A raster drawing surface: the persistent picture of a picture box.
//
// Coordinates of the drawing calls are in the surface's own scale unit
// (twips or pixels); the low-level calls (floodFill, polygon, pixel access)
// take pixels, as a device context does. Drawing is never antialiased:
// children's pictures need exact pixels so that fills stay inside lines.
#include "platform/FloodFill.h"
#include "platform/Units.h"
#include "platform/VbColor.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

class QPainter;

namespace brivo {

enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// Raster operations of PaintPicture.
enum class RasterOp : quint32 {
    Copy = 0xCC0020, // SRCCOPY
    And = 0x8800C6,  // SRCAND
    Or = 0xEE0086,   // SRCPAINT
};

// The 8 x 8 hatch of a fill style, shared by shape fills and flood fills so
// that both lay the same pattern on the same pixels. Bit x of row y is set
// where the hatch colour goes; solid sets every bit, transparent none.
using Hatch = std::array<quint8, 8>;
const Hatch &hatchOf(FillStyle style);

// How the surface draws its lines and shapes: a round-ended, round-joined
// pen of the draw width, centred on the outline, and the fill laid in its
// hatch from the picture's top-left corner. A figure that previews a shape
// paints with the same calls, so the preview is the shape that will be drawn.
struct ShapePen {
    VbColor line = VbBlack;
    int width = 1;
    VbColor fill = VbBlack;
    FillStyle fillStyle = FillStyle::Transparent;
};
// A line; one of no length is a dot of the pen width (a single pixel for a
// pen of one pixel). Coordinates are in the painter's pixels.
void paintStroke(QPainter &p, const QLineF &line, const ShapePen &pen);
// The rectangle `box`, its outline centred on the box's edges.
void paintBox(QPainter &p, const QRectF &box, const ShapePen &pen);
// The ellipse inscribed in `box`, its outline centred on the ellipse.
void paintEllipse(QPainter &p, const QRectF &box, const ShapePen &pen);

class Surface {
public:
    Surface() = default;
    Surface(int widthPx, int heightPx, VbColor back = VbWhite);

    // --- size and units
    int pixelWidth() const { return image_.width(); }
    int pixelHeight() const { return image_.height(); }
    QSize pixelSize() const { return image_.size(); }
    bool isNull() const { return image_.isNull(); }
    // Grows or shrinks the picture; what was drawn stays at the top-left and
    // new parts take the back colour.
    void resize(int widthPx, int heightPx);

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    double ScaleWidth() const { return fromPixels(scaleMode_, image_.width()); }
    double ScaleHeight() const { return fromPixels(scaleMode_, image_.height()); }
    double toPx(double units) const { return toPixels(scaleMode_, units); }
    double fromPx(double px) const { return fromPixels(scaleMode_, px); }

    // --- pen and fill
    VbColor ForeColor = VbBlack;
    VbColor FillColor = VbBlack;
    FillStyle FillStyle_ = FillStyle::Transparent;
    int drawWidth() const { return drawWidth_; }
    // Refuses widths below one pixel, as the surface always has a pen.
    bool setDrawWidth(int pixels);
    VbColor backColor() const { return backColor_; }
    // Changing the back colour clears the picture to it, as a picture box does.
    void setBackColor(VbColor color);

    // --- drawing, in the surface's scale unit
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, VbColor color);
    // Line ... B: a rectangle outlined in the pen and filled with the fill.
    void LineBox(double x1, double y1, double x2, double y2);
    // The ellipse of horizontal radius r and vertical radius r * aspect when
    // aspect <= 1, otherwise of vertical radius r and horizontal r / aspect.
    void Circle(double x, double y, double r, double aspect = 1.0);
    void PSet(double x, double y);
    void PSet(double x, double y, VbColor color);
    VbColor Point(double x, double y) const;
    // Copies the source rectangle (x2, y2, w2, h2) of `picture` onto the
    // destination rectangle (x1, y1, w1, h1), stretching. All values are in
    // this surface's unit; a negative size means the picture's whole size.
    void PaintPicture(const QImage &picture, double x1, double y1, double w1 = -1, double h1 = -1, double x2 = 0,
                      double y2 = 0, double w2 = -1, double h2 = -1, RasterOp op = RasterOp::Copy);
    // Restores the background picture, or the back colour when there is none.
    void Cls();

    // --- pictures
    const QImage &Image() const { return image_; }
    QImage &mutableImage() { return image_; }
    // Replaces the whole drawn picture (the size follows the new image).
    void setImage(const QImage &image);
    const QImage &Picture() const { return picture_; }
    // Sets the background picture that Cls restores, and shows it.
    void setPicture(const QImage &picture);

    // --- low-level, in pixels
    // Fills the 4-connected area of exactly `surfaceColor` around (x, y) with
    // the fill colour and style. Returns the runs it covered.
    std::vector<Span> ExtFloodFill(int x, int y, VbColor surfaceColor);
    // A closed polygon in the pen and the fill (odd-even rule).
    void Polygon(const std::vector<QPoint> &points);
    VbColor GetPixel(int x, int y) const;
    void SetPixel(int x, int y, VbColor color);

    // --- files
    // Writes the picture as a Windows bitmap; false when nothing was written.
    bool SavePicture(const QString &path) const;

    // Told the rectangle (in pixels) of every change, so a view can repaint
    // just that part and the canvas can account for each user action.
    // Returns a number that removes the listener again.
    using ChangeListener = std::function<void(const QRect &)>;
    int addChangeListener(ChangeListener listener);
    void removeChangeListener(int id);
    void notifyChanged(const QRect &pixels);
    void notifyChangedAll() { notifyChanged(image_.rect()); }

private:
    ShapePen pen(VbColor line) const { return {line, drawWidth_, FillColor, FillStyle_}; }
    void stroke(double x1, double y1, double x2, double y2, VbColor color);
    QRect strokeBounds(double x1, double y1, double x2, double y2) const;

    QImage image_;
    QImage picture_;
    VbColor backColor_ = VbWhite;
    int drawWidth_ = 1;
    ScaleMode scaleMode_ = ScaleMode::Twips;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int nextListener_ = 1;
};

} // namespace brivo
