// Sticking placed objects into the canvas picture. What the canvas area shows
// is rendered, not captured from the screen: the user's clipboard stays as it
// was, and other programs' windows never land in the picture.
#include "shell/Form1.h"

#include "objects/Form5.h"

namespace brivo {

// What only helps the user on the screen stays out of the picture: the
// canvas's figures (previews, selection rectangle, marquee, eraser square),
// the selection of placed objects, the now-playing box and the drag images.
// They are hidden while the picture is taken and come back as they were.
QImage Form1::renderCanvasArea() const
{
    DrawingBox->setFiguresShown(false);
    QList<QWidget *> aids;
    for (QWidget *aid : {static_cast<QWidget *>(Picture36), static_cast<QWidget *>(Picture7),
                         static_cast<QWidget *>(Picture35)})
        if (!aid->isHidden()) {
            aid->hide();
            aids << aid;
        }
    QList<Form5 *> selected;
    for (Form5 *sticker : StickerWindows)
        if (sticker && !sticker->isHidden() && sticker->selectionVisible()) {
            sticker->showSelection(false);
            selected << sticker;
        }

    const QImage shown = Picture1->grab(DrawingArea->geometry()).toImage().convertToFormat(QImage::Format_RGB32);

    for (Form5 *sticker : selected)
        sticker->showSelection(true);
    for (QWidget *aid : aids)
        aid->show();
    DrawingBox->setFiguresShown(true);
    return shown;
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
    State.TextBoxCount = 0;
    Globals.WordArtCount = 0;
    State.AnimationInd = 0;
    State.TransparentInd = 0;
}

} // namespace brivo
