/*
 * Implements the standard and magic erasers as canvas tools that work only through CanvasContext.
 * The standard eraser opens a CanvasChange on press, paints under the preview square on the press
 * and on each move, and commits on release. The magic eraser's press turns canvas input off, then
 * either runs the outline sweep or sticks placed objects into the picture, begins a wipe action
 * and hands it to an animation. Each frame paints only what is new since the previous frame; a
 * shared counter captured by the frame lambda tracks that. EraserPatterns supplies the geometry in
 * twips, and a scale transform maps it to pixels.
 */
#include "tools/Erasers.h"

#include "platform/PictureBox.h"
#include "tools/EraserPatterns.h"

#include <QApplication>
#include <QPainter>
#include <QString>
#include <QTransform>
#include <cmath>
#include <memory>

namespace brivo {

// Both erasers share this, so leaving the category hides the square whichever one was active.
void EraserTool::leave(CanvasContext &ctx) { ctx.preview(Preview::EraserSquare).setVisible(false); }

// ---------------------------------------------------------------- standard eraser

void StandardEraser::press(CanvasContext &ctx, const CanvasEvent &e)
{
    if (e.button != LeftButton && e.button != RightButton)
        return;
    // begin() also ends a rub still open and runs a running wipe to its end.
    rub_ = ctx.changes().begin();
    ctx.playSound(QStringLiteral("EraserMove.wav"));
    eraseUnderSquare(ctx, e.button, true);
}

void StandardEraser::move(CanvasContext &ctx, const CanvasEvent &e) { eraseUnderSquare(ctx, e.button, false); }

void StandardEraser::release(CanvasContext &ctx, const CanvasEvent &)
{
    ctx.playSound(QStringLiteral("Sticker.wav"));
    // On a handle that holds no action, for example after a press with the middle button, commit
    // does nothing.
    rub_.commit();
}

void StandardEraser::follow(CanvasContext &ctx, const CanvasEvent &e)
{
    ctx.showCursor(CanvasCursor::Invisible);
    Figure &square = ctx.preview(Preview::EraserSquare);
    const double w = square.Width();
    const double h = square.Height();
    // Only the position changes; the square keeps its size.
    square.setBounds(e.x - w / 2, e.y - h / 2, w, h);
    square.setVisible(true);
}

// The square erases where it stands when the event arrives: on a move that is
// where the previous move left it, so the erased trail is one move behind.
void StandardEraser::eraseUnderSquare(CanvasContext &ctx, int button, bool pressed)
{
    Surface &canvas = ctx.picture();
    const Figure &squareFigure = ctx.preview(Preview::EraserSquare);
    const QRectF square(squareFigure.Left(), squareFigure.Top(), squareFigure.Width(), squareFigure.Height());
    if (button == LeftButton) {
        // The press paints VbWhite; each move paints the canvas's back colour.
        const VbColor white = pressed ? VbWhite : canvas.backColor();
        canvas.ForeColor = white;
        canvas.FillColor = white;
        // The draw width is saved and restored around the box, so the square is drawn with a
        // 1-pixel pen and the user's pen is unchanged.
        const int width = canvas.drawWidth();
        canvas.setDrawWidth(1);
        if (pressed)
            canvas.FillStyle_ = FillStyle::Solid;
        canvas.LineBox(square.left(), square.top(), square.right(), square.bottom());
        canvas.setDrawWidth(width);
    } else if (button == RightButton) {
        // The frame holds the background picture, or its plain colour.
        canvas.PaintPicture(ctx.background(), square.left(), square.top(), square.width(), square.height(),
                            square.left(), square.top(), square.width(), square.height());
    }
}

// ---------------------------------------------------------------- magic eraser

void MagicEraser::follow(CanvasContext &ctx, const CanvasEvent &)
{
    ctx.preview(Preview::EraserSquare).setVisible(false);
    ctx.showCursor(CanvasCursor::Arrow);
}

void MagicEraser::press(CanvasContext &ctx, const CanvasEvent &e)
{
    // Values outside ClockWipe..OutlineWipe mean no pattern is chosen.
    const int pattern = state_.CurrentMagicEraser;
    if (e.button != LeftButton || pattern < ClockWipe || pattern > OutlineWipe)
        return; // no pattern chosen yet
    // The canvas takes no input until the pattern has run to its end.
    ctx.setCanvasEnabled(false);
    ctx.playSound(QStringLiteral("Eraser1.wav"));
    if (pattern == OutlineWipe) {
        Pic_Outline(ctx); // placed objects stay where they are
        return;
    }
    // The merge is an action of its own; the wipe begins after it.
    ctx.stickPlacedObjects();
    CanvasChange wipe = ctx.changes().begin();
    switch (pattern) {
    // The handle is moved into the run, which hands it to animate; from then on the animation ends
    // the action.
    case ClockWipe: runClockWipe(ctx, std::move(wipe)); break;
    case FanWipe: runFanWipe(ctx, std::move(wipe)); break;
    default: runFigureWipe(ctx, std::move(wipe), pattern); break;
    }
}

// The hands are drawn into the canvas picture: the wipe's end clears it, so
// this shows exactly what drawing them on the screen alone would.
void MagicEraser::runClockWipe(CanvasContext &ctx, CanvasChange wipe)
{
    Surface &canvas = ctx.picture();
    const QSizeF size(canvas.ScaleWidth(), canvas.ScaleHeight());
    // One twip-to-pixel factor serves both axes.
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const int pen = canvas.drawWidth();
    // Progress painted so far; it is held in a shared_ptr because the frame lambda is copied into
    // the animation and runs after this function returns.
    auto reached = std::make_shared<double>(0.0);
    wipe.animate(
        HandWipeDuration,
        [&canvas, size, toPx, pen, reached](double t) {
            const QLineF hand(QPointF(size.width() / 2, size.height() / 2), clockHandEnd(size, t));
            // Each frame paints the wedge between the last progress and t, plus the hand line, so
            // a frame that paints nothing new draws only the hand.
            canvas.notifyChanged(
                paintSweep(canvas.mutableImage(), toPx.map(clockSweep(size, *reached, t)), toPx.map(hand), pen));
            *reached = t;
        },
        [&ctx] { endWipe(ctx); });
}

void MagicEraser::runFanWipe(CanvasContext &ctx, CanvasChange wipe)
{
    Surface &canvas = ctx.picture();
    const QSizeF size(canvas.ScaleWidth(), canvas.ScaleHeight());
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const int pen = canvas.drawWidth();
    // Without a set reach (0 or less) the hands travel the canvas's pixel width; the reach is
    // converted to twips like the rest of the geometry.
    const double reach = canvas.fromPx(fanReachPixels_ > 0 ? fanReachPixels_ : canvas.pixelWidth());
    auto reached = std::make_shared<double>(0.0);
    wipe.animate(
        HandWipeDuration,
        [&canvas, size, toPx, pen, reach, reached](double t) {
            const double k = t * reach;
            const auto triangles = fanSweep(size, *reached, k);
            const auto hands = fanHands(size, k);
            QRect changed;
            for (size_t i = 0; i < 4; ++i)
                changed |= paintSweep(canvas.mutableImage(), toPx.map(triangles[i]), toPx.map(hands[i]), pen);
            canvas.notifyChanged(changed);
            *reached = k;
        },
        [&ctx] { endWipe(ctx); });
}

void MagicEraser::runFigureWipe(CanvasContext &ctx, CanvasChange wipe, int pattern)
{
    Surface &canvas = ctx.picture();
    const QPointF centre(canvas.ScaleWidth() / 2, canvas.ScaleHeight() / 2);
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const MagicFigure figure = pattern == HeartWipe ? MagicFigure::Heart : MagicFigure::Star;
    const int growth = pattern == HeartWipe ? HeartGrowth : StarGrowth;
    auto nextStep = std::make_shared<int>(0);
    wipe.animate(
        FigureWipeDuration,
        [&canvas, centre, toPx, figure, growth, nextStep](double t) {
            // Example: t = 0.5 gives ceil(25.5) = 26, so steps up to 25 are stamped. nextStep
            // stamps each step once and in order, each larger box over the last, even when frames
            // skip steps; min keeps t above 1 at 51.
            const int upTo = std::min(MagicFigureSteps, static_cast<int>(std::ceil(t * MagicFigureSteps)));
            QRect changed;
            for (; *nextStep < upTo; ++*nextStep)
                changed |= paintMagicFigure(canvas.mutableImage(), figure,
                                            toPx.mapRect(magicFigureBox(centre, growth, *nextStep)));
            canvas.notifyChanged(changed);
        },
        [&ctx] { endWipe(ctx); });
}

// The canvas ends plain white, without background, and takes input again.
void MagicEraser::endWipe(CanvasContext &ctx)
{
    // endWipe runs as the animation's done callback, before CanvasChanges ends the action, so this
    // clearing is reported as part of the wipe.
    ctx.picture().setPicture(QImage());
    ctx.removeBackground();
    ctx.setCanvasEnabled(true);
}

void MagicEraser::Pic_Outline(CanvasContext &ctx)
{
    // The wait cursor stays until the animation's done callback restores it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The action is opened before Cls, so the clearing and the outline are reported together as
    // one action.
    CanvasChange outlining = ctx.changes().begin();
    Surface &canvas = ctx.picture();
    // The outline is taken from the picture before Cls clears it.
    const QImage outline = outlinePicture(canvas.Image());
    canvas.Cls();
    // The top row and the left column are white from the start.
    {
        QPainter p(&canvas.mutableImage());
        p.setPen(Qt::white);
        // These lines match the outline's white top row and left column, so the bands start at
        // column 1.
        p.drawLine(0, 0, outline.width(), 0);
        p.drawLine(0, 0, 0, outline.height());
    }
    canvas.notifyChangedAll();
    // The outline sweeps in from the left, column band by column band.
    auto nextColumn = std::make_shared<int>(1);
    outlining.animate(
        OutlineDuration,
        [&canvas, outline, nextColumn](double t) {
            // Example: a width of 800 at t = 0.25 reaches column 200; the band covers nextColumn
            // up to 199.
            const int upTo = std::min(outline.width(), static_cast<int>(std::ceil(t * outline.width())));
            // No new column yet, so this frame draws nothing.
            if (upTo <= *nextColumn)
                return;
            const QRect band(*nextColumn, 0, upTo - *nextColumn, outline.height());
            QPainter p(&canvas.mutableImage());
            // Source mode replaces the band's pixels outright instead of blending.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(band.topLeft(), outline, band);
            p.end();
            canvas.notifyChanged(band);
            *nextColumn = upTo;
        },
        [&ctx] {
            // Unlike the other wipes, this one does not clear the picture or the background; only
            // the cursor and canvas input are restored.
            QApplication::restoreOverrideCursor();
            ctx.setCanvasEnabled(true);
        });
}

} // namespace brivo
