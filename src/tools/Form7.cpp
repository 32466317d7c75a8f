/*
 * The fill-style window. The constructor builds swatch boxes 1 to 8 and two buttons, connects each
 * click to a handler with its index, and lays everything out in a fixed-size window. prepare
 * paints each box in its style before the window shows. A swatch click stores its number in the
 * shared fillStyleInd_, and the Ok button turns that number into the fill style of
 * filledShapeStyle_.
 */
#include "tools/Form7.h"

#include <QPushButton>

namespace brivo {

namespace {

constexpr int Margin = 8; // pixels round the swatches and between them
constexpr int Columns = 4;

} // namespace

Form7::Form7(std::int16_t &fillStyleInd, Surface &filledShapeStyle, QWidget *owner)
    : QDialog(owner), fillStyleInd_(fillStyleInd), filledShapeStyle_(filledShapeStyle)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("FillStyle"));
    setWindowModality(Qt::ApplicationModal);
    for (int k = 1; k <= 8; ++k) {
        Picture1[k] = new PictureBox(QStringLiteral("Picture1_%1").arg(k), this);
        connect(Picture1[k], &PictureBox::clicked, this, [this, k] { Picture1_Click(k); });
    }
    Command1[0] = new QPushButton(QStringLiteral("&Ok"), this);
    Command1[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    for (int i = 0; i < 2; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    layOut();
}

void Form7::layOut()
{
    const int w = twipsToPixels(SwatchWidth);
    const int h = twipsToPixels(SwatchHeight);
    for (int k = 1; k <= 8; ++k) {
        // Two rows of four: swatch 6 sits at column 1, row 1.
        const int column = (k - 1) % Columns;
        const int row = (k - 1) / Columns;
        Picture1[k]->setGeometry(Margin + column * (w + Margin), Margin + row * (h + Margin), w, h);
        Picture1[k]->setScaleMode(ScaleMode::Pixels);
        // A hidden box is told its new size only when shown; the swatches
        // are painted before that.
        Picture1[k]->surface().resize(w, h);
    }
    const int buttonsTop = Margin + 2 * (h + Margin);
    const int width = Margin + Columns * (w + Margin);
    const QSize button(90, 28);
    Command1[1]->setGeometry(width - Margin - button.width(), buttonsTop, button.width(), button.height());
    // Both buttons sit right-aligned below the swatches, with Ok one button width plus a margin to
    // the left of Cancel, which leaves a margin between them.
    Command1[0]->setGeometry(width - 2 * (Margin + button.width()), buttonsTop, button.width(), button.height());
    setFixedSize(width, buttonsTop + button.height() + Margin);
}

void Form7::prepare(VbColor fillColor)
{
    for (int k = 1; k <= 8; ++k) {
        Surface &s = Picture1[k]->surface();
        s.Cls();
        s.FillColor = fillColor;
        // Swatch k shows style k - 1, so swatch 1 shows style 0.
        s.FillStyle_ = static_cast<FillStyle>(k - 1);
        s.LineBox(0, 0, s.pixelWidth() - 1, s.pixelHeight() - 1);
    }
}

void Form7::prepareAndShow(VbColor fillColor)
{
    prepare(fillColor);
    show();
    raise();
    activateWindow();
}

void Form7::Picture1_Click(int Index)
{
    if (Index < 1 || Index > 8)
        return;
    // Only the clicked swatch keeps a border; an index outside 1..8 changes nothing.
    for (int k = 1; k <= 8; ++k)
        Picture1[k]->setBorder(k == Index);
    fillStyleInd_ = static_cast<std::int16_t>(Index);
}

void Form7::Command1_Click(int Index)
{
    // Without a clicked style there is nothing to take: the window just closes.
    const int style = fillStyleInd_ - 1;
    // Only Ok with a style from 0 to 7 changes the shape style: an fillStyleInd_ of 0 gives -1 and
    // is skipped. Both buttons hide the window.
    if (Index == 0 && style >= 0 && style <= 7)
        filledShapeStyle_.FillStyle_ = static_cast<FillStyle>(style);
    hide();
}

} // namespace brivo
