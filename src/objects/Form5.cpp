/*
 * A sticker window that lies in the main window's container. Picture1 holds its picture, shown_ is
 * a copy stretched to the window's size, and a mask hides every pixel of the key colour so the
 * canvas shows and takes clicks there. Mouse and key events are turned into sticker-relative twips
 * and passed to the Form_ handlers. The two green Picture4 boxes resize the window, and the
 * cPopup2 menu offers stacking, delete, duplicate, flips, rotation, flattening, brightness, crop
 * and format. Every change to the picture goes through refreshShown, which rebuilds shown_ and the
 * mask. Deleting only hides the window.
 */
#include "objects/Form5.h"

#include "objects/PictureTransforms.h"
#include "objects/clsPopup.h"
#include "platform/PictureLoader.h"
#include "platform/VbText.h"
#include "shell/Form1.h"

#include <QBitmap>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace brivo {

namespace {
// Used both as the smallest allowed space between the handles and as the smallest size a resize
// may leave.
constexpr double MinHandleGap = 200; // twips between the two handles, at least
// The band must be wider and taller than this; a band of 150 × 800 twips is left as drawn and
// nothing is asked.
constexpr double MinCropBand = 200;  // a smaller crop band is ignored
} // namespace

// Starts hidden with its handles invisible; LoadSticker or LoadDuplicateSticker shows it. The
// handles pass their key presses on, so Delete still works while a handle has focus.
Form5::Form5(Form1 &owner, int slot) : QWidget(owner.Picture1), owner_(owner), slot_(slot)
{
    setObjectName(QStringLiteral("Form5_%1").arg(slot));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills the whole rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(twipsToPixels(DefaultWidth), twipsToPixels(DefaultHeight));
    for (int i = 0; i < 2; ++i) {
        Picture4[i] = new PictureBox(QStringLiteral("Picture4_%1").arg(i), this);
        Picture4[i]->surface().setBackColor(VbGreen);
        Picture4[i]->resize(twipsToPixels(HandleSide), twipsToPixels(HandleSide));
        connect(Picture4[i], &PictureBox::mouseDown, this,
                [this, i](int b, int, double x, double y) { Picture4_MouseDown(i, b, x, y); });
        connect(Picture4[i], &PictureBox::mouseMove, this,
                [this, i](int b, int, double x, double y) { Picture4_MouseMove(i, b, x, y); });
        connect(Picture4[i], &PictureBox::keyDown, this, [this](int k, int s) { Form_KeyDown(k, s); });
    }
    // The menu's Delete and flattening start this timer, so deleteSticker runs later from the
    // event loop instead of inside the menu or flatten call.
    Timer1.setInterval(20);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &Form5::deleteSticker);
    Picture1.setScaleMode(ScaleMode::Pixels);
    Picture3.setScaleMode(ScaleMode::Pixels);
    buildMenu();
    showSelection(false);
    hide();
}

Form5::~Form5() = default;

void Form5::buildMenu()
{
    cPopup2 = new clsPopup(owner_.services().popups, this);
    // An entry with no caption becomes a separator. The keys are the ones cPopup2_ItemClick
    // matches.
    const char *const items[][2] = {
        {"Item1", "Send Back"},          {"Item2", "Bring Front"},      {"Divider1", nullptr},
        {"Item3", "Delete"},             {"Item4", "Create Duplicate"}, {"Divider2", nullptr},
        {"Item5", "Flip Horizontally"},  {"Item6", "Flip Vertically"},  {"Divider3", nullptr},
        {"Item7", "Rotate"},             {"Item8", "Flattern Image"},   {"Item9", "Brightness"},
        {"Item10", "Crop"},              {"Item11", "Format"},
    };
    for (const auto &item : items) {
        if (item[1])
            cPopup2->AddItem(QString::fromLatin1(item[0]), QString::fromLatin1(item[1]));
        else
            cPopup2->AddItem(QString::fromLatin1(item[0]), QString(), clsPopup::MFT_SEPARATOR);
    }
    connect(cPopup2, &clsPopup::ItemClick, this, &Form5::cPopup2_ItemClick);
}

// ---------------------------------------------------------------- geometry

