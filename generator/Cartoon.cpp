/*
 * Supplies the shared drawing helpers: blank images, a painter setup, outline pens and filled
 * shapes, path builders for stars, hearts, clouds, flowers and drops, gradients, a smiling face
 * and a colour shader. Pictures are drawn on transparent premultiplied layers or opaque canvases
 * through a painter set up by beginPainting, and onKey flattens a finished layer onto a flat key
 * colour with hard edges. The painting helpers wrap their pen and brush changes in save and
 * restore, so the caller's painter state is the same after each call.
 */
#include "Cartoon.h"

#include <cmath>

namespace gen {

QImage newLayer(QSize size)
{
    // Premultiplied ARGB lets antialiased edges blend, and filling with transparent makes every
    // pixel start fully uncovered.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage newCanvas(QSize size, const QColor &fill)
{
    // RGB32 has no alpha channel, so the canvas is opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void beginPainting(QPainter &painter, QImage &image)
{
    // The hints are set after begin, which resets painter settings to their defaults.
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QImage onKey(const QImage &layer, const QColor &key)
{
    // Converting first means each scan line can be read as premultiplied QRgb words, whatever the
    // layer's format.
    const QImage source = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(source.size(), QImage::Format_RGB32);
    // Forcing full alpha lets the key compare equal to the opaque pixels built below.
    const QRgb keyRgb = key.rgb() | 0xFF000000u;
    // The nudge moves one channel by one step, away from the key.
    const QRgb nudged = qRgb(qRed(keyRgb), qGreen(keyRgb), qBlue(keyRgb) > 127 ? qBlue(keyRgb) - 1 : qBlue(keyRgb) + 1);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // The cut is at half cover: alpha 127 becomes the key and alpha 128 keeps its own
            // colour, so no edge pixel is blended with the key.
            if (qAlpha(in[x]) < 128) {
                o[x] = keyRgb;
                continue;
            }
            // Premultiplied channels are scaled down by alpha, so they are unpremultiplied to get
            // the true colour back; a half-covered red of 64 at alpha 128 comes out near 128.
            // Alpha is then forced full to match the opaque output.
            const QRgb c = qUnpremultiply(in[x]) | 0xFF000000u;
            // Only an exact match is nudged: with a key of (0, 255, 0), a drawn pixel of (0, 255,
            // 0) becomes (0, 255, 1), because blue 0 is not above 127 and so steps up.
            o[x] = c == keyRgb ? nudged : c;
        }
    }
    return out;
}

QPen inkPen(double width)
{
    // Round joins and caps keep corners and line ends soft.
    QPen pen(colour::Ink, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

void blob(QPainter &painter, const QPainterPath &shape, const QBrush &fill, double outline)
{
    painter.save();
    painter.setBrush(fill);
    // An outline of zero or less sets no pen, giving a fill-only shape.
    painter.setPen(outline > 0 ? inkPen(outline) : QPen(Qt::NoPen));
    painter.drawPath(shape);
    painter.restore();
}

void blob(QPainter &painter, const QRectF &ellipse, const QBrush &fill, double outline)
{
    // Routes the ellipse through the path form, so both overloads fill and outline alike.
    blob(painter, ellipsePath(ellipse), fill, outline);
}

void shine(QPainter &painter, const QRectF &bounds)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    // The spot sits 18% across and 14% down the bounds and is 22% by 16% of their size: for bounds
    // of 100 by 100 at the origin it is the ellipse at (18, 14), 22 wide and 16 high.
    const QRectF spot(bounds.left() + bounds.width() * 0.18, bounds.top() + bounds.height() * 0.14,
                      bounds.width() * 0.22, bounds.height() * 0.16);
    painter.drawEllipse(spot);
    painter.restore();
}

QPainterPath ellipsePath(const QRectF &r)
{
    QPainterPath p;
    p.addEllipse(r);
    return p;
}

QPainterPath circlePath(QPointF centre, double radius)
{
    // The ellipse's bounding square has a side of twice the radius, centred on centre.
    return ellipsePath(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees)
{
    QPainterPath p;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate between outer and inner every 180/points degrees. They start at -90
        // degrees plus turnDegrees, and -90 points straight up in image coordinates. With five
        // points that is ten vertices 36 degrees apart.
        const double angle = (turnDegrees - 90 + i * 180.0 / points) * M_PI / 180;
        const double r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            p.moveTo(pt);
        else
            p.lineTo(pt);
    }
    // For zero or fewer points the loop adds no vertex.
    p.closeSubpath();
    return p;
}

QPainterPath heartPath(const QRectF &b)
{
    const double w = b.width(), h = b.height(), x = b.left(), y = b.top();
    QPainterPath p;
    // The outline starts at the bottom tip and sweeps up the left lobe to a dip at 24% of the
    // height in the middle. It then runs down the right lobe back to the tip. Some control points
    // lie slightly outside b, so the curve can bulge a little past it.
    p.moveTo(x + w / 2, y + h);
    p.cubicTo(x + w * 0.1, y + h * 0.72, x - w * 0.02, y + h * 0.42, x + w * 0.02, y + h * 0.25);
    p.cubicTo(x + w * 0.08, y - h * 0.02, x + w * 0.42, y - h * 0.04, x + w / 2, y + h * 0.24);
    p.cubicTo(x + w * 0.58, y - h * 0.04, x + w * 0.92, y - h * 0.02, x + w * 0.98, y + h * 0.25);
    p.cubicTo(x + w * 1.02, y + h * 0.42, x + w * 0.9, y + h * 0.72, x + w / 2, y + h);
    p.closeSubpath();
    return p;
}

QPainterPath cloudPath(const QRectF &b)
{
    const double w = b.width(), h = b.height();
    QPainterPath p;
    // Winding fill keeps the overlaps of the five parts filled instead of leaving holes where they
    // cross. simplified then merges them into one outline, so an ink pen strokes only the outer
    // edge.
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QRectF(b.left(), b.top() + h * 0.35, w * 0.42, h * 0.65));
    p.addEllipse(QRectF(b.left() + w * 0.2, b.top(), w * 0.45, h * 0.8));
    p.addEllipse(QRectF(b.left() + w * 0.48, b.top() + h * 0.15, w * 0.38, h * 0.7));
    p.addEllipse(QRectF(b.left() + w * 0.62, b.top() + h * 0.4, w * 0.38, h * 0.6));
    p.addRoundedRect(QRectF(b.left() + w * 0.15, b.top() + h * 0.55, w * 0.7, h * 0.45), h * 0.2, h * 0.2);
    return p.simplified();
}

QPainterPath flowerPath(QPointF centre, double radius, int petals)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    // Petals are circles of 48% of radius, centred radius minus petal from centre so their outer
    // edge touches radius. For radius 12 each petal is 5.76 and the centres lie 6.24 out. The
    // first petal is at the top.
    const double petal = radius * 0.48;
    for (int i = 0; i < petals; ++i) {
        const double a = (i * 360.0 / petals - 90) * M_PI / 180;
        const QPointF c(centre.x() + (radius - petal) * std::cos(a), centre.y() + (radius - petal) * std::sin(a));
        p.addEllipse(c, petal, petal);
    }
    // simplified merges the overlapping petals into one outline, as in cloudPath.
    return p.simplified();
}

QPainterPath dropPath(const QRectF &b)
{
    QPainterPath p;
    const double w = b.width(), h = b.height();
    // The drop is symmetric: a point at top centre, widest around 68% of the height, and a rounded
    // bottom touching the bottom edge at its centre.
    p.moveTo(b.left() + w / 2, b.top());
    p.cubicTo(b.left() + w * 0.6, b.top() + h * 0.3, b.right(), b.top() + h * 0.45, b.right(), b.top() + h * 0.68);
    p.cubicTo(b.right(), b.top() + h * 0.9, b.left() + w * 0.75, b.bottom(), b.left() + w / 2, b.bottom());
    p.cubicTo(b.left() + w * 0.25, b.bottom(), b.left(), b.top() + h * 0.9, b.left(), b.top() + h * 0.68);
    p.cubicTo(b.left(), b.top() + h * 0.45, b.left() + w * 0.4, b.top() + h * 0.3, b.left() + w / 2, b.top());
    p.closeSubpath();
    return p;
}

QPainterPath roundedRectPath(const QRectF &r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom)
{
    // Running from top-left to bottom-left makes the colour change only with y.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

QRadialGradient glow(QPointF centre, double radius, const QColor &inner, const QColor &outer)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    return g;
}

void drawFace(QPainter &painter, QPointF c, double size, const FaceLook &look)
{
    painter.save();
    // Features scale with size. At size 100 the eyes sit 20 either side of centre and 8 above it,
    // with radius 8.5, and the mouth is 32 wide and 10 below centre.
    const double eyeDx = size * 0.2, eyeY = c.y() - size * 0.08, eyeR = size * 0.085;
    for (int side : {-1, 1}) {
        const QPointF eye(c.x() + side * eyeDx, eyeY);
        if (look.eyesClosed) {
            QPainterPath lid;
            lid.moveTo(eye.x() - eyeR, eye.y());
            // A closed eye is a downward arc: a stroked lid with no fill.
            lid.quadTo(eye.x(), eye.y() + eyeR * 1.1, eye.x() + eyeR, eye.y());
            painter.setBrush(Qt::NoBrush);
            painter.setPen(inkPen(size * 0.035));
            painter.drawPath(lid);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour::Ink);
            // An open eye is taller than it is wide, with a small white highlight up and to the
            // left.
            painter.drawEllipse(eye, eyeR, eyeR * 1.2);
            painter.setBrush(colour::Snow);
            painter.drawEllipse(QPointF(eye.x() - eyeR * 0.3, eye.y() - eyeR * 0.4), eyeR * 0.38, eyeR * 0.38);
        }
        if (look.cheeks) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 110, 140, 150));
            painter.drawEllipse(QPointF(c.x() + side * size * 0.31, c.y() + size * 0.09), size * 0.08, size * 0.055);
        }
    }
    QPainterPath mouth;
    const double mw = size * 0.16, my = c.y() + size * 0.1;
    mouth.moveTo(c.x() - mw, my);
    if (look.mouthOpen) {
        // The open mouth is a closed path filled dark red, while the smile below is only stroked.
        mouth.cubicTo(c.x() - mw, my + size * 0.2, c.x() + mw, my + size * 0.2, c.x() + mw, my);
        mouth.closeSubpath();
        painter.setBrush(QColor(200, 40, 70));
    } else {
        mouth.quadTo(c.x(), my + size * 0.14, c.x() + mw, my);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(inkPen(size * 0.035));
    painter.drawPath(mouth);
    painter.restore();
}

QColor shade(const QColor &c, double amount)
{
    auto mix = [amount](int v) {
        // Positive amounts move each channel toward 255 and negative amounts toward 0, leaving
        // alpha untouched. Channel 100 with 0.5 gives 100 + 155 × 0.5 = 177.5, rounded to 178;
        // with -0.5 it gives 50.
        return amount >= 0 ? int(std::lround(v + (255 - v) * amount)) : int(std::lround(v * (1 + amount)));
    };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()), c.alpha());
}

} // namespace gen
