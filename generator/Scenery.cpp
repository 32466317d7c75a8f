/*
 * Draws scenery pieces for the pictures in one of two looks chosen by Look. In colour mode, shapes
 * get gradient or solid fills with ink outlines. On a colouring page, every fill becomes white and
 * every shape gets a black outline at least 3 wide. Most pieces route each shape through
 * Look::shape, so one routine serves both looks, and the order of calls inside each routine sets
 * which part overlaps which. Extras such as apples, highlights and wave marks are drawn only when
 * look.decorated() holds.
 */
#include "Scenery.h"

#include <cmath>

namespace gen {

// On a colouring page every fill turns white, whatever colour or gradient was asked for.
QBrush Look::fill(const QBrush &colourFill) const { return colouringPage ? QBrush(Qt::white) : colourFill; }

// Colouring-page lines are 0.8 of the requested width, rounded, and never thinner than 3. For
// example, width 5 gives 4, and width 2 gives 1.6, which rounds to 2 and is raised to 3.
QPen Look::pen(double width) const
{
    if (!colouringPage)
        return inkPen(width);
    QPen pen(Qt::black, std::max(3.0, std::round(width * 0.8)));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// In colour mode an outline of 0 means no pen. Any requested outline, and every outline on a
// colouring page, is raised to at least 3 before reaching pen, so an outline of 1 is drawn 3 wide.
// Save and restore keep the brush and pen from leaking to the caller.
void Look::shape(QPainter &p, const QPainterPath &path, const QBrush &colourFill, double outline) const
{
    p.save();
    p.setBrush(fill(colourFill));
    p.setPen(outline > 0 || colouringPage ? pen(std::max(outline, 3.0)) : QPen(Qt::NoPen));
    p.drawPath(path);
    p.restore();
}

// Skipped on colouring pages, so nothing is filled behind the scene there.
void sky(QPainter &p, const Look &look, const QRectF &r, const QColor &top, const QColor &bottom)
{
    if (look.colouringPage)
        return;
    p.fillRect(r, vertical(r, top, bottom));
}

void sun(QPainter &p, const Look &look, QPointF c, double radius, bool face)
{
    QPainterPath rays;
    rays.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6, s = 0.16;
        QPolygonF ray;
        ray << QPointF(c.x() + radius * 1.1 * std::cos(a - s), c.y() + radius * 1.1 * std::sin(a - s))
            << QPointF(c.x() + radius * 1.55 * std::cos(a), c.y() + radius * 1.55 * std::sin(a))
            << QPointF(c.x() + radius * 1.1 * std::cos(a + s), c.y() + radius * 1.1 * std::sin(a + s));
        rays.addPolygon(ray);
        rays.closeSubpath();
    }
    look.shape(p, rays, colour::Orange, radius * 0.07);
    look.shape(p, circlePath(c, radius), glow(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.3,
                                              QColor(255, 240, 120), colour::Yellow),
               radius * 0.08);
    // The face is drawn last, over the disc, and scaled to 1.3 times the radius.
    if (face)
        drawFace(p, c + QPointF(0, radius * 0.05), radius * 1.3, FaceLook{false, false, look.decorated()});
}

void cloud(QPainter &p, const Look &look, const QRectF &r)
{
    look.shape(p, cloudPath(r), vertical(r, QColor(255, 255, 255), QColor(226, 238, 252)), r.height() * 0.06);
}

// Samples 97 points of a sine curve across the area widened by 20 on each side. It closes the
// shape 20 below the bottom, so the left, right and bottom outline edges fall outside the area.
// `waves` is the number of full periods across that widened width.
void hills(QPainter &p, const Look &look, const QRectF &area, double topY, double amplitude, double waves,
           double phase, const QColor &c)
{
    QPainterPath ground;
    ground.moveTo(area.left() - 20, area.bottom() + 20);
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double x = area.left() - 20 + (area.width() + 40) * i / steps;
        const double y = topY + amplitude * std::sin(phase + waves * 2 * M_PI * i / steps);
        ground.lineTo(x, y);
    }
    ground.lineTo(area.right() + 20, area.bottom() + 20);
    ground.closeSubpath();
    // The gradient band spans from the highest crest, topY - amplitude, down to the area bottom.
    const QRectF band(area.left(), topY - amplitude, area.width(), area.bottom() - topY + amplitude);
    look.shape(p, ground, vertical(band, shade(c, 0.15), shade(c, -0.2)), 5);
}