// The window lies in the main window's container, which starts under the
// caption strip: screen twips are the container's plus the caption.
double Form5::Left() const { return pixelsToTwips(x()); }
// The caption strip's height is added in pixels before converting; Move takes it away again after
// converting back, so Top and Move agree.
double Form5::Top() const { return pixelsToTwips(y() + Form1::TitleBarHeight); }
double Form5::Width() const { return pixelsToTwips(width()); }
double Form5::Height() const { return pixelsToTwips(height()); }

void Form5::Move(double left, double top, double w, double h)
{
    // Width and height are kept at least one pixel so a tiny size cannot make the window vanish.
    setGeometry(twipsToPixels(left), twipsToPixels(top) - Form1::TitleBarHeight, std::max(1, twipsToPixels(w)),
                std::max(1, twipsToPixels(h)));
}

QPointF Form5::twipsAt(const QPointF &pixels) const { return pixelsToTwips(pixels); }

// ---------------------------------------------------------------- loading

void Form5::setPicture(const QImage &picture)
{
    // A null picture becomes a 1×1 image, so Picture1 always has a pixel at (0, 0) for the key
    // colour and the background.
    Picture1.setImage(picture.isNull() ? QImage(1, 1, QImage::Format_RGB32) : picture);
    refreshShown();
}

void Form5::applyKey(VbColor key)
{
    // CropColor is kept so that cropping can restore the key after it switched the key off. The
    // crop's opacity effect is dropped here as well.
    CropColor = key;
    keyed_ = true;
    setGraphicsEffect(nullptr);
    updateMask();
}

void Form5::LoadSticker(const QString &StickerFileName, double L, double T, double W, double H)
{
    // A picture that cannot be read leaves what the window held.
    const PictureResult picture = loadPicture(StickerFileName);
    // If loading fails and the window already had a picture, that picture stays; only a window
    // without any picture gets a blank one.
    if (picture.ok())
        setPicture(picture.image);
    else if (Picture1.isNull())
        setPicture(QImage());
    // The key colour is the picture's top-left pixel.
    LoadDuplicateSticker(Picture1.GetPixel(0, 0), Picture1.Image(), StickerFileName, L, T, W, H);
}

void Form5::LoadDuplicateSticker(VbColor TransColor, const QImage &Img, const QString &StickerFileName, double L,
                                 double T, double W, double H)
{
    // Compares addresses: when LoadSticker passes Picture1's own image it is not set again, and
    // another sticker's image passed by a duplicate is taken in.
    if (&Img != &Picture1.Image())
        setPicture(Img);
    show();
    raise();
    setEnabled(true);
    applyKey(TransColor);
    // A sticker first shows at a fifth of its picture's own size.
    const double width = W != 0 ? W : 0.2 * pixelsToTwips(Picture1.pixelWidth());
    const double height = H != 0 ? H : 0.2 * pixelsToTwips(Picture1.pixelHeight());
    const MainLayout &layout = owner_.layout();
    // Pulled back inside the drawing area across its right and bottom edges.
    const double left = L + width > layout.CanvasRight ? layout.CanvasRight - width : L;
    const double top = T + height > layout.CanvasBottom ? layout.CanvasBottom - height : T;
    Move(left, top, width, height);
    SetSelection();
    showSelection(true);
    FName = StickerFileName;
}

void Form5::SetSelection()
{
    // Handle 0 goes in the top-left corner and handle 1 in the bottom-right; the mask is rebuilt
    // because it includes both handles.
    Picture4[0]->move(0, 0);
    Picture4[1]->move(width() - Picture4[1]->width(), height() - Picture4[1]->height());
    updateMask();
    update();
}

void Form5::showSelection(bool visible)
{
    selectionVisible_ = visible;
    Picture4[0]->setVisible(visible);
    Picture4[1]->setVisible(visible);
    updateMask();
    update();
}

