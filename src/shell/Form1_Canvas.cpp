// The canvas's mouse events. Each handler runs its branches in a fixed order;
// every branch tests its own condition, so one event may serve several.
#include "shell/Form1.h"

#include "tools/MarqueeTool.h"
#include "tools/TextBoxTool.h"

#include <QLabel>
#include <cmath>

namespace brivo {

void Form1::DrawingBox_MouseDown(int Button, int, double X, double Y)
{
    Surface &canvas = DrawingBox->surface();
    // A pattern still sweeping is completed before anything else is drawn.
    finishCanvasAnimation();
    // 1. The browser's status line is cleared.
    Label3->clear();
    // 2. Sticker: the marquee starts.
    if (Button == LeftButton && State.CurrentCategory == Category::Sticker)
        marquee_->press(X, Y);
    // 3. The canvas takes the tools' colours.
    canvas.ForeColor = LineColor();
    canvas.FillColor = FillColor();
    // 4. Magic stamps paint here when they come.
    // 5. Erasers.
    if (State.CurrentCategory == Category::Eraser)
        eraserMouseDown(Button, X, Y);
    // 6. Drawing.
    if (Button == LeftButton && State.CurrentCategory == Category::Drawing)
        pencilMouseDown(Button, X, Y);
    // 7. Fills, with any button.
    if (State.CurrentCategory == Category::Fill && State.CurrentFillSwatch != 0 &&
        State.CurrentFillSwatch < static_cast<int>(Picture14.size())) {
        playSound(QStringLiteral("EraserMove.wav"));
        Pic_Flood(0, static_cast<int>(std::nearbyint(X)), static_cast<int>(std::nearbyint(Y)),
                  Picture14[State.CurrentFillSwatch]);
        playSound(QStringLiteral("PencilTool.wav"));
    }
    // 8. Text: a press opens a text box, or closes the open one. Any other
    // right-button press takes the selection rectangle away.
    const bool opened = State.CurrentCategory == Category::Text && textBoxTool_->press(X, Y);
    if (!opened && Button == RightButton)
        hideSelectionRectangle();
}

void Form1::DrawingBox_MouseMove(int Button, int, double X, double Y)
{
    // 1. Sticker: the marquee follows the pointer.
    if ((Button & LeftButton) && State.CurrentCategory == Category::Sticker)
        marquee_->move(X, Y);
    // 2. Moving over the canvas ends a music preview.
    if (State.MusicPreviewSlot != -1) {
        playSound(QStringLiteral("Sound.wav"));
        State.MusicPreviewSlot = -1;
    }
    // 4. The standard eraser erases where its square stands.
    if (State.CurrentCategory == Category::Eraser)
        eraserMouseMove(Button, X, Y);
    // 5. Drawing.
    if (State.CurrentCategory == Category::Drawing)
        pencilMouseMove(Button, X, Y);
    // 6. The eraser square follows the pointer.
    if (State.CurrentCategory == Category::Eraser)
        eraserSquareFollows(X, Y);
}

void Form1::DrawingBox_MouseUp(int Button, int, double X, double Y)
{
    // 1. Sticker: the marquee is kept or dropped.
    if (Button == LeftButton && State.CurrentCategory == Category::Sticker)
        marquee_->release();
    // 2. Drawing with the pencil: the shape is finished.
    if (Button == LeftButton && State.CurrentCategory == Category::Drawing && State.CurrentPickTool == PencilTool)
        pencilMouseUp(Button, X, Y);
    // 3. The standard eraser is lifted.
    if (State.CurrentCategory == Category::Eraser)
        eraserMouseUp(Button);
    // 4. The canvas menu.
    if (Button == RightButton)
        showCanvasMenu();
}

void Form1::DrawingBox_Click()
{
    hideSelectionRectangle();
    if (State.CurrentCategory == Category::Drawing && State.CurrentPickTool == PaintBrushTool &&
        State.CurrentBrush != 0)
        playSound(QStringLiteral("PencilTool.wav"));
}

void Form1::DrawingBox_DblClick()
{
    if (State.CurrentCategory == Category::Drawing && isPolygonKind() && State.PolygonOpen)
        closePolygon(State.CurrentShapeKind != Shape::Polygon);
}

void Form1::DrawingBox_LostFocus()
{
    // Whatever the category: any kind but the plain polygon counts as filled.
    if (State.PolygonOpen)
        closePolygon(State.CurrentShapeKind != Shape::Polygon);
}

// Presses on the disabled canvas reach its frame; while a wipe runs the
// canvas stays disabled until the wipe's end enables it.
void Form1::DrawingArea_Click()
{
    if (!canvasAnimationRunning())
        DrawingBox->setEnabled(true);
}

} // namespace brivo
