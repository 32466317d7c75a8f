/*
 * Draws small square motifs (star, heart, flower, drop, bubble, smiley) scaled to a `size`-pixel
 * square. smallPicture makes a layer of that size, starts a painter on it, calls the given drawing
 * with the size, and ends the painter before returning the layer. Each motif takes its geometry
 * from fractions of size and its outline width from outlineFor, so strokes stay visible at small
 * sizes.
 */
#include "SmallPictures.h"

namespace gen {

namespace {
// Outline width grows with the picture but never drops below 1.5: size 14 gives 1.5, size 42 gives
// 3.
double outlineFor(double size) { return std::max(1.5, size / 14); }
// Square inset by margin on every side: size 50 with margin 4 gives a box from (4,4), 42 wide.
QRectF inner(double size, double margin) { return QRectF(margin, margin, size - 2 * margin, size - 2 * margin); }
} // namespace

QImage smallPicture(int size, const SmallDrawing &draw)
{
    QImage layer = newLayer(QSize(size, size));
    QPainter p;
    beginPainting(p, layer);
    draw(p, size);
    p.end();
    return layer;
}

void smallStar(QPainter &p, double size, const QColor &c)
{
    const QPointF centre(size / 2, size / 2 + size * 0.04);
    blob(p, starPath(centre, size * 0.46, size * 0.22), glow(centre, size * 0.5, shade(c, 0.45), c), outlineFor(size));
}

void smallHeart(QPainter &p, double size, const QColor &c)
{
    const QRectF r = inner(size, size * 0.08);
    blob(p, heartPath(r), glow(r.center() - QPointF(size * 0.15, size * 0.15), size * 0.6, shade(c, 0.45), c),
         outlineFor(size));
}

void smallFlower(QPainter &p, double size, const QColor &petals)
{
    const QPointF centre(size / 2, size / 2);
    blob(p, flowerPath(centre, size * 0.45, 5), petals, outlineFor(size));
    // The yellow centre comes after the petals so it lies on top of them, with a thinner outline
    // width.
    blob(p, circlePath(centre, size * 0.15), colour::Yellow, outlineFor(size) * 0.8);
}

void smallDrop(QPainter &p, double size, const QColor &c)
{
    const QRectF r(size * 0.2, size * 0.06, size * 0.6, size * 0.88);
    blob(p, dropPath(r), glow(r.center() - QPointF(size * 0.1, 0), size * 0.5, shade(c, 0.55), c), outlineFor(size));
    shine(p, QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.6));
}

void smallBubble(QPainter &p, double size, const QColor &c)
{
    const QRectF r = inner(size, size * 0.08);
    blob(p, r, glow(r.center(), size * 0.5, QColor(255, 255, 255, 255), shade(c, 0.2)), outlineFor(size) * 0.8);
    shine(p, r);
}

void smallSmiley(QPainter &p, double size, const QColor &c)
{
    const QRectF r = inner(size, size * 0.06);
    blob(p, r, glow(r.center() - QPointF(size * 0.15, size * 0.15), size * 0.6, shade(c, 0.4), c), outlineFor(size));
    // The third FaceLook flag is set only from 24 pixels up.
    drawFace(p, r.center(), size * 0.85, FaceLook{false, false, size >= 24});
}

} // namespace gen
