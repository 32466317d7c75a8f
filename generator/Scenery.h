#pragma once
// Scene pieces (sky, sun, hills, trees, houses, sea creatures, planets...)
// for backgrounds, stamps and stickers. Each piece can be drawn in colour or
// as a colouring page: black lines on white, closed shapes and no blended
// edges, so that the fill bucket fills every part cleanly.
#include "Cartoon.h"

#include <QPainter>

namespace gen {

struct Look {
    bool colouringPage = false;

    QBrush fill(const QBrush &colourFill) const;
    QPen pen(double width) const;
    // Fills and outlines a shape in this look.
    void shape(QPainter &p, const QPainterPath &path, const QBrush &colourFill, double outline) const;
    // Colour-only decoration (highlights, gradients, faces' cheeks) is left
    // out of colouring pages.
    bool decorated() const { return !colouringPage; }
};

void sky(QPainter &p, const Look &look, const QRectF &r, const QColor &top, const QColor &bottom);
void sun(QPainter &p, const Look &look, QPointF centre, double radius, bool face = true);
void cloud(QPainter &p, const Look &look, const QRectF &r);
// A band of rolling ground from `topY` to the bottom of `area`.
void hills(QPainter &p, const Look &look, const QRectF &area, double topY, double amplitude, double waves,
           double phase, const QColor &c);
void tree(QPainter &p, const Look &look, QPointF base, double height, const QColor &crown);
void pineTree(QPainter &p, const Look &look, QPointF base, double height, const QColor &c);
void flower(QPainter &p, const Look &look, QPointF centre, double radius, const QColor &petals, bool stem = true);
void house(QPainter &p, const Look &look, const QRectF &body, const QColor &wall, const QColor &roof, bool litWindows);
void fish(QPainter &p, const Look &look, QPointF centre, double length, const QColor &body, bool facingLeft);
void boat(QPainter &p, const Look &look, QPointF base, double width, const QColor &hull, const QColor &sail);
void butterfly(QPainter &p, const Look &look, QPointF centre, double size, const QColor &wings);
void starShape(QPainter &p, const Look &look, QPointF centre, double radius, const QColor &c, bool face = false);
void planet(QPainter &p, const Look &look, QPointF centre, double radius, const QColor &c, bool ring);
void rocket(QPainter &p, const Look &look, QPointF centre, double height, double tiltDegrees);
void moon(QPainter &p, const Look &look, QPointF centre, double radius, bool face);
void snowman(QPainter &p, const Look &look, QPointF base, double height);
void rainbow(QPainter &p, const Look &look, QPointF centre, double radius, double bandWidth);
void castle(QPainter &p, const Look &look, const QRectF &r);
void barn(QPainter &p, const Look &look, const QRectF &r);
void fence(QPainter &p, const Look &look, double left, double right, double baseY, double height);
void seaweed(QPainter &p, const Look &look, QPointF base, double height, const QColor &c);
void bubble(QPainter &p, const Look &look, QPointF centre, double radius);
void mountain(QPainter &p, const Look &look, QPointF peak, double halfWidth, double baseY, const QColor &c);
void waves(QPainter &p, const Look &look, const QRectF &sea, double waveLength, const QColor &top, const QColor &bottom);

} // namespace gen
