// The Drawing panel: the two instruments, the shape kinds, the pen width, the
// brush pages, and the two colour buttons of the tool panel. The pencil and
// the brush themselves are tools (tools/Pencil.h, tools/PaintBrush.h).
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "platform/VbText.h"
#include "text/TextTools.h"

#include <QLineEdit>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace brivo {

void Form1::connectDrawingHandlers()
{
    // Each indexed control is wired through a lambda that captures its index, so one handler
    // serves every button of a group.
    connect(MBottomPencilTool, &PictureBox::mouseMove, this, [this] { MBottomPencilTool_MouseMove(); });
    for (int i = 0; i < Shape::Count; ++i) {
        connect(MDrawingControl[i], &PictureBox::clicked, this, [this, i] { MDrawingControl_Click(i); });
        connect(MDrawingControl[i], &PictureBox::mouseMove, this, [this, i] { MDrawingControl_MouseMove(i); });
    }
    for (int i = 0; i < 3; ++i) {
        connect(MDrawWidth[i], &PictureBox::clicked, this, [this, i] { MDrawWidth_Click(i); });
        connect(MDrawWidth[i], &PictureBox::mouseMove, this, [this, i] { MDrawWidth_MouseMove(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(MPickTool[i], &PictureBox::clicked, this, [this, i] { MPickTool_Click(i); });
        connect(MPickTool[i], &PictureBox::mouseMove, this, [this, i] { MPickTool_MouseMove(i); });
        connect(Picture16[i], &PictureBox::clicked, this, [this, i] { Picture16_Click(i); });
        connect(Picture16[i], &PictureBox::mouseMove, this, [this, i] { Picture16_MouseMove(i); });
    }
    // Brush slots are numbered 1 to 10, the range Picture10_Click accepts.
    for (int i = 1; i <= 10; ++i)
        connect(Picture10[i], &PictureBox::clicked, this, [this, i] { Picture10_Click(i); });
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    // A hover look goes back to normal when the pointer leaves its button.
    auto resetOnLeave = [this](PictureBox *button) {
        // Leaving any of these buttons runs MBottomPencilTool_MouseMove, the same reset that
        // moving over the bottom pencil tool triggers.
        connect(button, &PictureBox::pointerLeft, this, [this] { MBottomPencilTool_MouseMove(); });
    };
    std::ranges::for_each(MDrawingControl, resetOnLeave);
    std::ranges::for_each(MDrawWidth, resetOnLeave);
    std::ranges::for_each(MPickTool, resetOnLeave);
    std::ranges::for_each(Picture16, resetOnLeave);
}

// ---------------------------------------------------------------- panel buttons

void Form1::MPickTool_Click(int Index)
{
    selectInGroup(MPickTool.data(), State.CurrentPickTool, Index, MPicture1, MPicture3);
    State.HoveredPick = -1;
    playSound(QStringLiteral("PencilTool.wav"));
    // The pencil has no brush pages, so the brush panel is hidden, both page arrows are disabled,
    // the width box is shown and Image5_0 becomes the canvas cursor.
    if (Index == PencilTool) {
        prepareLook(2, MPicture2);
        Picture9->hide();
        Picture16[0]->setEnabled(false);
        Picture16[1]->setEnabled(false);
        DrawingBox->setCustomCursor(&Image5_0);
        Text1->show();
        return;
    }
    Text1->hide();
    Picture9->show();
    GetFileList(libraryPath(Globals.AppPath, QStringLiteral("Paint Styles")));
    prepareLook(13, MPicture2);
    State.CurrentPage = 1;
    // Ten brushes fit on a page, rounded up: 23 files give 3 pages, and 0 files give 0 pages,
    // which leaves the forward arrow disabled.
    State.PageCount = static_cast<std::int16_t>((BackGroundFiles.size() + 9) / 10);
    Picture16[0]->setEnabled(false);
    Picture16[1]->setEnabled(State.PageCount > 1);
    ShowLibraryPage(State.CurrentPage, QStringLiteral("Paint Styles"));
    // Choosing the paint brush also picks brush 1 of page 1, which sets the brush cursor.
    Picture10_Click(1);
}

void Form1::MDrawingControl_Click(int Index)
{
    playSound(QStringLiteral("PencilTool.wav"));
    // Any shape other than the curve first hides the curve tool.
    if (Index != Shape::Curve)
        HideCurveTool();
    selectInGroup(MDrawingControl.data(), State.CurrentShapeKind, Index, MPicture1, MPicture3);
    State.HoveredShape = -1;
    const bool filled = Index == Shape::FilledRectangle || Index == Shape::FilledCircle || Index == Shape::FilledPolygon;
    // Only the three filled kinds use the chosen fill style; every other kind draws with a
    // transparent fill.
    DrawingBox->surface().FillStyle_ = filled ? FilledShapeStyle() : FillStyle::Transparent;
}

void Form1::MDrawWidth_Click(int Index)
{
    selectInGroup(MDrawWidth.data(), State.CurrentWidthButton, Index, MPicture1, MPicture3);
    State.HoveredWidth = -1;
    playSound(QStringLiteral("PencilTool.wav"));
    static const char *const widths[3] = {"2", "5", "8"};
    // Setting the text fires Text1_Change, which applies the width, so button 1 gives a width of
    // 5.
    Text1->setText(QString::fromLatin1(widths[Index]));
}

void Form1::Text1_Change()
{
    // The value is rounded to the nearest integer, with halves going to the even neighbour under
    // the default rounding mode, and clamped into int16: 4.5 becomes 4 and 40000 becomes 32767.
    const double typed = leadingNumber(Text1->text());
    State.PenWidth = static_cast<std::int16_t>(std::clamp(std::nearbyint(typed), -32768.0, 32767.0));
    // A width the canvas refuses leaves the canvas and the previews as they were.
    if (!DrawingBox->surface().setDrawWidth(State.PenWidth))
        return;
    for (Figure *preview : {Line1, Shape1, Shape2})
        preview->setBorderWidth(State.PenWidth);
}

void Form1::Picture10_Click(int Index)
{
    // Slots outside 1..10 are ignored, so Image3 is never indexed out of range.
    if (Index < 1 || Index > 10)
        return;
    State.CurrentBrush = static_cast<std::int16_t>(Index);
    // The page is stored with the brush so showChosenBrush frames it only on that page.
    State.CurrentBrushPage = State.CurrentPage;
    Image4 = Image3[Index]->image();
    showChosenBrush();
    // An empty slot clears the custom cursor instead of building one from a null image.
    if (Image4.isNull()) {
        DrawingBox->setCustomCursor(nullptr);
        return;
    }
    // The brush picture is its own cursor, held at its centre.
    BrushCursor = QCursor(QPixmap::fromImage(Image4));
    DrawingBox->setCustomCursor(&BrushCursor);
}

void Form1::Picture16_Click(int Index)
{
    // stepPage moves State.CurrentPage; the page is redrawn and the frame is then shown again only
    // if the chosen brush is on the new page.
    stepPage(Picture16.data(), Index);
    ShowLibraryPage(State.CurrentPage, QStringLiteral("Paint Styles"));
    showChosenBrush();
}

// The brush stays chosen across pages; its slot looks chosen (framed and
// taking no clicks) only on the page that holds it.
void Form1::showChosenBrush()
{
    for (int i = 1; i <= 10; ++i) {
        const bool chosen = i == State.CurrentBrush && State.CurrentPage == State.CurrentBrushPage;
        // Each frame is resized to its slot on every call, then shown only for the chosen slot.
        BrushFrame[i]->setBounds(0, 0, Picture10[i]->ScaleWidth(), Picture10[i]->ScaleHeight());
        BrushFrame[i]->setVisible(chosen);
        Picture10[i]->setEnabled(!chosen);
    }
}

void Form1::MPickTool_MouseMove(int Index)
{
    hoverInGroup(MPickTool.data(), 2, State.HoveredPick, Index, MPicture1, MPicture2);
}

void Form1::MDrawingControl_MouseMove(int Index)
{
    hoverInGroup(MDrawingControl.data(), Shape::Count, State.HoveredShape, Index, MPicture1, MPicture2);
}

void Form1::MDrawWidth_MouseMove(int Index)
{
    hoverInGroup(MDrawWidth.data(), 3, State.HoveredWidth, Index, MPicture1, MPicture2);
}

void Form1::Picture16_MouseMove(int Index)
{
    // These arrows share HoveredPageArrow with the browser's Picture4 arrows, so hovering one
    // group's arrow records it for both.
    if (State.HoveredPageArrow == Index)
        return;
    if (State.HoveredPageArrow == 0 || State.HoveredPageArrow == 1)
        Picture16[State.HoveredPageArrow]->paintOwnPosition(MPicture1.Image());
    Picture16[Index]->paintOwnPosition(MPicture2.Image());
    State.HoveredPageArrow = static_cast<std::int16_t>(Index);
}

// ---------------------------------------------------------------- colours

void Form1::setPreviewColor(VbColor color)
{
    for (Figure *preview : {Line1, Shape1, Shape2})
        preview->setBorderColor(color);
}

void Form1::Picture15_MouseDown(int Button)
{
    if (Button != LeftButton)
        return;
    // The dialog opens on the last colour chosen here, and cancelling changes nothing.
    const std::optional<VbColor> chosen = services_.dialogs.chooseColor(this, LineColorDialogColor);
    if (!chosen)
        return;
    LineColorDialogColor = *chosen;
    // The chosen colour goes to the recolour state, the line colour button, the three previews and
    // the canvas pen, so all of them agree.
    State.RecolorColor = *chosen;
    setLineColor(*chosen);
    setPreviewColor(*chosen);
    DrawingBox->surface().ForeColor = *chosen;
    // The fill styles on show are tinted in the new colour.
    if (State.CurrentCategory == Category::Fill && State.CurrentFillTool == 0)
        retintFillSwatches();
    // The selected text takes the colour.
    if (State.CurrentCategory == Category::Text)
        text_->lineColorChosen(*chosen);
}

void Form1::Picture17_MouseDown(int Button)
{
    // The left button picks the fill colour and the right button opens the fill style window;
    // other buttons do nothing, and cancelling the dialog returns early.
    if (Button == LeftButton) {
        const std::optional<VbColor> chosen = services_.dialogs.chooseColor(this, FillColorDialogColor);
        if (!chosen)
            return;
        FillColorDialogColor = *chosen;
        setFillColor(*chosen);
        DrawingBox->surface().FillColor = *chosen;
    }
    if (Button == RightButton)
        openFillStyleWindow();
}

} // namespace brivo
