#pragma once
// One button of the skin in one of its three looks: a rounded "candy" with a
// bold outline, a glossy highlight and a drop shadow. Under the pointer it is
// brighter, lifted and glowing; when chosen it is pressed in, darker and
// ringed in pink. Every look stays inside the button's own rectangle, so a
// button cut out of a whole-panel picture never carries a piece of its
// neighbour's look.
#include <QColor>
#include <QRectF>

class QPainter;

namespace brivo {

enum class ButtonLook { Normal, Hover, Selected };

// Paints the button into `cell` (its own rectangle, in the painter's
// coordinates) and returns the face on which its icon belongs; the face
// moves with the button when it is lifted or pressed.
QRectF paintCandyButton(QPainter &p, const QRectF &cell, ButtonLook look, const QColor &body);

} // namespace brivo
