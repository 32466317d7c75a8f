#include "shell/CaptionBar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace brivo {

CaptionBar::CaptionBar(const QString &title, QWidget *parent) : QWidget(parent), title_(title)
{
    setObjectName(QStringLiteral("CaptionBar"));
    setMouseTracking(true);
}

QRect CaptionBar::closeButtonRect() const
{
    const int side = height() - 4;
    return QRect(width() - side - 4, 2, side, side);
}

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
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x5b, 0xb8, 0xff));
    sky.setColorAt(1, QColor(0x2a, 0x7f, 0xe0));
    p.fillRect(rect(), sky);
    p.setPen(QColor(0x17, 0x4f, 0x9a));
    p.drawLine(0, height() - 1, width(), height() - 1);

    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(10, height() * 3 / 5));
    p.setFont(f);
    p.setPen(QColor(0x17, 0x3a, 0x70));
    p.drawText(rect().adjusted(11, 1, 0, 1), Qt::AlignVCenter | Qt::AlignLeft, title_);
    p.setPen(Qt::white);
    p.drawText(rect().adjusted(10, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, title_);

    auto button = [&](const QRect &r, Part part, QColor base) {
        QColor fill = base;
        if (hovered_ == part)
            fill = fill.lighter(125);
        if (pressed_ == part)
            fill = fill.darker(120);
        p.setPen(QPen(QColor(0x17, 0x3a, 0x70), 1.5));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        return QRectF(r).adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
    };
    p.setBrush(Qt::NoBrush);
    const QRectF m = button(minimiseButtonRect(), Part::Minimise, QColor(0xff, 0xc8, 0x3d));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(m.left(), m.bottom()), QPointF(m.right(), m.bottom()));
    const QRectF c = button(closeButtonRect(), Part::Close, QColor(0xf2, 0x4b, 0x4b));
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c.topLeft(), c.bottomRight());
    p.drawLine(c.topRight(), c.bottomLeft());
}

void CaptionBar::mouseMoveEvent(QMouseEvent *event)
{
    const Part part = partAt(event->position().toPoint());
    if (part != hovered_) {
        hovered_ = part;
        update();
    }
}

void CaptionBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = partAt(event->position().toPoint());
        update();
    }
}

void CaptionBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Part released = partAt(event->position().toPoint());
    const Part pressed = std::exchange(pressed_, Part::None);
    update();
    if (released != pressed)
        return;
    if (released == Part::Close)
        emit closeClicked();
    else if (released == Part::Minimise)
        emit minimiseClicked();
}

void CaptionBar::leaveEvent(QEvent *)
{
    hovered_ = Part::None;
    update();
}

} // namespace brivo
