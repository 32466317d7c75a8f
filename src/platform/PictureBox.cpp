/*
 * Implements the picture box widget and its overlay figures. Figure setters convert the box's
 * scale units to pixels through the box's Surface and ask the box to repaint the union of the old
 * and new pixel areas. paintEvent then draws the back colour, the surface's image, each figure in
 * creation order, and finally the optional border. Mouse and key events are translated into the
 * design's button, shift and key codes, with positions converted back to scale units, before they
 * are emitted as signals.
 */
#include "platform/PictureBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brivo {

// Modifiers are added as bits, so Shift+Alt gives 1 | 4 = 5.
int shiftCode(Qt::KeyboardModifiers m)
{
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

int buttonCode(Qt::MouseButton button)
{
    // Buttons other than left, right and middle give 0.
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int buttonMask(Qt::MouseButtons buttons)
{
    // Unlike buttonCode, this sums every button held, so left and right held together give 3.
    return (buttons.testFlag(Qt::LeftButton) ? LeftButton : 0) | (buttons.testFlag(Qt::RightButton) ? RightButton : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? MiddleButton : 0);
}

int vbKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the same codes, 65 to 90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey; // 48 to 57
    // Return and the keypad's Enter both map to 13.
    switch (qtKey) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return VbKeyEnd;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return VbKeyDelete;
    default: return 0;
    }
}

// ---------------------------------------------------------------- Figure

QRect Figure::dirtyPixels() const
{
    // Half the border width plus 2 pixels of margin. A 5-pixel border grows the area by 4 on each
    // side.
    const int grow = borderWidth_ / 2 + 2;
    // A line uses the normalized box of its ends, so ends given right-to-left or bottom-to-top
    // still give a positive area.
    QRectF r = kind_ == Kind::Line ? QRectF(line_.p1(), line_.p2()).normalized() : rect_;
    return r.toAlignedRect().adjusted(-grow, -grow, grow, grow);
}

void Figure::changed(const QRect &before)
{
    // Repainting the old area too erases pixels the figure no longer covers after a move, shrink
    // or hide.
    if (box_)
        box_->update(before.united(dirtyPixels()));
}

void Figure::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    // Runs for both directions: hiding repaints the area to erase the figure, showing repaints it
    // to draw the figure.
    changed(dirtyPixels());
}

void Figure::setEnds(double x1, double y1, double x2, double y2)
{
    // The old area must be taken before line_ changes. An invisible figure stores its new ends
    // without any repaint.
    const QRect before = dirtyPixels();
    const Surface &s = box_->surface();
    line_ = QLineF(s.toPx(x1), s.toPx(y1), s.toPx(x2), s.toPx(y2));
    if (visible_)
        changed(before);
}

void Figure::setEnd1(double x1, double y1)
{
    // The kept end is read back in units and converted to pixels again. It therefore goes through
    // a fromPx/toPx round trip at the current scale.
    const QPointF e2 = end2();
    setEnds(x1, y1, e2.x(), e2.y());
}

void Figure::setEnd2(double x2, double y2)
{
    const QPointF e1 = end1();
    setEnds(e1.x(), e1.y(), x2, y2);
}

QPointF Figure::end1() const
{
    const Surface &s = box_->surface();
    return {s.fromPx(line_.x1()), s.fromPx(line_.y1())};
}

QPointF Figure::end2() const
{
    const Surface &s = box_->surface();
    return {s.fromPx(line_.x2()), s.fromPx(line_.y2())};
}

void Figure::setBounds(double left, double top, double width, double height)
{
    const QRect before = dirtyPixels();
    const Surface &s = box_->surface();
    rect_ = QRectF(s.toPx(left), s.toPx(top), s.toPx(width), s.toPx(height));
    if (visible_)
        changed(before);
}

double Figure::Left() const { return box_->surface().fromPx(rect_.left()); }
double Figure::Top() const { return box_->surface().fromPx(rect_.top()); }
double Figure::Width() const { return box_->surface().fromPx(rect_.width()); }
double Figure::Height() const { return box_->surface().fromPx(rect_.height()); }

