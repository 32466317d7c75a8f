#include "platform/MetafilePlayer.h"

#include "platform/MetafileBitmap.h"
#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace brivo {

namespace {

QRgb readColorRef(MetafileRecordReader &r)
{
    const int red = r.u8();
    const int green = r.u8();
    const int blue = r.u8();
    r.u8(); // reserved
    return qRgb(red, green, blue);
}

// The brush hatches use the surface's 8 x 8 patterns, so a hatch looks the
// same in a metafile as in a shape the child draws.
FillStyle fillStyleOfHatch(quint16 hatch)
{
    switch (hatch) {
    case wmf::HatchHorizontal: return FillStyle::HorizontalLine;
    case wmf::HatchVertical: return FillStyle::VerticalLine;
    case wmf::HatchForwardDiagonal: return FillStyle::DownwardDiagonal;
    case wmf::HatchBackwardDiagonal: return FillStyle::UpwardDiagonal;
    case wmf::HatchCross: return FillStyle::Cross;
    default: return FillStyle::DiagonalCross;
    }
}

QBrush hatchBrush(quint16 hatch, QRgb color, bool opaque, QRgb background)
{
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(opaque ? background : qRgba(0, 0, 0, 0));
    const Hatch &bits = hatchOf(fillStyleOfHatch(hatch));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (bits[static_cast<size_t>(y)] & (1u << x))
                tile.setPixel(x, y, color);
    return QBrush(tile);
}

// Pen and brush against the picture, as the binary raster operation asks.
// Returns false for the operation that leaves the picture alone.
bool compositionOfRop2(quint16 rop, QPainter::CompositionMode &mode)
{
    switch (rop) {
    case wmf::Rop2Black: mode = QPainter::RasterOp_ClearDestination; return true;
    case wmf::Rop2NotMergePen: mode = QPainter::RasterOp_NotSourceAndNotDestination; return true;
    case wmf::Rop2MaskNotPen: mode = QPainter::RasterOp_NotSourceAndDestination; return true;
    case wmf::Rop2NotCopyPen: mode = QPainter::RasterOp_NotSource; return true;
    case wmf::Rop2MaskPenNot: mode = QPainter::RasterOp_SourceAndNotDestination; return true;
    case wmf::Rop2Not: mode = QPainter::RasterOp_NotDestination; return true;
    case wmf::Rop2XorPen: mode = QPainter::RasterOp_SourceXorDestination; return true;
    case wmf::Rop2NotMaskPen: mode = QPainter::RasterOp_NotSourceOrNotDestination; return true;
    case wmf::Rop2MaskPen: mode = QPainter::RasterOp_SourceAndDestination; return true;
    case wmf::Rop2NotXorPen: mode = QPainter::RasterOp_NotSourceXorDestination; return true;
    case wmf::Rop2Nop: return false;
    case wmf::Rop2MergeNotPen: mode = QPainter::RasterOp_NotSourceOrDestination; return true;
    case wmf::Rop2MergePenNot: mode = QPainter::RasterOp_SourceOrNotDestination; return true;
    case wmf::Rop2MergePen: mode = QPainter::RasterOp_SourceOrDestination; return true;
    case wmf::Rop2White: mode = QPainter::RasterOp_SetDestination; return true;
    default: mode = QPainter::CompositionMode_SourceOver; return true;
    }
}

// A bitmap against the picture; false for operations the player does not draw.
bool compositionOfSourceRop(quint32 rop, QPainter::CompositionMode &mode)
{
    switch (rop) {
    case wmf::SrcCopy: mode = QPainter::CompositionMode_Source; return true;
    case wmf::SrcPaint: mode = QPainter::RasterOp_SourceOrDestination; return true;
    case wmf::SrcAnd: mode = QPainter::RasterOp_SourceAndDestination; return true;
    case wmf::SrcInvert: mode = QPainter::RasterOp_SourceXorDestination; return true;
    case wmf::SrcErase: mode = QPainter::RasterOp_SourceAndNotDestination; return true;
    case wmf::NotSrcCopy: mode = QPainter::RasterOp_NotSource; return true;
    case wmf::NotSrcErase: mode = QPainter::RasterOp_NotSourceAndNotDestination; return true;
    case wmf::MergePaint: mode = QPainter::RasterOp_NotSourceOrDestination; return true;
    default: return false;
    }
}

// Angle in degrees, as QPainterPath counts them (anticlockwise on the screen,
// 0 at three o'clock), of the point where the ray from the box's centre
// towards `radial` meets the ellipse of the box.
qreal ellipseAngle(const QRectF &box, QPointF radial)
{
    const QPointF c = box.center();
    const qreal rx = std::max<qreal>(box.width() / 2, 0.5);
    const qreal ry = std::max<qreal>(box.height() / 2, 0.5);
    return std::atan2(-(radial.y() - c.y()) / ry, (radial.x() - c.x()) / rx) * 180.0 / std::numbers::pi;
}

// Arcs run anticlockwise from the start radial to the end radial; equal
// radials give the whole ellipse.
qreal arcSweep(qreal start, qreal end)
{
    qreal sweep = std::fmod(end - start, 360.0);
    if (sweep <= 0)
        sweep += 360.0;
    return sweep;
}

QString latin1Text(QByteArrayView bytes)
{
    qsizetype length = bytes.size();
    while (length > 0 && bytes[length - 1] == '\0')
        --length;
    return QString::fromLatin1(bytes.first(length));
}

bool canDrawText() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

// Fonts beyond this many pixels only cost time.
constexpr int MaxFontPixels = 4096;
constexpr int DefaultFontPixels = 16;

} // namespace

