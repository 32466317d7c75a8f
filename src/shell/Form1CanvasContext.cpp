/*
 * Adapts the main window to the canvas tools' interface: each method forwards to a window member,
 * such as the canvas DrawingBox, its frame DrawingArea, the colour getters or the window's
 * services. Its only state of its own is the invisible cursor, which is loaded on the first
 * non-arrow request and then reused. The getters read the window at the moment of the call, so a
 * tool always sees the colours and fill style as they are now.
 */
#include "shell/Form1CanvasContext.h"

#include "platform/PictureLoader.h"
#include "shell/Form1.h"

#include <QPixmap>

namespace brivo {

Surface &Form1CanvasContext::picture() { return window_.DrawingBox->surface(); }

Figure &Form1CanvasContext::preview(Preview which)
{
    switch (which) {
    case Preview::Line: return *window_.Line1;
    case Preview::Rectangle: return *window_.Shape1;
    case Preview::Ellipse: return *window_.Shape2;
    case Preview::EraserSquare: break;
    }
    // EraserSquare, and any value outside the listed enumerators, falls through to Shape8.
    return *window_.Shape8;
}

VbColor Form1CanvasContext::lineColor() const { return window_.LineColor(); }

VbColor Form1CanvasContext::fillColor() const { return window_.FillColor(); }

FillStyle Form1CanvasContext::filledShapeStyle() const { return window_.FilledShapeStyle(); }

void Form1CanvasContext::playSound(const QString &fileName) { window_.playSound(fileName); }

CanvasChanges &Form1CanvasContext::changes() { return window_.canvasChanges(); }

Clock &Form1CanvasContext::clock() { return window_.services().clock; }

RandomSource &Form1CanvasContext::random() { return window_.services().random; }

void Form1CanvasContext::setCanvasEnabled(bool on) { window_.DrawingBox->setEnabled(on); }

void Form1CanvasContext::showCursor(CanvasCursor cursor)
{
    if (cursor == CanvasCursor::Arrow) {
        // Arrow only clears the custom cursor and never touches the cursor file.
        window_.DrawingBox->setCustomCursor(nullptr);
        return;
    }
    // The file is read once; without it the canvas keeps the cursor it has.
    if (!invisibleTried_) {
        invisibleTried_ = true;
        const PictureResult icon = loadPicture(window_.supportPath(QStringLiteral("None.ico")));
        if (icon.ok())
            invisible_ = QCursor(QPixmap::fromImage(icon.image));
    }
    if (invisible_)
        window_.DrawingBox->setCustomCursor(&*invisible_);
}

const QImage &Form1CanvasContext::background() const { return window_.DrawingArea->surface().Image(); }

void Form1CanvasContext::removeBackground()
{
    // Clearing the background also resets TransparentInd to 0, so takeObjectSlot counts stickers
    // from zero again.
    window_.DrawingArea->surface().setPicture(QImage());
    window_.State.TransparentInd = 0;
}

void Form1CanvasContext::stickPlacedObjects() { window_.StickAnimationsAndStickers(); }

} // namespace brivo
