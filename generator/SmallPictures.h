#pragma once
// Small see-through pictures shared by the magic stamps and the paint
// brushes: drawn on a transparent layer at their final size, with outlines
// scaled to stay bold.
#include "Cartoon.h"

#include <functional>

namespace gen {

using SmallDrawing = std::function<void(QPainter &, double size)>;

// A transparent picture of `size` x `size` pixels drawn by `draw`.
QImage smallPicture(int size, const SmallDrawing &draw);

// Motifs drawn to fill a square of `size` pixels.
void smallStar(QPainter &p, double size, const QColor &c);
void smallHeart(QPainter &p, double size, const QColor &c);
void smallFlower(QPainter &p, double size, const QColor &petals);
void smallDrop(QPainter &p, double size, const QColor &c);
void smallBubble(QPainter &p, double size, const QColor &c);
void smallSmiley(QPainter &p, double size, const QColor &c);

} // namespace gen
