// "Save" of the tool panel. The save composes what the canvas
// area shows, asks for a name and hands plain pictures and a plain page
// description to the document writers; it never captures the screen.
#include "shell/Form1.h"

#include "document/AutoLoad.h"
#include "document/FileCopy.h"
#include "document/PictureFile.h"
#include "document/SaveTarget.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brivo {

void Form1::connectSaveHandlers()
{
    connect(Picture34, &PictureBox::mouseDown, this, &Form1::Picture34_MouseDown);
    connect(Picture34, &PictureBox::mouseUp, this, &Form1::Picture34_MouseUp);
}

// The now-playing box is no part of the picture.
void Form1::Picture34_MouseDown(int, int, double, double) { Picture36->hide(); }

void Form1::Picture34_MouseUp(int, int, double, double) { SaveCanvas(); }

bool Form1::SaveCanvas()
{
    // The pictures are composed, not captured, so no pause for the screen to
    // settle is needed before them.
    composeSavePictures();
    int filterIndex = 0;
    const std::optional<QString> chosen = services_.dialogs.saveFile(
        this, QStringLiteral("Save As"), QString::fromLatin1(SaveFilter), saveFolder(), &filterIndex);
    const bool written = chosen && saveAs(*chosen, filterIndex);
    if (Globals.MusicPlaying)
        Picture36->show();
    return written;
}

void Form1::composeSavePictures()
{
    Picture31.setImage(renderCanvasArea());
    AnimationVisible(false);
    Picture32.setImage(renderCanvasArea());
    AnimationVisible(true);
}

QString Form1::saveFolder() const
{
    if (!lastSaveFolder_.isEmpty() && QFileInfo(lastSaveFolder_).isDir())
        return lastSaveFolder_;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

bool Form1::saveAs(const QString &chosen, int filterIndex)
{
    QString refusal;
    const std::optional<SaveTarget> target = saveTargetFor(chosen, filterIndex, &refusal);
    if (!target) {
        if (!refusal.isEmpty())
            tell(refusal, MessageIcon::Warning);
        return false;
    }
    // The dialog asked about the name typed; the ending added to it makes a
    // name it never saw.
    if (target->endingAdded && QFileInfo::exists(target->path) && !confirmReplace(target->path))
        return false;
    if (const SaveResult result = writeSaveTarget(*target); !result) {
        reportSaveFailure(result, QStringLiteral("The picture could not be saved as \"%1\".").arg(target->path));
        return false;
    }
    lastSaveFolder_ = target->TempAdd;
    if (target->kind == SaveKind::WebPage && !State.AutoLoadName.isEmpty())
        copyAutoLoadPage(target->TempAdd);
    return true;
}

SaveResult Form1::writeSaveTarget(const SaveTarget &target)
{
    switch (target.kind) {
    case SaveKind::Bitmap: return savePicture(Picture31.Image(), PictureFormat::Bmp, target.path);
    case SaveKind::Jpeg: return savePicture(Picture31.Image(), PictureFormat::Jpeg, target.path);
    case SaveKind::WebPage:
    case SaveKind::WebApplication: break;
    }
    return writeWebPage(webPageOf(), target.path);
}

WebPage Form1::webPageOf() const
{
    WebPage page;
    page.background = Picture32.Image();
    // Read as single bytes at start-up; written back exactly as read.
    page.templateText = Globals.WebPageTemplate.toLatin1();
    page.musicFile = State.CurrentMusicFile;
    page.autoLoadName = State.AutoLoadName;
    page.autoLoadSeconds = State.AutoLoadSeconds;
    page.canvasTwips = QSizeF(pixelsToTwips(DrawingBox->width()), pixelsToTwips(DrawingBox->height()));
    page.animations = webPageAnimations();
    return page;
}

// The animation windows report here what the page shows of them: for every
// slot that is not deleted and plays, its GIF file, hyperlink and window
// rectangle measured from the canvas's corner. There are none yet.
QList<WebPageAnimation> Form1::webPageAnimations() const { return {}; }

// The page to jump to goes beside the saved page, with its files folder, so
// that the jump works wherever the two pages are taken.
void Form1::copyAutoLoadPage(const QString &folder)
{
    const QDir into(folder);
    if (const SaveResult copied = copyFile(State.AutoLoadPath, into.filePath(State.AutoLoadName)); !copied) {
        reportSaveFailure(copied, QStringLiteral("The page \"%1\" to jump to could not be copied beside the picture.")
                                      .arg(State.AutoLoadName));
        return;
    }
    const QString files = jumpPageFilesFolder(State.AutoLoadPath);
    if (files.isEmpty())
        return;
    const QString target = into.filePath(QFileInfo(files).fileName());
    if (!filesReplacedByFolderCopy(files, target).isEmpty()) {
        const MessageAnswer answer = services_.dialogs.messageBox(
            this,
            QStringLiteral("The folder \"%1\" already exists. Files in it with the same names as those of the page "
                           "\"%2\" will be replaced.\nDo you want to replace them?")
                .arg(target, State.AutoLoadName),
            MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Brivo Paint"));
        if (answer != MessageAnswer::Yes)
            return;
    }
    if (const SaveResult copied = copyFolder(files, target); !copied)
        reportSaveFailure(copied, QStringLiteral("The files of the page \"%1\" to jump to could not be copied.")
                                      .arg(State.AutoLoadName));
}

bool Form1::confirmReplace(const QString &path)
{
    return services_.dialogs.messageBox(
               this, QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(path),
               MessageButtons::YesNo, MessageIcon::Question, QStringLiteral("Brivo Paint")) == MessageAnswer::Yes;
}

void Form1::reportSaveFailure(const SaveResult &result, const QString &what)
{
    QString text = what;
    if (!result.file.isEmpty())
        text += QStringLiteral("\n\n%1:\n%2").arg(result.file, result.reason);
    else if (!result.reason.isEmpty())
        text += QStringLiteral("\n\n") + result.reason;
    tell(text, MessageIcon::Warning);
}

void Form1::tell(const QString &text, MessageIcon icon)
{
    services_.dialogs.messageBox(this, text, MessageButtons::Ok, icon, QStringLiteral("Brivo Paint"));
}

} // namespace brivo