void Form5::refreshShown()
{
    // FastTransformation does not blend pixels, so key-colour pixels keep their exact colour and
    // the mask still finds them after stretching.
    shown_ = Picture1.Image().scaled(size().expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    updateMask();
    update();
}

// The key colour's pixels show the canvas and let clicks through; the handles
// and the selection frame stay visible over them.
void Form5::updateMask()
{
    if (!keyed_ || shown_.isNull()) {
        clearMask();
        return;
    }
    // With MaskInColor the key-colour pixels are left out of the bitmap, so the region covers
    // every other pixel.
    const QBitmap keyBits = QPixmap::fromImage(shown_).createMaskFromColor(toQColor(CropColor), Qt::MaskInColor);
    QRegion visible(keyBits);
    if (selectionVisible_) {
        // A one-pixel ring along the border and the two handle rectangles are added, so the dotted
        // frame and the handles stay visible over key pixels.
        visible += QRegion(rect()).subtracted(QRegion(rect().adjusted(1, 1, -1, -1)));
        visible += Picture4[0]->geometry();
        visible += Picture4[1]->geometry();
    }
    if (cropBandVisible_)
        visible += twipsToPixels(cropBand_).adjusted(0, 0, 1, 1);
    if (visible.isEmpty())
        visible = QRegion(0, 0, 1, 1); // an all-key sticker still exists under the pointer
    setMask(visible);
}

void Form5::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The background is the top-left pixel's colour, or white when that reads NoColor.
    p.fillRect(rect(), toQColor(Picture1.GetPixel(0, 0) == NoColor ? VbWhite : Picture1.GetPixel(0, 0)));
    p.drawImage(0, 0, shown_);
    QPen dotted(Qt::black, 1, Qt::DotLine);
    p.setPen(dotted);
    p.setBrush(Qt::NoBrush);
    if (selectionVisible_)
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (cropBandVisible_)
        p.drawRect(twipsToPixels(cropBand_));
}

void Form5::resizeEvent(QResizeEvent *)
{
    refreshShown();
    // Every move or resize, whether from dragging, the handles or cropping, updates the position
    // shown in the owner's Label3.
    showStatus();
}

// ---------------------------------------------------------------- status

void Form5::showStatus()
{
    auto whole = [](double v) { return QString::number(std::lround(v)); };
    // Shown rounded, for example Left 1234.6 shows "Lt: 1235".
    owner_.Label3->setText(QStringLiteral("Lt: ") + whole(Left()) + QStringLiteral("  Tp: ") + whole(Top()) +
                           QStringLiteral("  Wd: ") + whole(Width()) + QStringLiteral("  Ht: ") + whole(Height()));
}

// ---------------------------------------------------------------- mouse

