// The metafile player's lines, rectangles, ellipses, arcs and polygons.
#include "platform/MetafilePlayer.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace brivo {

namespace {

// Angle in degrees, as QPainterPath counts them (anticlockwise on the screen,
// 0 at three o'clock), of the point where the ray from the box's centre
// towards `radial` meets the ellipse of the box.
qreal ellipseAngle(const QRectF &box, QPointF radial)
{
    const QPointF c = box.center();
    const qreal rx = std::max<qreal>(box.width() / 2, 0.5);
    const qreal ry = std::max<qreal>(box.height() / 2, 0.5);
    // y is negated because device y grows downward while the angle runs anticlockwise. Dividing by
    // the radii measures the angle on the circle the ellipse is stretched from, which is what
    // arcTo expects, and radii of at least 0.5 keep a flat box from dividing by zero. Example: in
    // a 200 x 100 box centred at (100, 50), the point (200, 0) gives atan2(1, 1) = 45 degrees.
    return std::atan2(-(radial.y() - c.y()) / ry, (radial.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
}

// Arcs run anticlockwise from the start radial to the end radial; equal
// radials give the whole ellipse.
qreal arcSweep(qreal start, qreal end)
{
    // Example: a start of 350 and an end of 10 give fmod(-340, 360) = -340, plus 360, which is 20
    // degrees. Equal angles give 0, which becomes 360.
    qreal sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0)
        sweep += 360.0;
    return sweep;
}

} // namespace

// --- lines

bool MetafilePlayer::playLineRecord(quint16 function, MetafileRecordReader &r)
{
    switch (function) {
    // The current position is kept in logical units and mapped only when a line is drawn, so a
    // mapping change between MoveTo and LineTo moves where the line starts.
    case wmf::MoveTo: dc_.state.currentPosition = readLogicalYX(r).toPoint(); return true;
    case wmf::LineTo: {
        const QPointF to = readLogicalYX(r);
        QPainterPath path(QPointF(dc_.toDevice(dc_.state.currentPosition)));
        path.lineTo(QPointF(dc_.toDevice(to)));
        // The position moves even when the record is cut short, but play stops after this record
        // anyway.
        dc_.state.currentPosition = to.toPoint();
        if (r.ok())
            strokeOnly(path);
        return true;
    }
    case wmf::Polyline: {
        const int count = r.s16();
        const QPolygon points = readPoints(r, count);
        // A single point draws nothing. readPoints returns an empty polygon when the count is bad
        // or the point budget is spent.
        if (points.size() >= 2) {
            QPainterPath path;
            path.addPolygon(QPolygonF(points));
            strokeOnly(path);
        }
        return true;
    }
    default: return false;
    }
}

QPointF MetafilePlayer::readLogicalYX(MetafileRecordReader &r)
{
    const int y = r.s16();
    const int x = r.s16();
    return QPointF(x, y);
}

QPoint MetafilePlayer::readPointYX(MetafileRecordReader &r) { return dc_.toDevice(readLogicalYX(r)); }

QPolygon MetafilePlayer::readPoints(MetafileRecordReader &r, int count)
{
    // Each point takes 4 bytes, so a count of 10 needs 40 bytes. The count comes from a 16-bit
    // value, so count * 4 fits in int.
    if (count < 0 || count * 4 > r.remaining()) {
        damage(QStringLiteral("A metafile record holds fewer points than it counts."));
        return {};
    }
    if (!spendPoints(count))
        return {};
    QPolygon points(count);
    for (int i = 0; i < count; ++i) {
        const int x = r.s16();
        const int y = r.s16();
        points[i] = dc_.toDevice(QPointF(x, y));
    }
    return points;
}

// --- rectangles, ellipses, arcs

QRectF MetafilePlayer::readBox(MetafileRecordReader &r)
{
    // After mapping, the two corners can come in either order, so min and max give the edges.
    // Example: device corners (10, 20) and (50, 60) give QRectF(10, 20, 39, 39).
    const QPoint a = readPointYX(r);
    const QPoint b = readPointYX(r);
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    // The right and bottom edges are not part of the shape: a one-pixel pen
    // drawn along this box lands on the last pixels inside them.
    const int right = std::max(a.x(), b.x());
    const int bottom = std::max(a.y(), b.y());
    return QRectF(left, top, std::max(right - left - 1, 0), std::max(bottom - top - 1, 0));
}

bool MetafilePlayer::playShapeRecord(quint16 function, MetafileRecordReader &r)
{
    switch (function) {
    case wmf::Rectangle: {
        const QRectF box = insideFrame(readBox(r));
        QPainterPath path;
        path.addRect(box);
        fillAndStroke(path);
        return true;
    }
    case wmf::Ellipse: {
        const QRectF box = insideFrame(readBox(r));
        QPainterPath path;
        path.addEllipse(box);
        fillAndStroke(path);
        return true;
    }
    case wmf::RoundRect: {
        // The corner sizes come before the box in the record. Each is capped at its side of the
        // box and halved, because addRoundedRect takes radii.
        const qreal cornerHeight = dc_.deviceHeight(r.s16());
        const qreal cornerWidth = dc_.deviceWidth(r.s16());
        const QRectF box = insideFrame(readBox(r));
        QPainterPath path;
        path.addRoundedRect(box, std::min(cornerWidth, box.width()) / 2, std::min(cornerHeight, box.height()) / 2);
        fillAndStroke(path);
        return true;
    }
    case wmf::Arc:
    case wmf::Pie:
    case wmf::Chord: {
        // The record order is end radial, start radial, then the box. The radials are mapped to
        // device pixels before their angles are taken.
        const QPointF end = readPointYX(r);
        const QPointF start = readPointYX(r);
        const QRectF box = insideFrame(readBox(r));
        const qreal startAngle = ellipseAngle(box, start);
        const qreal sweep = arcSweep(startAngle, ellipseAngle(box, end));
        QPainterPath path;
        // A pie starts at the centre, so closing the path adds both radii. A chord starts on the
        // arc, so closing joins the arc's ends with a straight line.
        if (function == wmf::Pie)
            path.moveTo(box.center());
        else
            path.arcMoveTo(box, startAngle);
        path.arcTo(box, startAngle, sweep);
        if (function == wmf::Arc) {
            strokeOnly(path);
        } else {
            path.closeSubpath();
            fillAndStroke(path);
        }
        return true;
    }
    default: return false;
    }
}

// --- polygons

bool MetafilePlayer::playPolyRecord(quint16 function, MetafileRecordReader &r)
{
    // Any fill mode other than winding fills alternately, by the odd-even rule.
    const Qt::FillRule rule = dc_.state.polyFillMode == wmf::Winding ? Qt::WindingFill : Qt::OddEvenFill;
    switch (function) {
    case wmf::Polygon: {
        const int count = r.s16();
        const QPolygon points = readPoints(r, count);
        if (points.size() >= 2) {
            QPainterPath path;
            path.setFillRule(rule);
            path.addPolygon(QPolygonF(points));
            path.closeSubpath();
            fillAndStroke(path);
        }
        return true;
    }
    case wmf::PolyPolygon: {
        const int polygons = r.u16();
        // Each count takes 2 bytes, and all the counts are read before any point.
        if (polygons * 2 > r.remaining()) {
            damage(QStringLiteral("A metafile record holds fewer polygons than it counts."));
            return true;
        }
        std::vector<int> counts(static_cast<size_t>(polygons));
        for (int &c : counts)
            c = r.u16();
        QPainterPath path;
        path.setFillRule(rule);
        for (int c : counts) {
            const QPolygon points = readPoints(r, c);
            // A polygon whose points run short, or that exceeds the point budget, ends the record
            // with nothing drawn.
            if (!damage_.isEmpty())
                return true;
            // Polygons of fewer than 2 points are left out, but the others still fill as one path,
            // so overlapping polygons follow the fill rule together.
            if (points.size() >= 2) {
                path.addPolygon(QPolygonF(points));
                path.closeSubpath();
            }
        }
        fillAndStroke(path);
        return true;
    }
    default: return false;
    }
}

} // namespace brivo
