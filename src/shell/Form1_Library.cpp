// The hidden working lists of the library and the one pager that shows a page
// of thumbnails, fill swatches or brush pictures.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "platform/PictureLoader.h"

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

} // namespace

void Form1::GetFolderList(const QString &FolderSpec) { BackGroundFolder = listFolders(FolderSpec); }

void Form1::GetFileList(const QString &FolderSpec) { BackGroundFiles = listFiles(FolderSpec, passesPictureTest); }

void Form1::GetWavFileList(const QString &FolderSpec) { BackGroundFiles = listFiles(FolderSpec, passesWaveTest); }

void Form1::GetFontFileList(const QString &FolderSpec) { List2 = listFiles(FolderSpec, passesLetterPictureTest); }

void Form1::GetFileListForPaintBrush(const QString &FolderSpec) { List4 = listFiles(FolderSpec, passesGifTest); }

void Form1::ShowLibraryPage(int page, const QString &gallery)
{
    if (gallery == QLatin1String("Paint Styles")) {
        for (int i = 1; i <= 10; ++i)
            Picture10[i]->hide();
        const int first = (page - 1) * 10;
        const int n = page == State.PageCount ? static_cast<int>(BackGroundFiles.size()) - first : 10;
        const QString folder = libraryPath(Globals.AppPath, gallery);
        for (int i = 1; i <= n && first + i - 1 < BackGroundFiles.size(); ++i) {
            const QString path = folder + QLatin1Char('/') + BackGroundFiles[first + i - 1];
            PictureResult picture = loadPicture(path);
            const QImage image = picture.ok() ? picture.image : unreadablePicture(Picture10[i]->size() / 2);
            // The picture keeps its natural size, centred in its slot.
            Image3[i]->setImage(image);
            const QSize slot = Picture10[i]->size();
            Image3[i]->setBounds(Picture10[i]->surface().fromPx(slot.width() / 2 - image.width() / 2),
                                 Picture10[i]->surface().fromPx(slot.height() / 2 - image.height() / 2),
                                 Picture10[i]->surface().fromPx(image.width()),
                                 Picture10[i]->surface().fromPx(image.height()));
            Picture10[i]->show();
        }
    }
}

} // namespace brivo
