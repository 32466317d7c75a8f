/*
 * Draws a custom caption strip and turns mouse events on its two buttons into signals. Both button
 * rectangles are worked out from the widget's current size on every call, so painting and hit
 * tests always agree. Mouse moves set hovered_ and presses set pressed_. A release emits only when
 * it lands on the same part the press began on. paintEvent reads both fields to choose each
 * button's look.
 */
#include "shell/CaptionBar.h"

#include "shell/CandyButton.h"
#include "shell/SkinPalette.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brivo {

CaptionBar::CaptionBar(const QString &title, QWidget *parent) : QWidget(parent), title_(title)
{
    setObjectName(QStringLiteral("CaptionBar"));
    // Without mouse tracking, moves arrive only while a button is held, and the hover looks would
    // not follow the pointer.
    setMouseTracking(true);
}

QRect CaptionBar::closeButtonRect() const
{
    // The buttons are squares 2 pixels inside the strip's height, 4 pixels from the right edge.
    // With height 30 the close button is 26 × 26 at x = width − 30, y = 2.
    const int side = height() - 4;
    return QRect(width() - side - 4, 2, side, side);
}

// Moves one button pitch (height + 2) to the left. With height 30 that is 32, which leaves a
// 6-pixel gap between the two 26-pixel buttons.
QRect CaptionBar::minimiseButtonRect() const { return closeButtonRect().translated(-(height() + 2), 0); }

CaptionBar::Part CaptionBar::partAt(const QPoint &p) const
{
    if (closeButtonRect().contains(p))
        return Part::Close;
    if (minimiseButtonRect().contains(p))
        return Part::Minimise;
    return Part::None;
}

void CaptionBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 0, height());
    band.setColorAt(0, skin::CaptionTop);
    band.setColorAt(1, skin::CaptionBottom);
    p.fillRect(rect(), band);
    // A one-pixel ink line along the bottom edge separates the caption from the window below.
    p.fillRect(QRect(0, height() - 1, width(), 1), skin::Ink);

    // Three candy dots before the title, in the colours of the panels.
    const QColor dots[3] = {QColor(0xff, 0x5d, 0x8f), QColor(0xff, 0xd2, 0x3f), QColor(0x52, 0xd2, 0x73)};
    const double r = height() * 0.17;
    p.setPen(QPen(skin::Ink, 1.2));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(dots[i]);
        // Dot centres are 2r + 3 apart, so neighbouring dots are 3 pixels apart edge to edge.
        p.drawEllipse(QPointF(10 + i * (2 * r + 3), height() / 2.0), r, r);
    }

    QFont f = font();
    f.setBold(true);
    // The title scales with the strip, at 3/5 of its height, but is never below 10 pixels.
    f.setPixelSize(std::max(10, height() * 3 / 5));
    p.setFont(f);
    // Starts the text past the third dot. That dot's right edge is at 16 + 5r, so the title begins
    // r + 6 pixels after it.
    const QRect text = rect().adjusted(int(10 + 6 * r + 12), 0, 0, 0);
    p.setPen(skin::Ink);
    // An ink copy offset by one pixel gives the white title a drop shadow.
    p.drawText(text.translated(1, 1), Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title_);

    auto lookOf = [this](Part part) {
        // A button looks pressed only while the pointer is still over it. Dragging off a pressed
        // button shows it Normal, matching the release rule, which then emits nothing.
        if (pressed_ == part && hovered_ == part)
            return ButtonLook::Selected;
        return hovered_ == part ? ButtonLook::Hover : ButtonLook::Normal;
    };
    // Each symbol is stroked twice: first in ink, 2 pixels wider, then in white on top. This gives
    // the white mark an outline.
    auto mark = [&p](const QPainterPath &path, double width) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(skin::Ink, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };

    const QRectF m = paintCandyButton(p, minimiseButtonRect(), lookOf(Part::Minimise), QColor(0xff, 0xd2, 0x3f));
    // The symbols are placed relative to the face paintCandyButton returns, so they rise and sink
    // with the button.
    const QRectF mi = m.adjusted(m.width() * 0.28, m.height() * 0.28, -m.width() * 0.28, -m.height() * 0.3);
    QPainterPath bar(QPointF(mi.left(), mi.bottom()));
    bar.lineTo(mi.right(), mi.bottom());
    mark(bar, 2.5);

    const QRectF c = paintCandyButton(p, closeButtonRect(), lookOf(Part::Close), QColor(0xef, 0x47, 0x6f));
    const QRectF ci = c.adjusted(c.width() * 0.3, c.height() * 0.3, -c.width() * 0.3, -c.height() * 0.3);
    QPainterPath cross(ci.topLeft());
    cross.lineTo(ci.bottomRight());
    cross.moveTo(ci.topRight());
    cross.lineTo(ci.bottomLeft());
    mark(cross, 2.5);
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    const Part part = partAt(event->position().toPoint());
    // Repaints only when the part under the pointer changes, not on every move.
    if (part != hovered_) {
        hovered_ = part;
        update();
    }
}

void CaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Records the part even when it is None, so a press outside both buttons cannot later
        // count as a click.
        pressed_ = partAt(event->position().toPoint());
        update();
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Part released = partAt(event->position().toPoint());
    // Clears the pressed part before any signal is emitted, so the next paint shows no pressed
    // look.
    const Part pressed = std::exchange(pressed_, Part::None);
    update();
    // A press and release on different parts, or on no part, is a cancelled click.
    if (released != pressed)
        return;
    if (released == Part::Close)
        emit closeClicked();
    else if (released == Part::Minimise)
        emit minimiseClicked();
}

void CaptionBar::leaveEvent(QEvent *)
{
    // Without this, the last hovered button would keep its hover look after the pointer leaves the
    // strip.
    hovered_ = Part::None;
    update();
}

} // namespace brivo
