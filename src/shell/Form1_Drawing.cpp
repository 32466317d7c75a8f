// The Drawing category: pencil and shapes, the paint brush, the pen width
// and the two colour buttons.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "platform/VbText.h"
#include "text/TextTools.h"

#include <QLineEdit>
#include <QPixmap>
#include <cmath>

namespace brivo {

namespace {

// Stored coordinates are whole numbers, rounded half to even.
std::int32_t roundStored(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

} // namespace

bool Form1::isPolygonKind() const
{
    return State.CurrentShapeKind == Shape::Polygon || State.CurrentShapeKind == Shape::FilledPolygon;
}

// ---------------------------------------------------------------- canvas gestures

void Form1::pencilMouseDown(int, double X, double Y)
{
    if (State.CurrentPickTool == PaintBrushTool) {
        if (State.CurrentBrush != 0) {
            brushStamp(X, Y);
            playSound(QStringLiteral("EraserMove.wav"));
        }
        return;
    }
    if (State.CurrentPickTool != PencilTool)
        return;
    switch (State.CurrentShapeKind) {
    case Shape::FreeHand:
        State.AnchorX = static_cast<float>(X);
        State.AnchorY = roundStored(Y);
        playSound(QStringLiteral("EraserMove.wav"));
        break;
    case Shape::Line:
        Line1->setEnds(X, Y, X, Y);
        Line1->setVisible(true);
        playSound(QStringLiteral("EraserMove.wav"));
        break;
    case Shape::Rectangle:
    case Shape::FilledRectangle:
    case Shape::Circle:
    case Shape::FilledCircle: {
        const bool box = State.CurrentShapeKind == Shape::Rectangle || State.CurrentShapeKind == Shape::FilledRectangle;
        Figure &band = box ? *Shape1 : *Shape2;
        band.setBounds(X, Y, 0, 0);
        band.setVisible(true);
        State.AnchorX = static_cast<float>(X);
        State.AnchorY = roundStored(Y);
        playSound(QStringLiteral("EraserMove.wav"));
        break;
    }
    case Shape::Polygon:
    case Shape::FilledPolygon:
        if (!State.PolygonOpen) {
            State.PolygonPoints.assign(1, QPoint(roundStored(X), roundStored(Y)));
            State.PolygonOpen = true;
            State.PolygonTracking = true;
            Line1->setEnds(X, Y, X, Y);
            Line1->setVisible(true);
            playSound(QStringLiteral("EraserMove.wav"));
        } else {
            State.PolygonPoints.push_back(QPoint(roundStored(X), roundStored(Y)));
            const QPointF a = Line1->end1();
            const QPointF b = Line1->end2();
            DrawingBox->surface().Line(a.x(), a.y(), b.x(), b.y(), LineColor());
            Line1->setEnds(X, Y, X, Y);
        }
        break;
    default: break;
    }
}

void Form1::pencilMouseMove(int Button, double X, double Y)
{
    const bool left = (Button & LeftButton) != 0;
    if (State.CurrentPickTool == PaintBrushTool) {
        if (left && State.CurrentBrush != 0)
            brushStamp(X, Y);
        return;
    }
    if (State.CurrentPickTool != PencilTool)
        return;
    if (State.PolygonTracking && isPolygonKind())
        trackPolygon(Button, X, Y);
    if (!left)
        return;
    switch (State.CurrentShapeKind) {
    case Shape::FreeHand:
        DrawingBox->surface().Line(State.AnchorX, State.AnchorY, X, Y);
        State.AnchorX = static_cast<float>(X);
        State.AnchorY = roundStored(Y);
        break;
    case Shape::Line: Line1->setEnd2(X, Y); break;
    case Shape::Rectangle:
    case Shape::FilledRectangle: rubberBand(*Shape1, X, Y); break;
    case Shape::Circle:
    case Shape::FilledCircle: rubberBand(*Shape2, X, Y); break;
    default: break;
    }
}

void Form1::rubberBand(Figure &shape, double X, double Y)
{
    double left = State.AnchorX;
    double width = X - State.AnchorX;
    if (X < State.AnchorX) {
        left = X;
        width = State.AnchorX - X;
    }
    double top = State.AnchorY;
    double height = Y - State.AnchorY;
    if (Y < State.AnchorY) {
        top = Y;
        height = State.AnchorY - Y;
    }
    shape.setBounds(left, top, width, height);
}

void Form1::trackPolygon(int Button, double X, double Y)
{
    if (State.PolygonPoints.size() == 1) {
        State.PolygonPoints.push_back(State.PolygonPoints.front());
        if (Button & LeftButton)
            Line1->setEnd1(X, Y);
    }
    State.PolygonPoints.back() = QPoint(roundStored(X), roundStored(Y));
    Line1->setEnd2(X, Y);
}

void Form1::pencilMouseUp(int, double, double)
{
    Surface &canvas = DrawingBox->surface();
    switch (State.CurrentShapeKind) {
    case Shape::FreeHand: playSound(QStringLiteral("Sticker.wav")); break;
    case Shape::Line: {
        const QPointF a = Line1->end1();
        const QPointF b = Line1->end2();
        canvas.Line(a.x(), a.y(), b.x(), b.y());
        Line1->setVisible(false);
        playSound(QStringLiteral("Sticker.wav"));
        break;
    }
    case Shape::Rectangle:
    case Shape::FilledRectangle:
        canvas.FillStyle_ = State.CurrentShapeKind == Shape::Rectangle ? FillStyle::Transparent : FilledShapeStyle();
        canvas.LineBox(Shape1->Left(), Shape1->Top(), Shape1->Left() + Shape1->Width(),
                       Shape1->Top() + Shape1->Height());
        Shape1->setVisible(false);
        playSound(QStringLiteral("Sticker.wav"));
        break;
    case Shape::Circle:
    case Shape::FilledCircle: {
        canvas.FillStyle_ = State.CurrentShapeKind == Shape::Circle ? FillStyle::Transparent : FilledShapeStyle();
        const double W = Shape2->Width();
        const double H = Shape2->Height();
        // A rubber band without width has no proportions: nothing is drawn.
        if (W > 0) {
            const double radius = H >= W ? H / 2 : W / 2;
            canvas.Circle(Shape2->Left() + W / 2, Shape2->Top() + H / 2, radius, (H / 2) / (W / 2));
        }
        Shape2->setVisible(false);
        playSound(QStringLiteral("Sticker.wav"));
        break;
    }
    default: break;
    }
}

void Form1::closePolygon(bool filled)
{
    DrawingBox->surface().FillStyle_ = filled ? FilledShapeStyle() : FillStyle::Transparent;
    PolygonDraw(true);
    State.PolygonOpen = false;
    Line1->setVisible(false);
    playSound(QStringLiteral("Sticker.wav"));
}

void Form1::PolygonDraw(bool draw)
{
    if (!draw)
        return;
    DrawingBox->surface().Polygon(State.PolygonPoints);
    DrawingBox->update();
}

void Form1::brushStamp(double X, double Y)
{
    if (Image4.isNull())
        return;
    const QImage &shown = Image3[State.CurrentBrush]->image();
    const double w = shown.width();
    const double h = shown.height();
    DrawingBox->surface().PaintPicture(Image4, X - w / 2, Y - h / 2, w, h, 0, 0, w, h);
}

// ---------------------------------------------------------------- panel buttons

void Form1::MPickTool_Click(int Index)
{
    selectInGroup(MPickTool.data(), State.CurrentPickTool, Index, MPicture1, MPicture3);
    State.HoveredPick = -1;
    playSound(QStringLiteral("PencilTool.wav"));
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
    State.PageCount = static_cast<std::int16_t>((BackGroundFiles.size() + 9) / 10);
    Picture16[0]->setEnabled(false);
    Picture16[1]->setEnabled(State.PageCount > 1);
    ShowLibraryPage(State.CurrentPage, QStringLiteral("Paint Styles"));
    Picture10_Click(1);
}

void Form1::MDrawingControl_Click(int Index)
{
    playSound(QStringLiteral("PencilTool.wav"));
    if (Index != Shape::Curve)
        HideCurveTool();
    selectInGroup(MDrawingControl.data(), State.CurrentShapeKind, Index, MPicture1, MPicture3);
    State.HoveredShape = -1;
    const bool filled = Index == Shape::FilledRectangle || Index == Shape::FilledCircle || Index == Shape::FilledPolygon;
    DrawingBox->surface().FillStyle_ = filled ? FilledShapeStyle() : FillStyle::Transparent;
}

void Form1::MDrawWidth_Click(int Index)
{
    selectInGroup(MDrawWidth.data(), State.CurrentWidthButton, Index, MPicture1, MPicture3);
    State.HoveredWidth = -1;
    playSound(QStringLiteral("PencilTool.wav"));
    static const char *const widths[3] = {"2", "5", "8"};
    Text1->setText(QString::fromLatin1(widths[Index]));
}

void Form1::Text1_Change()
{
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
    if (Index < 1 || Index > 10)
        return;
    State.CurrentBrush = static_cast<std::int16_t>(Index);
    Image4 = Image3[Index]->image();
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
    stepPage(Picture16.data(), Index);
    ShowLibraryPage(State.CurrentPage, QStringLiteral("Paint Styles"));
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
    const std::optional<VbColor> chosen = services_.dialogs.chooseColor(this, LineColorDialogColor);
    if (!chosen)
        return;
    LineColorDialogColor = *chosen;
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