// The trunk fills the lower half of the height. The crown is drawn after it so it covers the trunk
// top.
void tree(QPainter &p, const Look &look, QPointF base, double h, const QColor &crown)
{
    const double w = h * 0.16;
    look.shape(p, roundedRectPath(QRectF(base.x() - w / 2, base.y() - h * 0.5, w, h * 0.5), w * 0.2), colour::Brown,
               h * 0.025);
    QPainterPath top;
    top.setFillRule(Qt::WindingFill);
    top.addEllipse(QPointF(base.x(), base.y() - h * 0.68), h * 0.3, h * 0.28);
    top.addEllipse(QPointF(base.x() - h * 0.2, base.y() - h * 0.55), h * 0.2, h * 0.18);
    top.addEllipse(QPointF(base.x() + h * 0.2, base.y() - h * 0.55), h * 0.2, h * 0.18);
    const QRectF crownBox(base.x() - h * 0.4, base.y() - h, h * 0.8, h * 0.6);
    // simplified merges the three overlapping ellipses into one outline, so no inner arcs are
    // stroked where they cross.
    look.shape(p, top.simplified(), vertical(crownBox, shade(crown, 0.2), shade(crown, -0.15)), h * 0.025);
    if (look.decorated()) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour::Red);
        for (QPointF apple : {QPointF(-0.12, -0.7), QPointF(0.15, -0.62), QPointF(-0.02, -0.52)})
            p.drawEllipse(QPointF(base.x() + apple.x() * h, base.y() + apple.y() * h), h * 0.035, h * 0.035);
        p.restore();
    }
}

// The trunk is 0.2 of the height. Three triangles follow, each 0.25h higher and 0.08h narrower on
// each side than the one below. They are drawn bottom first so upper tiers overlap lower ones, and
// each tier is shaded a little lighter. The top apex sits 1.05h above the base.
void pineTree(QPainter &p, const Look &look, QPointF base, double h, const QColor &c)
{
    const double w = h * 0.1;
    look.shape(p, roundedRectPath(QRectF(base.x() - w / 2, base.y() - h * 0.2, w, h * 0.2), 2), colour::Brown,
               h * 0.02);
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = base.y() - h * (0.15 + tier * 0.25), half = h * (0.36 - tier * 0.08);
        QPolygonF tri;
        tri << QPointF(base.x() - half, bottom) << QPointF(base.x(), bottom - h * 0.4)
            << QPointF(base.x() + half, bottom);
        QPainterPath path;
        path.addPolygon(tri);
        path.closeSubpath();
        look.shape(p, path, shade(c, 0.08 * tier), h * 0.02);
    }
}

