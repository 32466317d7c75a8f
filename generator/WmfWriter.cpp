/*
 * Builds a Windows metafile in memory: every drawing, state or object call becomes one record
 * appended to records_, and bytes() later wraps those records in the headers. record() is the
 * single path all calls take; it pads the parameters to whole words and tracks the largest record
 * for the header. Calls that create objects also claim an entry in slots_, reusing the lowest one
 * that deleteObject() freed, so the indices they return match the ones a player assigns. Sizes are
 * only worked out in bytes(), so it can be called at any point and called again after more
 * records.
 */
#include "WmfWriter.h"

#include <QtEndian>
#include <algorithm>

namespace gen {

using namespace brivo;

namespace {

// Writes the low 16 bits little-endian, so an int outside that range wraps: restoreDC's default of
// -1 is stored as 0xFFFF, and negative coordinates keep their two's complement form.
void put16(QByteArray &out, int v)
{
    const quint16 le = qToLittleEndian(static_cast<quint16>(v));
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// A colour takes four bytes: red, green, blue, then a zero byte. Any alpha in `c` is dropped.
void putColor(QByteArray &out, QRgb c)
{
    out.append(static_cast<char>(qRed(c)));
    out.append(static_cast<char>(qGreen(c)));
    out.append(static_cast<char>(qBlue(c)));
    out.append('\0');
}

// Packs each value with put16 in the order given. Callers pass record arguments last-first
// wherever the record stores them that way.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        put16(out, v);
    return out;
}

void putPoints(QByteArray &out, const QPolygon &points)
{
    for (const QPoint &p : points) {
        put16(out, p.x());
        put16(out, p.y());
    }
}

} // namespace

WmfWriter::WmfWriter(const QRect &bounds, int unitsPerInch)
    : placeable_(true), bounds_(bounds), unitsPerInch_(unitsPerInch)
{
}

WmfWriter::WmfWriter() = default;

// The size is counted in words and includes the three-word prefix (a 32-bit size and the 16-bit
// function). For example, selectObject's two parameter bytes give 3 + 1 = 4 words. An odd
// parameter length gets a zero byte so that the next record starts on a word boundary.
void WmfWriter::record(quint16 function, const QByteArray &parameters)
{
    QByteArray padded = parameters;
    if (padded.size() % 2)
        padded.append('\0');
    const quint32 sizeWords = static_cast<quint32>(3 + padded.size() / 2);
    put32(records_, sizeWords);
    put16(records_, function);
    records_.append(padded);
    // This feeds the header's largest-record field. It starts at 3 because the end record that
    // bytes() adds has that size.
    maxRecordWords_ = std::max(maxRecordWords_, sizeWords);
}

// Records the creation and takes the lowest free slot, as a player does. With slots 0 and 2 taken
// and 1 freed, the new object gets 1. With no slot free it gets a new one at the end, which also
// raises the object count that bytes() writes.
int WmfWriter::addObject(quint16 function, const QByteArray &parameters)
{
    record(function, parameters);
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    if (free != slots_.end()) {
        *free = true;
        return static_cast<int>(free - slots_.begin());
    }
    slots_.push_back(true);
    return static_cast<int>(slots_.size()) - 1;
}

int WmfWriter::createPen(quint16 style, int width, QRgb color)
{
    // The pen width is stored as a point whose y is 0, followed by the colour.
    QByteArray p = words({style, width, 0});
    putColor(p, color);
    return addObject(wmf::CreatePenIndirect, p);
}

int WmfWriter::createBrush(quint16 style, QRgb color, quint16 hatch)
{
    QByteArray p = words({style});
    putColor(p, color);
    put16(p, hatch);
    return addObject(wmf::CreateBrushIndirect, p);
}

int WmfWriter::createFont(int height, int weight, bool italic, const QByteArray &faceName, int escapement)
{
    // Writes the height, a width of 0, then `escapement` twice (as the escapement and the
    // orientation), then the weight.
    QByteArray p = words({height, 0, escapement, escapement, weight});
    p.append(static_cast<char>(italic ? 1 : 0));
    p.append('\0');       // underline
    p.append('\0');       // strike-out
    p.append('\0');       // character set: ANSI
    p.append(4, '\0');    // precisions, quality, pitch and family
    // The face name is cut to 31 bytes and zero-terminated, so the name never takes more than 32
    // bytes.
    p.append(faceName.left(31));
    p.append('\0');
    return addObject(wmf::CreateFontIndirect, p);
}

int WmfWriter::createPatternBrush(const QImage &pattern)
{
    QByteArray p = words({wmf::BrushDibPatternPt, wmf::DibRgbColors});
    p.append(dib(pattern));
    return addObject(wmf::DibCreatePatternBrush, p);
}

void WmfWriter::selectObject(int index) { record(wmf::SelectObject, words({index})); }

void WmfWriter::deleteObject(int index)
{
    record(wmf::DeleteObject, words({index}));
    // An index outside the slot table is still recorded, but it frees nothing.
    if (index >= 0 && index < static_cast<int>(slots_.size()))
        slots_[static_cast<size_t>(index)] = false;
}

// Coordinates go last-first, y before x and height before width, as the record stores them. The
// other origin and extent setters and moveTo/lineTo do the same.
void WmfWriter::setWindowOrg(int x, int y) { record(wmf::SetWindowOrg, words({y, x})); }
void WmfWriter::setWindowExt(int width, int height) { record(wmf::SetWindowExt, words({height, width})); }
void WmfWriter::setViewportOrg(int x, int y) { record(wmf::SetViewportOrg, words({y, x})); }
void WmfWriter::setViewportExt(int width, int height) { record(wmf::SetViewportExt, words({height, width})); }
void WmfWriter::setMapMode(quint16 mode) { record(wmf::SetMapMode, words({mode})); }
void WmfWriter::setBkMode(quint16 mode) { record(wmf::SetBkMode, words({mode})); }
void WmfWriter::setTextAlign(quint16 align) { record(wmf::SetTextAlign, words({align})); }
void WmfWriter::setPolyFillMode(quint16 mode) { record(wmf::SetPolyFillMode, words({mode})); }
void WmfWriter::setRop2(quint16 rop) { record(wmf::SetRop2, words({rop})); }
void WmfWriter::saveDC() { record(wmf::SaveDC, {}); }
void WmfWriter::restoreDC(int which) { record(wmf::RestoreDC, words({which})); }

void WmfWriter::setBkColor(QRgb color)
{
    QByteArray p;
    putColor(p, color);
    record(wmf::SetBkColor, p);
}

void WmfWriter::setTextColor(QRgb color)
{
    QByteArray p;
    putColor(p, color);
    record(wmf::SetTextColor, p);
}

void WmfWriter::intersectClipRect(int left, int top, int right, int bottom)
{
    box(wmf::IntersectClipRect, left, top, right, bottom);
}

void WmfWriter::moveTo(int x, int y) { record(wmf::MoveTo, words({y, x})); }
void WmfWriter::lineTo(int x, int y) { record(wmf::LineTo, words({y, x})); }

void WmfWriter::polyline(const QPolygon &points)
{
    // The record holds a point count followed by x,y pairs. Here x comes first, unlike in the
    // single-point records.
    QByteArray p = words({static_cast<int>(points.size())});
    putPoints(p, points);
    record(wmf::Polyline, p);
}

void WmfWriter::polygon(const QPolygon &points)
{
    QByteArray p = words({static_cast<int>(points.size())});
    putPoints(p, points);
    record(wmf::Polygon, p);
}

void WmfWriter::polyPolygon(const QList<QPolygon> &polygons)
{
    // All the point counts come before any of the points. Two triangles give 2, 3, 3, then six
    // points.
    QByteArray p = words({static_cast<int>(polygons.size())});
    for (const QPolygon &poly : polygons)
        put16(p, static_cast<int>(poly.size()));
    for (const QPolygon &poly : polygons)
        putPoints(p, poly);
    record(wmf::PolyPolygon, p);
}

void WmfWriter::box(quint16 function, int left, int top, int right, int bottom)
{
    // Box records store bottom, right, top, left, the reverse of the argument order.
    record(function, words({bottom, right, top, left}));
}

void WmfWriter::rectangle(int left, int top, int right, int bottom) { box(wmf::Rectangle, left, top, right, bottom); }
void WmfWriter::ellipse(int left, int top, int right, int bottom) { box(wmf::Ellipse, left, top, right, bottom); }

void WmfWriter::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    record(wmf::RoundRect, words({cornerHeight, cornerWidth, bottom, right, top, left}));
}