MetafilePlayer::MetafilePlayer(QPainter &painter, const QRect &device, const MetafileDeviceContext &dc,
                               int objectCount)
    : painter_(painter), device_(device), dc_(dc), objects_(objectCount)
{
}

bool MetafilePlayer::play(QByteArrayView records, QString &error)
{
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    MetafileRecordReader file(records);
    for (int count = 0; !file.atEnd(); ++count) {
        if (count >= MaxRecords) {
            error = QStringLiteral("The metafile has more than %1 records.").arg(MaxRecords);
            return false;
        }
        if (file.remaining() < wmf::RecordHeaderBytes) {
            error = QStringLiteral("The metafile ends inside a record.");
            return false;
        }
        const qint64 sizeWords = file.u32();
        const quint16 function = file.u16();
        if (sizeWords < wmf::RecordHeaderBytes / 2) {
            error = QStringLiteral("The metafile has a record of impossible size %1.").arg(sizeWords);
            return false;
        }
        const qint64 parameterBytes = (sizeWords - wmf::RecordHeaderBytes / 2) * 2;
        if (parameterBytes > file.remaining()) {
            error = QStringLiteral("A record of the metafile runs past its end.");
            return false;
        }
        if (function == wmf::EndOfFile)
            return true;
        MetafileRecordReader parameters(file.take(parameterBytes));
        playRecord(function, parameters);
        if (!damage_.isEmpty()) {
            error = damage_;
            return false;
        }
        if (!parameters.ok()) {
            error = QStringLiteral("The metafile record 0x%1 is cut short.").arg(function, 4, 16, QLatin1Char('0'));
            return false;
        }
    }
    return true; // a file that ends right after a record lacks only its end mark
}

void MetafilePlayer::playRecord(quint16 function, MetafileRecordReader &r)
{
    playStateRecord(function, r) || playMappingRecord(function, r) || playObjectRecord(function, r) ||
        playClipRecord(function, r) || playLineRecord(function, r) || playShapeRecord(function, r) ||
        playPolyRecord(function, r) || playTextRecord(function, r) || playBitmapRecord(function, r);
}

// --- colours and modes

