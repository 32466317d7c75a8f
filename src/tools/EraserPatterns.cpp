/*
 * Computes the magic wipes' frame geometry in twips and paints frames into a pixel image. The
 * clock works with the distance along the border, clockwise from the top-left corner:
 * cornerDistances gives each corner's cumulative distance and borderPointAt interpolates between
 * them, while clockSweep builds a polygon from the centre through the corners crossed. The fan's
 * four hands walk along the four edges by k. The painters paint white without antialiasing and
 * return the pixel rectangle touched, widened for the pen and clipped to the image. outlinePicture
 * compares each pixel with its left and upper neighbours.
 */
#include "tools/EraserPatterns.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// The four corners in the order the clock hand's end passes them.
std::array<QPointF, 5> clockCorners(QSizeF c)
{
    // Five entries, the last repeating the first, so corners[i + 1] exists for the left edge at i
    // == 3.
    return {QPointF(0, 0), QPointF(c.width(), 0), QPointF(c.width(), c.height()), QPointF(0, c.height()),
            QPointF(0, 0)};
}

// Distance along the border, from the top-left corner, of each corner.
std::array<double, 5> cornerDistances(QSizeF c)
{
    const double w = c.width(), h = c.height();
    // For a 200 x 100 canvas: 0, 200, 300, 500, 600; the last entry is the perimeter.
    return {0, w, w + h, 2 * w + h, 2 * w + 2 * h};
}

QPointF borderPointAt(QSizeF canvas, double distance)
{
    const auto corners = clockCorners(canvas);
    const auto at = cornerDistances(canvas);
    for (int i = 0; i < 4; ++i) {
        const double length = at[i + 1] - at[i];
        // i == 3 catches distances past the perimeter; the clamp then leaves them at the top-left
        // corner.
        if (distance <= at[i + 1] || i == 3) {
            // Example on 200 x 100, distance 350: i = 2, f = (350 - 300) / 200 = 0.25, so the
            // point is (150, 100) on the bottom edge. A zero-length edge gives f = 0.
            const double f = length > 0 ? std::clamp((distance - at[i]) / length, 0.0, 1.0) : 0.0;
            return corners[i] + (corners[i + 1] - corners[i]) * f;
        }
    }
    return corners[0];
}

QPointF centreOf(QSizeF canvas) { return {canvas.width() / 2, canvas.height() / 2}; }

QPainterPath heartPath(const QRectF &b)
{
    // Two lobes meeting in a dip at the top and a point at the bottom.
    auto at = [&b](double fx, double fy) { return QPointF(b.left() + fx * b.width(), b.top() + fy * b.height()); };
    QPainterPath p;
    p.moveTo(at(0.5, 0.25));
    p.cubicTo(at(0.5, 0.05), at(0.15, -0.02), at(0.04, 0.2));
    p.cubicTo(at(-0.06, 0.42), at(0.12, 0.62), at(0.5, 1.0));
    p.cubicTo(at(0.88, 0.62), at(1.06, 0.42), at(0.96, 0.2));
    p.cubicTo(at(0.85, -0.02), at(0.5, 0.05), at(0.5, 0.25));
    p.closeSubpath();
    return p;
}

