// The metafile player: the record loop, drawing state, objects, clipping,
// pens and brushes on the picture, and the bounds of its work.
#include "platform/MetafilePlayer.h"

#include "platform/MetafileBitmap.h"
#include "platform/Surface.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// The brush hatches use the surface's 8 x 8 patterns, so a hatch looks the
// same in a metafile as in a shape the child draws.
FillStyle fillStyleOfHatch(quint16 hatch)
{
    // Any hatch value without its own case, known or not, gets the diagonal cross pattern.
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
    // The tile is one repeat of the pattern, and QBrush repeats it over the filled area. Pixels
    // off the hatch stay transparent unless the background mode is opaque.
    QImage tile(8, 8, QImage::Format_ARGB32);
    tile.fill(opaque ? background : qRgba(0, 0, 0, 0));
    const Hatch &bits = hatchOf(fillStyleOfHatch(hatch));
    // Bit x of row y sets pixel (x, y), so a row value with only bit 0 set marks just the leftmost
    // pixel.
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
    // Each named binary raster operation maps to the matching QPainter raster mode. Any value
    // without a case draws with SourceOver, the plain painting mode.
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

} // namespace

// dc_ is a member copy of the given context, so the changes playback makes to drawing state stay
// inside this player.
MetafilePlayer::MetafilePlayer(QPainter &painter, const QRect &device, const MetafileDeviceContext &dc,
                               int objectCount)
    : painter_(painter), device_(device), dc_(dc), objects_(objectCount)
{
}