bool MetafilePlayer::playStateRecord(quint16 function, MetafileRecordReader &r)
{
    MetafileDcState &s = dc_.state;
    switch (function) {
    case wmf::SetBkColor: s.bkColor = readColorRef(r); return true;
    case wmf::SetTextColor: s.textColor = readColorRef(r); return true;
    case wmf::SetBkMode: s.bkMode = r.u16(); return true;
    case wmf::SetPolyFillMode: s.polyFillMode = r.u16(); return true;
    case wmf::SetRop2: s.rop2 = r.u16(); return true;
    case wmf::SetTextAlign: s.textAlign = r.u16(); return true;
    case wmf::SetMapMode: {
        const quint16 mode = r.u16();
        if (mode >= wmf::MapText && mode <= wmf::MapAnisotropic)
            s.mapMode = mode;
        return true;
    }
    case wmf::SaveDC: dc_.save(); return true;
    case wmf::RestoreDC: dc_.restore(r.s16()); return true;
    default: return false;
    }
}

// --- window and viewport

bool MetafilePlayer::playMappingRecord(quint16 function, MetafileRecordReader &r)
{
    MetafileDcState &s = dc_.state;
    const auto readYX = [&r]() {
        const int y = r.s16();
        const int x = r.s16();
        return QPoint(x, y);
    };
    // Extents of zero are refused, as they would collapse the picture.
    const auto setExtent = [](QSize &extent, QPoint value) {
        if (value.x() != 0 && value.y() != 0)
            extent = QSize(value.x(), value.y());
    };
    switch (function) {
    case wmf::SetWindowOrg: s.windowOrg = readYX(); return true;
    case wmf::SetViewportOrg: s.viewportOrg = readYX(); return true;
    case wmf::OffsetWindowOrg: s.windowOrg += readYX(); return true;
    case wmf::OffsetViewportOrg: s.viewportOrg += readYX(); return true;
    case wmf::SetWindowExt: setExtent(s.windowExt, readYX()); return true;
    case wmf::SetViewportExt: setExtent(s.viewportExt, readYX()); return true;
    case wmf::ScaleWindowExt:
    case wmf::ScaleViewportExt: {
        const int yDenominator = r.s16();
        const int yNumerator = r.s16();
        const int xDenominator = r.s16();
        const int xNumerator = r.s16();
        if (xDenominator == 0 || yDenominator == 0)
            return true;
        QSize &extent = function == wmf::ScaleWindowExt ? s.windowExt : s.viewportExt;
        const qint64 x = qint64(extent.width()) * xNumerator / xDenominator;
        const qint64 y = qint64(extent.height()) * yNumerator / yDenominator;
        if (std::abs(x) <= 0x7FFFFFFF && std::abs(y) <= 0x7FFFFFFF)
            setExtent(extent, QPoint(static_cast<int>(x), static_cast<int>(y)));
        return true;
    }
    default: return false;
    }
}

// --- pens, brushes and fonts

bool MetafilePlayer::playObjectRecord(quint16 function, MetafileRecordReader &r)
{
    switch (function) {
    case wmf::CreatePenIndirect: createPen(r); return true;
    case wmf::CreateBrushIndirect: createBrush(r); return true;
    case wmf::CreateFontIndirect: createFont(r); return true;
    case wmf::DibCreatePatternBrush: createPatternBrush(r); return true;
    case wmf::CreatePatternBrush:
    case wmf::CreatePalette:
    case wmf::CreateRegion:
        // Not drawn, but they take a slot, and later records count slots.
        r.skip(r.remaining());
        objects_.add(MetafilePlaceholder{});
        return true;
    case wmf::SelectObject: selectObject(r.u16()); return true;
    case wmf::DeleteObject: objects_.remove(r.u16()); return true;
    default: return false;
    }
}

void MetafilePlayer::createPen(MetafileRecordReader &r)
{
    MetafilePen pen;
    pen.style = r.u16();
    pen.width = r.s16();
    r.s16(); // the height of the width point is not used
    pen.color = readColorRef(r);
    if (r.ok())
        objects_.add(pen);
}

void MetafilePlayer::createBrush(MetafileRecordReader &r)
{
    MetafileBrush brush;
    brush.style = r.u16();
    brush.color = readColorRef(r);
    brush.hatch = r.u16();
    if (r.ok())
        objects_.add(brush);
}

