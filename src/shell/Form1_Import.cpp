// "Open" and "Help" of the tool panel: the import window and the help
// window, and what the import window asks of the main window.
#include "shell/Form1.h"

#include "help/Form8.h"
#include "library/Form4.h"
#include "library/LibraryFolders.h"
#include "objects/Form5.h"

#include <QPushButton>
#include <cmath>

namespace brivo {

namespace {

// The import window reaches the main window through this, and through
// nothing else.
class Form1ImportHost final : public ImportHost {
public:
    explicit Form1ImportHost(Form1 &window) : w_(window) {}
    void showImported(ImportKind kind, const QString &album, const QString &fileName) override
    {
        w_.showImportedPicture(kind, album, fileName);
    }
    void paintBackground(const QImage &picture) override { w_.paintImportedBackground(picture); }
    bool layBackgroundMetafile(const QByteArray &metafile) override { return w_.layImportedMetafile(metafile); }
    bool placeObject(ImportKind kind, const QString &path) override { return w_.placeImportedObject(kind, path); }

private:
    Form1 &w_;
};

int categoryOf(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Background: return Category::Background;
    case ImportKind::Sticker: return Category::Sticker;
    case ImportKind::Stamp: return Category::Stamp;
    case ImportKind::Animation: return Category::Animation;
    }
    return Category::Background;
}

} // namespace

void Form1::connectImportHandlers()
{
    connect(Picture8, &PictureBox::clicked, this, &Form1::Picture8_Click);
    connect(Picture19, &PictureBox::clicked, this, &Form1::Picture19_Click);
}

void Form1::Picture8_Click()
{
    if (!ImportWindow) {
        importHost_ = std::make_unique<Form1ImportHost>(*this);
        ImportWindow = new Form4(*importHost_, services_.dialogs, Globals.Paths, this);
    }
    ImportWindow->Command2->setEnabled(false);
    ImportWindow->showOver();
}

void Form1::Picture19_Click()
{
    if (!HelpWindow)
        HelpWindow = new Form8(libraryPath(Globals.AppPath, QStringLiteral("Help")), this);
    HelpWindow->showOver();
}

// ---------------------------------------------------------------- what an import asks

void Form1::showImportedPicture(ImportKind kind, const QString &album, const QString &fileName)
{
    SelectTools(categoryOf(kind));
    // The browser turns to the album and the page of the new picture, so the
    // child sees it at once.
    const auto folderIndex = static_cast<int>(BackGroundFolder.indexOf(album));
    if (folderIndex < 0)
        return;
    showAlbum(folderIndex);
    const auto entry = static_cast<int>(BackGroundFiles.indexOf(fileName));
    if (entry >= 6)
        showAlbum(folderIndex, entry / 6 + 1);
}

void Form1::paintImportedBackground(const QImage &picture)
{
    if (picture.isNull())
        return;
    for (PictureBox *box : {DrawingBox, DrawingArea}) {
        Surface &s = box->surface();
        s.PaintPicture(picture, 0, 0, s.ScaleWidth(), s.ScaleHeight(), 0, 0, s.fromPx(picture.width()),
                       s.fromPx(picture.height()));
    }
    // The frame keeps the background: the eraser brings it back from there.
    DrawingArea->surface().setPicture(DrawingArea->surface().Image());
}

bool Form1::layImportedMetafile(const QByteArray &metafile)
{
    for (PictureBox *box : {DrawingBox, DrawingArea}) {
        Surface &s = box->surface();
        if (!layMetafileOver(s.mutableImage(), metafile))
            return false;
        s.notifyChangedAll();
    }
    DrawingArea->surface().setPicture(DrawingArea->surface().Image());
    return true;
}

QPointF Form1::canvasCentreTwips() const
{
    // Whole twips, halves rounded to even.
    const QPointF half(std::nearbyint(pixelsToTwips(DrawingBox->width()) / 2),
                       std::nearbyint(pixelsToTwips(DrawingBox->height()) / 2));
    // Objects are placed in window twips: the canvas's own corner lies right
    // of the tool panel and below the caption.
    return pixelsToTwips(QPointF(DrawingBox->mapTo(this, QPoint(0, 0)))) + half;
}

void Form1::centreOnCanvas(Form5 &sticker)
{
    const QPointF centre = canvasCentreTwips();
    sticker.Move(centre.x() - sticker.Width() / 2, centre.y() - sticker.Height() / 2, sticker.Width(),
                 sticker.Height());
    sticker.showStatus();
}

bool Form1::placeImportedObject(ImportKind kind, const QString &path)
{
    const QPointF at = canvasCentreTwips();
    switch (kind) {
    case ImportKind::Sticker:
        if (!takeObjectSlot(State.TransparentInd, QStringLiteral("stickers")) ||
            !LoadSticker(State.TransparentInd, path, at.x(), at.y()))
            return false;
        // The sticker's middle, not its corner, goes to the canvas's middle.
        centreOnCanvas(*StickerWindows[State.TransparentInd]);
        return true;
    case ImportKind::Stamp: return LoadStamp(path, at.x(), at.y());
    case ImportKind::Animation:
        if (!takeObjectSlot(State.AnimationInd, QStringLiteral("moving pictures")))
            return false;
        ++State.TotalAnimationPresent;
        return PlayGif(State.AnimationInd, path, at.x(), at.y());
    case ImportKind::Background: break;
    }
    return false;
}

} // namespace brivo
