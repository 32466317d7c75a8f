// The sticker slots of the main window and what the stickers ask of it.
#include "shell/Form1.h"

#include "objects/Dialog.h"
#include "objects/Form5.h"

namespace brivo {

// Returns the window of a slot from 1 to MaxPlacedObjects, or null outside that range. The window
// is created on the first request and kept in StickerWindows, so later calls for the same slot
// reuse it.
Form5 *Form1::stickerWindow(int slot)
{
    if (slot < 1 || slot > MaxPlacedObjects)
        return nullptr;
    if (!StickerWindows[slot])
        StickerWindows[slot] = new Form5(*this, slot);
    return StickerWindows[slot];
}

// Returns false only for a slot out of range. The zero width and height are passed through to the
// window's own loader.
bool Form1::LoadSticker(int slot, const QString &path, double left, double top)
{
    if (!stickerWindow(slot))
        return false;
    ImportSticker(slot, path, left, top, 0, 0);
    return true;
}

void Form1::ImportSticker(int No, const QString &StickerFileName, double L, double T, double W, double H)
{
    if (Form5 *window = stickerWindow(No))
        window->LoadSticker(StickerFileName, L, T, W, H);
}

// A new slot is claimed through State.TransparentInd; if none is granted, nothing is copied. The
// copy takes the source's crop colour, picture, file name and size, at the given position.
void Form1::duplicateSticker(Form5 &source, double L, double T)
{
    if (!takeObjectSlot(State.TransparentInd, QStringLiteral("stickers")))
        return;
    if (Form5 *copy = stickerWindow(State.TransparentInd))
        copy->LoadDuplicateSticker(source.CropColor, source.Picture1.Image(), source.FName, L, T, source.Width(),
                                   source.Height());
}

void Form1::showStickerFormat(Form5 &sticker)
{
    // The dialog and its connection are made once. A later apply moves whichever sticker
    // State.SelectedTransparentind names at that moment, not necessarily the one passed here.
    if (!StickerFormat) {
        StickerFormat = new Dialog(this);
        connect(StickerFormat, &Dialog::applied, this, [this](double l, double t, double w, double h) {
            const int slot = State.SelectedTransparentind;
            if (slot >= 1 && slot <= MaxPlacedObjects && StickerWindows[slot])
                StickerWindows[slot]->Move(l, t, w, h);
        });
    }
    // The dialog is refilled on every call, so it shows this sticker's current bounds and picture.
    StickerFormat->fill(sticker.Left(), sticker.Top(), sticker.Width(), sticker.Height(), sticker.Picture1.Image());
    // Modal over the main window, without blocking the caller.
    StickerFormat->setWindowModality(Qt::WindowModal);
    StickerFormat->open();
}

} // namespace brivo