void MetafilePlayer::createFont(MetafileRecordReader &r)
{
    MetafileFont font;
    font.height = r.s16();
    font.width = r.s16();
    font.escapement = r.s16();
    r.s16(); // orientation
    font.weight = r.s16();
    font.italic = r.u8() != 0;
    font.underline = r.u8() != 0;
    font.strikeOut = r.u8() != 0;
    r.skip(5); // character set, precisions, quality, pitch and family
    if (!r.ok())
        return;
    // The face name is zero-terminated and at most 32 bytes; some writers
    // leave it out altogether.
    const QByteArrayView name = r.take(std::min<qsizetype>(r.remaining(), 32));
    const qsizetype end = name.indexOf('\0');
    font.faceName = QString::fromLatin1(end < 0 ? name : name.first(end));
    objects_.add(font);
}

void MetafilePlayer::createPatternBrush(MetafileRecordReader &r)
{
    r.u16(); // style: the bitmap is the pattern either way
    const quint16 usage = r.u16();
    const QByteArrayView dib = r.take(r.remaining());
    MetafileBrush brush;
    brush.style = wmf::BrushDibPatternPt;
    if (usage == wmf::DibRgbColors)
        brush.pattern = decodeDib(dib);
    if (brush.pattern.isNull())
        brush.style = wmf::BrushSolid; // a pattern that cannot be read paints grey
    brush.color = qRgb(128, 128, 128);
    objects_.add(brush);
}

void MetafilePlayer::selectObject(int index)
{
    const MetafileObject *object = objects_.at(index);
    if (!object)
        return;
    if (const auto *p = std::get_if<MetafilePen>(object))
        dc_.state.pen = *p;
    else if (const auto *b = std::get_if<MetafileBrush>(object))
        dc_.state.brush = *b;
    else if (const auto *f = std::get_if<MetafileFont>(object))
        dc_.state.font = *f;
}

// --- clipping

bool MetafilePlayer::playClipRecord(quint16 function, MetafileRecordReader &r)
{
    if (function != wmf::IntersectClipRect && function != wmf::ExcludeClipRect)
        return false;
    const int bottom = r.s16();
    const int right = r.s16();
    const int top = r.s16();
    const int left = r.s16();
    const QPoint a = dc_.toDevice(QPointF(left, top));
    const QPoint b = dc_.toDevice(QPointF(right, bottom));
    // The clip box leaves its right and bottom edges out.
    const QRect pixels(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y()));
    MetafileDcState &s = dc_.state;
    const QRegion current = s.clipped ? s.clip : QRegion(device_);
    s.clip = function == wmf::IntersectClipRect ? current.intersected(pixels) : current.subtracted(pixels);
    s.clipped = true;
    return true;
}

// --- pens on the picture

