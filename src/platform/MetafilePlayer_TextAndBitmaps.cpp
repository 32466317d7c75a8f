// The metafile player's text, bitmaps and single pixels.
#include "platform/MetafilePlayer.h"

#include "platform/MetafileBitmap.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// A bitmap against the picture; false for operations the player does not draw.
bool compositionOfSourceRop(quint32 rop, QPainter::CompositionMode &mode)
{
    // Only these eight bitmap operations are drawn. Any other raster operation returns false, and
    // blitDib then draws nothing.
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

QString latin1Text(QByteArrayView bytes)
{
    qsizetype length = bytes.size();
    // Trailing zero bytes are cut, such as the pad byte of an odd-length string, so the bytes A,
    // B, 0, 0 give the text AB.
    while (length > 0 && bytes[length - 1] == '\0')
        --length;
    return QString::fromLatin1(bytes.first(length));
}

// Fonts exist only under a QGuiApplication. Under a plain core application the text is skipped,
// while its opaque box is still filled.
bool canDrawText() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

// Fonts beyond this many pixels only cost time.
constexpr int MaxFontPixels = 4096;
constexpr int DefaultFontPixels = 16;

} // namespace

// --- text

bool MetafilePlayer::playTextRecord(quint16 function, MetafileRecordReader &r)
{
    if (function == wmf::TextOut) {
        const int length = r.s16();
        // Strings are padded to an even number of bytes, so a length of 5 takes 6 bytes and the
        // text keeps the first 5.
        const QByteArrayView bytes = r.take(length < 0 ? -1 : length + (length & 1));
        // TextOut puts its position after the string, with y before x.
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
        // The rectangle is present only when one of these options is set. It is read left, top,
        // right, bottom, unlike the shape records.
        if (options & (wmf::TextOpaque | wmf::TextClipped)) {
            const int left = r.s16();
            const int top = r.s16();
            const int right = r.s16();
            const int bottom = r.s16();
            box = deviceRect(left, top, right - left, bottom - top);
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
    // The opaque box is filled first, without the ROP2, even when the text is empty or cannot be
    // drawn.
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
    // A height of 0 uses 16 pixels.
    double pixels = f.height == 0 ? DefaultFontPixels : dc_.deviceHeight(f.height);
    if (f.height > 0) {
        // A positive height is the whole cell; the font size is the part of it
        // the characters take.
        font.setPixelSize(100);
        // The font is measured at 100 pixels to find how much of a cell its characters take. If
        // ascent plus descent is 120, a 24-pixel cell gives a 20-pixel font.
        const QFontMetricsF m(font);
        pixels = pixels * 100 / std::max<qreal>(m.ascent() + m.descent(), 1);
    }
    font.setPixelSize(std::clamp(static_cast<int>(std::lround(pixels)), 1, MaxFontPixels));
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(text);

    const quint16 align = dc_.state.textAlign;
    const bool updateCp = align & wmf::AlignUpdateCp;
    // With the update flag set, the text starts at the current position and the record's own
    // position is ignored.
    const QPointF origin = dc_.toDeviceF(updateCp ? QPointF(dc_.state.currentPosition) : reference);
    qreal dx = 0;
    if ((align & wmf::AlignHorizontalMask) == wmf::AlignRight)
        dx = -width;
    else if ((align & wmf::AlignHorizontalMask) == wmf::AlignCenter)
        dx = -width / 2;
    // By default the top of the text is at the reference, so the baseline lies one ascent below
    // it. Baseline alignment puts the baseline on the reference, and bottom alignment puts it one
    // descent above.
    qreal dy = metrics.ascent();
    if ((align & wmf::AlignVerticalMask) == wmf::AlignBaseline)
        dy = 0;
    else if ((align & wmf::AlignVerticalMask) == wmf::AlignBottom)
        dy = -metrics.descent();
    // Only left-aligned text moves the current position, by its width turned back into logical
    // units: 120 pixels at scaleX 2 adds 60.
    if (updateCp && (align & wmf::AlignHorizontalMask) == wmf::AlignLeft)
        dc_.state.currentPosition.rx() += static_cast<int>(std::lround(width / dc_.scaleX()));

    // The cell is the text's box relative to the origin, before rotation. It is what the budget
    // pays for and what an opaque background fills.
    const QRectF cell(dx, dy - metrics.ascent(), width, metrics.ascent() + metrics.descent());
    if (!spendPixels(cell.translated(origin)))
        return;
    beginDrawing(false);
    if (!clipBox.isEmpty())
        painter_.setClipRect(clipBox, Qt::IntersectClip);
    painter_.save();
    painter_.translate(origin);
    // Escapement is anticlockwise, while QPainter turns clockwise on screen, hence the minus: 900
    // turns the text up by 90 degrees.
    painter_.rotate(-f.escapement / 10.0);
    // The background fills the cell only when no opaque box was given, because that box already
    // holds the background.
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
    // hasBitmap takes the function's high byte as the word count of the record's fixed part. More
    // parameter bytes than that means a bitmap follows.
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
        // Only RGB colour tables are drawn. The DIB is taken whole either way, so an unused one
        // leaves the reader ok.
        if (usage == wmf::DibRgbColors && r.ok())
            blitDib(dib, rop, QRect(xSrc, ySrc, srcWidth, srcHeight), QRect(xDest, yDest, destWidth, destHeight));
        return true;
    }
    case wmf::DibStretchBlt: {
        const quint32 rop = r.u32();
        const int srcHeight = r.s16();
        const int srcWidth = r.s16();
        const int ySrc = r.s16();
        const int xSrc = r.s16();
        // Without a bitmap the record has an extra word here, read and dropped so that the
        // destination fields line up.
        if (!hasBitmap)
            r.s16(); // reserved
        const int destHeight = r.s16();
        const int destWidth = r.s16();
        const int yDest = r.s16();
        const int xDest = r.s16();
        // The target stays in logical units because blitDib maps both of its corners itself.
        const QRect target(xDest, yDest, destWidth, destHeight);
        if (hasBitmap)
            blitDib(r.take(r.remaining()), rop, QRect(xSrc, ySrc, srcWidth, srcHeight), target);
        else if (r.ok())
            fillRect(deviceRect(xDest, yDest, destWidth, destHeight), rop);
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
            blitDib(r.take(r.remaining()), rop, QRect(xSrc, ySrc, width, height), target);
        else if (r.ok())
            fillRect(deviceRect(xDest, yDest, width, height), rop);
        return true;
    }
    case wmf::PatBlt: {
        const quint32 rop = r.u32();
        const int height = r.s16();
        const int width = r.s16();
        const int y = r.s16();
        const int x = r.s16();
        if (r.ok())
            fillRect(deviceRect(x, y, width, height), rop);
        return true;
    }
    case wmf::SetPixel: {
        const QRgb color = r.colorRef();
        const QPoint at = readPointYX(r);
        // A pixel outside the device part is dropped without cost. A pixel inside is drawn without
        // the ROP2.
        if (r.ok() && device_.contains(at)) {
            beginDrawing(false);
            painter_.fillRect(QRect(at, QSize(1, 1)), QColor(color));
        }
        return true;
    }
    default: return false;
    }
}

