// The canvas menu of a right click: the picture as the desktop wallpaper,
// stopping and playing every animation, the marquee as a new sticker, and the
// page a saved web page jumps to.
#include "shell/Form1.h"

#include "document/AutoLoad.h"
#include "document/PictureFile.h"
#include "document/WallpaperFile.h"
#include "objects/Form5.h"
#include "objects/clsPopup.h"
#include "tools/MarqueeTool.h"

#include <QFileInfo>

namespace brivo {

void Form1::showCanvasMenu()
{
    // The menu on the screen may still be returning from its own choice.
    if (cPopup3)
        cPopup3->deleteLater();
    cPopup3 = new clsPopup(services_.popups, this);
    connect(cPopup3, &clsPopup::ItemClick, this, &Form1::cPopup3_ItemClick);
    cPopup3->AddItem(QStringLiteral("Item1"), QStringLiteral("Set as Destop Background"));
    if (animationsOnCanvas()) {
        cPopup3->AddItem(QStringLiteral("Divider1"), QString(), clsPopup::MFT_SEPARATOR);
        cPopup3->AddItem(QStringLiteral("Item2"), QStringLiteral("Stop All Animation"));
        cPopup3->AddItem(QStringLiteral("Item3"), QStringLiteral("Play All Animation"));
    }
    if (marqueeShown())
        cPopup3->AddItem(QStringLiteral("Item4"), QStringLiteral("Make Selection As Stricker"));
    cPopup3->AddItem(QStringLiteral("Item5"), QStringLiteral("Auto Load URL"));
    cPopup3->PopupMenu(DrawingBox);
}

void Form1::cPopup3_ItemClick(const QString &sItemKey)
{
    if (sItemKey == QLatin1String("Item1"))
        setAsDesktopBackground();
    else if (sItemKey == QLatin1String("Item2"))
        playAllAnimations(false);
    else if (sItemKey == QLatin1String("Item3"))
        playAllAnimations(true);
    else if (sItemKey == QLatin1String("Item4"))
        makeSelectionSticker();
    else if (sItemKey == QLatin1String("Item5"))
        chooseAutoLoadPage();
}

bool Form1::animationsOnCanvas() const { return State.TotalAnimationPresent > 0; }

bool Form1::marqueeShown() const { return Shape10->Visible(); }

// "Set as Destop Background": the canvas area as shown, kept as a bitmap
// that the desktop reads from then on.
void Form1::setAsDesktopBackground()
{
    Picture32.setImage(renderCanvasArea());
    const QString path = wallpaperFilePath(Globals.Paths.writableFolder(), Globals.Paths.userData());
    // Without a new picture the desktop would show an old one.
    if (const SaveResult saved = savePicture(Picture32.Image(), PictureFormat::Bmp, path); !saved) {
        reportSaveFailure(saved, QStringLiteral("The picture for the desktop could not be written."));
        return;
    }
    switch (services_.desktop.setWallpaper(path)) {
    case WallpaperResult::Set: break;
    case WallpaperResult::Unsupported:
        tell(QStringLiteral("This desktop's background cannot be set from Brivo Paint.\nThe picture is kept in "
                            "\"%1\": your desktop's own settings can make it the background.")
                 .arg(path));
        break;
    case WallpaperResult::Failed:
        tell(QStringLiteral("The desktop did not take the picture as its background.\nThe picture is kept in "
                            "\"%1\".")
                 .arg(path),
             MessageIcon::Warning);
        break;
    }
}

// "Stop All Animation" and "Play All Animation": deleted slots are left alone.
void Form1::playAllAnimations(bool on)
{
    for (int slot : livingAnimationSlots(State.AnimationInd, State.AniStr))
        playAnimation(slot, on);
}

// Switches the frame timer of the animation window in `slot`; the frame it
// shows stays. The animation windows plug in here; until they exist no slot
// holds one, and the menu offers neither item.
void Form1::playAnimation(int, bool) {}

// "Make Selection As Stricker": the canvas picture under the marquee, without
// the objects floating over it, becomes a new sticker whose black is
// see-through.
void Form1::makeSelectionSticker()
{
    const Surface &canvas = DrawingBox->surface();
    const QRectF units = marquee_->marked();
    const QRect marked = QRectF(canvas.toPx(units.left()), canvas.toPx(units.top()), canvas.toPx(units.width()),
                                canvas.toPx(units.height()))
                             .toRect()
                             .intersected(canvas.Image().rect());
    if (marked.isEmpty())
        return;
    Picture20.setImage(canvas.Image().copy(marked));
    if (!takeObjectSlot(State.TransparentInd, QStringLiteral("stickers")))
        return;
    if (Form5 *sticker = stickerWindow(State.TransparentInd)) {
        const double canvasWidth = pixelsToTwips(DrawingBox->width());
        const double canvasHeight = pixelsToTwips(DrawingBox->height());
        sticker->LoadDuplicateSticker(VbBlack, Picture20.Image(), QString(), roundHalfEven(canvasWidth / 2),
                                      roundHalfEven(canvasHeight / 2), roundHalfEven(pixelsToTwips(marked.width())),
                                      roundHalfEven(pixelsToTwips(marked.height())));
    }
    // The marquee and its blinking end with it.
    marquee_->done();
}

// "Auto Load URL": the page that saved web pages jump to, and after how long.
void Form1::chooseAutoLoadPage()
{
    const std::optional<QString> chosen = services_.dialogs.openFile(
        this, QStringLiteral("Auto Load URL"), QStringLiteral("Internet Files (*.htm)|*.htm"), saveFolder());
    if (!chosen)
        return;
    const QString title = QFileInfo(*chosen).fileName();
    if (!isJumpPageName(title)) {
        tell(QStringLiteral("Invalid File"), MessageIcon::None);
        return;
    }
    State.AutoLoadPath = *chosen;
    State.AutoLoadName = title;
    std::optional<QString> answer;
    do {
        answer = services_.dialogs.prompt(this, QStringLiteral("Time Duration in Second"),
                                          QStringLiteral("Brivo Paint"), QString());
        if (!answer) {
            State.AutoLoadPath.clear();
            State.AutoLoadName.clear();
            return;
        }
    } while (answer->trimmed().isEmpty());
    // A number beyond the range keeps the page and the earlier delay.
    if (const std::optional<std::int16_t> seconds = jumpSeconds(*answer))
        State.AutoLoadSeconds = *seconds;
}

} // namespace brivo
