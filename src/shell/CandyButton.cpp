/*
 * Paints the skin's rounded buttons in three looks, all inside the cell the caller gives.
 * paintCandyButton sizes everything from the cell's shorter side through metricsFor. It then draws
 * the layers for the chosen look: halo or ring, shadow, gradient body, then either a gloss or an
 * inner shadow. It returns the face rectangle, shifted up or down with the look, so callers can
 * place an icon that moves with the button. Painter state is saved and restored around the whole
 * call, so pen, brush, clip and render hints do not leak to the caller.
 */
#include "shell/CandyButton.h"

#include "shell/SkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brivo {

namespace {

struct Metrics {
    double margin; // room kept free around the button for glow and ring
    double drop;   // depth of the shadow, and how far a button is pressed
    double radius;
    double outline;
};

// Every size follows the cell's shorter side and is clamped so that tiny and huge cells stay
// usable. For side 40: margin 3, drop 2, radius 9.6, outline 1.8. For side 20: margin 1.5, drop 1,
// radius 4.8, and outline 0.9, which is raised to 1.0.
Metrics metricsFor(const QRectF &cell)
{
    const double side = std::min(cell.width(), cell.height());
    Metrics m;
    m.margin = std::clamp(side * 0.075, 1.5, 4.0);
    m.drop = std::clamp(side * 0.05, 1.0, 3.0);
    m.radius = std::clamp(side * 0.24, 3.0, 14.0);
    m.outline = std::clamp(side * 0.045, 1.0, 2.5);
    return m;
}

// `c` moved towards white by `amount` (0 .. 1), keeping its hue.
QColor towardsWhite(const QColor &c, double amount)
{
    // Each channel moves the fraction `amount` of its distance to 255 and is rounded to nearest;
    // for example 100 with 0.3 gives 100 + 155 × 0.3 + 0.5 = 147.
    auto mix = [amount](int v) { return static_cast<int>(v + (255 - v) * amount + 0.5); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

QPainterPath rounded(const QRectF &r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

void paintBody(QPainter &p, const QRectF &body, const Metrics &m, const QColor &top, const QColor &bottom)
{
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setPen(QPen(skin::Ink, m.outline));
    p.setBrush(fill);
    p.drawPath(rounded(body, m.radius));
}

// The glossy highlight over the upper part of a raised button.
void paintGloss(QPainter &p, const QRectF &body, const Metrics &m, int alpha)
{
    // Keeps the highlight clear of the outline and of the rounded sides; the inset grows with the
    // body's width but is never under 1 plus the outline.
    const double inset = m.outline + std::max(1.0, body.width() * 0.08);
    QRectF gloss(body.left() + inset, body.top() + m.outline + 1, body.width() - 2 * inset, body.height() * 0.36);
    // On very small buttons the gloss would collapse to a sliver or turn negative, so it is
    // skipped.
    if (gloss.width() < 2 || gloss.height() < 2)
        return;
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, alpha));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // Shrinks the corner radius by half the inset so the gloss follows the body's curve; it is
    // kept at least 1.
    const double r = std::max(1.0, m.radius - inset / 2);
    p.drawRoundedRect(gloss, r, r);
}

// The shade along the top edge of a pressed button.
void paintInnerShadow(QPainter &p, const QRectF &body, const Metrics &m)
{
    p.save();
    // The clip is pulled in by half the outline, so the shade darkens only the inside of the body
    // and leaves the outline stroke as drawn.
    p.setClipPath(rounded(body.adjusted(m.outline / 2, m.outline / 2, -m.outline / 2, -m.outline / 2), m.radius));
    QLinearGradient shade(body.topLeft(), QPointF(body.left(), body.top() + body.height() * 0.3));
    shade.setColorAt(0, QColor(0, 0, 0, 90));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(body, shade);
    p.restore();
}

} // namespace

QRectF paintCandyButton(QPainter &p, const QRectF &cell, ButtonLook look, const QColor &body)
{
    const Metrics m = metricsFor(cell);
    const QRectF face = cell.adjusted(m.margin, m.margin, -m.margin, -m.margin);
    p.save();
    // IntersectClip keeps any clip the caller already set and adds the cell. Halo and ring strokes
    // that reach past the margin are therefore cut at the cell's edge.
    p.setClipRect(cell, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF top;
    switch (look) {
    case ButtonLook::Normal: {
        // The face gives up `drop` at the bottom. The shadow, the same shape moved down by `drop`,
        // shows only in that strip.
        top = face.adjusted(0, 0, 0, -m.drop);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(skin::Ink.red(), skin::Ink.green(), skin::Ink.blue(), 110));
        p.drawPath(rounded(top.translated(0, m.drop), m.radius));
        paintBody(p, top, m, towardsWhite(body, 0.3), body);
        paintGloss(p, top, m, 150);
        break;
    }
    case ButtonLook::Hover: {
        // Lifted into the margin, with a deeper shadow and a warm halo.
        const double lift = m.margin * 0.5;
        // The body rises by half the margin, and its shadow is moved down by drop plus lift, so
        // the gap between body and shadow grows with the lift. The halo pen is centred on the
        // outline, so it reaches 0.8 margin outward.
        top = face.adjusted(0, -lift, 0, -m.drop - lift);
        p.setPen(QPen(skin::HoverGlow, m.margin * 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(top, m.radius));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(skin::Ink.red(), skin::Ink.green(), skin::Ink.blue(), 150));
        p.drawPath(rounded(top.translated(0, m.drop + lift), m.radius));
        paintBody(p, top, m, towardsWhite(body, 0.6), towardsWhite(body, 0.22));
        paintGloss(p, top, m, 200);
        break;
    }
    case ButtonLook::Selected: {
        // Pressed down onto its shadow, darker, ringed in pink.
        top = face.adjusted(0, m.drop, 0, 0);
        // A pen twice the margin wide reaches one margin outward, right to the cell's edge, where
        // the clip stops it.
        p.setPen(QPen(skin::SelectedRing, m.margin * 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rounded(top, m.radius));
        const double edge = std::max(1.0, m.outline * 0.6);
        // Places the thin ink line so its outer edge sits on the cell's edge. With margin 3 and
        // outline 1.8: edge 1.08, out 2.46, and 2.46 + 0.54 = 3.
        const double out = m.margin - edge / 2;
        p.setPen(QPen(skin::Ink, edge));
        p.drawPath(rounded(top.adjusted(-out, -out, out, out), m.radius + out));
        // A pressed body has no gloss; darker() keeps the hue and lowers the brightness, more at
        // the top than at the bottom, so the light appears to come from below.
        paintBody(p, top, m, body.darker(135), body.darker(108));
        paintInnerShadow(p, top, m);
        break;
    }
    }
    p.restore();
    // The face as actually drawn: lifted for Hover, lowered by `drop` for Selected.
    return top;
}

} // namespace brivo
