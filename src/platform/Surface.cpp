/*
 * Draws and keeps the raster picture of a picture box in a 32-bit RGB image. Drawing calls convert
 * the surface's scale units to pixels and paint through shared helpers with antialiasing off.
 * Those helpers give lines round ends and fill shapes with 8 x 8 hatch patterns, the same ones the
 * flood fill lays pixel by pixel. After each change, the surface clips the touched rectangle to
 * the image and passes it to every registered listener. A separate background picture, when set,
 * is what Cls restores instead of plain back colour.
 */
#include "platform/Surface.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// Bit x of row y marks pixel (x, y) of the tile. VerticalLine sets only bit 0 of each row. Cross
// adds a full top row to that. UpwardDiagonal puts row y's bit at 7 - y.
constexpr Hatch makeHatch(FillStyle style)
{
    Hatch h{};
    for (int y = 0; y < 8; ++y) {
        quint8 row = 0;
        switch (style) {
        case FillStyle::Solid: row = 0xFF; break;
        case FillStyle::Transparent: row = 0; break;
        case FillStyle::HorizontalLine: row = (y == 0) ? 0xFF : 0; break;
        case FillStyle::VerticalLine: row = 0x01; break;
        case FillStyle::UpwardDiagonal: row = static_cast<quint8>(1u << (7 - y)); break;
        case FillStyle::DownwardDiagonal: row = static_cast<quint8>(1u << y); break;
        case FillStyle::Cross: row = (y == 0) ? 0xFF : 0x01; break;
        case FillStyle::DiagonalCross: row = static_cast<quint8>((1u << y) | (1u << (7 - y))); break;
        }
        h[static_cast<size_t>(y)] = row;
    }
    return h;
}

// The table is built at compile time and ordered by the enum's values, so hatchOf can index it by
// value.
constexpr std::array<Hatch, 8> Hatches = {
    makeHatch(FillStyle::Solid),          makeHatch(FillStyle::Transparent),
    makeHatch(FillStyle::HorizontalLine), makeHatch(FillStyle::VerticalLine),
    makeHatch(FillStyle::UpwardDiagonal), makeHatch(FillStyle::DownwardDiagonal),
    makeHatch(FillStyle::Cross),          makeHatch(FillStyle::DiagonalCross),
};

// A brush that lays the hatch in `color` and leaves the other pixels alone.
QBrush hatchBrush(FillStyle style, VbColor color)
{
    // Solid and transparent need no tile. With NoBrush, shapes draw only their outline.
    if (style == FillStyle::Solid)
        return QBrush(toQColor(color));
    if (style == FillStyle::Transparent)
        return Qt::NoBrush;
    QImage tile(8, 8, QImage::Format_ARGB32);
    // Unset pixels stay transparent so that the picture underneath shows between hatch lines. The
    // alpha byte is forced opaque on the set ones.
    tile.fill(Qt::transparent);
    const Hatch &h = hatchOf(style);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (h[static_cast<size_t>(y)] & (1u << x))
                tile.setPixel(x, y, toQRgb(color) | 0xFF000000u);
    return QBrush(tile);
}

// Children's pictures need exact pixels, so that fills stay inside lines.
void beginPaint(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void setShapePen(QPainter &p, const ShapePen &pen)
{
    QPen qpen(toQColor(pen.line));
    qpen.setWidth(pen.width);
    // Round caps and joins match the round dot that paintStroke draws for a zero-length line.
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    p.setPen(qpen);
    p.setBrush(hatchBrush(pen.fillStyle, pen.fill));
}

} // namespace

// A pen line of no length draws nothing in Qt, but a dot is what a child
// expects from a press without movement: a filled circle of the pen width.
void paintStroke(QPainter &p, const QLineF &line, const ShapePen &pen)
{
    p.save();
    beginPaint(p);
    if (line.p1() != line.p2()) {
        setShapePen(p, pen);
        // A line has no inside, so any fill set in the pen is dropped here.
        p.setBrush(Qt::NoBrush);
        p.drawLine(line);
    } else if (pen.width <= 1) {
        // A one-pixel dot is the pixel containing the point, found by flooring. A circle of that
        // width could be drawn as nothing.
        p.fillRect(QRect(static_cast<int>(std::floor(line.x1())), static_cast<int>(std::floor(line.y1())), 1, 1),
                   toQColor(pen.line));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(pen.line));
        // Half the width as radius gives a dot as wide as the pen, e.g. a circle of radius 3 for a
        // width of 6.
        const double r = pen.width / 2.0;
        p.drawEllipse(line.p1(), r, r);
    }
    p.restore();
}

void paintBox(QPainter &p, const QRectF &box, const ShapePen &pen)
{
    p.save();
    beginPaint(p);
    setShapePen(p, pen);
    p.drawRect(box);
    p.restore();
}

void paintEllipse(QPainter &p, const QRectF &box, const ShapePen &pen)
{
    p.save();
    beginPaint(p);
    setShapePen(p, pen);
    p.drawEllipse(box);
    p.restore();
}

