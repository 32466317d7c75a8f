// Sticking placed objects into the canvas picture. What the canvas area shows
// is rendered, not captured from the screen: the user's clipboard stays as it
// was, and other programs' windows never land in the picture.
#include "shell/Form1.h"

#include "objects/Form5.h"
#include "text/TextTools.h"

namespace brivo {

namespace {

// The marquee, the selection rectangle and the handles only mark the canvas:
// they are hidden while it is rendered, so they never become part of the picture.
class MarksHidden {
public:
    MarksHidden(std::vector<Figure *> figures, std::vector<QWidget *> widgets)
    {
        for (Figure *f : figures)
            if (f->Visible()) {
                f->setVisible(false);
                figures_.push_back(f);
            }
        for (QWidget *w : widgets)
            if (w->isVisible()) {
                w->hide();
                widgets_.push_back(w);
            }
    }
    ~MarksHidden()
    {
        for (Figure *f : figures_)
            f->setVisible(true);
        for (QWidget *w : widgets_)
            w->show();
    }
    MarksHidden(const MarksHidden &) = delete;
    MarksHidden &operator=(const MarksHidden &) = delete;

private:
    std::vector<Figure *> figures_;
    std::vector<QWidget *> widgets_;
};

} // namespace

QImage Form1::renderCanvasArea() const
{
    const MarksHidden hidden({Shape5, Shape10}, text_->markWidgets());
    return Picture1->grab(DrawingArea->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

void Form1::Command3_Click()
{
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
