#pragma once
// The pictures of the magic erasers, frame by frame: the clock hand and the
// fan's four hands sweeping white over the canvas, the heart and the star
// growing from its centre, and the outline picture that sweeps in from the
// left. Geometry is in canvas twips unless a name says pixels.
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace brivo {

// ---------------------------------------------------------------- clock

// Where the clock hand points at progress t (0..1): its end runs clockwise
// round the border, from the top-left corner along the top edge, down the
// right edge, back along the bottom edge and up the left edge.
QPointF clockHandEnd(QSizeF canvas, double t);

// The area the hand sweeps while the progress grows from t0 to t1: the
// canvas's centre, then the border points passed (both ends and every corner
// in between), in order.
QPolygonF clockSweep(QSizeF canvas, double t0, double t1);

// ---------------------------------------------------------------- fan

// The four hands at step k (k twips along each edge): from the centre to
// (k, 0), (W, k), (W - k, H) and (0, H - k rounded). They run on past the
// corners while k grows to the reach.
std::array<QLineF, 4> fanHands(QSizeF canvas, double k);

// The four triangles the hands sweep while k grows from k0 to k1.
std::array<QPolygonF, 4> fanSweep(QSizeF canvas, double k0, double k1);

// ---------------------------------------------------------------- heart and star

enum class MagicFigure { Heart, Star };

// Box growth per step: the heart's box grows by 25 twips more each step,
// the star's by 40.
inline constexpr int HeartGrowth = 25;
inline constexpr int StarGrowth = 40;
// The figures are stamped 51 times, steps 0 to 50.
inline constexpr int MagicFigureSteps = 51;

// The figure's box after step `step` (0..50): it starts as a 100-twip square
// on the centre; each step its width and height grow by s, its left and top
// move back by s / 2 rounded down, and s (first 1) grows by `growth`.
QRectF magicFigureBox(QPointF centre, int growth, int step);

// The figure's outline filling `box`.
QPainterPath magicFigurePath(MagicFigure figure, const QRectF &box);

// ---------------------------------------------------------------- painting, in pixels

// Paints the swept area white, and the hand's last line with a white pen of
// `penWidth` pixels and round ends, so that no pixel between two frames'
// areas is missed. Returns the rectangle changed.
QRect paintSweep(QImage &canvas, const QPolygonF &sweepPx, const QLineF &handPx, int penWidth);

// Stamps the figure white with a coloured rim into `boxPx`; what lies
// outside the figure stays. Returns the rectangle changed.
QRect paintMagicFigure(QImage &canvas, MagicFigure figure, const QRectF &boxPx);

// ---------------------------------------------------------------- outline

// The outline picture: pixel (x, y) is white where it has the colour of both
// its left neighbour (x - 1, y) and its upper neighbour (x, y - 1), black
// otherwise; the top row and the left column are white. Same size as the
// picture, 32-bit.
QImage outlinePicture(const QImage &picture);

} // namespace brivo
