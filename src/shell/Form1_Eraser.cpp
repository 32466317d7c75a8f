// The Eraser panel: the choice between the standard eraser and the magic
// eraser, the five magic patterns, and the slider that sizes the square. The
// erasers themselves are tools (tools/Erasers.h).
#include "shell/Form1.h"

#include "shell/CaptionBar.h"

#include <QEvent>
#include <QSlider>
#include <algorithm>

namespace brivo {

namespace {

// The square's side is the slider's value times ten plus this, in twips.
constexpr double SmallestSquare = 255;

} // namespace

void Form1::connectEraserHandlers()
{
    connect(EraserToolBox, &PictureBox::mouseMove, this, [this] { EraserToolBox_MouseMove(); });
    for (int i = 0; i < 2; ++i) {
        connect(Picture18[i], &PictureBox::clicked, this, [this, i] { Picture18_Click(i); });
        connect(Picture18[i], &PictureBox::mouseMove, this, [this, i] { Picture18_MouseMove(i); });
    }
    for (int i = 0; i < 5; ++i)
        connect(Picture22[i], &PictureBox::clicked, this, [this, i] { Picture22_Click(i); });
    connect(Slider1, &QSlider::valueChanged, this, &Form1::Slider1_Change);
    // A hover look goes back to normal when the pointer leaves its button.
    std::ranges::for_each(Picture18, [this](PictureBox *button) {
        connect(button, &PictureBox::pointerLeft, this, [this] { EraserToolBox_MouseMove(); });
    });
    // The tooltip follows the value whenever the pointer moves over the slider.
    Slider1->setMouseTracking(true);
}

void Form1::watchEraserPointer(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return;
    if (watched == Slider1)
        Slider1_MouseMove();
    else if (watched == Caption && Shape8->Visible())
        Shape8->setVisible(false);
}

// ---------------------------------------------------------------- panel

void Form1::Picture18_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Picture18[EraserKind::Standard]->setBorder(Index == EraserKind::Standard);
    Picture18[EraserKind::Magic]->setBorder(Index != EraserKind::Standard);
    Picture21->setVisible(Index != EraserKind::Standard);
    Slider1->setVisible(Index == EraserKind::Standard);
    State.CurrentEraser = Index;
    // The magic eraser has no square: the whole picture is its eraser.
    if (Index != EraserKind::Standard)
        Shape8->setVisible(false);
}

void Form1::Picture22_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    for (int i = 0; i < 5; ++i)
        Picture22[i]->setBorder(i == Index);
    State.CurrentMagicEraser = static_cast<std::int16_t>(Index);
}

void Form1::Picture18_MouseMove(int Index)
{
    if (Index < 0 || Index > 1 || State.HoveredEraser.toInt() == Index)
        return;
    Picture18[Index]->paintOwnPosition(MPicture2.Image());
    Picture18[1 - Index]->paintOwnPosition(MPicture1.Image());
    State.HoveredEraser = Index;
}

void Form1::EraserToolBox_MouseMove()
{
    const int hovered = State.HoveredEraser.toInt();
    if (hovered == 0 || hovered == 1) {
        Picture18[hovered]->paintOwnPosition(MPicture1.Image());
        State.HoveredEraser = -1;
    }
    if (Shape8->Visible())
        Shape8->setVisible(false);
}

void Form1::Slider1_Change()
{
    // The square keeps its top-left corner; the next pointer move centres it.
    const Surface &canvas = DrawingBox->surface();
    const double side = canvas.fromPx(twipsToPixelsF(Slider1->value() * 10 + SmallestSquare));
    Shape8->setBounds(Shape8->Left(), Shape8->Top(), side, side);
}

void Form1::Slider1_MouseMove()
{
    Slider1->setToolTip(QStringLiteral("Eraser Resizer [%1]").arg(Slider1->value()));
}

double Form1::eraserSideTwips() const { return pixelsToTwips(Shape8->pixelBounds().width()); }

} // namespace brivo
