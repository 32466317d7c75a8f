/*
 * Builds and drives the move bar and four corner handles that frame the text box being edited, all
 * as children of the canvas. surround places them around a box and remembers it; the mouse
 * handlers then move or size that box in twips and call surround again, so the frame follows. A
 * press on the bar or a handle stores the pointer's anchor, and each move step measures its offset
 * from it. The box is held through a QPointer, so a deleted box reads as null and the move
 * handlers do nothing.
 */
#include "text/EditingFrame.h"

#include "platform/PictureBox.h"
#include "text/WidgetTwips.h"

#include <QApplication>
#include <QPalette>

namespace brivo {

namespace {
constexpr VbColor BarColor = 0x00FF0000; // blue
} // namespace

EditingFrame::EditingFrame(PictureBox &canvas) : canvas_(canvas)
{
    Picture29 = new PictureBox(QStringLiteral("Picture29"), &canvas);
    Picture29->surface().setBackColor(BarColor);
    Picture29->setCursor(Qt::SizeAllCursor);
    Picture29->setToolTip(QStringLiteral("Drag to move the text"));
    connect(Picture29, &PictureBox::mouseDown, this,
            [this](int b, int, double x, double y) { Picture29_MouseDown(b, x, y); });
    connect(Picture29, &PictureBox::mouseMove, this,
            [this](int b, int, double x, double y) { Picture29_MouseMove(b, x, y); });

    // Handles take the application's window face colour and a border, so they stand out against
    // the drawing.
    const VbColor face = fromQColor(QApplication::palette().color(QPalette::Window));
    for (int i = 0; i < 4; ++i) {
        PictureBox *handle = new PictureBox(QStringLiteral("Picture30_%1").arg(i), &canvas);
        handle->surface().setBackColor(face);
        handle->setBorder(true);
        // Handles 0 and 3 lie on the top-left to bottom-right diagonal, so they share one diagonal
        // cursor; 1 and 2 share the other.
        handle->setCursor(i == 0 || i == 3 ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
        handle->resize(twipsToPixels(HandleSide), twipsToPixels(HandleSide));
        connect(handle, &PictureBox::mouseDown, this,
                [this, i](int b, int, double x, double y) { Picture30_MouseDown(i, b, x, y); });
        connect(handle, &PictureBox::mouseMove, this,
                [this, i](int b, int, double x, double y) { Picture30_MouseMove(i, b, x, y); });
        Picture30[i] = handle;
    }
    // The frame starts hidden until surround is first called with a box.
    hide();
}

double EditingFrame::canvasWidth() const { return twips::width(&canvas_); }
double EditingFrame::canvasHeight() const { return twips::height(&canvas_); }

void EditingFrame::surround(QWidget *box)
{
    box_ = box;
    // A null box only forgets the previous box; the frame's parts stay where and as they were.
    if (!box)
        return;
    box->raise();
    const QRectF txt = twips::geometry(box);
    // The bar sits right above the box with its width, top handles at the bar's outer top corners,
    // bottom handles at the box's outer bottom corners. Example: box at (1000, 2000), 3000 wide,
    // gives bar top 1625, handle 0 at (865, 1490), handle 1 at (4000, 1490).
    const double barTop = txt.top() - BarHeight;
    twips::setGeometry(Picture29, QRectF(txt.left(), barTop, txt.width(), BarHeight));
    const double h0Left = txt.left() - HandleSide;
    const double h0Top = barTop - HandleSide;
    const double h1Left = txt.left() + txt.width();
    const double bottom = txt.top() + txt.height();
    twips::move(Picture30[0], h0Left, h0Top);
    twips::move(Picture30[1], h1Left, h0Top);
    twips::move(Picture30[2], h0Left, bottom);
    twips::move(Picture30[3], h1Left, bottom);
    for (QWidget *part : {static_cast<QWidget *>(Picture29), static_cast<QWidget *>(Picture30[0]),
                          static_cast<QWidget *>(Picture30[1]), static_cast<QWidget *>(Picture30[2]),
                          static_cast<QWidget *>(Picture30[3])}) {
        // Raising each part after the box keeps the frame drawn above the box.
        part->show();
        part->raise();
    }
}

void EditingFrame::hide()
{
    Picture29->hide();
    for (PictureBox *handle : Picture30)
        handle->hide();
}

bool EditingFrame::isShown() const { return Picture29->isVisible(); }

// ---------------------------------------------------------------- moving

void EditingFrame::Picture29_MouseDown(int, double X, double Y)
{
    anchorX_ = X;
    anchorY_ = Y;
}

// The bar follows the pointer, so the offset from the press point is the
// whole move of this step.
void EditingFrame::Picture29_MouseMove(int Button, double X, double Y)
{
    // The horizontal and vertical parts are checked apart, so a drag that would leave the canvas
    // on one axis still moves along the other.
    if (!(Button & LeftButton) || !box_)
        return;
    const double dx = X - anchorX_;
    const double dy = Y - anchorY_;
    const double barLeft = twips::left(Picture29);
    const double barWidth = twips::width(Picture29);
    const double handleWidth = twips::width(Picture30[0]);
    const double L = barLeft + dx;
    // The bar must leave a handle's width free on each side. Example: 135-wide handles, a
    // 3000-wide bar, a 12000-wide canvas allow L from 135 to 8865.
    if (handleWidth <= L && L <= canvasWidth() - (handleWidth + barWidth)) {
        twips::move(box_, twips::left(box_) + dx, twips::top(box_));
        surround(box_);
    }
    const double T = twips::top(Picture29) + dy;
    // The bar may rise half its height above the canvas top; at the bottom, bar, box and a handle
    // must all still fit.
    if (T >= -(BarHeight / 2) &&
        T <= canvasHeight() - (twips::height(box_) + BarHeight + twips::height(Picture30[0]))) {
        twips::move(box_, twips::left(box_), twips::top(box_) + dy);
        surround(box_);
    }
}

// ---------------------------------------------------------------- sizing

void EditingFrame::Picture30_MouseDown(int, int Button, double X, double Y)
{
    // Only a plain left press sets the anchor, while the move handler accepts any button state
    // with the left bit set.
    if (Button != LeftButton)
        return;
    anchorX_ = X;
    anchorY_ = Y;
}

void EditingFrame::Picture30_MouseMove(int Index, int Button, double X, double Y)
{
    if (!(Button & LeftButton) || !box_ || Index < 0 || Index > 3)
        return;
    struct Place {
        double left, top, width, height;
    };
    // A snapshot of all four handles; only the dragged handle's entry changes, and the box is
    // rebuilt from the snapshot.
    std::array<Place, 4> h;
    for (int i = 0; i < 4; ++i)
        h[i] = {twips::left(Picture30[i]), twips::top(Picture30[i]), twips::width(Picture30[i]),
                twips::height(Picture30[i])};
    // The gaps kept between handle columns and rows are a tenth of the canvas in each direction.
    const double minW = canvasWidth() * 0.1;
    const double minH = canvasHeight() * 0.1;
    const double L = h[Index].left + (X - anchorX_);
    const double T = h[Index].top + (Y - anchorY_);
    const bool leftColumn = Index == 0 || Index == 2;
    const bool topRow = Index == 0 || Index == 1;

    // A left-column handle stays at or right of 0 and leaves minW between its right edge and
    // handle 1; a right-column handle stays at least minW right of handle 0 and inside the canvas.
    // A rejected axis keeps the handle's old place on it.
    const bool leftFits = leftColumn ? 0 <= L && L <= h[1].left - (minW + h[0].width)
                                     : h[0].left + h[0].width + minW <= L && L <= canvasWidth() - h[Index].width;
    // The same rule vertically: a top-row handle stays at or below 0 and at least minH above
    // handle 2, a bottom-row handle at least minH below handle 0 and inside the canvas.
    const bool topFits = topRow ? 0 <= T && T <= h[2].top - minH - h[0].height
                                : h[0].top + h[0].height + minH <= T && T <= canvasHeight() - h[2].height;
    if (leftFits)
        h[Index].left = L;
    if (topFits)
        h[Index].top = T;

    // Only the edges the dragged handle controls change. Example: handle 0 dragged from (865,
    // 1490) to (665, 1490) gives box left 800 and right 4000, so width 3200.
    QRectF txt = twips::geometry(box_);
    switch (Index) {
    case 0:
        txt.setLeft(h[0].left + h[0].width);
        txt.setTop(h[0].top + h[0].height + BarHeight);
        txt.setRight(h[1].left);
        txt.setBottom(h[2].top);
        break;
    case 1:
        txt.setTop(h[1].top + h[1].height + BarHeight);
        txt.setBottom(h[2].top);
        txt.setWidth(h[1].left - (h[0].left + h[0].width));
        break;
    case 2:
        txt.setLeft(h[2].left + h[2].width);
        txt.setRight(h[1].left);
        txt.setBottom(h[2].top);
        break;
    case 3:
        txt.setWidth(h[3].left - (h[0].left + h[0].width));
        txt.setBottom(h[3].top);
        break;
    }
    // surround then re-lays every handle around the new box, so the undragged handles snap to its
    // corners.
    twips::setGeometry(box_, txt);
    surround(box_);
}

} // namespace brivo