QRectF MetafilePlayer::deviceRect(int x, int y, int width, int height) const
{
    // Both corners are mapped and the rectangle is normalized, so a negative width or a flipped
    // axis still gives a positive box.
    return QRectF(QPointF(dc_.toDevice(QPointF(x, y))), QPointF(dc_.toDevice(QPointF(x + width, y + height)))).normalized();
}

void MetafilePlayer::fillRect(const QRectF &deviceRect, quint32 rop)
{
    const QRectF box = deviceRect.normalized();
    if (box.isEmpty() || !spendPixels(box))
        return;
    beginDrawing(false);
    // Only five operations are drawn here. Any other leaves the area untouched, though its pixels
    // were already paid for.
    switch (rop) {
    case wmf::PatCopy: painter_.fillRect(box, brush()); break;
    case wmf::PatInvert:
        // The two inverting cases replace the mode set by beginDrawing, and the next beginDrawing
        // sets it again.
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_.fillRect(box, brush());
        break;
    case wmf::DstInvert:
        painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
        // Under NotDestination the fill colour does not matter, because each pixel is simply
        // inverted.
        painter_.fillRect(box, Qt::black);
        break;
    case wmf::Blackness: painter_.fillRect(box, Qt::black); break;
    case wmf::Whiteness: painter_.fillRect(box, Qt::white); break;
    default: break;
    }
}

void MetafilePlayer::blitDib(QByteArrayView dib, quint32 rop, QRect source, QRect target)
{
    QPainter::CompositionMode mode;
    if (!compositionOfSourceRop(rop, mode))
        return;
    bool bottomUp = true;
    const QImage bitmap = decodeDib(dib, &bottomUp);
    if (bitmap.isNull())
        return;
    // Source rectangles of a bitmap stored bottom row first count from its bottom.
    if (bottomUp)
        source.moveTop(bitmap.height() - source.top() - source.height());
    const QRect within = source.normalized().intersected(bitmap.rect());
    // A zero-width or zero-height source would divide by zero in the scale below, so it is refused
    // even if cropping left something.
    if (within.isEmpty() || source.width() == 0 || source.height() == 0)
        return;
    // Keep the part of the target that shows the part of the source inside the bitmap.
    const QPointF t1 = dc_.toDeviceF(QPointF(target.left(), target.top()));
    const QPointF t2 = dc_.toDeviceF(QPointF(target.left() + target.width(), target.top() + target.height()));
    // sx and sy are device pixels per source pixel, negative when an axis is flipped. Example: a
    // target 200 pixels wide for a 100-wide source gives sx = 2, so a source cropped to start 10
    // pixels in moves the target start 20 pixels right.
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
    const auto whole = [](qreal v) { return static_cast<int>(std::lround(v)); };
    // Edges are rounded and the right and bottom made inclusive, so a box from 10.4 to 20.6 covers
    // pixels 10 through 20.
    const QRect pixels(QPoint(whole(box.left()), whole(box.top())), QPoint(whole(box.right()) - 1, whole(box.bottom()) - 1));
    if (pixels.isEmpty() || !spendPixels(pixels))
        return;
    beginDrawing(false);
    painter_.setCompositionMode(mode);
    // drawImage stretches the cropped, possibly mirrored part to fill the pixel rectangle, in the
    // mode of the source operation.
    painter_.drawImage(pixels, part);
}

} // namespace brivo
