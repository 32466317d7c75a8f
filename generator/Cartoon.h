#pragma once
// The drawing kit shared by the library's pictures, so that every picture
// has the same cheerful look: saturated colours, bold dark outlines with
// round joins, shiny highlights and smiling faces.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace gen {

namespace colour {
inline const QColor Ink{42, 30, 59};          // the outline of everything
inline const QColor Red{235, 52, 64};
inline const QColor Orange{255, 140, 26};
inline const QColor Yellow{255, 214, 10};
inline const QColor Lime{142, 214, 46};
inline const QColor Green{46, 170, 80};
inline const QColor Teal{20, 184, 170};
inline const QColor Sky{92, 196, 255};
inline const QColor Blue{40, 110, 230};
inline const QColor Navy{24, 32, 92};
inline const QColor Purple{140, 72, 214};
inline const QColor Pink{255, 105, 180};
inline const QColor Rose{255, 182, 206};
inline const QColor Brown{150, 90, 50};
inline const QColor Tan{236, 190, 140};
inline const QColor Grey{150, 156, 170};
inline const QColor Snow{250, 250, 252}; // white inside a picture, never a colour key
} // namespace colour

// A transparent picture to draw on, and an opaque one filled with `fill`.
QImage newLayer(QSize size);
QImage newCanvas(QSize size, const QColor &fill);
// A painter with antialiasing, as every library picture is drawn.
void beginPainting(QPainter &painter, QImage &image);

// Puts a transparent layer onto a plain key colour without any blended
// edge: pixels at least half covered take their own colour, the rest the
// key. A drawn pixel that happens to have the key's colour is nudged off it,
// so the key marks exactly the background.
QImage onKey(const QImage &layer, const QColor &key);

// The dark outline pen, `width` pixels wide.
QPen inkPen(double width);
// Fills `shape` and outlines it in ink.
void blob(QPainter &painter, const QPainterPath &shape, const QBrush &fill, double outline);
void blob(QPainter &painter, const QRectF &ellipse, const QBrush &fill, double outline);
// A soft white highlight in the upper left of `bounds`.
void shine(QPainter &painter, const QRectF &bounds);

QPainterPath ellipsePath(const QRectF &r);
QPainterPath circlePath(QPointF centre, double radius);
QPainterPath starPath(QPointF centre, double outer, double inner, int points = 5, double turnDegrees = 0);
QPainterPath heartPath(const QRectF &bounds);
QPainterPath cloudPath(const QRectF &bounds);
QPainterPath flowerPath(QPointF centre, double radius, int petals);
QPainterPath dropPath(const QRectF &bounds);
QPainterPath roundedRectPath(const QRectF &r, double radius);

// A vertical and a radial gradient.
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom);
QRadialGradient glow(QPointF centre, double radius, const QColor &inner, const QColor &outer);

struct FaceLook {
    bool eyesClosed = false;
    bool mouthOpen = false;
    bool cheeks = true;
};
// Two shiny eyes, a smile and pink cheeks, `size` about the face's width.
void drawFace(QPainter &painter, QPointF centre, double size, const FaceLook &look = {});

// A colour made lighter or darker by `amount` (-1..1).
QColor shade(const QColor &c, double amount);

} // namespace gen
