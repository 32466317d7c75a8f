// The library browser: turning pages and albums, hovering, dragging a
// thumbnail onto the canvas, music and its now-playing box.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "library/LibraryPages.h"
#include "platform/PictureLoader.h"

#include <QLabel>
#include <QPushButton>

namespace brivo {

// Maps a slot on the current page to an index in the album's file list; on a partly filled last
// page that index can run past the list, which is why callers such as the music preview check it.
int Form1::entryOfThumbnail(int index) const { return entryOf(State.CurrentPage, index); }

// The file a thumbnail stands for, as the drop hands it on.
QString Form1::entryPath(int index) const
{
    return entryFile(currentListing(libraryFolderOf(State.CurrentCategory)), entryOfThumbnail(index));
}

// ---------------------------------------------------------------- arrows

void Form1::Picture4_Click(int index)
{
    // stepPage gets the arrow array and index first, so the page drawn next is whatever it leaves
    // in State.CurrentPage.
    stepPage(Picture4.data(), index);
    ShowLibraryPage(State.CurrentPage, libraryFolderOf(State.CurrentCategory));
}

void Form1::Picture5_Click(int index)
{
    // Index 1 steps forward and any other index steps back; the page argument keeps its default.
    showAlbum(State.FolderIndex + (index == 1 ? 1 : -1));
}

void Form1::showAlbum(int folderIndex, int page)
{
    const int category = State.CurrentCategory;
    const QString folder = libraryFolderOf(category);
    // 1. The album's name; an arrow that would leave the albums is disabled.
    State.FolderIndex = static_cast<std::int16_t>(folderIndex);
    Label2->setText(BackGroundFolder.value(State.FolderIndex));
    // With FolderCount 5 the forward arrow is enabled only for FolderIndex 0 to 3; the back arrow
    // needs an index above FirstFolderIndex, not merely above 0.
    Picture5[1]->setEnabled(State.FolderIndex < State.FolderCount.toInt() - 1);
    Picture5[0]->setEnabled(State.FolderIndex > State.FirstFolderIndex);
    // 2. The album is listed again.
    listAlbumFiles(category);
    // 3-4. Its pages, and the page asked for (a new album starts at page 1).
    State.PageCount = pagesOf(BackGroundFiles.size());
    // The page is clamped into 1..PageCount, with a PageCount of 0 treated as 1: asking for page 7
    // of a 3-page album shows page 3, and an empty album shows page 1.
    State.CurrentPage = static_cast<std::int16_t>(std::clamp<int>(page, 1, std::max<int>(1, State.PageCount)));
    Picture4[0]->setEnabled(State.CurrentPage > 1);
    Picture4[1]->setEnabled(State.CurrentPage < State.PageCount);
    ShowLibraryPage(State.CurrentPage, folder);
}

void Form1::Picture5_MouseDown(int index) { Picture5[index]->setBorder(true); }

void Form1::Picture5_MouseUp(int index) { Picture5[index]->setBorder(false); }

// ---------------------------------------------------------------- hover

void Form1::BackGround_MouseMove()
{
    // Whatever hover look is recorded is undone, then all three records are set to -1, so moving
    // onto the background removes every highlight.
    if (State.HoveredThumbnail >= 1 && State.HoveredThumbnail <= 6)
        Shape3[State.HoveredThumbnail]->setBorderColor(VbBlack);
    if (State.HoveredPageArrow == 0 || State.HoveredPageArrow == 1)
        Picture4[State.HoveredPageArrow]->paintOwnPosition(MPicture1.Image());
    if (State.HoveredPanelButton == 0 || State.HoveredPanelButton == 1)
        Picture5[State.HoveredPanelButton]->paintOwnPosition(MPicture1.Image());
    State.HoveredThumbnail = State.HoveredPageArrow = State.HoveredPanelButton = -1;
}

void Form1::Picture4_MouseMove(int index)
{
    // Clearing every hover first leaves one highlighted arrow at a time, even when the pointer
    // moves from a panel button or thumbnail.
    BackGround_MouseMove();
    Picture4[index]->paintOwnPosition(MPicture2.Image());
    State.HoveredPageArrow = static_cast<std::int16_t>(index);
}

void Form1::Picture5_MouseMove(int index)
{
    // An early return keeps repeated moves over the same button from repainting it.
    if (State.HoveredPanelButton == index)
        return;
    if (State.HoveredPanelButton == 0 || State.HoveredPanelButton == 1)
        Picture5[State.HoveredPanelButton]->paintOwnPosition(MPicture1.Image());
    Picture5[index]->paintOwnPosition(MPicture2.Image());
    State.HoveredPanelButton = static_cast<std::int16_t>(index);
}

// ---------------------------------------------------------------- thumbnails

void Form1::placeDragImage(int index)
{
    // Music drags Picture35 and every other category drags Picture7; the same choice is made again
    // in the press, move and drop handlers and must stay in step.
    PictureBox *image = State.CurrentCategory == Category::Music ? Picture35 : Picture7;
    // The x comes from the pressed thumbnail but the y always from thumbnail 1; adding the
    // container positions turns thumbnail-local coordinates into window coordinates.
    const QPoint at = BackGround->pos() + Picture2->pos() + QPoint(Picture3[index]->x(), Picture3[1]->y());
    image->move(at);
    image->resize(Picture3[index]->size());
    image->surface().setImage(Picture3[index]->surface().Image());
    image->show();
    image->raise();
}

void Form1::Picture3_MouseDown(int index, int button, int, double x, double y)
{
    const int c = State.CurrentCategory;
    // Only a left press starts a drag; magic stamps are chosen by click in Picture3_Click, and a
    // category with no library folder has nothing to drag.
    if (button != LeftButton || c == Category::MagicStamp || libraryFolderOf(c).isEmpty())
        return;
    // 1. The stamp window and the selection rectangle give way.
    hideSelectionRectangle();
    // 2. The drag image starts exactly over the thumbnail.
    placeDragImage(index);
    PictureBox *image = c == Category::Music ? Picture35 : Picture7;
    State.LibraryDragging = true;
    // Each offset is the image position minus the pointer, in twips; the move handler adds it back
    // to later pointer positions so the grab point stays under the pointer. The y offset is
    // rounded to fit its int32 field.
    State.LibraryDragOffsetX = pixelsToTwips(image->x()) - x;
    State.LibraryDragOffsetY = static_cast<std::int32_t>(std::nearbyint(pixelsToTwips(image->y()) - y));
    // 3. The status line names the picture.
    const QString name = BackGroundFiles.value(entryOfThumbnail(index));
    // Only the part before the first dot is shown, so "Tree.bmp" shows as "Tree" and a name
    // without a dot shows whole.
    if (c == Category::Background || c == Category::Stamp || c == Category::Sticker)
        Label3->setText(name.left(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.'))));
    // 4. A background is read in full, ready for the drop.
    if (c == Category::Background) {
        const PictureResult picture = loadPicture(entryPath(index));
        Dup.setScaleMode(ScaleMode::Pixels);
        // A failed read leaves Dup holding a null image, which dropBackground checks before
        // painting.
        Dup.setImage(picture.ok() ? picture.image : QImage());
    }
}

void Form1::Picture3_MouseMove(int index, int button, int, double x, double y)
{
    // 1. Music is previewed once each time the pointer enters a thumbnail.
    if (State.CurrentCategory == Category::Music && State.MusicPreviewSlot != index) {
        const int k = entryOfThumbnail(index);
        if (k >= 0 && k < BackGroundFiles.size())
            services_.sounds.play(withLastThreeReplaced(entryPath(index), QStringLiteral("WAV")));
        // Recording the slot makes the preview play once per thumbnail entered; moving over the
        // canvas resets it to -1, so the same thumbnail can preview again.
        State.MusicPreviewSlot = static_cast<std::int16_t>(index);
    }
    // 2. The frame under the pointer turns red.
    if (State.HoveredThumbnail != index) {
        // Only slots 1 to 6 have frames, so the -1 meaning none hovered skips the reset.
        if (State.HoveredThumbnail >= 1 && State.HoveredThumbnail <= 6)
            Shape3[State.HoveredThumbnail]->setBorderColor(VbBlack);
        Shape3[index]->setBorderColor(VbRed);
        State.HoveredThumbnail = static_cast<std::int16_t>(index);
    }
    // 3. The drag image follows, within the canvas's reach.
    if (!(button & LeftButton) || !State.LibraryDragging)
        return;
    // Moves without the left button, or after a press that started no drag, return before this and
    // only update the hover state.
    PictureBox *image = State.CurrentCategory == Category::Music ? Picture35 : Picture7;
    // Each axis is moved on its own: with the pointer at x=3000 and an offset of -200 the left
    // edge is 2800 twips, and if that fails its check the x stays put while the y may still move.
    const double left = x + State.LibraryDragOffsetX.toDouble();
    const double top = y + State.LibraryDragOffsetY;
    const double width = pixelsToTwips(image->width());
    const double height = pixelsToTwips(image->height());
    if (left >= layout_.DrawingArea.left() && left + width <= screenWidthTwips())
        image->move(twipsToPixels(left), image->y());
    // A background has no lower limit while dragging; every other category must keep the image's
    // bottom within the canvas height plus the caption.
    const bool background = State.CurrentCategory == Category::Background;
    // The caption's height is added to the canvas height as a plain number.
    if (top >= layout_.DrawingArea.top() &&
        (background || top + height <= pixelsToTwips(DrawingBox->height()) + TitleBarHeight))
        image->move(image->x(), twipsToPixels(top));
}

void Form1::Picture3_MouseUp(int index, int button, int, double, double)
{
    if (button != LeftButton || !State.LibraryDragging)
        return;
    dropOnCanvas(index);
}

void Form1::dropOnCanvas(int index)
{
    const int c = State.CurrentCategory;
    PictureBox *image = c == Category::Music ? Picture35 : Picture7;
    // The image is hidden and the flag cleared before anything else, so a drop that places nothing
    // still ends the drag.
    image->hide();
    State.LibraryDragging = false;
    // Let go over the panels, the picture is not placed; the sound still plays.
    const double left = pixelsToTwips(image->x());
    const double top = pixelsToTwips(image->y());
    // Placement is judged only by the image's top: it must be above 80% of the screen height, so
    // on a screen 11520 twips high the top must be under 9216.
    const bool placed = top < 0.8 * screenHeightTwips();
    const QString path = entryPath(index);
    switch (c) {
    case Category::Background:
        playSound(QStringLiteral("Sticker.wav"));
        if (placed)
            dropBackground();
        // Text pictures show above the new background when they come.
        break;
    case Category::Sticker:
        playSound(QStringLiteral("Sticker.wav"));
        if (placed && takeObjectSlot(State.TransparentInd, QStringLiteral("stickers")))
            LoadSticker(State.TransparentInd, path, left, top + pixelsToTwips(TitleBarHeight));
        break;
    case Category::Animation:
        playSound(QStringLiteral("Animation.wav"));
        if (placed && takeObjectSlot(State.AnimationInd, QStringLiteral("moving pictures"))) {
            // TotalAnimationPresent feeds animationsOnCanvas, which decides whether the canvas
            // menu offers the animation items.
            ++State.TotalAnimationPresent;
            PlayGif(State.AnimationInd, path, left, top + pixelsToTwips(TitleBarHeight));
        }
        break;
    case Category::Music:
        playSound(QStringLiteral("Animation.wav"));
        Picture35->hide();
        if (placed)
            dropMusic(path);
        break;
    case Category::Stamp:
        if (placed)
            LoadStamp(path, left, top + pixelsToTwips(TitleBarHeight));
        break;
    default: break;
    }
}

void Form1::dropBackground()
{
    // Nothing is painted when the press read no background or the read failed.
    if (Dup.isNull() || Dup.Image().isNull())
        return;
    CanvasChange drop = canvasChanges().begin(); // a running wipe ends first
    Surface &canvas = DrawingBox->surface();
    // The whole of Dup is stretched over the whole canvas, with its pixel size converted to canvas
    // units, so a picture of any size fills the canvas exactly.
    canvas.PaintPicture(Dup.Image(), 0, 0, canvas.ScaleWidth(), canvas.ScaleHeight(), 0, 0,
                        canvas.fromPx(Dup.pixelWidth()), canvas.fromPx(Dup.pixelHeight()));
    // The frame keeps the new background: the eraser brings it back from there.
    DrawingArea->surface().setPicture(canvas.Image());
}

void Form1::dropMusic(const QString &path)
{
    services_.music.playLooping(path);
    State.CurrentMusicFile = path;
    // The now-playing box takes the drag image's place, size and picture, so it appears where the
    // music thumbnail was let go; Picture36_Resize then fits Shape11 to it.
    Picture36->move(Picture35->pos());
    Picture36->resize(Picture35->size());
    Picture36->surface().setImage(Picture35->surface().Image());
    Picture36_Resize();
    Picture36->show();
    Picture36->raise();
    Globals.MusicPlaying = true;
}

// The canvas holds at most 100 stickers and 100 moving pictures between two
// merges; one more is refused kindly and nothing else changes.
bool Form1::takeObjectSlot(std::int16_t &counter, const QString &kind)
{
    // At MaxPlacedObjects the message names the kind and the counter is left unchanged, so the
    // caller places nothing.
    if (counter >= MaxPlacedObjects) {
        services_.dialogs.messageBox(this,
                                     QStringLiteral("The picture is full of %1! Wipe the picture clean or "
                                                    "save it to start a new one.")
                                         .arg(kind),
                                     MessageButtons::Ok, MessageIcon::Information, QStringLiteral("Brivo Paint"));
        return false;
    }
    ++counter;
    return true;
}

// Animations and the stamp come with their own windows; until then a drop
// places nothing.
bool Form1::PlayGif(int, const QString &, double, double) { return false; }

bool Form1::LoadStamp(const QString &, double, double) { return false; }

void Form1::Picture3_Click(int index)
{
    if (State.CurrentCategory != Category::MagicStamp)
        return;
    // Magic stamps are whole folders, so here the entry indexes the folder list, and an entry past
    // that list is ignored.
    const int k = entryOfThumbnail(index);
    if (k < 0 || k >= BackGroundFolder.size())
        return;
    const QString folder =
        libraryPath(Globals.AppPath, QStringLiteral("Magic Stamp/") + BackGroundFolder[k]) + QLatin1Char('/');
    GetFileListForPaintBrush(folder);
    // Pictures are read from List4 after GetFileListForPaintBrush, bounded by both List4 and
    // Picture25; a failed read stores a null image in that slot.
    for (int j = 0; j < List4.size() && j < static_cast<int>(Picture25.size()); ++j)
        Picture25[j] = loadPicture(folder + List4[j]).image;
}

// ---------------------------------------------------------------- now playing

void Form1::Picture36_MouseDown(int, int, double x, double y)
{
    // The grab point is kept in the box's own coordinates, with y rounded to fit its int32 field.
    State.NowPlayingGrabX = x;
    State.NowPlayingGrabY = static_cast<std::int32_t>(std::nearbyint(y));
}

void Form1::Picture36_MouseMove(int button, int, double x, double y)
{
    if (!(button & LeftButton))
        return;
    // The box moves by the pointer's distance from the grab point: grabbed at x=100 and now at
    // x=160, it moves 60 twips right. Each axis is checked on its own, so the box can slide along
    // an edge.
    const double left = pixelsToTwips(Picture36->x()) + (x - State.NowPlayingGrabX.toDouble());
    const double top = pixelsToTwips(Picture36->y()) + (y - State.NowPlayingGrabY);
    const double width = pixelsToTwips(Picture36->width());
    const double height = pixelsToTwips(Picture36->height());
    if (left >= layout_.DrawingArea.left() && left + width <= screenWidthTwips())
        Picture36->move(twipsToPixels(left), Picture36->y());
    // Unlike the drag image, the box's lower limit is the canvas height without the caption.
    if (top >= 0 && top + height <= pixelsToTwips(DrawingBox->height()))
        Picture36->move(Picture36->x(), twipsToPixels(top));
}

void Form1::Picture36_KeyDown(int keyCode, int)
{
    // Delete acts like the stop button.
    if (keyCode == VbKeyDelete)
        Command4_Click();
}

void Form1::Picture36_Resize()
{
    // Shape11 is refitted to cover the whole box after every resize.
    Shape11->setBounds(0, 0, Picture36->ScaleWidth(), Picture36->ScaleHeight());
}

void Form1::Command4_Click()
{
    // Stopping clears both MusicPlaying and CurrentMusicFile, so no music is left recorded as
    // playing.
    services_.music.stop();
    Globals.MusicPlaying = false;
    Picture36->hide();
    State.CurrentMusicFile.clear();
}

} // namespace brivo