const Hatch &hatchOf(FillStyle style)
{
    // Out-of-range values are clamped to the table's 0..7, so the lookup never reads outside it.
    const int i = std::clamp(static_cast<int>(style), 0, 7);
    return Hatches[static_cast<size_t>(i)];
}

Surface::Surface(int widthPx, int heightPx, VbColor back)
    : image_(std::max(widthPx, 1), std::max(heightPx, 1), QImage::Format_RGB32), backColor_(back)
{
    image_.fill(toQRgb(back));
}

void Surface::resize(int widthPx, int heightPx)
{
    widthPx = std::max(widthPx, 1);
    heightPx = std::max(heightPx, 1);
    // An unchanged size keeps the drawing and tells no listener.
    if (image_.width() == widthPx && image_.height() == heightPx)
        return;
    QImage grown(widthPx, heightPx, QImage::Format_RGB32);
    grown.fill(toQRgb(backColor_));
    if (!image_.isNull()) {
        QPainter p(&grown);
        // Source mode copies the old pixels as they are. When shrinking, the parts beyond the new
        // size are cut off by the smaller image.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, image_);
    }
    image_ = std::move(grown);
    notifyChangedAll();
}

bool Surface::setDrawWidth(int pixels)
{
    if (pixels < 1)
        return false;
    drawWidth_ = pixels;
    return true;
}

void Surface::setBackColor(VbColor color)
{
    backColor_ = color;
    // With a background picture set, only the colour is stored, and the next Cls uses it under the
    // picture.
    if (!image_.isNull() && picture_.isNull()) {
        image_.fill(toQRgb(color));
        notifyChangedAll();
    }
}

int Surface::addChangeListener(ChangeListener listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    // Ids start at 1 and only increase, so no two listeners ever share one. Removing an unknown id
    // removes nothing.
    return nextListener_++;
}

void Surface::removeChangeListener(int id)
{
    std::erase_if(listeners_, [id](const auto &entry) { return entry.first == id; });
}

void Surface::notifyChanged(const QRect &pixels)
{
    // Rectangles partly outside the image are clipped. Nothing is told when nothing of the image
    // was touched.
    const QRect r = pixels.intersected(image_.rect());
    if (r.isEmpty())
        return;
    for (const auto &[id, listener] : listeners_)
        listener(r);
}

QRect Surface::strokeBounds(double x1, double y1, double x2, double y2) const
{
    // The margin covers half the pen plus a safety of two pixels. With width 5, the line
    // (10,10)-(20,30) reports QRect(6,6,18,28).
    const int grow = drawWidth_ / 2 + 2;
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().toAlignedRect().adjusted(-grow, -grow, grow, grow);
}

void Surface::stroke(double x1, double y1, double x2, double y2, VbColor color)
{
    if (image_.isNull())
        return;
    QPainter p(&image_);
    paintStroke(p, QLineF(x1, y1, x2, y2), pen(color));
    p.end();
    notifyChanged(strokeBounds(x1, y1, x2, y2));
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }

void Surface::Line(double x1, double y1, double x2, double y2, VbColor color)
{
    stroke(toPx(x1), toPx(y1), toPx(x2), toPx(y2), color);
}

void Surface::LineBox(double x1, double y1, double x2, double y2)
{
    if (image_.isNull())
        return;
    const QRectF r = QRectF(QPointF(toPx(x1), toPx(y1)), QPointF(toPx(x2), toPx(y2))).normalized();
    QPainter p(&image_);
    paintBox(p, r, pen(ForeColor));
    p.end();
    notifyChanged(strokeBounds(r.left(), r.top(), r.right(), r.bottom()));
}

void Surface::Circle(double x, double y, double r, double aspect)
{
    // Non-finite values would give a meaningless rectangle, so they draw nothing.
    if (image_.isNull() || !std::isfinite(r) || !std::isfinite(aspect) || !std::isfinite(x) || !std::isfinite(y))
        return;
    double rx = std::abs(r);
    double ry = rx;
    // The longer radius stays r. For r = 100, aspect 0.5 gives radii 100 and 50, while aspect 2
    // gives 50 horizontally and 100 vertically.
    if (aspect <= 1.0)
        ry = rx * std::abs(aspect);
    else
        rx = rx / aspect;
    const QPointF c(toPx(x), toPx(y));
    const double rxPx = toPx(rx);
    const double ryPx = toPx(ry);
    QPainter p(&image_);
    paintEllipse(p, QRectF(c.x() - rxPx, c.y() - ryPx, 2 * rxPx, 2 * ryPx), pen(ForeColor));
    p.end();
    notifyChanged(strokeBounds(c.x() - rxPx, c.y() - ryPx, c.x() + rxPx, c.y() + ryPx));
}

void Surface::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Surface::PSet(double x, double y, VbColor color)
{
    const double xPx = toPx(x);
    const double yPx = toPx(y);
    // A point is a zero-length stroke, so it is a dot as wide as the draw width, not a single
    // pixel.
    stroke(xPx, yPx, xPx, yPx, color);
}

