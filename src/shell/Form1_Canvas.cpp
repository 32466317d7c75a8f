// The canvas's mouse events. Each handler runs its branches in a fixed order;
// every branch tests its own condition, so one event may serve several, and
// hands the event to its tool with the canvas context.
#include "shell/Form1.h"

#include "shell/Form1CanvasContext.h"
#include "tools/MarqueeTool.h"
#include "tools/TextBoxTool.h"

#include <QLabel>

namespace brivo {

void Form1::connectCanvasHandlers()
{
    connect(DrawingBox, &PictureBox::mouseDown, this, &Form1::DrawingBox_MouseDown);
    connect(DrawingBox, &PictureBox::mouseMove, this, &Form1::DrawingBox_MouseMove);
    connect(DrawingBox, &PictureBox::mouseUp, this, &Form1::DrawingBox_MouseUp);
    connect(DrawingBox, &PictureBox::clicked, this, &Form1::DrawingBox_Click);
    connect(DrawingBox, &PictureBox::doubleClicked, this, &Form1::DrawingBox_DblClick);
    connect(DrawingBox, &PictureBox::lostFocus, this, &Form1::DrawingBox_LostFocus);
    connect(DrawingArea, &PictureBox::clicked, this, &Form1::DrawingArea_Click);
}

CanvasContext &Form1::canvasContext() { return *canvasContext_; }

CanvasTool &Form1::drawingTool()
{
    if (State.CurrentPickTool == PaintBrushTool)
        return paintBrush_;
    return pencil_;
}

EraserTool &Form1::eraserTool()
{
    if (State.CurrentEraser.toInt() == EraserKind::Magic)
        return magicEraser_;
    return standardEraser_;
}

void Form1::leaveCanvasTools(int chosen)
{
    canvasChanges_->finishAnimation();
    if (chosen != Category::Eraser)
        eraserTool().leave(canvasContext());
}

void Form1::DrawingBox_MouseDown(int Button, int Shift, double X, double Y)
{
    const CanvasEvent e{Button, Shift, X, Y};
    CanvasContext &tools = canvasContext();
    const int category = State.CurrentCategory;
    // A pattern still sweeping is completed before anything else happens.
    canvasChanges_->finishAnimation();
    // 1. The browser's status line is cleared.
    Label3->clear();
    // 2. Sticker: the marquee starts.
    if (Button == LeftButton && category == Category::Sticker)
        marquee_->press(tools, e);
    // 3. The canvas takes the tools' colours.
    tools.picture().ForeColor = LineColor();
    tools.picture().FillColor = FillColor();
    // 4. Magic stamps paint here when they come.
    // 5. Erasers, with the left or the right button.
    if (category == Category::Eraser)
        eraserTool().press(tools, e);
    // 6. Drawing.
    if (Button == LeftButton && category == Category::Drawing)
        drawingTool().press(tools, e);
    // 7. Fills, with any button.
    if (category == Category::Fill)
        fill_.press(tools, e);
    // 8. Text: a press opens a text box, or closes the open one. Any other
    // right-button press takes the selection rectangle away.
    const bool opened = category == Category::Text && textBoxTool_->press(X, Y);
    if (!opened && Button == RightButton)
        hideSelectionRectangle();
}

void Form1::DrawingBox_MouseMove(int Button, int Shift, double X, double Y)
{
    const CanvasEvent e{Button, Shift, X, Y};
    CanvasContext &tools = canvasContext();
    const int category = State.CurrentCategory;
    // 1. Sticker: the marquee follows the pointer.
    if ((Button & LeftButton) && category == Category::Sticker)
        marquee_->move(tools, e);
    // 2. Moving over the canvas ends a music preview.
    if (State.MusicPreviewSlot != -1) {
        playSound(QStringLiteral("Sound.wav"));
        State.MusicPreviewSlot = -1;
    }
    // 4. The standard eraser erases where its square stands.
    if (category == Category::Eraser)
        eraserTool().move(tools, e);
    // 5. Drawing.
    if (category == Category::Drawing)
        drawingTool().move(tools, e);
    // 6. The eraser's square follows the pointer.
    if (category == Category::Eraser)
        eraserTool().follow(tools, e);
}

void Form1::DrawingBox_MouseUp(int Button, int Shift, double X, double Y)
{
    const CanvasEvent e{Button, Shift, X, Y};
    CanvasContext &tools = canvasContext();
    const int category = State.CurrentCategory;
    // 1. Sticker: the marquee is kept or dropped.
    if (Button == LeftButton && category == Category::Sticker)
        marquee_->release(tools, e);
    // 2. Drawing: the shape or the stroke is finished.
    if (Button == LeftButton && category == Category::Drawing)
        drawingTool().release(tools, e);
    // 3. The eraser is lifted.
    if (category == Category::Eraser)
        eraserTool().release(tools, e);
    // 4. The canvas menu.
    if (Button == RightButton)
        showCanvasMenu();
}

void Form1::DrawingBox_Click()
{
    hideSelectionRectangle();
    if (State.CurrentCategory == Category::Drawing)
        drawingTool().click(canvasContext());
}

void Form1::DrawingBox_DblClick()
{
    if (State.CurrentCategory == Category::Drawing)
        drawingTool().doubleClick(canvasContext());
}

void Form1::DrawingBox_LostFocus()
{
    // Whatever the category, an open polygon is closed.
    pencil_.focusLost(canvasContext());
}

// Presses on the disabled canvas reach its frame; while a wipe runs the
// canvas stays disabled until the wipe's end enables it.
void Form1::DrawingArea_Click()
{
    if (!canvasAnimationRunning())
        DrawingBox->setEnabled(true);
}

} // namespace brivo
