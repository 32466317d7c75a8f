// The hidden working lists of the library, listing a library category, and
// the one pager that shows a page of thumbnails, fill swatches or brushes.
#include "shell/Form1.h"

#include "library/LibraryAlbums.h"
#include "library/LibraryFolders.h"
#include "library/LibraryPages.h"
#include "platform/PictureLoader.h"

#include <QLabel>
#include <QPainter>

namespace brivo {

namespace {

// What a thumbnail shows when its picture cannot be read: a crossed box.
QImage unreadablePicture(QSize size)
{
    QImage image(size.expandedTo(QSize(8, 8)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 60, 60), 3));
    const QRectF r = QRectF(image.rect()).adjusted(6, 6, -6, -6);
    p.drawRect(r);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
    return image;
}

// The picture of `path` stretched over the whole of `box`, decoded no larger
// than the box needs; a picture that cannot be read shows the crossed box.
void showStretched(PictureBox *box, const QString &path)
{
    const QSize size = box->size();
    const PictureResult picture = loadPictureScaled(path, size);
    const QImage image = picture.ok() ? picture.image : unreadablePicture(size);
    Surface &s = box->surface();
    s.setImage(QImage(size, QImage::Format_RGB32));
    s.mutableImage().fill(Qt::white);
    s.PaintPicture(image, 0, 0, s.ScaleWidth(), s.ScaleHeight(), 0, 0, s.fromPx(image.width()),
                   s.fromPx(image.height()));
}

// A metafile keeps its own size, drawn from the top-left corner.
void showAtOwnSize(PictureBox *box, const QString &path)
{
    const PictureResult picture = loadPicture(path);
    const QImage image = picture.ok() ? picture.image : unreadablePicture(box->size());
    Surface &s = box->surface();
    s.setImage(QImage(box->size(), QImage::Format_RGB32));
    s.mutableImage().fill(Qt::white);
    s.PaintPicture(image, 0, 0);
}

} // namespace

void Form1::GetFolderList(const QString &FolderSpec) { BackGroundFolder = listFolders(FolderSpec); }

void Form1::GetFileList(const QString &FolderSpec) { BackGroundFiles = listFiles(FolderSpec, passesPictureTest); }

void Form1::GetWavFileList(const QString &FolderSpec) { BackGroundFiles = listFiles(FolderSpec, passesWaveTest); }

void Form1::GetFontFileList(const QString &FolderSpec) { List2 = listFiles(FolderSpec, passesLetterPictureTest); }

void Form1::GetFileListForPaintBrush(const QString &FolderSpec) { List4 = listFiles(FolderSpec, passesGifTest); }

QString Form1::libraryFolderOf(int category)
{
    switch (category) {
    case Category::Sticker: return QStringLiteral("Stickers");
    case Category::Music: return QStringLiteral("Music");
    case Category::MagicStamp: return QStringLiteral("Magic Stamp");
    case Category::Stamp: return QStringLiteral("Stamps");
    case Category::Animation: return QStringLiteral("Animations");
    case Category::Background: return QStringLiteral("Backgrounds");
    default: return QString();
    }
}

std::int16_t Form1::pagesOf(qsizetype count, int perPage) { return pageCountOf(count, perPage); }

void Form1::stepPage(PictureBox *const *arrows, int index)
{
    State.CurrentPage = static_cast<std::int16_t>(State.CurrentPage + (index == 1 ? 1 : -1));
    if (index == 1 && State.CurrentPage >= State.PageCount)
        arrows[1]->setEnabled(false);
    if (index == 0 && State.CurrentPage <= 1)
        arrows[0]->setEnabled(false);
    arrows[1 - index]->setEnabled(true);
}

