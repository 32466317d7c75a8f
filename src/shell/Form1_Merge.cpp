// Sticking placed objects into the canvas picture. What the canvas area shows
// is rendered, not captured from the screen: the user's clipboard stays as it
// was, and other programs' windows never land in the picture.
#include "shell/Form1.h"

#include "objects/Form5.h"
#include "text/TextTools.h"

namespace brivo {

namespace {

// What only marks the canvas or helps on the screen is hidden while the
// canvas area is rendered, so it never becomes part of the picture, and
// comes back as it was: the canvas's figures (previews, selection rectangle,
// marquee, eraser square, handles), the text box's marks, the selection of
// placed objects, the now-playing box and the drag images.
class MarksHidden {
public:
    MarksHidden(PictureBox *canvas, const std::vector<QWidget *> &widgets, const std::vector<Form5 *> &stickers)
        : canvas_(canvas)
    {
        canvas_->setFiguresShown(false);
        for (QWidget *w : widgets)
            if (w && !w->isHidden()) {
                w->hide();
                widgets_.push_back(w);
            }
        for (Form5 *s : stickers)
            if (s && !s->isHidden() && s->selectionVisible()) {
                s->showSelection(false);
                stickers_.push_back(s);
            }
    }
    ~MarksHidden()
    {
        for (Form5 *s : stickers_)
            s->showSelection(true);
        for (QWidget *w : widgets_)
            w->show();
        canvas_->setFiguresShown(true);
    }
    MarksHidden(const MarksHidden &) = delete;
    MarksHidden &operator=(const MarksHidden &) = delete;

private:
    PictureBox *canvas_;
    std::vector<QWidget *> widgets_;
    std::vector<Form5 *> stickers_;
};

} // namespace

QImage Form1::renderCanvasArea() const
{
    std::vector<QWidget *> marks = text_->markWidgets();
    marks.insert(marks.end(), {Picture36, Picture7, Picture35});
    const MarksHidden hidden(DrawingBox, marks, {StickerWindows.begin(), StickerWindows.end()});
    return Picture1->grab(DrawingArea->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

void Form1::Command3_Click()
{
    CanvasChange merge = canvasChanges().begin(); // a running wipe ends first
    const QImage shown = renderCanvasArea();
    if (shown.isNull())
        return;
    // Two border widths at the right and bottom are left as they are.
    const int b = 2 * Globals.BorderPixels;
    Surface &canvas = DrawingBox->surface();
    const double w = canvas.fromPx(DrawingBox->width() - b);
    const double h = canvas.fromPx(DrawingBox->height() - b);
    canvas.PaintPicture(shown, 0, 0, w, h, canvas.fromPx(b), canvas.fromPx(b), w, h);
}

void Form1::StickAnimationsAndStickers()
{
    State.AniStr.clear();
    Command3_Click();
    for (int slot = 1; slot <= State.TransparentInd && slot <= MaxPlacedObjects; ++slot)
        if (StickerWindows[slot])
            StickerWindows[slot]->hide();
    text_->unloadAll();
    State.AnimationInd = 0;
    State.TransparentInd = 0;
}

} // namespace brivo
