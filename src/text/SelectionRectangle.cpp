/*
 * Keeps a dotted, inverting frame (Shape5) and two handles (Image2) around a word picture, all
 * positioned in twips. TextSelection fits the frame to a widget and puts the handles just outside
 * its top-left and bottom-right corners. A drag starts when MouseDown stores an anchor. MouseMove
 * then moves the handle by the pointer's offset from it, keeping at least MinimumGap between the
 * handles. In the Text category it also refits the frame to the space between them and passes it
 * to the follower, which MouseUp notifies when the left button is let go.
 */
#include "text/SelectionRectangle.h"

#include "platform/PictureBox.h"
#include "text/TextHost.h"
#include "text/WidgetTwips.h"

#include <algorithm>
#include <cmath>

namespace brivo {

namespace {

// A move that would take a handle past the canvas's top or left edge stops
// at the edge; a handle already partly outside (a word placed near the
// corner) may still come in, but never goes further out.
double keepInside(double before, double after)
{
    // For example, before 50 and after -30 gives 0 (stops at the edge); before -40 and after -30
    // gives -30 (comes in); before -40 and after -60 gives -40 (no further out).
    return after < 0 ? std::max(after, std::min(before, 0.0)) : after;
}

} // namespace

SelectionRectangle::SelectionRectangle(PictureBox &canvas, Figure &shape, TextHost &host)
    : Shape5(shape), canvas_(canvas), host_(host)
{
    Shape5.setInvert(true);
    Shape5.setBorderStyle(Qt::DotLine);
    for (int i = 0; i < 2; ++i) {
        // Each handle's mouse events are bound to its index i, so one set of handlers serves both.
        PictureBox *handle = new PictureBox(QStringLiteral("Image2_%1").arg(i), &canvas);
        handle->surface().setBackColor(VbWhite);
        handle->setBorder(true);
        handle->setCursor(Qt::SizeFDiagCursor);
        handle->resize(twipsToPixels(HandleSide), twipsToPixels(HandleSide));
        handle->hide();
        connect(handle, &PictureBox::mouseDown, this,
                [this, i](int b, int, double x, double y) { Image2_MouseDown(i, b, x, y); });
        connect(handle, &PictureBox::mouseMove, this,
                [this, i](int b, int, double x, double y) { Image2_MouseMove(i, b, x, y); });
        connect(handle, &PictureBox::mouseUp, this,
                [this, i](int b, int, double x, double y) { Image2_MouseUp(i, b, x, y); });
        Image2[i] = handle;
    }
}

void SelectionRectangle::setRect(const QRectF &twips)
{
    const Surface &s = canvas_.surface();
    // Each edge goes from twips to pixels, then through fromPx into the canvas surface's own
    // coordinates.
    Shape5.setBounds(s.fromPx(twipsToPixelsF(twips.left())), s.fromPx(twipsToPixelsF(twips.top())),
                     s.fromPx(twipsToPixelsF(twips.width())), s.fromPx(twipsToPixelsF(twips.height())));
}

// Reads back through whole-pixel bounds, so a rectangle set with fractional pixels may come back
// slightly different.
QRectF SelectionRectangle::rect() const { return pixelsToTwips(Shape5.pixelBounds().toRect()); }

void SelectionRectangle::TextSelection(const QWidget *pic)
{
    if (!pic)
        return;
    const QRectF r = twips::geometry(pic);
    setRect(r);
    // Handle 0's bottom-right corner touches the frame's top-left; handle 1's top-left sits on the
    // frame's bottom-right.
    twips::move(Image2[0], r.left() - twips::width(Image2[0]), r.top() - twips::height(Image2[0]));
    twips::move(Image2[1], r.left() + r.width(), r.top() + r.height());
    Shape5.setVisible(true);
    for (PictureBox *handle : Image2) {
        handle->show();
        handle->raise();
    }
}

void SelectionRectangle::hide()
{
    Shape5.setVisible(false);
    Image2[0]->hide();
    Image2[1]->hide();
}

bool SelectionRectangle::isShown() const { return Shape5.Visible(); }

// ---------------------------------------------------------------- stretching

void SelectionRectangle::Image2_MouseDown(int, int Button, double X, double Y)
{
    if (Button != LeftButton)
        return;
    anchorX_ = X;
    anchorY_ = std::nearbyint(Y);
}

void SelectionRectangle::Image2_MouseMove(int Index, int Button, double X, double Y)
{
    // Button is tested as a bit mask here, unlike the equality test on press, so a drag with other
    // buttons also held still moves the handle.
    if (!(Button & LeftButton) || Index < 0 || Index > 1)
        return;
    PictureBox *h0 = Image2[0];
    PictureBox *h1 = Image2[1];
    // X and Y are in the dragged handle's own twips, so dx and dy are offsets from the pressed
    // point within the handle.
    const double dx = X - anchorX_;
    const double dy = Y - anchorY_;
    auto gapX = [&] { return twips::left(h1) - (twips::left(h0) + twips::width(h0)); };
    auto gapY = [&] { return twips::top(h1) - (twips::top(h0) + twips::height(h0)); };
    const double canvasHeight = twips::height(&canvas_);

    if (Index == 1) {
        double left = twips::left(h1);
        double top = twips::top(h1);
        // Each axis is checked on its own: with a gap of 250 and dx of -100 the result 150 is
        // under 200, so left stays while a vertical move may still apply.
        if (gapX() + dx >= MinimumGap)
            left += dx;
        // A vertical move is refused once handle 1's bottom is already below the canvas, and
        // otherwise clamped so its bottom stops at the canvas height.
        if (gapY() + dy >= MinimumGap && top + twips::height(h1) <= canvasHeight) {
            top += dy;
            if (top + twips::height(h1) > canvasHeight)
                top = canvasHeight - twips::height(h1);
        }
        twips::move(h1, left, top);
    } else {
        double left = twips::left(h0);
        double top = twips::top(h0);
        // Handle 0 moving right or down shrinks the gap, hence -dx; keepInside holds it at the top
        // and left edges.
        if (gapX() - dx >= MinimumGap)
            left = keepInside(left, left + dx);
        if (gapY() - dy >= MinimumGap)
            top = keepInside(top, top + dy);
        twips::move(h0, left, top);
    }

    // Outside the Text category the handles move alone.
    if (!host_.textCategoryChosen())
        return;
    QRectF r = rect();
    // An axis is refitted only when the space between the handles is not negative; otherwise that
    // axis keeps the frame's current extent.
    if (const double gx = gapX(); gx >= 0) {
        r.setLeft(twips::left(h0) + twips::width(h0));
        r.setWidth(gx);
    }
    if (const double gy = gapY(); gy >= 0) {
        r.setTop(twips::top(h0) + twips::height(h0));
        r.setHeight(gy);
    }
    setRect(r);
    if (follower_)
        follower_->followSelection(r);
}

void SelectionRectangle::Image2_MouseUp(int, int Button, double, double)
{
    // Only a left-button release in the Text category counts as the end of a stretch.
    if (Button == LeftButton && host_.textCategoryChosen() && follower_)
        follower_->selectionReleased();
}

} // namespace brivo