void Form1::listLibraryCategory(int category)
{
    if (category == Category::MagicStamp) {
        listMagicStamps();
        return;
    }
    const QString folder = libraryFolderOf(category);
    // 1-3. The albums of the category, the user's own among them; the first
    // is shown.
    BackGroundFolder = listAlbums(Globals.Paths, folder);
    State.FolderCount = static_cast<int>(BackGroundFolder.size());
    Picture5[1]->setEnabled(BackGroundFolder.size() != 1);
    State.FirstFolderIndex = 0;
    State.FolderIndex = 0;
    State.CurrentPage = 1;
    Picture5[0]->setEnabled(false);
    // 4. The files of the first album.
    listAlbumFiles(category);
    Label2->setText(BackGroundFolder.value(0));
    // 5-7. Pages and arrows, then page 1.
    State.PageCount = pagesOf(BackGroundFiles.size());
    Picture4[0]->setEnabled(false);
    Picture4[1]->setEnabled(BackGroundFiles.size() > 6);
    ShowLibraryPage(State.CurrentPage, folder);
}

void Form1::listAlbumFiles(int category)
{
    BackGroundFiles =
        brivo::listAlbumFiles(Globals.Paths, libraryFolderOf(category), BackGroundFolder.value(State.FolderIndex));
}

void Form1::listMagicStamps()
{
    State.FirstFolderIndex = 0;
    State.FolderIndex = 0;
    State.CurrentPage = 1;
    Label2->clear();
    Picture5[0]->setEnabled(false);
    Picture5[1]->setEnabled(false);
    const QString root = libraryPath(Globals.AppPath, QStringLiteral("Magic Stamp"));
    GetFolderList(root);
    // One entry per stamp: the first picture of its folder ("" when it has none).
    List3.clear();
    for (const QString &folder : std::as_const(BackGroundFolder)) {
        GetFileList(root + QLatin1Char('/') + folder);
        List3 << BackGroundFiles.value(0);
    }
    BackGroundFiles = List3;
    State.PageCount = pagesOf(BackGroundFiles.size());
    Picture4[0]->setEnabled(false);
    Picture4[1]->setEnabled(BackGroundFiles.size() > 6);
    ShowLibraryPage(1, QStringLiteral("Magic Stamp"));
}

GalleryListing Form1::currentListing(const QString &gallery) const
{
    return {Globals.Paths, gallery, BackGroundFolder.value(State.FolderIndex), BackGroundFolder, BackGroundFiles};
}

void Form1::ShowLibraryPage(int page, const QString &gallery)
{
    // 1. Every thumbnail and swatch is cleared and hidden first.
    for (int i = 1; i <= 6; ++i) {
        Picture3[i]->hide();
        Picture14[i]->hide();
        Picture14[i]->Tag.clear();
    }
    const Gallery kind = galleryNamed(gallery);
    if (kind == Gallery::PaintStyles)
        for (int i = 1; i <= 10; ++i)
            Picture10[i]->hide();
    // 2-8. The slots of the page, each with its own picture.
    for (const PageSlot &slot : pageSlots(currentListing(gallery), page, State.PageCount)) {
        const int i = slot.slot;
        if (kind == Gallery::Fillstyle || kind == Gallery::FillTile) {
            showStretched(Picture14[i], slot.picture);
            Picture14[i]->Tag = slot.name;
            Picture14[i]->show();
        } else if (kind == Gallery::PaintStyles) {
            const PictureResult picture = loadPicture(slot.picture);
            const QImage image = picture.ok() ? picture.image : unreadablePicture(Picture10[i]->size() / 2);
            // The brush keeps its natural size, centred in its slot.
            const Surface &box = Picture10[i]->surface();
            Image3[i]->setImage(image);
            Image3[i]->setBounds(box.fromPx(Picture10[i]->width() / 2 - image.width() / 2),
                                 box.fromPx(Picture10[i]->height() / 2 - image.height() / 2),
                                 box.fromPx(image.width()), box.fromPx(image.height()));
            Picture10[i]->show();
        } else {
            if (slot.ownSize)
                showAtOwnSize(Picture3[i], slot.picture);
            else
                showStretched(Picture3[i], slot.picture);
            Picture3[i]->show();
        }
    }
}

} // namespace brivo