bool MetafilePlayer::play(QByteArrayView records, QString &error)
{
    // With these hints off, every drawn pixel gets the full colour with no blended edges, so the
    // raster modes act on exact colours and lines land on whole pixels.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    MetafileRecordReader file(records);
    // The count is tested before each record is read, so the record after the first MaxRecords
    // ends playback as an error, even if it is the end mark.
    for (int count = 0; !file.atEnd(); ++count) {
        if (count >= MaxRecords) {
            error = QStringLiteral("The metafile has more than %1 records.").arg(MaxRecords);
            return false;
        }
        // The header is a 32-bit size in 16-bit words followed by a 16-bit function. Fewer bytes
        // than that cannot hold one.
        if (file.remaining() < wmf::RecordHeaderBytes) {
            error = QStringLiteral("The metafile ends inside a record.");
            return false;
        }
        const qint64 sizeWords = file.u32();
        const quint16 function = file.u16();
        // The size counts the header's own words, so a smaller size cannot be right. A size equal
        // to it means a record with no parameters.
        if (sizeWords < wmf::RecordHeaderBytes / 2) {
            error = QStringLiteral("The metafile has a record of impossible size %1.").arg(sizeWords);
            return false;
        }
        // sizeWords is 64-bit, so doubling it cannot overflow. Example: with the 6-byte header (3
        // words), a size of 5 words leaves (5 - 3) * 2 = 4 parameter bytes.
        const qint64 parameterBytes = (sizeWords - wmf::RecordHeaderBytes / 2) * 2;
        if (parameterBytes > file.remaining()) {
            error = QStringLiteral("A record of the metafile runs past its end.");
            return false;
        }
        // The end mark is recognised only after its size has passed the checks, and its parameters
        // are never read.
        if (function == wmf::EndOfFile)
            return true;
        // Each record gets its own reader over exactly its parameter bytes. A record that reads
        // too far fails its own reader instead of eating the next record, and the outer reader
        // moves on by the declared size however much the record used.
        MetafileRecordReader parameters(file.take(parameterBytes));
        playRecord(function, parameters);
        // Damage is tested before the short-read check, so an exceeded bound or a bad count
        // reports its own message rather than a cut-short record.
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
    // The families are tried in turn, and || stops at the first one that claims the function. A
    // function that no family claims is skipped, because its bytes were already set aside by take.
    playStateRecord(function, r) || playMappingRecord(function, r) || playObjectRecord(function, r) ||
        playClipRecord(function, r) || playLineRecord(function, r) || playShapeRecord(function, r) ||
        playPolyRecord(function, r) || playTextRecord(function, r) || playBitmapRecord(function, r);
}

// --- colours and modes

bool MetafilePlayer::playStateRecord(quint16 function, MetafileRecordReader &r)
{
    MetafileDcState &s = dc_.state;
    switch (function) {
    case wmf::SetBkColor: s.bkColor = r.colorRef(); return true;
    case wmf::SetTextColor: s.textColor = r.colorRef(); return true;
    case wmf::SetBkMode: s.bkMode = r.u16(); return true;
    case wmf::SetPolyFillMode: s.polyFillMode = r.u16(); return true;
    case wmf::SetRop2: s.rop2 = r.u16(); return true;
    case wmf::SetTextAlign: s.textAlign = r.u16(); return true;
    case wmf::SetMapMode: {
        const quint16 mode = r.u16();
        // A map mode outside the accepted range is ignored, and the previous mode stays.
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
    // Mapping records store y before x, so the lambda reads them in that order and returns
    // QPoint(x, y).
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
    // Offsets add to the origin: an origin of (10, 20) offset by y = 5, x = -3 becomes (7, 25).
    case wmf::OffsetWindowOrg: s.windowOrg += readYX(); return true;
    case wmf::OffsetViewportOrg: s.viewportOrg += readYX(); return true;
    case wmf::SetWindowExt: setExtent(s.windowExt, readYX()); return true;
    case wmf::SetViewportExt: setExtent(s.viewportExt, readYX()); return true;
    case wmf::ScaleWindowExt:
    case wmf::ScaleViewportExt: {
        // All four values are read before the denominators are tested, so the record's bytes are
        // consumed even when the scaling is refused.
        const int yDenominator = r.s16();
        const int yNumerator = r.s16();
        const int xDenominator = r.s16();
        const int xNumerator = r.s16();
        if (xDenominator == 0 || yDenominator == 0)
            return true;
        QSize &extent = function == wmf::ScaleWindowExt ? s.windowExt : s.viewportExt;
        // The 64-bit product cannot overflow: a width of 1000000 scaled by 32767/1 gives
        // 32767000000, which is beyond int, so the extent stays as it was. Division truncates, so
        // a width of 3 scaled by 1/4 gives 0, and setExtent refuses that as well.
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
        // A full table drops the object, because add then returns -1. The created pens, brushes
        // and fonts below are dropped the same way.
        objects_.add(MetafilePlaceholder{});
        return true;
    // The slot number is taken as written. The table ignores an empty or out-of-range slot, so a
    // bad selection leaves the state unchanged.
    case wmf::SelectObject: selectObject(r.u16()); return true;
    // Deleting frees the slot for the next create. A copy of the object already selected in the
    // state stays in force.
    case wmf::DeleteObject: objects_.remove(r.u16()); return true;
    default: return false;
    }
}

void MetafilePlayer::createPen(MetafileRecordReader &r)
{
    MetafilePen pen;
    // The fields are read in record order and the reader is checked once at the end. A cut-short
    // record adds no pen, and play then stops on the failed reader.
    pen.style = r.u16();
    pen.width = r.s16();
    r.s16(); // the height of the width point is not used
    pen.color = r.colorRef();
    if (r.ok())
        objects_.add(pen);
}

void MetafilePlayer::createBrush(MetafileRecordReader &r)
{
    MetafileBrush brush;
    brush.style = r.u16();
    brush.color = r.colorRef();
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
    // A font cut short before the face name is not added, and play then reports the record as cut
    // short.
    if (!r.ok())
        return;
    // The face name is zero-terminated and at most 32 bytes; some writers
    // leave it out altogether.
    const QByteArrayView name = r.take(std::min<qsizetype>(r.remaining(), 32));
    // Without a zero byte the whole span is the name, so 32 letters give a 32-character name.
    const qsizetype end = name.indexOf('\0');
    font.faceName = QString::fromLatin1(end < 0 ? name : name.first(end));
    objects_.add(font);
}

void MetafilePlayer::createPatternBrush(MetafileRecordReader &r)
{
    r.u16(); // style: the bitmap is the pattern either way
    const quint16 usage = r.u16();
    // The rest of the record is the DIB. Taking all of it leaves the reader ok whatever the usage
    // is.
    const QByteArrayView dib = r.take(r.remaining());
    MetafileBrush brush;
    brush.style = wmf::BrushDibPatternPt;
    // Only bitmaps with RGB colour tables are decoded. Any other usage leaves the pattern null, so
    // the brush becomes solid.
    if (usage == wmf::DibRgbColors)
        brush.pattern = decodeDib(dib);
    if (brush.pattern.isNull())
        brush.style = wmf::BrushSolid; // a pattern that cannot be read paints grey
    // The grey is set for every pattern brush, but brush() uses it only when the pattern is null.
    brush.color = qRgb(128, 128, 128);
    // The brush is added even when its bitmap failed, so that later slot numbers still match the
    // file.
    objects_.add(brush);
}

void MetafilePlayer::selectObject(int index)
{
    // A placeholder is found but matches none of the three types, so selecting it changes nothing.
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
    // The record order is bottom, right, top, left. Mapping can flip an axis and swap the corners,
    // hence the min and abs below.
    const int bottom = r.s16();
    const int right = r.s16();
    const int top = r.s16();
    const int left = r.s16();
    const QPoint a = dc_.toDevice(QPointF(left, top));
    const QPoint b = dc_.toDevice(QPointF(right, bottom));
    // The clip box leaves its right and bottom edges out.
    const QRect pixels(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
                       std::abs(a.y() - b.y()));
    MetafileDcState &s = dc_.state;
    // Before any clip record the region is the whole device rectangle, so a first ExcludeClipRect
    // cuts a hole in the full picture.
    const QRegion current = s.clipped ? s.clip : QRegion(device_);
    // Example: intersecting the device box (0, 0)-(100, 100) with mapped corners (10, 10) and (50,
    // 30) leaves QRect(10, 10, 40, 20), which is pixels 10 to 49 across and 10 to 29 down.
    s.clip = function == wmf::IntersectClipRect ? current.intersected(pixels) : current.subtracted(pixels);
    s.clipped = true;
    return true;
}

// --- pens on the picture

QPen MetafilePlayer::pen() const
{
    const MetafilePen &p = dc_.state.pen;
    // The low bits hold the line style, while the cap and join sit in their own masked bits read
    // below.
    const int style = p.style & wmf::PenStyleMask;
    if (style == wmf::PenNull)
        return Qt::NoPen;
    // The logical width is scaled to device pixels, rounded and kept at least 1. A width of 0, or
    // one that maps to 0.4 pixels, gives a one-pixel pen.
    const int width = std::max(1, static_cast<int>(std::lround(dc_.deviceWidth(p.width))));
    QPen pen(QColor(p.color), width);
    // Zero in the cap bits, and any unlisted value, give round caps; the joins below follow the
    // same rule.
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
        // Styles without a case here, such as inside-frame, keep Qt's solid line.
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

QBrush MetafilePlayer::brush() const
{
    const MetafileBrush &b = dc_.state.brush;
    switch (b.style) {
    case wmf::BrushSolid: return QBrush(QColor(b.color));
    case wmf::BrushHatched:
        // The gaps of a hatch take the background colour only in opaque mode. Otherwise they stay
        // transparent and show what is below.
        return hatchBrush(b.hatch, b.color, dc_.state.bkMode == wmf::Opaque, dc_.state.bkColor);
    case wmf::BrushPattern:
    case wmf::BrushDibPattern:
    // A pattern brush with a null bitmap falls back to its colour, which createPatternBrush set to
    // grey.
    case wmf::BrushDibPatternPt: return b.pattern.isNull() ? QBrush(QColor(b.color)) : QBrush(b.pattern);
    // Hollow and unknown styles give NoBrush, so fillAndStroke skips the fill and only strokes.
    default: return Qt::NoBrush;
    }
}

QRectF MetafilePlayer::insideFrame(const QRectF &box) const
{
    if ((dc_.state.pen.style & wmf::PenStyleMask) != wmf::PenInsideFrame)
        return box;
    // Half the pen width, rounded down, is moved in from each side. A 5-pixel pen shrinks a 100 x
    // 60 box by 2 on every side, to 96 x 56.
    const qreal half = std::floor(pen().widthF() / 2);
    // A box no wider or taller than the pen is drawn as given, so shrinking never turns it inside
    // out.
    if (box.width() <= 2 * half || box.height() <= 2 * half)
        return box;
    return box.adjusted(half, half, -half, -half);
}

void MetafilePlayer::beginDrawing(bool withRop2)
{
    // Without withRop2 drawing uses SourceOver. With it, the state's ROP2 picks the mode, and the
    // no-op ROP2 becomes Destination so the picture is left unchanged.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (withRop2 && !compositionOfRop2(dc_.state.rop2, mode))
        mode = QPainter::CompositionMode_Destination;
    painter_.setCompositionMode(mode);
    // Mode and clip are set again before every drawing because earlier drawings leave their own on
    // the painter: fillRect changes the composition mode and drawText narrows the clip.
    if (dc_.state.clipped)
        painter_.setClipRegion(dc_.state.clip);
    else
        painter_.setClipping(false);
}

void MetafilePlayer::fillAndStroke(const QPainterPath &path)
{
    const QBrush fill = brush();
    // The fill pays for the visible area of the path's box. If the budget is gone the fill is
    // skipped but the stroke is still tried, and the recorded damage ends playback after this
    // record.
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
    // Example: a one-pixel diagonal 1000 pixels long has a box of about 709 x 709, roughly 500000
    // pixels, but costs only ceil(1000 * 2) = 2000.
    if (!spendPixels(std::min(area, static_cast<qint64>(std::ceil(path.length() * (w + 1))))))
        return;
    beginDrawing(true);
    painter_.setBrush(Qt::NoBrush);
    if (p.style() != Qt::SolidLine && dc_.state.bkMode == wmf::Opaque) {
        // The gaps of a styled line show the background colour.
        QPen gaps = p;
        gaps.setStyle(Qt::SolidLine);
        gaps.setColor(QColor(dc_.state.bkColor));
        // The solid background pass goes first, so the styled pass draws its dashes over it.
        painter_.strokePath(path, gaps);
    }
    painter_.strokePath(path, p);
}

// --- bounds

bool MetafilePlayer::spendPoints(qint64 count)
{
    // Points are paid for before they are read. The first call that takes the total below zero
    // records the damage, and every later call also returns false.
    pointsLeft_ -= count;
    if (pointsLeft_ < 0)
        damage(QStringLiteral("The metafile has more than %1 points.").arg(MaxPoints));
    return pointsLeft_ >= 0;
}

qint64 MetafilePlayer::visibleArea(const QRectF &deviceBounds) const
{
    // Only the part inside the device counts, with each side at least 1. A box wholly off the
    // picture still costs 1 pixel, and a 0.5 x 300 box costs ceil(1 * 300) = 300.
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
    // Only the first reason is kept, so the message names the first bound crossed or the first bad
    // count.
    if (damage_.isEmpty())
        damage_ = why;
}

} // namespace brivo
