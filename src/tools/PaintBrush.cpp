#include "tools/PaintBrush.h"

#include "platform/PictureBox.h"

#include <QString>

namespace brivo {

void PaintBrush::press(CanvasContext &ctx, const CanvasEvent &e)
{
    if (!hasBrush())
        return;
    stroke_ = ctx.changes().begin();
    stamp(ctx, e.x, e.y);
    ctx.playSound(QStringLiteral("EraserMove.wav"));
}

void PaintBrush::move(CanvasContext &ctx, const CanvasEvent &e)
{
    if ((e.button & LeftButton) && hasBrush())
        stamp(ctx, e.x, e.y);
}

// Nothing is seen at the release; the stroke is one finished action.
void PaintBrush::release(CanvasContext &, const CanvasEvent &) { stroke_.commit(); }

void PaintBrush::click(CanvasContext &ctx)
{
    if (state_.CurrentBrush != 0)
        ctx.playSound(QStringLiteral("PencilTool.wav"));
}

// The picture is drawn at its natural size, centred on the pointer: its own
// size, whatever the brush slots show now.
void PaintBrush::stamp(CanvasContext &ctx, double X, double Y)
{
    Surface &canvas = ctx.picture();
    const double w = canvas.fromPx(brush_.width());
    const double h = canvas.fromPx(brush_.height());
    canvas.PaintPicture(brush_, X - w / 2, Y - h / 2, w, h, 0, 0, w, h);
}

} // namespace brivo