void WmfWriter::arcLike(quint16 function, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                        int yEnd)
{
    // Eight words: the end point, then the start point, then the bounding box, all last-first.
    record(function, words({yEnd, xEnd, yStart, xStart, bottom, right, top, left}));
}

void WmfWriter::arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    arcLike(wmf::Arc, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void WmfWriter::pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    arcLike(wmf::Pie, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void WmfWriter::chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    arcLike(wmf::Chord, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

void WmfWriter::textOut(int x, int y, const QByteArray &latin1)
{
    // The string comes before the position and is padded to an even length here, because y and x
    // follow it and must sit on word boundaries. "YAY" takes 3 bytes plus one pad byte.
    QByteArray p = words({static_cast<int>(latin1.size())});
    p.append(latin1);
    if (latin1.size() % 2)
        p.append('\0');
    put16(p, y);
    put16(p, x);
    record(wmf::TextOut, p);
}

void WmfWriter::extTextOut(int x, int y, const QByteArray &latin1, quint16 options, const QRect &box)
{
    // Unlike textOut, the position and options come first and the string comes last. The rectangle
    // is written only when TextOpaque or TextClipped is set, in left, top, right, bottom order,
    // with right and bottom one past QRect::right() and bottom().
    QByteArray p = words({y, x, static_cast<int>(latin1.size()), options});
    if (options & (wmf::TextOpaque | wmf::TextClipped))
        p.append(words({box.left(), box.top(), box.left() + box.width(), box.top() + box.height()}));
    p.append(latin1);
    if (latin1.size() % 2)
        p.append('\0');
    record(wmf::ExtTextOut, p);
}

void WmfWriter::patBlt(const QRect &rect, quint32 rop)
{
    QByteArray p;
    // The 32-bit raster operation comes first, then height, width, y and x.
    put32(p, rop);
    for (int v : {rect.height(), rect.width(), rect.y(), rect.x()})
        put16(p, v);
    record(wmf::PatBlt, p);
}

void WmfWriter::setPixel(int x, int y, QRgb color)
{
    QByteArray p;
    putColor(p, color);
    put16(p, y);
    put16(p, x);
    record(wmf::SetPixel, p);
}

void WmfWriter::stretchDib(const QImage &image, const QRect &target, quint32 rop)
{
    QByteArray p;
    // After the raster operation and the colour usage come the source box (the whole image from
    // 0,0) and the target box, each last-first, and then the bitmap itself.
    put32(p, rop);
    put16(p, wmf::DibRgbColors);
    for (int v : {image.height(), image.width(), 0, 0, target.height(), target.width(), target.y(), target.x()})
        put16(p, v);
    p.append(dib(image));
    record(wmf::StretchDib, p);
}

QByteArray WmfWriter::dib(const QImage &image)
{
    // Converting to 3-byte RGB lets each pixel be copied by byte offset into the bitmap's
    // blue-green-red order.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Each row is padded to a multiple of four bytes. For example, 5 pixels take 15 bytes, rounded
    // up to 16.
    const int rowBytes = (rgb.width() * 3 + 3) & ~3;
    QByteArray out;
    // The 40-byte info header holds the size, width, height, planes, bit depth, compression, image
    // size, the resolution twice, and two zero colour counts.
    put32(out, 40);
    put32(out, static_cast<quint32>(rgb.width()));
    put32(out, static_cast<quint32>(rgb.height())); // positive: bottom row first
    put16(out, 1);                                   // planes
    put16(out, 24);                                  // bits per pixel
    put32(out, 0);                                   // no compression
    put32(out, static_cast<quint32>(rowBytes * rgb.height()));
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    // Rows go out bottom first to match the positive height. Each row buffer starts zeroed, so its
    // padding bytes are 0.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar *line = rgb.constScanLine(y);
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = static_cast<char>(line[3 * x + 2]); // blue, green, red
            row[3 * x + 1] = static_cast<char>(line[3 * x + 1]);
            row[3 * x + 2] = static_cast<char>(line[3 * x]);
        }
        out.append(row);
    }
    return out;
}

QByteArray WmfWriter::bytes() const
{
    QByteArray out;
    // Only the bounds constructor sets placeable_, so a default-constructed writer emits no
    // placeable header.
    if (placeable_) {
        QByteArray header;
        put32(header, wmf::PlaceableKey);
        put16(header, 0);
        put16(header, bounds_.left());
        put16(header, bounds_.top());
        // Right and bottom are left + width and top + height, one past QRect's own right() and
        // bottom(). A 1200-unit square at 0 gives 0 to 1200.
        put16(header, bounds_.left() + bounds_.width());
        put16(header, bounds_.top() + bounds_.height());
        put16(header, unitsPerInch_);
        put32(header, 0);
        // The checksum XORs the ten words written so far, which is why it is appended last.
        quint16 checksum = 0;
        for (int i = 0; i < header.size(); i += 2)
            checksum ^= qFromLittleEndian<quint16>(header.constData() + i);
        put16(header, checksum);
        out.append(header);
    }
    // Counts the standard header, every recorded word and the three-word end record, even though
    // the end record is only appended below.
    const quint32 totalWords = static_cast<quint32>(wmf::StandardHeaderWords + records_.size() / 2 + 3);
    put16(out, 1); // a metafile in a file still calls itself a memory metafile
    put16(out, wmf::StandardHeaderWords);
    put16(out, 0x0300);
    put32(out, totalWords);
    // The object count is the size of the slot table. That equals the most objects alive at once,
    // since a slot is added only when none is free.
    put16(out, static_cast<int>(slots_.size()));
    put32(out, maxRecordWords_);
    put16(out, 0);
    out.append(records_);
    put32(out, 3); // the end record
    put16(out, wmf::EndOfFile);
    return out;
}

} // namespace gen
