// Sticking placed objects into the canvas picture. What the canvas area shows
// is rendered, not captured from the screen: the user's clipboard stays as it
// was, and other programs' windows never land in the picture.
#include "shell/Form1.h"

#include "objects/Form5.h"
#include "text/TextTools.h"

namespace brivo {

QImage Form1::renderCanvasArea() const
{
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
