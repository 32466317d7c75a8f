/*
 * Builds the canvas's two cursors by painting 32 × 32 transparent pixmaps. Each pixmap is drawn so
 * that the working point of the picture sits on the hot spot passed to QCursor.
 */
#include "shell/Cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace brivo {

QCursor pencilCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Moves the origin to the hot spot (1, 31) and turns the axes 45° counter-clockwise. The
    // pencil is then drawn along +x, pointing up and to the right. Its 37 units of tip, body and
    // cap end near (27, 5), inside the pixmap.
    p.translate(1, 31);
    p.rotate(-45);
    // Lying along the x axis after the turn: tip at the origin.
    QPainterPath tip;
    tip.moveTo(0, 0);
    tip.lineTo(9, -4);
    tip.lineTo(9, 4);
    tip.closeSubpath();
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(0xf5, 0xd6, 0xa0));
    p.drawPath(tip);
    p.setBrush(Qt::black);
    // A dark dot at the very tip marks the drawing point.
    p.drawEllipse(QPointF(1.5, 0), 1.5, 1.5);
    p.setBrush(QColor(0xff, 0xc1, 0x07));
    p.drawRect(QRectF(9, -4, 22, 8));
    p.setBrush(QColor(0xff, 0x6f, 0x91));
    p.drawRoundedRect(QRectF(31, -4, 6, 8), 2, 2);
    p.end();
    return QCursor(pm, 1, 31);
}

QCursor fillCursor()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The paint drip lands at the hot spot, bottom left.
    QPainterPath drip;
    drip.moveTo(4, 22);
    drip.cubicTo(0, 28, 2, 31, 4, 31);
    // Two mirrored curves meet at (4, 22) and bottom out at y = 31. The drop's lowest point is (4,
    // 31), the hot spot given below.
    drip.cubicTo(6, 31, 8, 28, 4, 22);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawPath(drip);
    // The bucket is drawn around its own centre at (17, 15), tilted 35° towards the drip. The drip
    // itself was drawn before the turn so it stays upright.
    p.translate(17, 15);
    p.rotate(-35);
    p.setBrush(QColor(0xff, 0xb3, 0x00));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRoundedRect(QRectF(-8, -9, 16, 18), 3, 3);
    p.setBrush(QColor(0x1e, 0x88, 0xe5));
    p.drawEllipse(QRectF(-8, -12, 16, 6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-10, -18, 20, 16), 0, 180 * 16);
    p.end();
    return QCursor(pm, 4, 31);
}

} // namespace brivo