void Figure::setBorderColor(VbColor c)
{
    borderColor_ = c;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setBorderWidth(int pixels)
{
    const QRect before = dirtyPixels();
    // Widths below 1, including 0 and negatives, are stored as 1. The old area is captured first
    // so that a thinner border still erases the wider one.
    borderWidth_ = std::max(1, pixels);
    if (visible_)
        changed(before);
}

void Figure::setBorderVisible(bool visible)
{
    borderVisible_ = visible;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setBorderStyle(Qt::PenStyle style)
{
    borderStyle_ = style;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setFill(std::optional<VbColor> color)
{
    fill_ = color;
    // This overload always resets the style to Solid. A nullopt colour makes fillStyle() report
    // Transparent.
    fillStyle_ = FillStyle::Solid;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setFill(VbColor color, FillStyle style)
{
    // A Transparent style drops the colour. paint() then uses no brush, and fillColor() falls back
    // to VbBlack.
    fill_ = style == FillStyle::Transparent ? std::nullopt : std::optional<VbColor>(color);
    fillStyle_ = style;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setOutline(Outline outline)
{
    outline_ = outline;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setInvert(bool invert)
{
    invert_ = invert;
    if (visible_)
        changed(dirtyPixels());
}

void Figure::setImage(const QImage &image)
{
    image_ = image;
    if (visible_)
        changed(dirtyPixels());
}

// The shape exactly as the surface will draw it on release.
void Figure::paintAsDrawn(QPainter &p) const
{
    // With no fill set, the colour passed is VbBlack while fillStyle() reports Transparent.
    const ShapePen pen{borderColor_, borderWidth_, fill_.value_or(VbBlack), fillStyle()};
    switch (kind_) {
    case Kind::Line: paintStroke(p, line_, pen); break;
    case Kind::Rectangle: paintBox(p, rect_, pen); break;
    case Kind::Ellipse:
        // A band without width has no proportions; the pencil draws nothing.
        if (rect_.width() > 0)
            paintEllipse(p, rect_, pen);
        break;
    case Kind::Image: p.drawImage(rect_.topLeft(), image_); break;
    }
}

void Figure::paint(QPainter &p) const
{
    if (!visible_)
        return;
    // The shared-drawing path is taken only for AsDrawn figures that are neither inverted nor
    // borderless. Other AsDrawn figures fall through to the inset drawing below.
    if (outline_ == Outline::AsDrawn && !invert_ && borderVisible_) {
        paintAsDrawn(p);
        return;
    }
    p.save();
    if (invert_) {
        // XOR with a white pen flips the pixels under the border. The fill brush set below is
        // XORed the same way.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(QPen(Qt::white, borderWidth_, borderStyle_));
    } else {
        QPen pen(toQColor(borderColor_), borderWidth_, borderStyle_);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(borderVisible_ ? pen : QPen(Qt::NoPen));
    }
    // Here any fill is a plain solid brush; hatch styles take effect only through paintAsDrawn.
    p.setBrush(fill_ ? QBrush(toQColor(*fill_)) : QBrush(Qt::NoBrush));
    // Rectangles and ellipses keep their border inside their bounds.
    const double inset = borderWidth_ / 2.0;
    const QRectF inner = rect_.adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Kind::Line: p.drawLine(line_); break;
    // A border wider than the shape turns inner negative: a 4-pixel-wide rectangle with a 6-pixel
    // border gets inset 3 and an inner width of -2. In that case the raw bounds are drawn instead.
    case Kind::Rectangle: p.drawRect(inner.width() >= 0 && inner.height() >= 0 ? inner : rect_); break;
    case Kind::Ellipse: p.drawEllipse(inner.width() >= 0 && inner.height() >= 0 ? inner : rect_); break;
    case Kind::Image: p.drawImage(rect_.topLeft(), image_); break;
    }
    p.restore();
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(const QString &name, QWidget *parent) : QWidget(parent), surface_(1, 1)
{
    setObjectName(name);
    // Tracking makes mouseMove fire even while no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills every pixel of its region itself, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Whatever rectangle the surface reports as changed is repainted in the widget.
    surface_.addChangeListener([this](const QRect &r) { update(r); });
}

Figure &PictureBox::addFigure(Figure::Kind kind)
{
    // Built with new because Figure's constructor is private to this friend. Each figure is held
    // by unique_ptr, so the references returned stay valid as the vector grows.
    figures_.push_back(std::unique_ptr<Figure>(new Figure(this, kind)));
    return *figures_.back();
}

void PictureBox::setBorder(bool on)
{
    border_ = on;
    update();
}

void PictureBox::setCustomCursor(const QCursor *cursor)
{
    customCursor_ = cursor != nullptr;
    if (cursor)
        setCursor(*cursor);
    else
        unsetCursor();
}

void PictureBox::paintOwnPosition(const QImage &look)
{
    if (look.isNull())
        return;
    // geometry() is in the parent's coordinates, which is the frame `look` is drawn in. Any part
    // of the box outside `look` stays white.
    const QRect own = geometry();
    QImage part(own.size(), QImage::Format_RGB32);
    part.fill(Qt::white);
    QPainter p(&part);
    p.drawImage(QPoint(0, 0), look, own);
    p.end();
    // The surface is resized to the box before the piece is set as its image.
    surface_.resize(own.width(), own.height());
    surface_.setImage(part);
}

QPointF PictureBox::unitsAt(const QPointF &pixelPos) const
{
    return {surface_.fromPx(pixelPos.x()), surface_.fromPx(pixelPos.y())};
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect r = event->rect();
    // The back colour goes down first, so any part of the region the surface image does not cover
    // shows that colour.
    p.fillRect(r, toQColor(surface_.backColor()));
    p.drawImage(r.topLeft(), surface_.Image(), r);
    if (figuresShown_)
        for (const auto &f : figures_)
            f->paint(p);
    if (border_) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        // Shrinking by one pixel keeps the 1-pixel pen's right and bottom edges inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent *)
{
    // Keeps the surface the same pixel size as the widget.
    surface_.resize(width(), height());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = unitsAt(event->position());
    // A press reports the single button that changed; moves report the mask of all held buttons.
    emit mouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = unitsAt(event->position());
    emit mouseMove(buttonMask(event->buttons()), shiftCode(event->modifiers()), at.x(), at.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = unitsAt(event->position());
    const int button = buttonCode(event->button());
    emit mouseUp(button, shiftCode(event->modifiers()), at.x(), at.y());
    // The release of a double-click's second press does not click again.
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    // A click needs a left release inside the box, so dragging off before releasing cancels it.
    // std::exchange clears the flag, which means only the one release is skipped.
    if (button == LeftButton && !endsDoubleClick && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Another button's double-click counts as an ordinary second press. A left double-click emits
    // no mouseDown for its second press.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    releaseEndsDoubleClick_ = true;
    emit doubleClicked();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    // Switching to another program or opening a menu is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
    // The base handler runs whatever the reason.
    QWidget::focusOutEvent(event);
}

void PictureBox::leaveEvent(QEvent *event)
{
    emit pointerLeft();
    QWidget::leaveEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // Unknown keys are still emitted, with code 0. Accepting the event keeps it from reaching the
    // parent.
    emit keyDown(vbKeyCode(event->key()), shiftCode(event->modifiers()));
    event->accept();
}

} // namespace brivo
