/*
 * Turns a press into a fill. press rounds the pointer, plays sounds around Pic_Flood, which
 * converts the point to pixels and reads the pixel there. The bucket's plain swatch fills the area
 * with one colour at once. Any other swatch floods the area in the marker colour, and the runs
 * that flood returns go to sweepPattern. sweepPattern paints the swatch into those runs band by
 * band through the change begun for the fill, and a shared column counter lets each band start
 * where the last one stopped.
 */
#include "tools/FillTool.h"

#include "tools/FillOperations.h"

#include <QString>
#include <cmath>
#include <memory>

namespace brivo {

void FillTool::press(CanvasContext &ctx, const CanvasEvent &e)
{
    if (!hasSwatch())
        return;
    ctx.playSound(QStringLiteral("EraserMove.wav"));
    Pic_Flood(ctx, static_cast<int>(std::nearbyint(e.x)), static_cast<int>(std::nearbyint(e.y)));
    ctx.playSound(QStringLiteral("PencilTool.wav"));
}

QImage FillTool::shownSwatch() const
{
    if (state_.CurrentFillTool != Bucket)
        return swatch_.picture;
    QImage tinted(swatch_.picture.size(), QImage::Format_RGB32);
    RecolorPicture(state_.RecolorColor, swatch_.picture, tinted);
    return tinted;
}

void FillTool::Pic_Flood(CanvasContext &ctx, int X, int Y)
{
    if (!hasSwatch())
        return;
    Surface &canvas = ctx.picture();
    const int x = static_cast<int>(std::floor(canvas.toPx(X)));
    const int y = static_cast<int>(std::floor(canvas.toPx(Y)));
    const VbColor clicked = canvas.GetPixel(x, y);
    // A press on a pixel that reads as NoColor ends here, before any change is begun.
    if (clicked == NoColor)
        return;
    CanvasChange fill = ctx.changes().begin();
    const QImage swatch = shownSwatch();
    canvas.FillStyle_ = FillStyle::Solid;

    // The bucket's plain swatch fills with the one colour it shows.
    if (swatch_.plain && state_.CurrentFillTool == Bucket) {
        // The plain swatch's one colour is read from its top-left pixel.
        canvas.FillColor = fromQRgb(swatch.pixel(0, 0));
        canvas.ExtFloodFill(x, y, clicked);
        return;
    }

    // A pattern first floods the area in the marker colour, then sweeps over
    // exactly the pixels the flood reached: the canvas's edges included, and
    // pixels elsewhere that happen to have the marker colour left alone.
    canvas.FillColor = FillMarkerColor;
    sweepPattern(ctx, std::move(fill), canvas.ExtFloodFill(x, y, clicked), swatch);
}

void FillTool::sweepPattern(CanvasContext &ctx, CanvasChange fill, std::vector<Span> spans, const QImage &pattern)
{
    const QRect area = boundsOf(spans);
    if (area.isEmpty() || pattern.isNull())
        return;
    Surface &canvas = ctx.picture();
    const int canvasWidth = std::max(canvas.pixelWidth(), 1);
    // Example: a 200-pixel-wide area on an 800-pixel canvas sweeps in 600 * 200 / 800 = 150 ms.
    const auto duration = FullWidthSweep * area.width() / canvasWidth;
    auto nextColumn = std::make_shared<int>(area.left());
    auto paintUpTo = [&canvas, spans = std::move(spans), tile = pattern.convertToFormat(QImage::Format_RGB32), area,
                      nextColumn](double progress) {
        // Columns are half-open. With the area at left 100 and width 200, progress 0.5 gives 200
        // and paints columns 100 to 199. Progress 1.0 gives 300, one past the right edge, so the
        // last column is included and no column is painted twice.
        const int upTo = area.left() + static_cast<int>(std::ceil(progress * area.width()));
        if (upTo <= *nextColumn)
            return;
        canvas.notifyChanged(paintPatternInSpans(canvas.mutableImage(), spans, tile, *nextColumn, upTo));
        *nextColumn = upTo;
    };
    if (duration < 2 * CanvasAnimation::FrameInterval) {
        paintUpTo(1.0);
        return;
    }
    fill.animate(duration, std::move(paintUpTo));
}

} // namespace brivo