QPainterPath starPath(const QRectF &b)
{
    // Five points, the first straight up; the inner corners at 0.4 of the radius.
    const QPointF c = b.center();
    const double rx = b.width() / 2, ry = b.height() / 2;
    QPainterPath p;
    for (int i = 0; i < 10; ++i) {
        // Ten vertices every 36 degrees, alternating outer and inner; -90 degrees is straight up
        // because y grows downward.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double f = (i % 2 == 0) ? 1.0 : 0.4;
        // Separate radii let a non-square box stretch the star.
        const QPointF q(c.x() + f * rx * std::cos(angle), c.y() + f * ry * std::sin(angle));
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

QRect changedBy(const QRectF &r, int grow, const QImage &canvas)
{
    // The rectangle is rounded outward, widened by grow on every side and clipped to the image, so
    // it may come back empty.
    return r.toAlignedRect().adjusted(-grow, -grow, grow, grow).intersected(canvas.rect());
}

} // namespace

// ---------------------------------------------------------------- clock

QPointF clockHandEnd(QSizeF canvas, double t)
{
    const double perimeter = cornerDistances(canvas)[4];
    // Example on 200 x 100: t = 0.5 gives distance 300, the bottom-right corner (200, 100).
    return borderPointAt(canvas, std::clamp(t, 0.0, 1.0) * perimeter);
}

QPolygonF clockSweep(QSizeF canvas, double t0, double t1)
{
    const double perimeter = cornerDistances(canvas)[4];
    const double d0 = std::clamp(t0, 0.0, 1.0) * perimeter;
    const double d1 = std::clamp(t1, 0.0, 1.0) * perimeter;
    QPolygonF sweep;
    sweep << centreOf(canvas) << borderPointAt(canvas, d0);
    const auto corners = clockCorners(canvas);
    const auto at = cornerDistances(canvas);
    // Only corners strictly between the two distances are added; a corner exactly at an end is
    // already that end's border point. Example on 200 x 100, t0 0.3 and t1 0.6: centre, (180, 0),
    // (200, 0), (200, 100), (140, 100).
    for (int i = 1; i < 4; ++i)
        if (at[i] > d0 && at[i] < d1)
            sweep << corners[i];
    sweep << borderPointAt(canvas, d1);
    return sweep;
}

// ---------------------------------------------------------------- fan

std::array<QLineF, 4> fanHands(QSizeF canvas, double k)
{
    const QPointF c = centreOf(canvas);
    const double w = canvas.width(), h = canvas.height();
    // Once k exceeds W or H, the ends leave the canvas. Only the fourth hand rounds k.
    return {QLineF(c, QPointF(k, 0)), QLineF(c, QPointF(w, k)), QLineF(c, QPointF(w - k, h)),
            QLineF(c, QPointF(0, h - std::nearbyint(k)))};
}

std::array<QPolygonF, 4> fanSweep(QSizeF canvas, double k0, double k1)
{
    const auto from = fanHands(canvas, k0);
    const auto to = fanHands(canvas, k1);
    std::array<QPolygonF, 4> triangles;
    for (size_t i = 0; i < 4; ++i)
        triangles[i] << from[i].p1() << from[i].p2() << to[i].p2();
    return triangles;
}

// ---------------------------------------------------------------- heart and star

QRectF magicFigureBox(QPointF centre, int growth, int step)
{
    // Example with growth 25, step 1: step 0 adds 1 to the side and 0 to the offset (1 / 2 is 0 in
    // integers), then s becomes 26. Step 1 adds 26 and moves left and top back by 13, giving a
    // 127-twip square whose left edge is 63 twips left of the centre.
    double left = centre.x() - 50, top = centre.y() - 50;
    double side = 100;
    int s = 1;
    for (int k = 0; k <= step; ++k) {
        side += s;
        left -= s / 2; // whole twips, rounded down
        top -= s / 2;
        s += growth;
    }
    return {left, top, side, side};
}

QPainterPath magicFigurePath(MagicFigure figure, const QRectF &box)
{
    // Any figure other than Heart is drawn as the star.
    return figure == MagicFigure::Heart ? heartPath(box) : starPath(box);
}

// ---------------------------------------------------------------- painting

QRect paintSweep(QImage &canvas, const QPolygonF &sweepPx, const QLineF &handPx, int penWidth)
{
    // A null image is left alone and the empty rectangle returned.
    if (canvas.isNull())
        return {};
    QPainter p(&canvas);
    // Without antialiasing every painted pixel is pure white.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(sweepPx);
    // The width is at least 1, so a zero draw width still draws the hand.
    QPen hand(Qt::white, std::max(penWidth, 1));
    hand.setCapStyle(Qt::RoundCap);
    p.setPen(hand);
    p.drawLine(handPx);
    p.end();
    // The hand starts at the centre and may point left or up, so its box is normalized.
    const QRectF touched = sweepPx.boundingRect() | QRectF(handPx.p1(), handPx.p2()).normalized();
    // Half the pen width, plus 2, covers the round caps beyond the line's box.
    return changedBy(touched, penWidth / 2 + 2, canvas);
}

QRect paintMagicFigure(QImage &canvas, MagicFigure figure, const QRectF &boxPx)
{
    if (canvas.isNull() || boxPx.isEmpty())
        return {};
    const QColor rim = figure == MagicFigure::Heart ? QColor(233, 30, 99) : QColor(255, 179, 0);
    const int rimWidth = 3;
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(rim, rimWidth));
    p.setBrush(Qt::white);
    // The path is filled white inside the rim; pixels outside the figure are not touched.
    p.drawPath(magicFigurePath(figure, boxPx));
    p.end();
    // The margin of rimWidth + 2 pixels covers the part of the rim stroke that lies outside the
    // box.
    return changedBy(boxPx, rimWidth + 2, canvas);
}

// ---------------------------------------------------------------- outline

QImage outlinePicture(const QImage &picture)
{
    if (picture.isNull())
        return {};
    // Both 32-bit formats can be read as QRgb rows as they are; any other format is converted
    // first.
    const QImage in = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                          ? picture
                          : picture.convertToFormat(QImage::Format_RGB32);
    const int w = in.width(), h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    constexpr QRgb White = 0xFFFFFFFFu, Black = 0xFF000000u;
    auto *top = reinterpret_cast<QRgb *>(out.scanLine(0));
    std::fill(top, top + w, White);
    // Row 0 has no row above, so the loop starts at 1 and leaves it white.
    for (int y = 1; y < h; ++y) {
        const auto *above = reinterpret_cast<const QRgb *>(in.constScanLine(y - 1));
        const auto *row = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        o[0] = White;
        for (int x = 1; x < w; ++x) {
            // The mask drops alpha, so colours that differ only in alpha count as equal. Example:
            // a red pixel with a white left neighbour becomes black.
            const QRgb c = row[x] & 0x00FFFFFFu;
            const bool plain = c == (row[x - 1] & 0x00FFFFFFu) && c == (above[x] & 0x00FFFFFFu);
            o[x] = plain ? White : Black;
        }
    }
    return out;
}

} // namespace brivo