QPen MetafilePlayer::pen() const
{
    const MetafilePen &p = dc_.state.pen;
    const int style = p.style & wmf::PenStyleMask;
    if (style == wmf::PenNull)
        return Qt::NoPen;
    const int width = std::max(1, static_cast<int>(std::lround(dc_.deviceWidth(p.width))));
    QPen pen(QColor(p.color), width);
    switch (p.style & wmf::PenEndCapMask) {
    case 0x0100: pen.setCapStyle(Qt::SquareCap); break;
    case 0x0200: pen.setCapStyle(Qt::FlatCap); break;
    default: pen.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.style & wmf::PenJoinMask) {
    case 0x1000: pen.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: pen.setJoinStyle(Qt::MiterJoin); break;
    default: pen.setJoinStyle(Qt::RoundJoin); break;
    }
    // Styled lines exist only for thin pens; wide pens draw solid.
    if (width == 1) {
        switch (style) {
        case wmf::PenDash: pen.setStyle(Qt::DashLine); break;
        case wmf::PenDot: pen.setStyle(Qt::DotLine); break;
        case wmf::PenDashDot: pen.setStyle(Qt::DashDotLine); break;
        case wmf::PenDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    return pen;
}

bool MetafilePlayer::penIsNull() const { return (dc_.state.pen.style & wmf::PenStyleMask) == wmf::PenNull; }

QBrush MetafilePlayer::brush() const
{
    const MetafileBrush &b = dc_.state.brush;
    switch (b.style) {
    case wmf::BrushSolid: return QBrush(QColor(b.color));
    case wmf::BrushHatched:
        return hatchBrush(b.hatch, b.color, dc_.state.bkMode == wmf::Opaque, dc_.state.bkColor);
    case wmf::BrushPattern:
    case wmf::BrushDibPattern:
    case wmf::BrushDibPatternPt: return b.pattern.isNull() ? QBrush(QColor(b.color)) : QBrush(b.pattern);
    default: return Qt::NoBrush;
    }
}

QRectF MetafilePlayer::insideFrame(const QRectF &box) const
{
    if ((dc_.state.pen.style & wmf::PenStyleMask) != wmf::PenInsideFrame)
        return box;
    const qreal half = std::floor(pen().widthF() / 2);
    if (box.width() <= 2 * half || box.height() <= 2 * half)
        return box;
    return box.adjusted(half, half, -half, -half);
}

void MetafilePlayer::beginDrawing(bool withRop2)
{
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (withRop2 && !compositionOfRop2(dc_.state.rop2, mode))
        mode = QPainter::CompositionMode_Destination;
    painter_.setCompositionMode(mode);
    if (dc_.state.clipped)
        painter_.setClipRegion(dc_.state.clip);
    else
        painter_.setClipping(false);
}

void MetafilePlayer::fillAndStroke(const QPainterPath &path)
{
    const QBrush fill = brush();
    if (fill.style() != Qt::NoBrush && spendPixels(path.boundingRect())) {
        beginDrawing(true);
        painter_.fillPath(path, fill);
    }
    strokeOnly(path);
}

void MetafilePlayer::strokeOnly(const QPainterPath &path)
{
    const QPen p = pen();
    if (p.style() == Qt::NoPen)
        return;
    const qreal w = p.widthF();
    // A thin line costs its length, not the area of its bounding box.
    const qint64 area = visibleArea(path.boundingRect().adjusted(-w, -w, w, w));
    if (!spendPixels(std::min(area, static_cast<qint64>(std::ceil(path.length() * (w + 1))))))
        return;
    beginDrawing(true);
    painter_.setBrush(Qt::NoBrush);
    if (p.style() != Qt::SolidLine && dc_.state.bkMode == wmf::Opaque) {
        // The gaps of a styled line show the background colour.
        QPen gaps = p;
        gaps.setStyle(Qt::SolidLine);
        gaps.setColor(QColor(dc_.state.bkColor));
        painter_.strokePath(path, gaps);
    }
    painter_.strokePath(path, p);
}

// --- lines

bool MetafilePlayer::playLineRecord(quint16 function, MetafileRecordReader &r)
{
    switch (function) {
    case wmf::MoveTo: dc_.state.currentPosition = readLogicalYX(r).toPoint(); return true;
    case wmf::LineTo: {
        const QPointF to = readLogicalYX(r);
        QPainterPath path(QPointF(dc_.toDevice(dc_.state.currentPosition)));
        path.lineTo(QPointF(dc_.toDevice(to)));
        dc_.state.currentPosition = to.toPoint();
        if (r.ok())
            strokeOnly(path);
        return true;
    }
    case wmf::Polyline: {
        const int count = r.s16();
        const QPolygon points = readPoints(r, count);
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
    const QPoint a = readPointYX(r);
    const QPoint b = readPointYX(r);
    const int left = std::min(a.x(), b.x());
    const int top = std::min(a.y(), b.y());
    // The right and bottom edges are not part of the shape: a one-pixel pen
    // drawn along this box lands on the last pixels inside them.
    return QRectF(left, top, std::max(std::max(a.x(), b.x()) - left - 1, 0), std::max(std::max(a.y(), b.y()) - top - 1, 0));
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
        const qreal cornerHeight = dc_.deviceHeight(r.s16());
        const qreal cornerWidth = dc_.deviceWidth(r.s16());
        const QRectF box = insideFrame(readBox(r));
        QPainterPath path;
        path.addRoundedRect(box, std::min(cornerWidth / 2, box.width() / 2), std::min(cornerHeight / 2, box.height() / 2));
        fillAndStroke(path);
        return true;
    }
    case wmf::Arc:
    case wmf::Pie:
    case wmf::Chord: {
        const QPointF end = readPointYX(r);
        const QPointF start = readPointYX(r);
        const QRectF box = insideFrame(readBox(r));
        const qreal startAngle = ellipseAngle(box, start);
        const qreal sweep = arcSweep(startAngle, ellipseAngle(box, end));
        QPainterPath path;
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
            if (!damage_.isEmpty())
                return true;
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

// --- text

bool MetafilePlayer::playTextRecord(quint16 function, MetafileRecordReader &r)
{
    if (function == wmf::TextOut) {
        const int length = r.s16();
        const QByteArrayView bytes = r.take(length < 0 ? -1 : length + (length & 1));
        const QPointF at = readLogicalYX(r);
        if (r.ok())
            drawText(at, latin1Text(bytes.first(length)), QRectF(), QRectF());
        return true;
    }
    if (function == wmf::ExtTextOut) {
        const QPointF at = readLogicalYX(r);
        const int length = r.s16();
        const quint16 options = r.u16();
        QRectF box;
        if (options & (wmf::TextOpaque | wmf::TextClipped)) {
            const int left = r.s16();
            const int top = r.s16();
            const int right = r.s16();
            const int bottom = r.s16();
            box = QRectF(QPointF(dc_.toDevice(QPointF(left, top))), QPointF(dc_.toDevice(QPointF(right, bottom)))).normalized();
        }
        const QByteArrayView bytes = r.take(length < 0 ? -1 : length + (length & 1));
        r.skip(r.remaining()); // character spacing: our fonts keep their own
        if (r.ok())
            drawText(at, latin1Text(bytes.first(length)), (options & wmf::TextOpaque) ? box : QRectF(),
                     (options & wmf::TextClipped) ? box : QRectF());
        return true;
    }
    return false;
}

void MetafilePlayer::drawText(QPointF reference, const QString &text, const QRectF &opaqueBox, const QRectF &clipBox)
{
    if (!opaqueBox.isEmpty() && spendPixels(opaqueBox)) {
        beginDrawing(false);
        painter_.fillRect(opaqueBox, QColor(dc_.state.bkColor));
    }
    if (text.isEmpty() || !canDrawText())
        return;
    const MetafileFont &f = dc_.state.font;
    QFont font;
    if (!f.faceName.isEmpty())
        font.setFamily(f.faceName);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(f.weight == 0 ? 400 : f.weight, 1, 1000)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    double pixels = f.height == 0 ? DefaultFontPixels : dc_.deviceHeight(f.height);
    if (f.height > 0) {
        // A positive height is the whole cell; the font size is the part of it
        // the characters take.
        font.setPixelSize(100);
        const QFontMetricsF m(font);
        pixels = pixels * 100 / std::max<qreal>(m.ascent() + m.descent(), 1);
    }
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(pixels)), 1, MaxFontPixels));
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);

    const quint16 align = dc_.state.textAlign;
    const bool updateCp = align & wmf::AlignUpdateCp;
    const QPointF origin = dc_.toDeviceF(updateCp ? QPointF(dc_.state.currentPosition) : reference);
    qreal dx = 0;
    if ((align & wmf::AlignHorizontalMask) == wmf::AlignRight)
        dx = -width;
    else if ((align & wmf::AlignHorizontalMask) == wmf::AlignCenter)
        dx = -width / 2;
    qreal dy = metrics.ascent();
    if ((align & wmf::AlignVerticalMask) == wmf::AlignBaseline)
        dy = 0;
    else if ((align & wmf::AlignVerticalMask) == wmf::AlignBottom)
        dy = -metrics.descent();
    if (updateCp && (align & wmf::AlignHorizontalMask) == wmf::AlignLeft)
        dc_.state.currentPosition.rx() += static_cast<int>(std::lround(width / dc_.scaleX()));

    const QRectF cell(dx, dy - metrics.ascent(), width, metrics.ascent() + metrics.descent());
    if (!spendPixels(cell.translated(origin)))
        return;
    beginDrawing(false);
    if (!clipBox.isEmpty())
        painter_.setClipRect(clipBox, Qt::IntersectClip);
    painter_.save();
    painter_.translate(origin);
    painter_.rotate(-f.escapement / 10.0);
    if (dc_.state.bkMode == wmf::Opaque && opaqueBox.isEmpty())
        painter_.fillRect(cell, QColor(dc_.state.bkColor));
    painter_.setFont(font);
    painter_.setPen(QColor(dc_.state.textColor));
    painter_.drawText(QPointF(dx, dy), text);
    painter_.restore();
}

// --- bitmaps and pixels

bool MetafilePlayer::playBitmapRecord(quint16 function, MetafileRecordReader &r)
{
    // The records with a bitmap are longer than their fixed part; without
    // one they paint with the brush like a pattern blit.
    const bool hasBitmap = r.remaining() > 2 * (function >> 8);
    switch (function) {
    case wmf::StretchDib: {
        const quint32 rop = r.u32();
        const quint16 usage = r.u16();
        const int srcHeight = r.s16();
        const int srcWidth = r.s16();
        const int ySrc = r.s16();
        const int xSrc = r.s16();
        const int destHeight = r.s16();
        const int destWidth = r.s16();
        const int yDest = r.s16();
        const int xDest = r.s16();
        const QByteArrayView dib = r.take(r.remaining());
        if (usage == wmf::DibRgbColors && r.ok())
            blitDib(dib, rop, QRect(xSrc, ySrc, srcWidth, srcHeight), QRect(xDest, yDest, destWidth, destHeight), true);
        return true;
    }
    case wmf::DibStretchBlt: {
        const quint32 rop = r.u32();
        const int srcHeight = r.s16();
        const int srcWidth = r.s16();
        const int ySrc = r.s16();
        const int xSrc = r.s16();
        if (!hasBitmap)
            r.s16(); // reserved
        const int destHeight = r.s16();
        const int destWidth = r.s16();
        const int yDest = r.s16();
        const int xDest = r.s16();
        const QRect target(xDest, yDest, destWidth, destHeight);
        if (hasBitmap)
            blitDib(r.take(r.remaining()), rop, QRect(xSrc, ySrc, srcWidth, srcHeight), target, true);
        else if (r.ok())
            fillRect(QRectF(QPointF(dc_.toDevice(target.topLeft())), QPointF(dc_.toDevice(QPointF(xDest + destWidth, yDest + destHeight)))), rop);
        return true;
    }
    case wmf::DibBitBlt: {
        const quint32 rop = r.u32();
        const int ySrc = r.s16();
        const int xSrc = r.s16();
        if (!hasBitmap)
            r.s16(); // reserved
        const int height = r.s16();
        const int width = r.s16();
        const int yDest = r.s16();
        const int xDest = r.s16();
        const QRect target(xDest, yDest, width, height);
        if (hasBitmap)
            blitDib(r.take(r.remaining()), rop, QRect(xSrc, ySrc, width, height), target, false);
        else if (r.ok())
            fillRect(QRectF(QPointF(dc_.toDevice(target.topLeft())), QPointF(dc_.toDevice(QPointF(xDest + width, yDest + height)))), rop);
        return true;
    }
    case wmf::PatBlt: {
        const quint32 rop = r.u32();
        const int height = r.s16();
        const int width = r.s16();
        const int y = r.s16();
        const int x = r.s16();
        if (r.ok())
            fillRect(QRectF(QPointF(dc_.toDevice(QPointF(x, y))), QPointF(dc_.toDevice(QPointF(x + width, y + height)))), rop);
        return true;
    }
    case wmf::SetPixel: {
        const QRgb color = readColorRef(r);
        const QPoint at = readPointYX(r);
        if (r.ok() && device_.contains(at)) {
            beginDrawing(false);
            painter_.fillRect(QRect(at, QSize(1, 1)), QColor(color));
        }
        return true;
    }
    default: return false;
    }
}

void MetafilePlayer::fillRect(const QRectF &deviceRect, quint32 rop)
{
    const QRectF box = deviceRect.normalized();
    if (box.isEmpty() || !spendPixels(box))
        return;
    beginDrawing(false);
    switch (rop) {
    case wmf::PatCopy: painter_.fillRect(box, brush()); break;
    case wmf::PatInvert:
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_.fillRect(box, brush());
        break;
    case wmf::DstInvert:
        painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter_.fillRect(box, Qt::black);
        break;
    case wmf::Blackness: painter_.fillRect(box, Qt::black); break;
    case wmf::Whiteness: painter_.fillRect(box, Qt::white); break;
    default: break;
    }
}

void MetafilePlayer::blitDib(QByteArrayView dib, quint32 rop, QRect source, QRect target, bool sourceSizeGiven)
{
    QPainter::CompositionMode mode;
    if (!compositionOfSourceRop(rop, mode))
        return;
    bool bottomUp = true;
    const QImage bitmap = decodeDib(dib, &bottomUp);
    if (bitmap.isNull())
        return;
    if (!sourceSizeGiven)
        source.setSize(target.size());
    // Source rectangles of a bitmap stored bottom row first count from its bottom.
    if (bottomUp)
        source.moveTop(bitmap.height() - source.top() - source.height());
    const QRect within = source.normalized().intersected(bitmap.rect());
    if (within.isEmpty() || source.width() == 0 || source.height() == 0)
        return;
    // Keep the part of the target that shows the part of the source inside the bitmap.
    const QPointF t1 = dc_.toDeviceF(QPointF(target.left(), target.top()));
    const QPointF t2 = dc_.toDeviceF(QPointF(target.left() + target.width(), target.top() + target.height()));
    const double sx = (t2.x() - t1.x()) / source.width();
    const double sy = (t2.y() - t1.y()) / source.height();
    QPointF a(t1.x() + (within.left() - source.left()) * sx, t1.y() + (within.top() - source.top()) * sy);
    QPointF b(a.x() + within.width() * sx, a.y() + within.height() * sy);
    QImage part = bitmap.copy(within);
    // A negative extent on either side mirrors the bitmap.
    const bool mirrorX = b.x() < a.x();
    const bool mirrorY = b.y() < a.y();
    if (mirrorX || mirrorY)
        part = part.mirrored(mirrorX, mirrorY);
    const QRectF box = QRectF(a, b).normalized();
    const QRect pixels(QPoint(static_cast<int>(std::lround(box.left())), static_cast<int>(std::lround(box.top()))),
                       QPoint(static_cast<int>(std::lround(box.right())) - 1, static_cast<int>(std::lround(box.bottom())) - 1));
    if (pixels.isEmpty() || !spendPixels(pixels))
        return;
    beginDrawing(false);
    painter_.setCompositionMode(mode);
    painter_.drawImage(pixels, part);
}

// --- bounds

bool MetafilePlayer::spendPoints(qint64 count)
{
    pointsLeft_ -= count;
    if (pointsLeft_ < 0)
        damage(QStringLiteral("The metafile has more than %1 points.").arg(MaxPoints));
    return pointsLeft_ >= 0;
}

qint64 MetafilePlayer::visibleArea(const QRectF &deviceBounds) const
{
    const QRectF visible = deviceBounds.normalized().intersected(QRectF(device_));
    return static_cast<qint64>(std::ceil(std::max<qreal>(visible.width(), 1) * std::max<qreal>(visible.height(), 1)));
}

bool MetafilePlayer::spendPixels(const QRectF &deviceBounds) { return spendPixels(visibleArea(deviceBounds)); }

bool MetafilePlayer::spendPixels(qint64 pixels)
{
    pixelsLeft_ -= pixels;
    if (pixelsLeft_ < 0)
        damage(QStringLiteral("The metafile draws more than a picture can hold."));
    return pixelsLeft_ >= 0;
}

void MetafilePlayer::damage(const QString &why)
{
    if (damage_.isEmpty())
        damage_ = why;
}

} // namespace brivo
