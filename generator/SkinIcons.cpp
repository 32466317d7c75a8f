// The icons of the skin. Every icon is drawn in units: the box's shorter side
// is 100 units, so one drawing serves a 17-pixel arrow and a 60-pixel
// category button alike. Outlines keep at least one pixel.
#include "SkinIcons.h"

#include "shell/SkinPalette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen {

using brivo::skin::Ink;

namespace {

// The saturated colours the icons are made of.
namespace colour {
// Every colour here is built once at namespace scope and shared by the drawing functions below, so
// changing one value recolours every icon that uses it.
const QColor Yellow(0xff, 0xd2, 0x3f);
const QColor Pink(0xff, 0x8f, 0xb1);
const QColor Red(0xef, 0x47, 0x6f);
const QColor Orange(0xff, 0x9f, 0x1c);
const QColor Green(0x52, 0xd2, 0x73);
const QColor DarkGreen(0x2d, 0x9a, 0x4b);
const QColor Blue(0x3a, 0x86, 0xff);
const QColor Sky(0x8e, 0xd8, 0xf8);
const QColor Purple(0x9b, 0x5d, 0xe5);
const QColor Teal(0x2e, 0xc4, 0xb6);
const QColor Wood(0xf6, 0xc2, 0x8b);
const QColor Brown(0xa0, 0x5a, 0x2c);
const QColor Steel(0xc3, 0xcb, 0xd8);
const QColor White(0xff, 0xff, 0xff);
const QColor Film(0x3b, 0x35, 0x5a);
} // namespace colour

// The painter, already mapped so that the box's shorter side is 100 units;
// `width` is the box's width in units (100 for a square icon).
struct Canvas {
    // A reference, so a Canvas must not outlive the painter; paintIcon builds one as a temporary
    // for a single draw call.
    QPainter &p;
    // Set by paintIcon as a pixel width divided by the scale, so the same pixel outline becomes
    // more units on a small icon than on a large one.
    double edge;   // outline width in units
    // For a Wide or Long frame this is the box width in units: a 200×50 pixel box has scale 0.5
    // and so gives 400.
    double width;  // 100, or more for icons that widen with their button
    double height; // likewise
};

// Round caps and joins keep outline ends and sharp corners, such as star tips, from growing miter
// spikes.
QPen inkPen(double width) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Leaves the painter's pen and brush changed, so any direct drawLine afterwards must set its own
// pen, as the highlight lines below do.
void fillOutlined(const Canvas &c, const QPainterPath &path, const QBrush &brush)
{
    c.p.setPen(inkPen(c.edge));
    c.p.setBrush(brush);
    c.p.drawPath(path);
}

// A coloured stroke with an ink border on both sides.
void strokeOutlined(const Canvas &c, const QPainterPath &path, double width, const QColor &fill)
{
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(inkPen(width + 2 * c.edge));
    c.p.drawPath(path);
    c.p.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPath(path);
}

// A radius of zero or less gives a sharp-cornered rectangle.
QPainterPath rectPath(const QRectF &r, double radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Closing the subpath makes the outline run from the last point back to the first with a join,
// instead of ending in two caps.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath linePath(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// Walks 2 × points vertices spaced 180 / points degrees apart, alternating outer and inner radius.
// With y growing downwards, the default −90 puts the first outer tip straight up. Five points give
// ten vertices 36° apart; four give eight vertices 45° apart, pointing up, right, down and left.
QPainterPath starPath(QPointF centre, double outer, double inner, int points, double turnDegrees = -90)
{
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (turnDegrees + i * 180.0 / points) * std::numbers::pi / 180.0;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// The control points are written in a 0..100 design box with the tip at (50, 90). `at` shifts each
// one by −50 and scales it by size / 100, so the design box's middle lands on `centre`. With size
// 22, design x from 2 to 98 maps to about ±10.6 units around the centre.
QPainterPath heartPath(QPointF centre, double size)
{
    const double s = size / 100.0;
    auto at = [&](double x, double y) { return QPointF(centre.x() + (x - 50) * s, centre.y() + (y - 50) * s); };
    // Four cubics run from the tip up the left lobe, down to the notch at (50, 26), over the right
    // lobe and back to the tip.
    QPainterPath path(at(50, 90));
    path.cubicTo(at(20, 68), at(2, 48), at(8, 28));
    path.cubicTo(at(14, 8), at(42, 6), at(50, 26));
    path.cubicTo(at(58, 6), at(86, 8), at(92, 28));
    path.cubicTo(at(98, 48), at(80, 68), at(50, 90));
    path.closeSubpath();
    return path;
}

// The outline of `text` in a bundled font family, fitted into `target`.
QPainterPath glyphPath(const QString &text, const QString &family, bool italic, const QRectF &target)
{
    QFont font(family);
    // The text is laid out at a fixed 100 px bold with its baseline at the origin, then measured,
    // so the final size depends only on `target`.
    font.setPixelSize(100);
    font.setBold(true);
    font.setItalic(italic);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // Empty text gives empty bounds; returning early also avoids dividing by a zero width or
    // height below.
    if (bounds.isEmpty())
        return path;
    // Taking the smaller ratio keeps the glyph's aspect: bounds of 70×72 in a 76×80 target scale
    // by about 1.086, filling the width and leaving the height short.
    const double scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform t;
    // The steps apply to the path in reverse order: the glyph's centre moves to the origin, is
    // scaled, then moves to the target's centre.
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// QFont substitutes another family when this one cannot be matched, so the outlines depend on the
// fonts available at run time.
const QString Sans = QStringLiteral("DejaVu Sans");
const QString Serif = QStringLiteral("DejaVu Serif");

// A small four-pointed twinkle.
void sparkle(const Canvas &c, QPointF centre, double size, const QColor &fill = colour::White)
{
    // An inner radius of 0.32 of the outer one gives thin points.
    fillOutlined(c, starPath(centre, size, size * 0.32, 4), fill);
}

// Runs `draw` with the painter turned by `degrees` around `centre`.
template<typename Draw>
void turned(const Canvas &c, QPointF centre, double degrees, Draw draw)
{
    // save and restore keep the rotation local and also undo any pen or brush that `draw` changes.
    // Translating, rotating and translating back turns about `centre` instead of about the origin.
    c.p.save();
    c.p.translate(centre);
    c.p.rotate(degrees);
    c.p.translate(-centre);
    draw();
    c.p.restore();
}

// ---------------------------------------------------------------- tool panel

// Lays a long thing (pencil, brush, eraser) across the box at `slope`
// degrees from the horizontal, as long as the box allows, and draws it lying
// along x from -length / 2 to length / 2, working end at +x. A tall box
// stands it up along its diagonal.
template<typename Draw>
void laidAcross(const Canvas &c, double squareSlope, bool pointingDown, double thickness, Draw draw,
                QPointF centre = {-1, -1}, double shrink = 1.0)
{
    // A box more than 1.2 times as tall as it is wide uses its diagonal angle instead of
    // `squareSlope`: a 100×200 box gives atan2(200, 100), about 63.4°.
    const double slope = c.height > c.width * 1.2 ? std::atan2(c.height, c.width) * 180 / std::numbers::pi
                                                   : squareSlope;
    const double a = slope * std::numbers::pi / 180;
    // A thing of length L and thickness T turned by a covers L·cos a + T·sin a across and L·sin a
    // + T·cos a down. Solving each for L against 92% of the box and keeping the smaller gives the
    // longest fit. In a square box at 45° with thickness 24, (92 − 17.0) / 0.707 ≈ 106 units.
    const double length = shrink * std::min((0.92 * c.width - thickness * std::sin(a)) / std::cos(a),
                                            (0.92 * c.height - thickness * std::cos(a)) / std::sin(a));
    c.p.save();
    // Only x is tested, so any negative x, as in the default {−1, −1}, puts the thing in the
    // middle of the box.
    c.p.translate(centre.x() < 0 ? QPointF(c.width / 2, c.height / 2) : centre);
    // With y growing downwards, rotating by −slope tips the +x working end up and to the right,
    // and 180 − slope points it down and to the left.
    c.p.rotate(pointingDown ? 180 - slope : -slope);
    draw(length);
    c.p.restore();
}

// Long tools are a little stouter when they stand in a tall box.
double girth(const Canvas &c) { return c.height > c.width * 1.2 ? 1.3 : 1.0; }

void pencil(const Canvas &c)
{
    const double k = girth(c);
    // The thickness passed in is already multiplied by k, so the fitted length allows for the
    // scale(1, k) that thickens the pencil across its length after rotation.
    laidAcross(c, 45, true, 24 * k, [&](double length) {
        c.p.scale(1, k);
        // Maps a fraction 0..1 of the length to x, from the back end at 0 to the point at 1.
        auto x = [&](double fraction) { return -length / 2 + fraction * length; };
        fillOutlined(c, rectPath({x(0), -11, x(0.22) - x(0), 22}, 7), colour::Pink);
        // The metal band starts at 0.18, inside the pink end that runs to 0.22, so it is drawn
        // afterwards to cover that end.
        fillOutlined(c, rectPath({x(0.18), -12, x(0.28) - x(0.18), 24}), colour::Steel);
        fillOutlined(c, rectPath({x(0.28), -11, x(0.75) - x(0.28), 22}), colour::Yellow);
        // A half-transparent white highlight; the pen is set here because fillOutlined left the
        // ink pen in place.
        c.p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(x(0.32), -6), QPointF(x(0.71), -6));
        fillOutlined(c, polygonPath({{x(0.75), -11}, {x(0.98), 0}, {x(0.75), 11}}), colour::Wood);
        // The small ink tip is drawn last so it sits on the wooden cone.
        fillOutlined(c, polygonPath({{x(0.89), -4}, {x(1.0), 0}, {x(0.89), 4}}), Ink);
    });
}

void brush(const Canvas &c)
{
    const double k = girth(c);
    laidAcross(c, 45, true, 24 * k, [&](double length) {
        c.p.scale(1, k);
        auto x = [&](double fraction) { return -length / 2 + fraction * length; };
        QPainterPath handle;
        // A rounded back end, widening to 8 and narrowing to 6 where the metal band will cover it.
        handle.moveTo(x(0), 0);
        handle.cubicTo(x(0), -7, x(0.06), -8, x(0.13), -8);
        handle.lineTo(x(0.49), -6);
        handle.lineTo(x(0.49), 6);
        handle.lineTo(x(0.13), 8);
        handle.cubicTo(x(0.06), 8, x(0), 7, x(0), 0);
        fillOutlined(c, handle, colour::Red);
        // The band starts at 0.47, before the handle ends at 0.49, so it hides the handle's end.
        fillOutlined(c, rectPath({x(0.47), -10, x(0.64) - x(0.47), 20}, 2), colour::Steel);
        QPainterPath bristles;
        bristles.moveTo(x(0.64), -11);
        bristles.cubicTo(x(0.81), -14, x(0.94), -6, x(1.0), 0);
        bristles.cubicTo(x(0.94), 6, x(0.81), 14, x(0.64), 11);
        bristles.closeSubpath();
        fillOutlined(c, bristles, colour::Wood);
        QPainterPath paint;
        paint.moveTo(x(0.81), -10);
        paint.cubicTo(x(0.89), -8, x(0.96), -4, x(1.0), 0);
        paint.cubicTo(x(0.96), 4, x(0.89), 8, x(0.81), 10);
        // The third curve turns back through x(0.85) to the start, making a crescent of paint on
        // the bristle tip.
        paint.cubicTo(x(0.85), 4, x(0.85), -4, x(0.81), -10);
        fillOutlined(c, paint, colour::Blue);
    });
}

void sticker(const Canvas &c)
{
    fillOutlined(c, ellipsePath({48, 50}, 40, 40), colour::Yellow);
    fillOutlined(c, ellipsePath({35, 40}, 5, 8), Ink);
    fillOutlined(c, ellipsePath({61, 40}, 5, 8), Ink);
    QPainterPath smile;
    smile.moveTo(28, 58);
    smile.cubicTo(36, 76, 60, 76, 68, 58);
    // The brush is cleared so that the open smile curve is stroked and not filled.
    c.p.setBrush(Qt::NoBrush);
    // At least 6 units wide, so the smile stays bold even where the outline is thin.
    c.p.setPen(inkPen(std::max(c.edge, 6.0)));
    c.p.drawPath(smile);
    // the corner peeling off shows the sticker's white back
    QPainterPath flap;
    flap.moveTo(64, 87);
    flap.cubicTo(70, 78, 76, 72, 86, 68);
    flap.cubicTo(80, 82, 76, 90, 64, 87);
    fillOutlined(c, flap, colour::White);
}

// A block eraser lying along x, `front` at the -x end, `sleeve` over the rest.
void eraserBlock(const Canvas &c, double length, const QColor &front, const QColor &sleeve)
{
    const double left = -length / 2;
    // The front block spans the whole length; the sleeve drawn next covers it from 44% on.
    fillOutlined(c, rectPath({left, -19, length, 38}, 8), front);
    // The sleeve is 40 units high against the block's 38, so it stands proud of the front part.
    fillOutlined(c, rectPath({left + length * 0.44, -20, length * 0.56, 40}, 6), sleeve);
    c.p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
    // The two highlights leave a gap between 36% and 52% of the length, around the sleeve's edge.
    c.p.drawLine(QPointF(left + 8, -12), QPointF(left + length * 0.36, -12));
    c.p.drawLine(QPointF(left + length * 0.52, -12), QPointF(left + length - 8, -12));
}

void eraser(const Canvas &c)
{
    // Centred a little above the middle, leaving the lower left free for crumbs.
    laidAcross(c, 25, false, 40, [&](double length) { eraserBlock(c, length, colour::Pink, colour::Blue); },
               QPointF(c.width / 2, c.height * 0.46));
    // Crumb positions are fractions of the box's width and height, so they follow a tall box.
    for (QPointF crumb : {QPointF(0.16, 0.86), QPointF(0.28, 0.92), QPointF(0.08, 0.74)})
        fillOutlined(c, ellipsePath({crumb.x() * c.width, crumb.y() * c.height}, 4, 3.5), colour::Pink);
}

void bucket(const Canvas &c)
{
    // paint pouring out of the tilted bucket onto a puddle
    QPainterPath stream;
    stream.moveTo(70, 34);
    stream.cubicTo(86, 40, 90, 60, 84, 80);
    // The puddle is drawn first, then the stream on it, then the bucket over the stream's start.
    fillOutlined(c, ellipsePath({78, 88}, 18, 7), colour::Blue);
    strokeOutlined(c, stream, 8, colour::Blue);
    // The bucket is drawn upright and turned 35° about (40, 56); the handle comes first so the
    // body covers its ends.
    turned(c, {40, 56}, 35, [&] {
        QPainterPath handle;
        handle.moveTo(18, 36);
        handle.cubicTo(18, 6, 62, 6, 62, 36);
        strokeOutlined(c, handle, 3, colour::Steel);
        fillOutlined(c, polygonPath({{14, 36}, {66, 36}, {60, 88}, {20, 88}}), colour::Red);
        fillOutlined(c, ellipsePath({40, 36}, 26, 8), colour::Blue);
        c.p.setPen(QPen(QColor(255, 255, 255, 160), 5, Qt::SolidLine, Qt::RoundCap));
        c.p.drawLine(QPointF(24, 50), QPointF(27, 80));
    });
}

void musicNote(const Canvas &c)
{
    const QPointF left(30, 78), right(72, 68);
    // Each stem stands 11 units right of its head's centre; stems and beam come before the heads
    // so the heads cover the stem feet.
    strokeOutlined(c, linePath({left.x() + 11, left.y() - 2}, {left.x() + 11, 24}), 7, colour::Yellow);
    strokeOutlined(c, linePath({right.x() + 11, right.y() - 2}, {right.x() + 11, 14}), 7, colour::Yellow);
    fillOutlined(c, polygonPath({{left.x() + 7, 18}, {right.x() + 15, 8}, {right.x() + 15, 22}, {left.x() + 7, 32}}),
                 colour::Yellow);
    // Each head is an ellipse tilted −20° about its own centre.
    for (QPointF head : {left, right})
        turned(c, head, -20, [&] { fillOutlined(c, ellipsePath(head, 15, 11), colour::Yellow); });
}

void magicWand(const Canvas &c)
{
    strokeOutlined(c, linePath({16, 88}, {58, 46}), 10, QColor(0x3d, 0x3a, 0x5c));
    // The white segment overlaps the upper end of the shaft, and the star drawn next covers the
    // tip.
    strokeOutlined(c, linePath({50, 54}, {58, 46}), 10, colour::White);
    fillOutlined(c, starPath({68, 34}, 26, 11, 5), colour::Yellow);
    sparkle(c, {26, 24}, 10);
    sparkle(c, {88, 72}, 9);
    sparkle(c, {46, 12}, 6, colour::Pink);
}

void stamp(const Canvas &c)
{
    fillOutlined(c, rectPath({42, 26, 16, 26}, 3), colour::Wood);
    fillOutlined(c, ellipsePath({50, 20}, 15, 13), colour::Brown);
    fillOutlined(c, rectPath({18, 48, 64, 22}, 6), colour::Blue);
    fillOutlined(c, rectPath({22, 70, 56, 8}, 2), colour::Red);
    // the print it leaves
    fillOutlined(c, heartPath({50, 90}, 22), colour::Red);
    sparkle(c, {80, 30}, 7);
}

void filmStrip(const Canvas &c)
{
    // The whole strip is drawn level and then turned −12° about the middle.
    turned(c, {50, 50}, -12, [&] {
        fillOutlined(c, rectPath({4, 24, 92, 52}, 4), colour::Film);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(colour::White);
        // Eight holes 11.5 units apart starting at x = 9; the last spans 89.5 to 95.5, just inside
        // the strip's right edge at 96.
        for (int i = 0; i < 8; ++i) {
            c.p.drawRoundedRect(QRectF(9 + i * 11.5, 28, 6, 6), 1.5, 1.5);
            c.p.drawRoundedRect(QRectF(9 + i * 11.5, 66, 6, 6), 1.5, 1.5);
        }
        const QColor frames[3] = {colour::Sky, colour::Yellow, colour::Pink};
        for (int i = 0; i < 3; ++i)
            fillOutlined(c, rectPath({10 + i * 28.0, 38, 24, 24}, 2), frames[i]);
        fillOutlined(c, ellipsePath({22, 50}, 5, 5), colour::Red);
        fillOutlined(c, ellipsePath({52, 48}, 5, 5), colour::Red);
        fillOutlined(c, ellipsePath({82, 46}, 5, 5), colour::Red);
    });
}

void letterA(const Canvas &c)
{
    fillOutlined(c, glyphPath(QStringLiteral("A"), Sans, false, {12, 10, 76, 80}), colour::White);
}

void landscape(const Canvas &c)
{
    const QRectF frame(8, 16, 84, 68);
    // A vertical gradient, lighter at the top of the frame.
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0, colour::Sky.lighter(115));
    sky.setColorAt(1, colour::Sky);
    fillOutlined(c, rectPath(frame, 6), sky);
    c.p.save();
    // Clipping to a rect inset by one unit lets the sun and hills, whose paths run past the frame,
    // be cut at its border.
    c.p.setClipPath(rectPath(frame.adjusted(1, 1, -1, -1), 6));
    fillOutlined(c, ellipsePath({70, 36}, 11, 11), colour::Yellow);
    QPainterPath back;
    back.moveTo(0, 90);
    back.lineTo(0, 62);
    back.cubicTo(20, 40, 40, 46, 60, 64);
    back.lineTo(60, 90);
    fillOutlined(c, back, colour::DarkGreen);
    QPainterPath front;
    front.moveTo(20, 90);
    front.lineTo(20, 78);
    front.cubicTo(44, 56, 76, 54, 100, 70);
    front.lineTo(100, 90);
    fillOutlined(c, front, colour::Green);
    // restore removes the clip, and the frame's outline is then stroked again so it lies over the
    // hill edges.
    c.p.restore();
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(inkPen(c.edge));
    c.p.drawRoundedRect(frame, 6, 6);
}

void openFolder(const Canvas &c)
{
    fillOutlined(c, polygonPath({{8, 24}, {34, 24}, {40, 32}, {84, 32}, {84, 82}, {8, 82}}), colour::Orange);
    // a picture coming out of the folder
    turned(c, {54, 40}, 8, [&] {
        fillOutlined(c, rectPath({30, 14, 48, 40}, 3), colour::White);
        fillOutlined(c, ellipsePath({64, 26}, 6, 6), colour::Yellow);
        fillOutlined(c, polygonPath({{34, 50}, {48, 32}, {60, 50}}), colour::Green);
    });
    fillOutlined(c, polygonPath({{4, 46}, {96, 46}, {86, 86}, {10, 86}}), colour::Yellow);
}

void help(const Canvas &c)
{
    fillOutlined(c, glyphPath(QStringLiteral("?"), Sans, false, {20, 6, 60, 88}), colour::White);
}

void floppyDisk(const Canvas &c)
{
    QPainterPath body;
    body.moveTo(10, 14);
    body.lineTo(78, 14);
    body.lineTo(90, 26);
    body.lineTo(90, 88);
    body.lineTo(10, 88);
    body.closeSubpath();
    // The back wall's top-right corner is cut at 45°.
    fillOutlined(c, body, colour::Blue);
    fillOutlined(c, rectPath({28, 14, 40, 24}, 2), colour::Steel);
    fillOutlined(c, rectPath({54, 18, 9, 16}, 1), colour::Film);
    fillOutlined(c, rectPath({20, 50, 60, 38}, 4), colour::White);
    c.p.setPen(QPen(colour::Red, 4, Qt::SolidLine, Qt::RoundCap));
    c.p.drawLine(QPointF(28, 62), QPointF(72, 62));
    c.p.drawLine(QPointF(28, 74), QPointF(64, 74));
}

// ---------------------------------------------------------------- pencil panel

// The shape icons spread over the button's width; x runs 0 .. c.width.
double xs(const Canvas &c, double fraction) { return fraction * c.width; }

void freeHand(const Canvas &c)
{
    QPainterPath squiggle;
    squiggle.moveTo(xs(c, 0.1), 70);
    squiggle.cubicTo(xs(c, 0.25), 20, xs(c, 0.35), 20, xs(c, 0.42), 55);
    squiggle.cubicTo(xs(c, 0.5), 90, xs(c, 0.62), 80, xs(c, 0.66), 50);
    squiggle.cubicTo(xs(c, 0.7), 30, xs(c, 0.8), 24, xs(c, 0.9), 30);
    strokeOutlined(c, squiggle, 9, colour::Red);
}

void line(const Canvas &c) { strokeOutlined(c, linePath({xs(c, 0.15), 82}, {xs(c, 0.85), 18}), 9, colour::Blue); }

// Spans 16% to 84% of the width and y 20 to 80: in a 400-unit-wide box, x runs from 64 to 336.
QRectF shapeBox(const Canvas &c) { return QRectF(xs(c, 0.16), 20, xs(c, 0.68), 60); }

void rectangle(const Canvas &c, bool filled)
{
    const QPainterPath path = rectPath(shapeBox(c));
    if (filled)
        fillOutlined(c, path, colour::Teal);
    else
        strokeOutlined(c, path, 8, colour::Teal);
}

void circle(const Canvas &c, bool filled)
{
    const QRectF box = shapeBox(c);
    // r is half the smaller side plus 4, and the horizontal radius grows to at most 1.25 r, capped
    // at half the box width. A square box (68×60) gives r = 34 and a circle; a 400-wide box gives
    // rx = 42.5 and ry = 34.
    const double r = std::min(box.width(), box.height()) / 2 + 4;
    const QPainterPath path = ellipsePath(box.center(), std::min(r * 1.25, box.width() / 2), r);
    if (filled)
        fillOutlined(c, path, colour::Orange);
    else
        strokeOutlined(c, path, 8, colour::Orange);
}

void polygon(const Canvas &c, bool filled)
{
    // The x of each corner is a fraction of the width, so the shape stretches with a wide button.
    const QPainterPath path = polygonPath({{xs(c, 0.5), 14},
                                           {xs(c, 0.84), 40},
                                           {xs(c, 0.72), 84},
                                           {xs(c, 0.3), 84},
                                           {xs(c, 0.16), 44}});
    if (filled)
        fillOutlined(c, path, colour::Purple);
    else
        strokeOutlined(c, path, 8, colour::Purple);
}

void curve(const Canvas &c)
{
    QPainterPath s;
    s.moveTo(xs(c, 0.12), 76);
    // The control points at y −10 and 110 pull the single cubic into an S between its two ends.
    s.cubicTo(xs(c, 0.38), -10, xs(c, 0.62), 110, xs(c, 0.88), 24);
    strokeOutlined(c, s, 8, colour::Pink);
    // The end dots are drawn after the stroke so they cover its caps.
    fillOutlined(c, ellipsePath({xs(c, 0.12), 76}, 7, 7), colour::Yellow);
    fillOutlined(c, ellipsePath({xs(c, 0.88), 24}, 7, 7), colour::Yellow);
}

// The radius is in units: 16, 26 or 36 for the three widths.
void widthDot(const Canvas &c, double radius) { fillOutlined(c, ellipsePath({50, 50}, radius, radius), Ink); }

// ---------------------------------------------------------------- arrows

void arrow(const Canvas &c, double degrees)
{
    // The triangle points along +x and is turned: 90 points it down, since y grows downwards.
    turned(c, {50, 50}, degrees, [&] {
        QPainterPath head = polygonPath({{84, 50}, {30, 14}, {30, 86}});
        // Both passes fill and stroke with round joins, which rounds the corners. The ink pen is
        // edge + 8 wide and the white one 8, so the ink shows edge / 2 beyond the white on each
        // side.
        c.p.setPen(QPen(Ink, c.edge + 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.p.setBrush(Ink);
        c.p.drawPath(head);
        c.p.setPen(QPen(colour::White, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        c.p.setBrush(colour::White);
        c.p.drawPath(head);
    });
}

// ---------------------------------------------------------------- fill panel

void tile(const Canvas &c)
{
    const QColor tiles[9] = {colour::Red,  colour::Yellow, colour::Blue, colour::Yellow, colour::Green,
                             colour::Pink, colour::Blue,   colour::Pink, colour::Orange};
    // Index i gives column i % 3 and row i / 3; a 26-unit pitch with 24-unit squares leaves 2-unit
    // gaps, so the grid spans 12 to 88.
    for (int i = 0; i < 9; ++i)
        fillOutlined(c, rectPath({12 + (i % 3) * 26.0, 12 + (i / 3) * 26.0, 24, 24}, 4), tiles[i]);
    fillOutlined(c, heartPath({51, 51}, 18), colour::White);
}

// ---------------------------------------------------------------- eraser panel

void magicEraser(const Canvas &c)
{
    // Shrunk to 82% and set lower left, leaving the top corners free for the star and sparkles.
    laidAcross(c, 25, false, 40, [&](double length) { eraserBlock(c, length, colour::Purple, colour::Yellow); },
               QPointF(c.width * 0.46, c.height * 0.6), 0.82);
    fillOutlined(c, starPath({c.width * 0.74, c.height * 0.2}, 18, 7, 5), colour::Yellow);
    sparkle(c, {c.width * 0.3, c.height * 0.18}, 10);
    sparkle(c, {c.width * 0.88, c.height * 0.58}, 7, colour::Pink);
}

// The five patterns sit on white cards, like the pictures they wipe away.
void patternCard(const Canvas &c) { fillOutlined(c, rectPath({6, 6, 88, 88}, 12), colour::White); }

void clockPattern(const Canvas &c)
{
    patternCard(c);
    fillOutlined(c, ellipsePath({50, 50}, 36, 36), colour::Sky.lighter(120));
    c.p.setPen(inkPen(4));
    // Twelve ticks, one every π/6 radians (30°), running from radius 28 to radius 32.
    for (int hour = 0; hour < 12; ++hour) {
        const double a = hour * std::numbers::pi / 6;
        c.p.drawLine(QPointF(50 + 28 * std::cos(a), 50 + 28 * std::sin(a)),
                     QPointF(50 + 32 * std::cos(a), 50 + 32 * std::sin(a)));
    }
    // A red hand straight up and a blue one to the lower right, both drawn before the yellow hub
    // that covers their inner ends.
    strokeOutlined(c, linePath({50, 50}, {50, 24}), 5, colour::Red);
    strokeOutlined(c, linePath({50, 50}, {68, 56}), 5, colour::Blue);
    fillOutlined(c, ellipsePath({50, 50}, 5, 5), colour::Yellow);
}

void heartPattern(const Canvas &c)
{
    patternCard(c);
    fillOutlined(c, heartPath({50, 52}, 76), colour::Red);
    sparkle(c, {34, 36}, 7);
}

void starPattern(const Canvas &c)
{
    patternCard(c);
    fillOutlined(c, starPath({50, 54}, 40, 17, 5), colour::Yellow);
}

void fanPattern(const Canvas &c)
{
    patternCard(c);
    // four hands sweeping out from the middle, like the wipe itself
    const QColor blades[4] = {colour::Blue, colour::Green, colour::Orange, colour::Pink};
    for (int i = 0; i < 4; ++i) {
        QPainterPath blade;
        blade.moveTo(50, 50);
        // Qt arc angles count counter-clockwise from three o'clock, so the blades start at 12, 3,
        // 6 and 9 o'clock. Each sweeps 60° clockwise, leaving 30° gaps. moveTo at the centre first
        // makes each blade a closed wedge.
        blade.arcTo(QRectF(14, 14, 72, 72), 90 - i * 90, -60);
        blade.closeSubpath();
        fillOutlined(c, blade, blades[i]);
    }
    fillOutlined(c, ellipsePath({50, 50}, 6, 6), colour::Yellow);
}

void outlinePattern(const Canvas &c)
{
    patternCard(c);
    // a flower drawn in black lines only
    c.p.setBrush(Qt::NoBrush);
    // Set once before the loop; each restore returns to a state that already holds this pen.
    c.p.setPen(inkPen(4));
    // Each petal is an ellipse 17 units above the flower's centre, turned by i × 60°. save and
    // restore per petal keep the rotations from adding up.
    for (int i = 0; i < 6; ++i) {
        c.p.save();
        c.p.translate(50, 44);
        c.p.rotate(i * 60);
        c.p.drawEllipse(QPointF(0, -17), 9, 14);
        c.p.restore();
    }
    c.p.drawEllipse(QPointF(50, 44), 8, 8);
    c.p.drawLine(QPointF(50, 70), QPointF(50, 88));
    c.p.drawLine(QPointF(50, 80), QPointF(62, 72));
}

// ---------------------------------------------------------------- text panel

void styleLetter(const Canvas &c, const QString &letter, const QString &family, bool italic, bool underline)
{
    // With an underline the letter's box is shorter and higher, leaving room for the line at y 86.
    const QRectF area = underline ? QRectF(18, 6, 64, 68) : QRectF(16, 10, 68, 80);
    fillOutlined(c, glyphPath(letter, family, italic, area), colour::Blue);
    if (underline)
        strokeOutlined(c, linePath({20, 86}, {80, 86}), 7, colour::Red);
}

// Four lines of text set to one side, to the middle, to the other side, or
// to both.
void alignment(const Canvas &c, Qt::Alignment align)
{
    const double lengths[4] = {70, 48, 64, 40};
    for (int i = 0; i < 4; ++i) {
        // Justified lines all take the full 70 and keep the default left of 15.
        const double length = align == Qt::AlignJustify ? 70 : lengths[i];
        double left = 15;
        if (align == Qt::AlignHCenter)
            left = 50 - length / 2;
        else if (align == Qt::AlignRight)
            left = 85 - length;
        // Four lines at y 20, 40, 60 and 80.
        const double y = 20 + i * 20;
        strokeOutlined(c, linePath({left, y}, {left + length, y}), 6, colour::Blue);
    }
}

void fancyText(const Canvas &c)
{
    const QPainterPath letters = glyphPath(QStringLiteral("Ab"), Sans, false, {4, 14, 84, 74});
    // The gradient runs across the glyph target's x range, 4 to 88, with five stops at 0, 0.25,
    // 0.5, 0.75 and 1.
    QLinearGradient rainbow(QPointF(4, 0), QPointF(88, 0));
    const QColor bands[5] = {colour::Red, colour::Orange, colour::Yellow, colour::Green, colour::Blue};
    for (int i = 0; i < 5; ++i)
        rainbow.setColorAt(i / 4.0, bands[i]);
    fillOutlined(c, letters, rainbow);
    sparkle(c, {88, 16}, 11, colour::Yellow);
    sparkle(c, {10, 88}, 7);
}

// ---------------------------------------------------------------- pictograms

void album(const Canvas &c)
{
    fillOutlined(c, rectPath({16, 10, 70, 82}, 6), colour::Red);
    // A darker spine overlapping the cover's left edge.
    fillOutlined(c, rectPath({16, 10, 14, 82}, 4), colour::Red.darker(125));
    fillOutlined(c, rectPath({40, 26, 36, 28}, 3), colour::White);
    fillOutlined(c, starPath({58, 40}, 10, 4, 5), colour::Yellow);
}

// How an icon uses a box that is not square.
enum class Frame {
    Square, // keeps its shape, in the middle of the box
    Wide,   // spreads over a wide box
    Long,   // a long tool that lies across the box, whatever its shape
};

Frame frameOf(Icon icon)
{
    // Any icon not listed falls to Square.
    switch (icon) {
    case Icon::Pencil:
    case Icon::Brush:
    case Icon::Eraser:
    case Icon::MagicEraser: return Frame::Long;
    case Icon::FreeHand:
    case Icon::Line:
    case Icon::Rectangle:
    case Icon::Circle:
    case Icon::Polygon:
    case Icon::Curve:
    case Icon::FilledRectangle:
    case Icon::FilledCircle:
    case Icon::FilledPolygon: return Frame::Wide;
    default: return Frame::Square;
    }
}

void draw(const Canvas &c, Icon icon)
{
    // Any Icon value without a case here draws nothing.
    switch (icon) {
    case Icon::Open: openFolder(c); break;
    case Icon::Help: help(c); break;
    case Icon::Save: floppyDisk(c); break;
    case Icon::Pencil: pencil(c); break;
    case Icon::Sticker: sticker(c); break;
    case Icon::Eraser: eraser(c); break;
    case Icon::Bucket: bucket(c); break;
    case Icon::MusicNote: musicNote(c); break;
    case Icon::MagicWand: magicWand(c); break;
    case Icon::Stamp: stamp(c); break;
    case Icon::FilmStrip: filmStrip(c); break;
    case Icon::LetterA: letterA(c); break;
    case Icon::Landscape: landscape(c); break;
    case Icon::Brush: brush(c); break;
    case Icon::FreeHand: freeHand(c); break;
    case Icon::Line: line(c); break;
    case Icon::Rectangle: rectangle(c, false); break;
    case Icon::Circle: circle(c, false); break;
    case Icon::Polygon: polygon(c, false); break;
    case Icon::Curve: curve(c); break;
    case Icon::FilledRectangle: rectangle(c, true); break;
    case Icon::FilledCircle: circle(c, true); break;
    case Icon::FilledPolygon: polygon(c, true); break;
    case Icon::WidthThin: widthDot(c, 16); break;
    case Icon::WidthMedium: widthDot(c, 26); break;
    case Icon::WidthThick: widthDot(c, 36); break;
    case Icon::ArrowRight: arrow(c, 0); break;
    case Icon::ArrowDown: arrow(c, 90); break;
    case Icon::ArrowLeft: arrow(c, 180); break;
    case Icon::ArrowUp: arrow(c, 270); break;
    case Icon::Tile: tile(c); break;
    case Icon::MagicEraser: magicEraser(c); break;
    case Icon::ClockPattern: clockPattern(c); break;
    case Icon::HeartPattern: heartPattern(c); break;
    case Icon::StarPattern: starPattern(c); break;
    case Icon::FanPattern: fanPattern(c); break;
    case Icon::OutlinePattern: outlinePattern(c); break;
    case Icon::Bold: styleLetter(c, QStringLiteral("B"), Sans, false, false); break;
    case Icon::Italic: styleLetter(c, QStringLiteral("I"), Serif, true, false); break;
    case Icon::Underline: styleLetter(c, QStringLiteral("U"), Sans, false, true); break;
    case Icon::AlignLeft: alignment(c, Qt::AlignLeft); break;
    case Icon::AlignCentre: alignment(c, Qt::AlignHCenter); break;
    case Icon::AlignRight: alignment(c, Qt::AlignRight); break;
    case Icon::AlignJustify: alignment(c, Qt::AlignJustify); break;
    case Icon::FancyText: fancyText(c); break;
    case Icon::Album: album(c); break;
    }
}

} // namespace

void paintIcon(QPainter &p, Icon icon, const QRectF &box)
{
    const double side = std::min(box.width(), box.height());
    // Boxes under 2 pixels on their shorter side draw nothing.
    if (side < 2)
        return;
    // 100 units span the shorter side: a 60-pixel box gives 0.6 pixels per unit.
    const double scale = side / 100.0;
    const Frame frame = frameOf(icon);
    // A Square icon keeps a 100×100 area, a Wide one takes the box's full width with height 100,
    // and a Long one takes the whole box. For a 200×50 box, Wide gives 400×100 units, which is the
    // entire box, while Square gives a 50×50 pixel area centred at x offset 75.
    const double width = frame == Frame::Square ? 100.0 : box.width() / scale;
    const double height = frame == Frame::Long ? box.height() / scale : 100.0;
    const QRectF area(box.center().x() - width * scale / 2, box.center().y() - height * scale / 2, width * scale,
                      height * scale);
    p.save();
    // Set inside save, so the caller's render hints come back at restore.
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(area.topLeft());
    p.scale(scale, scale);
    // Outlines between one and two and a half pixels, whatever the size.
    const double edgePixels = std::clamp(side * 0.05, 1.0, 2.5);
    // The outline is 5% of the side, held between 1 and 2.5 pixels, then converted to units. A
    // 17-pixel side gives 1 px, about 5.9 units; a 60-pixel side gives 2.5 px, about 4.2 units.
    draw(Canvas{p, edgePixels / scale, width, height}, icon);
    p.restore();
}

} // namespace gen