// Stem and leaf come first so the petals and centre cover the stem top. On a colouring page the
// stem width goes through look.pen, so it is at least 3.
void flower(QPainter &p, const Look &look, QPointF c, double r, const QColor &petals, bool stem)
{
    if (stem) {
        p.save();
        p.setPen(look.colouringPage ? look.pen(r * 0.12) : QPen(colour::Green, r * 0.22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, c + QPointF(0, r * 2.6));
        p.restore();
        QPainterPath leaf;
        leaf.moveTo(c + QPointF(0, r * 1.9));
        leaf.quadTo(c + QPointF(r * 1.1, r * 1.2), c + QPointF(r * 1.2, r * 1.6));
        leaf.quadTo(c + QPointF(r * 0.8, r * 2.2), c + QPointF(0, r * 1.9));
        look.shape(p, leaf, colour::Lime, r * 0.08);
    }
    look.shape(p, flowerPath(c, r, 6), petals, r * 0.1);
    look.shape(p, circlePath(c, r * 0.32), colour::Yellow, r * 0.08);
}

// The roof overhangs the walls by 0.12 of the width on each side and peaks 0.6 of the height above
// the wall top. `lit` only switches the window colour between yellow and pale blue.
void house(QPainter &p, const Look &look, const QRectF &b, const QColor &wall, const QColor &roof, bool lit)
{
    look.shape(p, roundedRectPath(b, 4), wall, 5);
    QPainterPath roofPath;
    roofPath.moveTo(b.left() - b.width() * 0.12, b.top());
    roofPath.lineTo(b.center().x(), b.top() - b.height() * 0.6);
    roofPath.lineTo(b.right() + b.width() * 0.12, b.top());
    roofPath.closeSubpath();
    look.shape(p, roofPath, roof, 5);
    const QColor window = lit ? QColor(255, 228, 92) : QColor(170, 225, 255);
    const double ww = b.width() * 0.22;
    for (double fx : {0.12, 0.66})
        look.shape(p, roundedRectPath(QRectF(b.left() + b.width() * fx, b.top() + b.height() * 0.18, ww, ww), 3),
                   window, 4);
    look.shape(p,
               roundedRectPath(QRectF(b.center().x() - b.width() * 0.11, b.bottom() - b.height() * 0.45,
                                      b.width() * 0.22, b.height() * 0.45),
                               b.width() * 0.1),
               colour::Red, 4);
}

// The fish is built around the origin facing left, and a horizontal flip turns it to face right.
// The tail is drawn before the body so the body covers the join.
void fish(QPainter &p, const Look &look, QPointF c, double len, const QColor &body, bool facingLeft)
{
    p.save();
    p.translate(c);
    if (!facingLeft)
        p.scale(-1, 1);
    QPainterPath tail;
    tail.moveTo(len * 0.3, 0);
    tail.lineTo(len * 0.55, -len * 0.22);
    tail.quadTo(len * 0.45, 0, len * 0.55, len * 0.22);
    tail.closeSubpath();
    look.shape(p, tail, shade(body, -0.15), len * 0.04);
    look.shape(p, ellipsePath(QRectF(-len * 0.45, -len * 0.24, len * 0.8, len * 0.48)),
               vertical(QRectF(0, -len * 0.24, 1, len * 0.48), shade(body, 0.25), body), len * 0.04);
    if (look.decorated()) {
        p.setPen(QPen(shade(body, -0.25), len * 0.03, Qt::SolidLine, Qt::RoundCap));
        for (double x : {0.0, 0.12})
            p.drawArc(QRectF(x * len - len * 0.1, -len * 0.15, len * 0.2, len * 0.3), -60 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    // The eye stays a dark fill even on a colouring page, and no pen outlines it.
    p.setBrush(look.colouringPage ? QBrush(Qt::black) : QBrush(colour::Ink));
    p.drawEllipse(QPointF(-len * 0.25, -len * 0.05), len * 0.05, len * 0.05);
    if (look.decorated()) {
        p.setBrush(colour::Snow);
        p.drawEllipse(QPointF(-len * 0.265, -len * 0.07), len * 0.018, len * 0.018);
    }
    p.restore();
}

// The mast is drawn first, then the two sails, then the hull last, so the hull covers the foot of
// the mast.
void boat(QPainter &p, const Look &look, QPointF base, double w, const QColor &hull, const QColor &sail)
{
    QPainterPath h;
    h.moveTo(base.x() - w / 2, base.y() - w * 0.2);
    h.lineTo(base.x() + w / 2, base.y() - w * 0.2);
    h.lineTo(base.x() + w * 0.36, base.y());
    h.lineTo(base.x() - w * 0.36, base.y());
    h.closeSubpath();
    p.save();
    p.setPen(look.pen(w * 0.03));
    p.drawLine(QPointF(base.x(), base.y() - w * 0.2), QPointF(base.x(), base.y() - w * 0.95));
    p.restore();
    QPainterPath s;
    s.moveTo(base.x() + w * 0.03, base.y() - w * 0.93);
    s.lineTo(base.x() + w * 0.42, base.y() - w * 0.28);
    s.lineTo(base.x() + w * 0.03, base.y() - w * 0.28);
    s.closeSubpath();
    look.shape(p, s, sail, w * 0.025);
    QPainterPath s2;
    s2.moveTo(base.x() - w * 0.03, base.y() - w * 0.8);
    s2.lineTo(base.x() - w * 0.3, base.y() - w * 0.28);
    s2.lineTo(base.x() - w * 0.03, base.y() - w * 0.28);
    s2.closeSubpath();
    look.shape(p, s2, colour::Snow, w * 0.025);
    look.shape(p, h, hull, w * 0.03);
}

// For side -1, each wing ellipse is placed to the left of the centre, and for side 1 to the right.
// The body is drawn last, over the inner wing edges.
void butterfly(QPainter &p, const Look &look, QPointF c, double s, const QColor &wings)
{
    for (int side : {-1, 1}) {
        look.shape(p, ellipsePath(QRectF(c.x() + (side < 0 ? -s * 0.5 : 0), c.y() - s * 0.42, s * 0.5, s * 0.45)),
                   wings, s * 0.04);
        look.shape(p, ellipsePath(QRectF(c.x() + (side < 0 ? -s * 0.4 : s * 0.02), c.y() - s * 0.02, s * 0.38, s * 0.34)),
                   shade(wings, 0.3), s * 0.04);
        if (look.decorated())
            blob(p, QRectF(c.x() + side * s * 0.25 - s * 0.07, c.y() - s * 0.27, s * 0.14, s * 0.14), colour::Yellow, 0);
    }
    look.shape(p, roundedRectPath(QRectF(c.x() - s * 0.05, c.y() - s * 0.35, s * 0.1, s * 0.7), s * 0.05),
               colour::Ink, s * 0.02);
}

void starShape(QPainter &p, const Look &look, QPointF c, double r, const QColor &col, bool face)
{
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    look.shape(p, starPath(c, r, r * 0.5), vertical(box, shade(col, 0.3), col), r * 0.09);
    if (face)
        drawFace(p, c + QPointF(0, r * 0.1), r * 0.9, FaceLook{false, false, look.decorated()});
}

// The whole ring is drawn before the planet, so the disc hides its middle. After the planet, only
// the part of the ring band below the centre line is drawn again, which puts the near half of the
// ring in front of the planet.
void planet(QPainter &p, const Look &look, QPointF c, double r, const QColor &col, bool ring)
{
    const QRectF ringBox(c.x() - r * 1.7, c.y() - r * 0.45, r * 3.4, r * 0.9);
    if (ring) {
        // The back half of the ring lies behind the planet.
        QPainterPath back;
        back.addEllipse(ringBox);
        QPainterPath hole;
        hole.addEllipse(ringBox.adjusted(r * 0.35, r * 0.12, -r * 0.35, -r * 0.12));
        look.shape(p, back.subtracted(hole), colour::Tan, r * 0.05);
    }
    look.shape(p, circlePath(c, r), glow(c - QPointF(r * 0.35, r * 0.35), r * 1.4, shade(col, 0.35), shade(col, -0.2)),
               r * 0.06);
    if (look.decorated()) {
        p.save();
        p.setClipPath(circlePath(c, r));
        p.setPen(QPen(shade(col, -0.18), r * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - r, c.y() - r * 0.3), QPointF(c.x() + r, c.y() - r * 0.2));
        p.drawLine(QPointF(c.x() - r, c.y() + r * 0.35), QPointF(c.x() + r, c.y() + r * 0.45));
        p.restore();
    }
    if (ring) {
        QPainterPath front;
        front.addEllipse(ringBox);
        QPainterPath hole;
        hole.addEllipse(ringBox.adjusted(r * 0.35, r * 0.12, -r * 0.35, -r * 0.12));
        QPainterPath lower;
        // This rectangle starts at the planet's centre height and reaches 2 past each end of the
        // ring, so the intersection keeps exactly the lower half of the band.
        lower.addRect(QRectF(ringBox.left() - 2, c.y(), ringBox.width() + 4, ringBox.height()));
        QPainterPath planetDisc = circlePath(c, r);
        QPainterPath frontBand = front.subtracted(hole).intersected(lower);
        look.shape(p, frontBand, colour::Tan, r * 0.05);
        (void)planetDisc;
    }
}

// The picture is moved to `c` and rotated by `tilt` degrees. Flame and fins are drawn before the
// body so it covers their inner edges, and the nose and window are drawn over the body.
void rocket(QPainter &p, const Look &look, QPointF c, double h, double tilt)
{
    p.save();
    p.translate(c);
    p.rotate(tilt);
    const double w = h * 0.34;
    QPainterPath flame;
    flame.moveTo(-w * 0.3, h * 0.38);
    flame.quadTo(0, h * 0.85, w * 0.3, h * 0.38);
    flame.closeSubpath();
    look.shape(p, flame, glow(QPointF(0, h * 0.4), h * 0.4, colour::Yellow, colour::Orange), h * 0.02);
    for (int side : {-1, 1}) {
        QPainterPath fin;
        fin.moveTo(side * w * 0.45, h * 0.05);
        fin.lineTo(side * w * 0.95, h * 0.42);
        fin.lineTo(side * w * 0.4, h * 0.36);
        fin.closeSubpath();
        look.shape(p, fin, colour::Red, h * 0.02);
    }
    QPainterPath body;
    body.moveTo(0, -h * 0.5);
    body.cubicTo(w * 0.75, -h * 0.3, w * 0.55, h * 0.2, w * 0.38, h * 0.4);
    body.lineTo(-w * 0.38, h * 0.4);
    body.cubicTo(-w * 0.55, h * 0.2, -w * 0.75, -h * 0.3, 0, -h * 0.5);
    body.closeSubpath();
    look.shape(p, body, vertical(QRectF(-w, -h / 2, 2 * w, h), QColor(250, 250, 255), QColor(200, 210, 230)), h * 0.025);
    QPainterPath nose;
    nose.moveTo(0, -h * 0.5);
    nose.cubicTo(w * 0.4, -h * 0.4, w * 0.5, -h * 0.3, w * 0.52, -h * 0.26);
    nose.lineTo(-w * 0.52, -h * 0.26);
    nose.cubicTo(-w * 0.5, -h * 0.3, -w * 0.4, -h * 0.4, 0, -h * 0.5);
    look.shape(p, nose, colour::Red, h * 0.025);
    look.shape(p, circlePath(QPointF(0, -h * 0.05), w * 0.28), QColor(120, 200, 255), h * 0.025);
    if (look.decorated())
        shine(p, QRectF(-w * 0.28, -h * 0.05 - w * 0.28, w * 0.56, w * 0.56));
    p.restore();
}

// The crescent is the disc minus a slightly smaller disc shifted up and to the right. The face is
// two arcs near the left edge, with angles in sixteenths of a degree as QPainter expects.
void moon(QPainter &p, const Look &look, QPointF c, double r, bool face)
{
    QPainterPath disc = circlePath(c, r);
    QPainterPath bite = circlePath(c + QPointF(r * 0.55, -r * 0.25), r * 0.85);
    QPainterPath crescent = disc.subtracted(bite);
    look.shape(p, crescent, glow(c, r, QColor(255, 250, 200), QColor(255, 222, 90)), r * 0.08);
    if (face) {
        const QPointF eye = c + QPointF(-r * 0.55, -r * 0.05);
        p.save();
        p.setPen(look.pen(r * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(eye.x() - r * 0.12, eye.y() - r * 0.1, r * 0.24, r * 0.2), 200 * 16, 140 * 16);
        p.drawArc(QRectF(eye.x() - r * 0.05, eye.y() + r * 0.2, r * 0.3, r * 0.24), 200 * 16, 140 * 16);
        p.restore();
    }
}

void snowman(QPainter &p, const Look &look, QPointF base, double h)
{
    const double r1 = h * 0.24, r2 = h * 0.18, r3 = h * 0.14;
    // Each ball sits on the one below, overlapping by 0.2 of its own radius. For h = 100, the
    // bottom centre is 24 above the base and the middle centre is 24 + 14.4 = 38.4 higher.
    const QPointF c1(base.x(), base.y() - r1), c2(base.x(), c1.y() - r1 - r2 * 0.8), c3(base.x(), c2.y() - r2 - r3 * 0.8);
    for (auto [c, r] : {std::pair{c1, r1}, std::pair{c2, r2}, std::pair{c3, r3}})
        look.shape(p, circlePath(c, r), glow(c - QPointF(r * 0.3, r * 0.3), r * 1.5, QColor(255, 255, 255), QColor(214, 230, 250)),
                   h * 0.02);
    QPainterPath nose;
    nose.moveTo(c3 + QPointF(0, -r3 * 0.05));
    nose.lineTo(c3 + QPointF(r3 * 0.9, r3 * 0.1));
    nose.lineTo(c3 + QPointF(0, r3 * 0.2));
    nose.closeSubpath();
    look.shape(p, nose, colour::Orange, h * 0.012);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(look.colouringPage ? QBrush(Qt::black) : QBrush(colour::Ink));
    for (int side : {-1, 1})
        p.drawEllipse(c3 + QPointF(side * r3 * 0.38, -r3 * 0.3), r3 * 0.11, r3 * 0.11);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(c2 + QPointF(0, i * r2 * 0.4), r2 * 0.09, r2 * 0.09);
    p.restore();
    // The hat brim and then the crown are drawn after the eyes so the brim covers the top of the
    // head.
    look.shape(p, roundedRectPath(QRectF(c3.x() - r3, c3.y() - r3 * 0.95, r3 * 2, r3 * 0.3), 4), colour::Red, h * 0.015);
    look.shape(p, roundedRectPath(QRectF(c3.x() - r3 * 0.7, c3.y() - r3 * 1.7, r3 * 1.4, r3 * 0.8), 4), colour::Red,
               h * 0.015);
}

// Each band is a half ring: an arc over the top at `outer`, a step in to `inner`, and an arc back
// at `inner`. The outer bands are drawn first, and each band is `band` wide, so the six bands
// reach from `radius` down to radius - 6 × band.
void rainbow(QPainter &p, const Look &look, QPointF c, double radius, double band)
{
    const QColor bands[] = {colour::Red, colour::Orange, colour::Yellow, colour::Lime, colour::Sky, colour::Purple};
    for (int i = 0; i < 6; ++i) {
        const double outer = radius - i * band, inner = outer - band;
        QPainterPath arc;
        arc.moveTo(c.x() - outer, c.y());
        arc.arcTo(QRectF(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer), 180, -180);
        arc.lineTo(c.x() + inner, c.y());
        arc.arcTo(QRectF(c.x() - inner, c.y() - inner, 2 * inner, 2 * inner), 0, 180);
        arc.closeSubpath();
        look.shape(p, arc, bands[i], 4);
    }
}

void castle(QPainter &p, const Look &look, const QRectF &r)
{
    const QColor stone(196, 170, 230), roof = colour::Blue;
    auto battlements = [&](const QRectF &top) {
        QPainterPath b;
        const int n = 5;
        // Five merlons and four gaps make nine equal slots, so a width of 90 gives slots 10 wide.
        const double w = top.width() / (2 * n - 1);
        b.moveTo(top.left(), top.bottom());
        for (int i = 0; i < n; ++i) {
            b.lineTo(top.left() + 2 * i * w, top.top());
            b.lineTo(top.left() + (2 * i + 1) * w, top.top());
            b.lineTo(top.left() + (2 * i + 1) * w, top.bottom() - 0.01);
            if (i < n - 1)
                b.lineTo(top.left() + (2 * i + 2) * w, top.bottom() - 0.01);
        }
        b.lineTo(top.right(), top.bottom());
        b.closeSubpath();
        return b;
    };
    const QRectF keep(r.left() + r.width() * 0.2, r.top() + r.height() * 0.35, r.width() * 0.6, r.height() * 0.65);
    // The battlement strip is 1 taller than the gap above the keep, so it overlaps the keep and
    // united fuses the two into one outline.
    QPainterPath wall = roundedRectPath(keep, 2).united(
        battlements(QRectF(keep.left(), keep.top() - r.height() * 0.08, keep.width(), r.height() * 0.08 + 1)));
    look.shape(p, wall, vertical(keep, shade(stone, 0.2), stone), 5);
    // Towers at 0 and 0.78 of the width, each 0.22 wide, put the right tower flush with the right
    // edge. Each cone overhangs its tower by 8 on each side and peaks at the top of `r`.
    for (double fx : {0.0, 0.78}) {
        const QRectF tower(r.left() + r.width() * fx, r.top() + r.height() * 0.22, r.width() * 0.22, r.height() * 0.78);
        look.shape(p, roundedRectPath(tower, 2), vertical(tower, shade(stone, 0.1), shade(stone, -0.1)), 5);
        QPainterPath cone;
        cone.moveTo(tower.left() - 8, tower.top());
        cone.lineTo(tower.center().x(), r.top());
        cone.lineTo(tower.right() + 8, tower.top());
        cone.closeSubpath();
        look.shape(p, cone, roof, 5);
        QPainterPath flag;
        const QPointF tip(tower.center().x(), r.top());
        flag.moveTo(tip);
        flag.lineTo(tip + QPointF(0, -r.height() * 0.1));
        flag.lineTo(tip + QPointF(r.width() * 0.07, -r.height() * 0.075));
        flag.lineTo(tip + QPointF(0, -r.height() * 0.05));
        look.shape(p, flag, colour::Pink, 4);
        look.shape(p, roundedRectPath(QRectF(tower.center().x() - tower.width() * 0.15, tower.top() + tower.height() * 0.2,
                                             tower.width() * 0.3, tower.height() * 0.16),
                                      tower.width() * 0.15),
                   colour::Yellow, 4);
    }
    QPainterPath gate;
    // The gate arch is a semicircle whose diameter equals the gate width, drawn on top of straight
    // sides.
    const QRectF g(keep.center().x() - keep.width() * 0.15, keep.bottom() - keep.height() * 0.42, keep.width() * 0.3,
                   keep.height() * 0.42);
    gate.moveTo(g.bottomLeft());
    gate.lineTo(g.left(), g.top() + g.width() / 2);
    gate.arcTo(QRectF(g.left(), g.top(), g.width(), g.width()), 180, -180);
    gate.lineTo(g.bottomRight());
    gate.closeSubpath();
    look.shape(p, gate, colour::Brown, 5);
}

// The outline is a seven-point gambrel shape. The door and its cross brace are drawn after the
// wall so they lie on top.
void barn(QPainter &p, const Look &look, const QRectF &r)
{
    QPainterPath body;
    body.moveTo(r.left(), r.bottom());
    body.lineTo(r.left(), r.top() + r.height() * 0.35);
    body.lineTo(r.left() + r.width() * 0.2, r.top() + r.height() * 0.1);
    body.lineTo(r.center().x(), r.top());
    body.lineTo(r.right() - r.width() * 0.2, r.top() + r.height() * 0.1);
    body.lineTo(r.right(), r.top() + r.height() * 0.35);
    body.lineTo(r.right(), r.bottom());
    body.closeSubpath();
    look.shape(p, body, vertical(r, QColor(235, 70, 60), QColor(190, 40, 40)), 6);
    const QRectF door(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.48, r.width() * 0.4, r.height() * 0.52);
    look.shape(p, roundedRectPath(door, 3), colour::Snow, 5);
    p.save();
    p.setPen(look.pen(5));
    p.drawLine(door.topLeft(), door.bottomRight());
    p.drawLine(door.topRight(), door.bottomLeft());
    p.restore();
    look.shape(p, circlePath(QPointF(r.center().x(), r.top() + r.height() * 0.27), r.width() * 0.08), colour::Yellow, 5);
}

// The rail is drawn first so the pickets cover it. Pickets repeat every w + gap and are added
// while the right edge fits within `right` plus 0.5. For h = 50 from 0 to 100, w = 16 and gap = 6,
// giving pickets at 0, 22, 44 and 66.
void fence(QPainter &p, const Look &look, double left, double right, double baseY, double h)
{
    const double w = h * 0.32, gap = h * 0.12;
    QRectF rail(left, baseY - h * 0.7, right - left, h * 0.16);
    look.shape(p, roundedRectPath(rail, 3), colour::Tan, 4);
    for (double x = left; x + w <= right + 0.5; x += w + gap) {
        QPainterPath post;
        post.moveTo(x, baseY);
        post.lineTo(x, baseY - h * 0.85);
        post.lineTo(x + w / 2, baseY - h);
        post.lineTo(x + w, baseY - h * 0.85);
        post.lineTo(x + w, baseY);
        post.closeSubpath();
        look.shape(p, post, QColor(250, 236, 210), 4);
    }
}

// Two cubic curves climb to a single tip and come back down, leaving a base 2w wide.
void seaweed(QPainter &p, const Look &look, QPointF base, double h, const QColor &c)
{
    QPainterPath weed;
    const double w = h * 0.08;
    weed.moveTo(base.x() - w, base.y());
    weed.cubicTo(base.x() - w * 4, base.y() - h * 0.35, base.x() + w * 3, base.y() - h * 0.6, base.x(), base.y() - h);
    weed.cubicTo(base.x() + w * 5, base.y() - h * 0.6, base.x() - w * 2, base.y() - h * 0.35, base.x() + w, base.y());
    weed.closeSubpath();
    look.shape(p, weed, c, 4);
}

// The fill is translucent in colour mode and white on a colouring page.
void bubble(QPainter &p, const Look &look, QPointF c, double r)
{
    p.save();
    p.setBrush(look.colouringPage ? QBrush(Qt::white) : QBrush(QColor(220, 245, 255, 120)));
    p.setPen(look.colouringPage ? look.pen(3) : QPen(QColor(255, 255, 255), std::max(2.0, r * 0.15)));
    p.drawEllipse(c, r, r);
    p.restore();
    if (look.decorated())
        shine(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

// The snow cap runs 0.28 of the way down each side. Its lower edge curves with fixed offsets of 10
// and 8 rather than offsets scaled to the mountain.
void mountain(QPainter &p, const Look &look, QPointF peak, double halfWidth, double baseY, const QColor &c)
{
    QPainterPath m;
    m.moveTo(peak.x() - halfWidth, baseY);
    m.lineTo(peak);
    m.lineTo(peak.x() + halfWidth, baseY);
    m.closeSubpath();
    look.shape(p, m, vertical(QRectF(peak.x(), peak.y(), 1, baseY - peak.y()), shade(c, 0.2), shade(c, -0.2)), 5);
    const double t = 0.28;
    QPainterPath snow;
    snow.moveTo(peak);
    const QPointF l(peak.x() - halfWidth * t, peak.y() + (baseY - peak.y()) * t);
    const QPointF r(peak.x() + halfWidth * t, peak.y() + (baseY - peak.y()) * t);
    snow.lineTo(r);
    snow.quadTo(QPointF(peak.x() + halfWidth * 0.1, r.y() - 10), QPointF(peak.x(), r.y() + 8));
    snow.quadTo(QPointF(peak.x() - halfWidth * 0.1, l.y() - 10), l);
    snow.closeSubpath();
    look.shape(p, snow, colour::Snow, 4);
}

// Crests are quadratic curves one wavelength wide, starting 10 left of the sea. The last crest may
// run up to a wavelength past the right margin before the outline drops to close below the sea.
void waves(QPainter &p, const Look &look, const QRectF &sea, double waveLength, const QColor &top, const QColor &bottom)
{
    QPainterPath water;
    water.moveTo(sea.left() - 10, sea.bottom() + 10);
    water.lineTo(sea.left() - 10, sea.top());
    for (double x = sea.left() - 10; x < sea.right() + 10; x += waveLength)
        water.quadTo(QPointF(x + waveLength / 2, sea.top() - waveLength * 0.3), QPointF(x + waveLength, sea.top()));
    water.lineTo(sea.right() + 10, sea.bottom() + 10);
    water.closeSubpath();
    look.shape(p, water, vertical(sea, top, bottom), 5);
    if (look.decorated()) {
        p.save();
        p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
        // Three rows of highlight arcs sit at row / 4.5 of the sea height. Odd rows start one
        // wavelength further right, so the marks stagger.
        for (int row = 1; row < 4; ++row) {
            const double y = sea.top() + sea.height() * row / 4.5;
            for (double x = sea.left() + (row % 2) * waveLength; x < sea.right(); x += waveLength * 2.3)
                p.drawArc(QRectF(x, y, waveLength * 0.8, waveLength * 0.3), 20 * 16, 140 * 16);
        }
        p.restore();
    }
}

} // namespace gen