VbColor Surface::Point(double x, double y) const
{
    return GetPixel(static_cast<int>(std::floor(toPx(x))), static_cast<int>(std::floor(toPx(y))));
}

void Surface::PaintPicture(const QImage &picture, double x1, double y1, double w1, double h1, double x2, double y2,
                           double w2, double h2, RasterOp op)
{
    if (image_.isNull() || picture.isNull())
        return;
    // A negative size takes the picture's size in pixels as it is, without going through toPx.
    const QRectF target(toPx(x1), toPx(y1), w1 < 0 ? picture.width() : toPx(w1), h1 < 0 ? picture.height() : toPx(h1));
    const QRectF source(toPx(x2), toPx(y2), w2 < 0 ? picture.width() : toPx(w2), h2 < 0 ? picture.height() : toPx(h2));
    if (target.isEmpty() || source.isEmpty())
        return;
    QPainter p(&image_);
    beginPaint(p);
    switch (op) {
    case RasterOp::Copy: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
    case RasterOp::And: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case RasterOp::Or: p.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    }
    // For And and Or, a picture with alpha is first made opaque RGB32 so that its alpha does not
    // enter the raster operation. Copy blends over, so transparent picture pixels leave the
    // surface as it was.
    if (op == RasterOp::Copy || !picture.hasAlphaChannel())
        p.drawImage(target, picture, source);
    else
        p.drawImage(target, picture.convertToFormat(QImage::Format_RGB32), source);
    p.end();
    notifyChanged(target.toAlignedRect());
}

void Surface::Cls()
{
    if (image_.isNull())
        return;
    image_.fill(toQRgb(backColor_));
    // The picture is drawn at the top-left corner, so one smaller than the surface leaves back
    // colour around it.
    if (!picture_.isNull()) {
        QPainter p(&image_);
        p.drawImage(0, 0, picture_);
    }
    notifyChangedAll();
}

void Surface::setImage(const QImage &image)
{
    image_ = image.convertToFormat(QImage::Format_RGB32);
    notifyChangedAll();
}

void Surface::setPicture(const QImage &picture)
{
    // A null picture clears the background picture. Either way Cls follows at once, so the current
    // drawing is wiped.
    picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    Cls();
}

std::vector<Span> Surface::ExtFloodFill(int x, int y, VbColor surfaceColor)
{
    std::vector<Span> spans = floodRegion(image_, QPoint(x, y), toQRgb(surfaceColor));
    if (spans.empty() || FillStyle_ == FillStyle::Transparent)
        return spans;
    const Hatch &hatch = hatchOf(FillStyle_);
    const QRgb fill = toQRgb(FillColor);
    QRect bounds;
    for (const Span &s : spans) {
        auto *row = reinterpret_cast<QRgb *>(image_.scanLine(s.y));
        // Row and column are taken modulo 8 from image coordinates. This keeps the pattern lined
        // up with the brush tiles that shape fills use from the same top-left corner.
        const quint8 bits = hatch[static_cast<size_t>(s.y & 7)];
        if (bits == 0xFF) {
            std::fill(row + s.x0, row + s.x1 + 1, fill);
        } else if (bits != 0) {
            for (int i = s.x0; i <= s.x1; ++i)
                if (bits & (1u << (i & 7)))
                    row[i] = fill;
        }
        // A default QRect is null, and uniting with it gives just the span, so bounds grows from
        // the first span.
        bounds |= QRect(s.x0, s.y, s.x1 - s.x0 + 1, 1);
    }
    notifyChanged(bounds);
    return spans;
}

void Surface::Polygon(const std::vector<QPoint> &points)
{
    if (image_.isNull() || points.empty())
        return;
    QPolygon poly(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i)
        poly[static_cast<int>(i)] = points[i];
    // A single point is drawn as a dot. Its coordinates go to stroke as pixels, unconverted.
    if (points.size() == 1) {
        stroke(points[0].x(), points[0].y(), points[0].x(), points[0].y(), ForeColor);
        return;
    }
    QPainter p(&image_);
    beginPaint(p);
    setShapePen(p, pen(ForeColor));
    // With odd-even filling, the centre of a self-crossing figure such as a five-pointed star
    // stays unfilled.
    p.drawPolygon(poly, Qt::OddEvenFill);
    p.end();
    const QRect b = poly.boundingRect();
    notifyChanged(strokeBounds(b.left(), b.top(), b.right(), b.bottom()));
}

VbColor Surface::GetPixel(int x, int y) const
{
    // Outside the image the answer is NoColor, not a real colour.
    if (!image_.valid(x, y))
        return NoColor;
    return fromQRgb(image_.pixel(x, y));
}

void Surface::SetPixel(int x, int y, VbColor color)
{
    if (!image_.valid(x, y))
        return;
    image_.setPixel(x, y, toQRgb(color));
    notifyChanged(QRect(x, y, 1, 1));
}

bool Surface::SavePicture(const QString &path) const
{
    if (image_.isNull())
        return false;
    // Converted to 24-bit RGB before saving as BMP. A failure to write shows up as false from
    // save.
    return image_.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace brivo