void Form5::mousePressEvent(QMouseEvent *event)
{
    // The position is relative to the sticker and only converted to twips; dragging and cropping
    // depend on that.
    const QPointF at = twipsAt(event->position());
    Form_MouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void Form5::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    Form_MouseMove(buttonMask(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void Form5::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = twipsAt(event->position());
    Form_MouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void Form5::keyPressEvent(QKeyEvent *event)
{
    Form_KeyDown(vbKeyCode(event->key()), shiftCode(event->modifiers()));
}

void Form5::focusOutEvent(QFocusEvent *event)
{
    // Leaving the sticker hides its selection and ends cropping; opening its
    // own menu or dialog is not leaving it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        // Focus moving to one of the sticker's own handles keeps the selection and crop mode.
        const bool toOwnHandle = Picture4[0]->hasFocus() || Picture4[1]->hasFocus();
        if (!toOwnHandle) {
            showSelection(false);
            if (CropMode)
                endCropMode();
        }
    }
    QWidget::focusOutEvent(event);
}

void Form5::Form_MouseDown(int Button, int, double X, double Y)
{
    // Recorded on every press and not changed while dragging. The window follows the pointer, so
    // the pointer keeps roughly this sticker-relative position.
    DragStartX = X;
    DragStartY = Y;
    if (Button == LeftButton && CropMode) {
        CropStartX = X;
        CropStartY = Y;
        cropBand_ = QRectF(X, Y, 1, 1);
        cropBandVisible_ = true;
        update();
    }
    if (Button == LeftButton && !CropMode)
        showSelection(true);
    // This sticker becomes the owner's selected one, identified by its slot.
    owner_.State.SelectedTransparentind = static_cast<std::int16_t>(slot_);
    showStatus();
}

void Form5::Form_MouseMove(int Button, int, double X, double Y)
{
    // Buttons here are a bitmask, so the left button only needs to be among those held.
    if (!(Button & LeftButton))
        return;
    if (CropMode) {
        if (cropBandVisible_) {
            // normalized gives a positive width and height even when the drag goes up or to the
            // left.
            cropBand_ = QRectF(QPointF(CropStartX, CropStartY), QPointF(X, Y)).normalized();
            updateMask();
            update();
        }
        return;
    }
    const MainLayout &layout = owner_.layout();
    const double screenWidth = pixelsToTwips(owner_.width());
    const double screenHeight = pixelsToTwips(owner_.height());
    // The offset from the press point is how far the pointer moved in screen terms, because X and
    // Y are relative to the window, which moved with the pointer.
    const double newLeft = Left() + (X - DragStartX);
    const double newTop = Top() + (Y - DragStartY);
    double left = Left();
    double top = Top();
    // Each axis is tested on its own. An axis that would cross its bound keeps its old value, so
    // the sticker slides along the edge. The bounds are the drawing area's left edge, the screen's
    // width, TitleBarHeight × 15 twips at the top and the top of the eraser toolbox at the bottom.
    if (newLeft >= layout.DrawingArea.left() && newLeft + Width() <= screenWidth)
        left = newLeft;
    if (newTop >= Form1::TitleBarHeight * 15.0 &&
        newTop + Height() <= screenHeight - pixelsToTwips(owner_.EraserToolBox->height()))
        top = newTop;
    Move(left, top, Width(), Height());
    showStatus();
}

void Form5::Form_MouseUp(int Button, int, double, double)
{
    if (Button == RightButton) {
        // The menu opens when the right button is released, in crop mode as well.
        cPopup2->PopupMenu(this);
        return;
    }
    if (Button != LeftButton || !CropMode || !cropBandVisible_)
        return;
    if (cropBand_.width() <= MinCropBand || cropBand_.height() <= MinCropBand)
        return;
    const MessageAnswer answer = owner_.services().dialogs.messageBox(
        this, QStringLiteral("Do you want to crop the picture"), MessageButtons::YesNo, MessageIcon::Question,
        QStringLiteral("Brivo Paint"));
    // Answering No clears the band but leaves crop mode on, so another band can be drawn.
    if (answer != MessageAnswer::Yes) {
        cropBandVisible_ = false;
        updateMask();
        update();
        return;
    }
    cropTo(cropBand_);
}

void Form5::Form_KeyDown(int KeyCode, int Shift)
{
    // Delete hides the sticker at once, without Timer1; other keys go to the owner's exit
    // shortcut.
    if (KeyCode == VbKeyDelete)
        deleteSticker();
    else
        owner_.ExitShortcut(KeyCode, Shift);
}

void Form5::deleteSticker()
{
    // The window is only hidden here, not destroyed.
    owner_.playSound(QStringLiteral("DeleteObject.wav"));
    hide();
}

// ---------------------------------------------------------------- handles

void Form5::Picture4_MouseDown(int, int Button, double X, double Y)
{
    // Both handles share one start point, so the handle index is not needed.
    if (Button != LeftButton)
        return;
    HandleStartX = X;
    HandleStartY = Y;
}

void Form5::Picture4_MouseMove(int Index, int Button, double X, double Y)
{
    if (!(Button & LeftButton))
        return;
    // dx and dy are measured in the handle's own coordinates. After each accepted step
    // SetSelection places the handles back at the corners, so the handle stays under the pointer.
    const double dx = X - HandleStartX;
    const double dy = Y - HandleStartY;
    auto leftOf = [](QWidget *w) { return pixelsToTwips(w->x()); };
    auto topOf = [](QWidget *w) { return pixelsToTwips(w->y()); };
    const double handle = pixelsToTwips(Picture4[0]->width());
    // The space between the right or bottom of handle 0 and the left or top of handle 1, inside
    // the window.
    const double gapX = leftOf(Picture4[1]) - (leftOf(Picture4[0]) + handle);
    const double gapY = topOf(Picture4[1]) - (topOf(Picture4[0]) + handle);
    const MainLayout &layout = owner_.layout();
    const double screenHeight = pixelsToTwips(owner_.height());
    QPointF topLeft(leftOf(Picture4[0]), topOf(Picture4[0]));
    QPointF bottomRight(leftOf(Picture4[1]), topOf(Picture4[1]));
    bool moved = false;
    // The bottom-right handle grows or shrinks the window to the right and down. Each axis is
    // accepted only if the gap stays at least MinHandleGap, the right edge stays 100 twips short
    // of CanvasRight, and the bottom stays above the bottom pencil toolbox. For example, a gap of
    // 300 with dx = −150 gives 150, so that step is refused.
    if (Index == 1) {
        const double right = Left() + bottomRight.x() + dx + handle - topLeft.x();
        if (gapX + dx >= MinHandleGap && right < layout.CanvasRight - 100) {
            bottomRight.rx() += dx;
            moved = true;
        }
        const double bottom = Top() + bottomRight.y() + dy + handle - topLeft.y();
        if (gapY + dy >= MinHandleGap && bottom < screenHeight - pixelsToTwips(owner_.MBottomPencilTool->height())) {
            bottomRight.ry() += dy;
            moved = true;
        }
    } else {
        // Moving the top-left handle right shrinks the gap, so dx is subtracted. Its left edge
        // must stay right of the drawing area, and its top edge below TitleBarHeight × 16 twips.
        if (gapX - dx >= MinHandleGap && Left() + topLeft.x() + dx > layout.DrawingArea.left()) {
            topLeft.rx() += dx;
            moved = true;
        }
        if (gapY - dy >= MinHandleGap && Top() + topLeft.y() + dy > Form1::TitleBarHeight * 16.0) {
            topLeft.ry() += dy;
            moved = true;
        }
    }
    if (!moved)
        return;
    // A negative topLeft means the handle was dragged outward. For example, topLeft.x = −100 moves
    // the window 100 twips left and makes it 100 twips wider.
    const double newWidth = bottomRight.x() + handle - topLeft.x();
    const double newHeight = bottomRight.y() + handle - topLeft.y();
    if (newWidth > MinHandleGap && newHeight > MinHandleGap) {
        Move(Left() + topLeft.x(), Top() + topLeft.y(), newWidth, newHeight);
        SetSelection();
    }
}

// ---------------------------------------------------------------- menu

std::optional<double> Form5::askNumber(const QString &text, const QString &title)
{
    // Asks again while the answer is blank; Cancel gives no number.
    for (;;) {
        const std::optional<QString> answer = owner_.services().dialogs.prompt(this, text, title, QString());
        if (!answer)
            return std::nullopt;
        if (!answer->trimmed().isEmpty())
            return leadingNumber(*answer);
    }
}

void Form5::cPopup2_ItemClick(const QString &ItemKey)
{
    if (ItemKey == QLatin1String("Item1")) {
        // Behind the other stickers, still above the canvas.
        const QObjectList &siblings = owner_.Picture1->children();
        const qsizetype canvas = siblings.indexOf(owner_.DrawingArea);
        for (qsizetype i = canvas + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && above != this) {
                stackUnder(above);
                break;
            }
        }
    } else if (ItemKey == QLatin1String("Item2")) {
        raise();
    } else if (ItemKey == QLatin1String("Item3")) {
        Timer1.start();
    } else if (ItemKey == QLatin1String("Item4")) {
        const QRectF canvas = owner_.layout().DrawingBox;
        // The copy is placed through the owner at half the canvas's width and height.
        owner_.duplicateSticker(*this, canvas.width() / 2, canvas.height() / 2);
    } else if (ItemKey == QLatin1String("Item5")) {
        FlipHorizontally();
    } else if (ItemKey == QLatin1String("Item6")) {
        FlipVertically();
    } else if (ItemKey == QLatin1String("Item7")) {
        if (const auto angle = askNumber(QStringLiteral("Enter the Angle:"), QStringLiteral("Brivo Paint")))
            Rotate(static_cast<int>(std::nearbyint(*angle)));
    } else if (ItemKey == QLatin1String("Item8")) {
        flattenIntoCanvas();
    } else if (ItemKey == QLatin1String("Item9")) {
        if (const auto percent = askNumber(
                QStringLiteral("Enter the Increase percentage of Brightness. for Example to increase 5% enter 5 and "
                               "click at the OK button. And to reduce 5% enter -5 nd click the OK button"),
                QStringLiteral("Brightness")))
            Brightness(*percent);
    } else if (ItemKey == QLatin1String("Item10")) {
        startCrop();
    } else if (ItemKey == QLatin1String("Item11")) {
        owner_.State.SelectedTransparentind = static_cast<std::int16_t>(slot_);
        owner_.showStickerFormat(*this);
    }
}

void Form5::FlipHorizontally()
{
    Picture1.setImage(brivo::FlipHorizontally(Picture1.Image()));
    refreshShown();
}

void Form5::FlipVertically()
{
    Picture1.setImage(brivo::FlipVertically(Picture1.Image()));
    refreshShown();
}

void Form5::Rotate(int degrees)
{
    const RotationResult turned = RotatePicture(Picture1.Image(), degrees);
    // The rotation's bounding box is stored even when the picture is kept.
    MinX = turned.box.MinX;
    MaxX = turned.box.MaxX;
    MinY = turned.box.MinY;
    MaxY = turned.box.MaxY;
    // A rotation that wrote nothing keeps the picture as it was.
    if (turned.picture.isNull())
        return;
    // The window keeps its size; the turned picture is stretched into it.
    Picture3.setImage(turned.picture);
    Picture1.setImage(turned.picture);
    refreshShown();
}

void Form5::Brightness(double percent)
{
    Picture1.setImage(AdjustBrightness(Picture1.Image(), percent));
    refreshShown();
    // Brightness changes the top-left pixel too, so the key is read again from the new picture.
    applyKey(Picture1.GetPixel(0, 0));
}

void Form5::flattenIntoCanvas()
{
    // Hidden first so the dotted frame and the handles are not rendered into the canvas.
    showSelection(false);
    CanvasChange flatten = owner_.canvasChanges().begin(); // a running wipe ends first
    // What the canvas area shows inside the sticker's rectangle, objects over
    // it included, is rendered rather than captured from the screen.
    const QRect own = geometry();
    // Renders the container inside the sticker's rectangle, including the canvas, this sticker and
    // any other object over it, as a 32-bit RGB picture.
    const QImage shown = owner_.Picture1->grab(own).toImage().convertToFormat(QImage::Format_RGB32);
    // Screen twips become canvas twips, then pixels, then the canvas surface's own units through
    // fromPx.
    const QPointF at = owner_.screenToCanvas(QPointF(Left(), Top()));
    Surface &canvas = owner_.DrawingBox->surface();
    canvas.PaintPicture(shown, canvas.fromPx(twipsToPixelsF(at.x())), canvas.fromPx(twipsToPixelsF(at.y())),
                        canvas.fromPx(shown.width()), canvas.fromPx(shown.height()), 0, 0,
                        canvas.fromPx(shown.width()), canvas.fromPx(shown.height()));
    // The sticker is now part of the canvas and is removed through the delayed delete.
    Timer1.start();
}

void Form5::startCrop()
{
    // The whole window shows at opacity 200 of 255; the key no longer applies.
    keyed_ = false;
    // With no mask, the whole picture, key pixels included, is visible and takes the clicks that
    // draw the band.
    clearMask();
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(200.0 / 255.0);
    setGraphicsEffect(effect);
    CropMode = true;
}

void Form5::cropTo(const QRectF &band)
{
    const double w = Width();
    const double h = Height();
    const QImage &picture = Picture1.Image();
    // The band is in sticker-relative twips and is scaled by the window-to-picture ratio. For
    // example, a 3000-twip-wide window over a 400-pixel picture turns a band left of 750 into x =
    // 100. The height is rounded; the other values are truncated.
    const int x = static_cast<int>(band.left() / w * picture.width());
    const int y = static_cast<int>(band.top() / h * picture.height());
    const int cw = static_cast<int>(band.width() / w * picture.width());
    const int ch = static_cast<int>(std::nearbyint(band.height() / h * picture.height()));
    // The part is at least one pixel and is clipped to the picture. An empty result leaves the
    // picture unchanged, but the window is still resized below.
    const QRect part = QRect(x, y, std::max(1, cw), std::max(1, ch)).intersected(picture.rect());
    if (!part.isEmpty()) {
        Picture3.setImage(picture.copy(part));
        Picture1.setImage(Picture3.Image());
    }
    // The window keeps its top-left corner and takes the band's size, so the cropped part shows
    // where the whole picture started, not where the band was.
    Move(Left(), Top(), band.width(), band.height());
    cropBandVisible_ = false;
    // Restores the saved key and drops the opacity effect that startCrop set.
    applyKey(CropColor);
    CropMode = false;
    refreshShown();
    SetSelection();
}

void Form5::endCropMode()
{
    // Leaves crop mode with the picture unchanged and the band hidden.
    cropBandVisible_ = false;
    applyKey(CropColor);
    CropMode = false;
    update();
}

} // namespace brivo
