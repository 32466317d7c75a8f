// "Stickers": three albums of cut-out pictures. Each sticker lies on one
// plain key colour that fills its top-left pixel and everything around the
// motif: the program makes that colour transparent. Edges are never blended
// into the key, so no coloured fringe is left around a placed sticker.
// Animals and space stickers are GIF files, party stickers 8-bit BMP files.
#include "Generator.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>
#include <functional>

namespace gen {

namespace {

// Every sticker is 480 pixels square. Centre sits 10 pixels below the middle, leaving 250 pixels
// above it for ears, tufts and antennae and 230 below.
const QSize StickerSize(480, 480);
const QPointF Centre(240, 250);
// Outline width for the main shapes. Smaller parts use fractions of it, such as 0.7 for muzzles
// and the owl's eyes.
constexpr double Outline = 9;

using Drawing = std::function<void(QPainter &)>;

// Draws on a fresh layer first and only then hands it to onKey with the album's key colour. The
// painter is ended before that call so the layer is complete.
QImage drawSticker(const Drawing &draw, const QColor &key)
{
    QImage layer = newLayer(StickerSize);
    QPainter p;
    beginPainting(p, layer);
    draw(p);
    p.end();
    return onKey(layer, key);
}

// ---- animal faces -------------------------------------------------------

void head(QPainter &p, const QColor &fur, double rx = 150, double ry = 138)
{
    // Head oval centred on Centre with half-widths rx and ry. The defaults give a box from
    // (90,112) to (390,388), lit from a point 60 left of and 70 above the centre, with radius rx *
    // 1.6.
    const QRectF box(Centre.x() - rx, Centre.y() - ry, 2 * rx, 2 * ry);
    blob(p, box, glow(Centre - QPointF(60, 70), rx * 1.6, shade(fur, 0.3), fur), Outline);
}

void muzzle(QPainter &p, const QColor &c, double w = 150, double h = 100)
{
    // Oval centred left to right, its top 10 pixels below Centre. The defaults give x 165 to 315
    // and y 260 to 360.
    blob(p, QRectF(Centre.x() - w / 2, Centre.y() + 10, w, h), c, Outline * 0.7);
}

void nose(QPainter &p, QPointF at, double w, const QColor &c = colour::Ink)
{
    // Oval w wide and 0.7w tall centred on at, with a translucent white highlight up and to the
    // left. For example, w 52 gives a 52 by 36.4 box.
    blob(p, QRectF(at.x() - w / 2, at.y() - w * 0.35, w, w * 0.7), c, 0);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QPointF(at.x() - w * 0.15, at.y() - w * 0.12), w * 0.12, w * 0.08);
    p.restore();
}

void eyes(QPainter &p, double y, double dx, double r)
{
    // One eye each side at Centre.x ± dx: a dark oval 2r wide and 2.3r tall with a white spot in a
    // 0.7r box at its upper left. The cat's dx of 62 puts the eyes at x 178 and 302.
    for (int side : {-1, 1}) {
        const QPointF e(Centre.x() + side * dx, y);
        blob(p, QRectF(e.x() - r, e.y() - r * 1.15, 2 * r, 2.3 * r), colour::Ink, 0);
        blob(p, QRectF(e.x() - r * 0.6, e.y() - r * 0.75, r * 0.7, r * 0.7), colour::Snow, 0);
    }
}

void cheeks(QPainter &p, double y, double dx)
{
    // Translucent pink ovals, always 52 by 32, one each side at Centre.x ± dx. The pen and brush
    // are restored afterwards.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 100, 130, 140));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(Centre.x() + side * dx, y), 26, 16);
    p.restore();
}

void smile(QPainter &p, QPointF at, double w)
{
    // Two quadratic arcs, one from at.x - w to at and one from at to at.x + w, each bulging down
    // by 0.35w, so the mouth has two lobes meeting at at.
    QPainterPath m;
    m.moveTo(at.x() - w, at.y());
    m.quadTo(at.x() - w / 2, at.y() + w * 0.7, at.x(), at.y());
    m.quadTo(at.x() + w / 2, at.y() + w * 0.7, at.x() + w, at.y());
    p.save();
    p.setPen(inkPen(7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(m);
    p.restore();
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    // Closed three-point path used for ears, beaks, cones, the hat and the knots.
    QPainterPath t;
    t.moveTo(a);
    t.lineTo(b);
    t.lineTo(c);
    t.closeSubpath();
    return t;
}

void pointyEars(QPainter &p, const QColor &fur, const QColor &inner)
{
    // Cat and pig draw these before head(). With the default head, both base corners, (±140,-40)
    // and (±30,-120) from Centre, lie inside its oval, so only the tips stay visible. The inner
    // triangle is inset and drawn with width 0.
    for (int side : {-1, 1}) {
        const double s = side;
        blob(p, triangle(Centre + QPointF(s * 140, -40), Centre + QPointF(s * 120, -200), Centre + QPointF(s * 30, -120)),
             fur, Outline);
        blob(p, triangle(Centre + QPointF(s * 115, -70), Centre + QPointF(s * 112, -165), Centre + QPointF(s * 60, -115)),
             inner, 0);
    }
}

void roundEars(QPainter &p, const QColor &fur, const QColor &inner, double r = 55, double dx = 118, double dy = -112)
{
    for (int side : {-1, 1}) {
        // Circles at Centre + (±dx, dy) with an inner circle of 0.55r. The defaults put them at
        // (122,138) and (358,138).
        const QPointF c = Centre + QPointF(side * dx, dy);
        blob(p, circlePath(c, r), fur, Outline);
        blob(p, circlePath(c, r * 0.55), inner, 0);
    }
}

void whiskers(QPainter &p, double y)
{
    p.save();
    // Three whiskers per side run from x ±70 to ±175 from Centre. Their ends are spaced 14 apart
    // at the cheek and 26 at the tip, so they fan out.
    p.setPen(inkPen(5));
    for (int side : {-1, 1})
        for (int i = -1; i <= 1; ++i)
            p.drawLine(Centre + QPointF(side * 70, y + i * 14), Centre + QPointF(side * 175, y + i * 26));
    p.restore();
}

void cat(QPainter &p)
{
    pointyEars(p, colour::Orange, colour::Pink);
    head(p, colour::Orange);
    p.save();
    // A round-capped pen in a shade of the fur draws three forehead stripes that slant from 28
    // apart at y -128 to 22 apart at -85.
    p.setPen(QPen(shade(colour::Orange, -0.25), 12, Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; ++i)
        p.drawLine(Centre + QPointF(i * 28, -128), Centre + QPointF(i * 22, -85));
    p.restore();
    muzzle(p, QColor(255, 226, 190), 130, 80);
    eyes(p, Centre.y() - 30, 62, 17);
    nose(p, Centre + QPointF(0, 30), 34, colour::Pink);
    smile(p, Centre + QPointF(0, 52), 24);
    whiskers(p, Centre.y() + 45);
    cheeks(p, Centre.y() + 20, 105);
}

void dog(QPainter &p)
{
    head(p, colour::Tan);
    // The ears are drawn after the head so they lie over its sides. Each curves out from
    // (±95,-115) to (±165,70) and back.
    for (int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(Centre + QPointF(side * 95, -115));
        ear.cubicTo(Centre + QPointF(side * 210, -120), Centre + QPointF(side * 220, 40), Centre + QPointF(side * 165, 70));
        ear.cubicTo(Centre + QPointF(side * 120, 80), Centre + QPointF(side * 120, -40), Centre + QPointF(side * 95, -115));
        blob(p, ear, colour::Brown, Outline);
    }
    blob(p, QRectF(Centre.x() + 20, Centre.y() - 80, 80, 70), shade(colour::Brown, 0.35), 0); // a patch round one eye
    muzzle(p, QColor(255, 240, 215), 150, 95);
    eyes(p, Centre.y() - 40, 58, 18);
    nose(p, Centre + QPointF(0, 32), 52);
    QPainterPath tongue;
    tongue.moveTo(Centre + QPointF(-22, 78));
    tongue.lineTo(Centre + QPointF(22, 78));
    tongue.cubicTo(Centre + QPointF(26, 130), Centre + QPointF(-26, 130), Centre + QPointF(-22, 78));
    blob(p, tongue, colour::Pink, 6);
    smile(p, Centre + QPointF(0, 70), 34);
    cheeks(p, Centre.y() + 25, 110);
}

void bunny(QPainter &p)
{
    for (int side : {-1, 1}) {
        // Ears are 76 by 170 boxes from y 22 to 192, drawn before the head, which covers their
        // lower ends. Each is turned by ±10° about its own centre: translate there, rotate,
        // translate back.
        const QRectF ear(Centre.x() + side * 62 - 38, Centre.y() - 228, 76, 170);
        p.save();
        p.translate(ear.center());
        p.rotate(side * 10);
        p.translate(-ear.center());
        blob(p, ear, colour::Snow, Outline);
        blob(p, ear.adjusted(20, 30, -20, -40), colour::Rose, 0);
        p.restore();
    }
    head(p, colour::Snow, 140, 130);
    eyes(p, Centre.y() - 25, 55, 16);
    nose(p, Centre + QPointF(0, 25), 30, colour::Pink);
    blob(p, roundedRectPath(QRectF(Centre.x() - 18, Centre.y() + 48, 36, 30), 6), colour::Snow, 5);
    smile(p, Centre + QPointF(0, 42), 26);
    whiskers(p, Centre.y() + 35);
    cheeks(p, Centre.y() + 20, 95);
}

void bear(QPainter &p)
{
    roundEars(p, colour::Brown, colour::Tan);
    head(p, colour::Brown);
    muzzle(p, colour::Tan, 140, 100);
    eyes(p, Centre.y() - 35, 60, 17);
    nose(p, Centre + QPointF(0, 35), 48);
    smile(p, Centre + QPointF(0, 62), 26);
    cheeks(p, Centre.y() + 20, 105);
}

void pig(QPainter &p)
{
    pointyEars(p, colour::Pink, shade(colour::Pink, -0.2));
    head(p, QColor(255, 170, 200));
    // No nose() call here. The snout is a 124 by 84 oval from Centre.y + 5 to +89 with nostrils at
    // x ±26, and the smile sits below it at +108.
    blob(p, QRectF(Centre.x() - 62, Centre.y() + 5, 124, 84), QColor(255, 130, 170), Outline * 0.8);
    for (int side : {-1, 1})
        blob(p, QRectF(Centre.x() + side * 26 - 12, Centre.y() + 32, 24, 32), shade(colour::Pink, -0.45), 0);
    eyes(p, Centre.y() - 40, 64, 17);
    smile(p, Centre + QPointF(0, 108), 22);
    cheeks(p, Centre.y() + 20, 112);
}

void frog(QPainter &p)
{
    // The eye bumps are drawn before the wide head, which covers their lower halves. The eyes
    // themselves go on after it at nearly the same centres.
    for (int side : {-1, 1})
        blob(p, circlePath(Centre + QPointF(side * 80, -110), 62), colour::Lime, Outline);
    head(p, colour::Lime, 175, 125);
    for (int side : {-1, 1}) {
        const QPointF e = Centre + QPointF(side * 80, -112);
        blob(p, circlePath(e, 40), colour::Snow, 0);
        blob(p, QRectF(e.x() - 17, e.y() - 22, 34, 44), colour::Ink, 0);
        blob(p, circlePath(e + QPointF(-6, -10), 7), colour::Snow, 0);
    }
    QPainterPath mouth;
    // One quadratic from x -105 to 105 with its control 100 below the ends. The curve's lowest
    // point is y +70 from Centre: 0.25·20 + 0.5·120 + 0.25·20.
    mouth.moveTo(Centre + QPointF(-105, 20));
    mouth.quadTo(Centre + QPointF(0, 120), Centre + QPointF(105, 20));
    p.save();
    p.setPen(inkPen(9));
    p.drawPath(mouth);
    p.restore();
    cheeks(p, Centre.y() + 15, 120);
}

void lion(QPainter &p)
{
    blob(p, flowerPath(Centre, 215, 12), QBrush(glow(Centre, 220, colour::Orange, QColor(220, 90, 20))), Outline);
    roundEars(p, colour::Yellow, colour::Orange, 38, 105, -105);
    head(p, colour::Yellow, 135, 128);
    muzzle(p, QColor(255, 245, 200), 130, 85);
    eyes(p, Centre.y() - 30, 55, 16);
    nose(p, Centre + QPointF(0, 30), 44, colour::Brown);
    smile(p, Centre + QPointF(0, 55), 24);
    whiskers(p, Centre.y() + 50);
    cheeks(p, Centre.y() + 15, 95);
}

void panda(QPainter &p)
{
    roundEars(p, colour::Ink, colour::Ink, 52);
    head(p, colour::Snow);
    for (int side : {-1, 1}) {
        // Each eye patch is drawn with the origin moved to Centre + (±62,-25) and the axes turned
        // by +30° on the left and -30° on the right. The 68 by 88 oval around the origin therefore
        // tilts in mirror image. Restoring first puts the white eye back in plain coordinates.
        p.save();
        p.translate(Centre + QPointF(side * 62, -25));
        p.rotate(side * -30);
        blob(p, QRectF(-34, -44, 68, 88), colour::Ink, 0);
        p.restore();
        const QPointF e = Centre + QPointF(side * 60, -30);
        blob(p, circlePath(e, 14), colour::Snow, 0);
        blob(p, circlePath(e + QPointF(2, 2), 8), colour::Ink, 0);
    }
    nose(p, Centre + QPointF(0, 35), 44);
    smile(p, Centre + QPointF(0, 58), 24);
    cheeks(p, Centre.y() + 30, 100);
}

void mouse(QPainter &p)
{
    // Larger ears of radius 82, set wider and lower than the default: (±130,-100) instead of
    // (±118,-112).
    roundEars(p, colour::Grey, colour::Rose, 82, 130, -100);
    head(p, QColor(190, 196, 210), 140, 125);
    eyes(p, Centre.y() - 25, 55, 16);
    nose(p, Centre + QPointF(0, 30), 36, colour::Pink);
    smile(p, Centre + QPointF(0, 50), 22);
    whiskers(p, Centre.y() + 40);
    cheeks(p, Centre.y() + 25, 95);
}

void fox(QPainter &p)
{
    pointyEars(p, colour::Orange, colour::Ink);
    // A custom face outline instead of head(): widest at y -60 and narrowing to a chin at (0,130).
    QPainterPath face;
    face.moveTo(Centre + QPointF(-160, -60));
    face.cubicTo(Centre + QPointF(-140, -160), Centre + QPointF(140, -160), Centre + QPointF(160, -60));
    face.cubicTo(Centre + QPointF(150, 40), Centre + QPointF(40, 120), Centre + QPointF(0, 130));
    face.cubicTo(Centre + QPointF(-40, 120), Centre + QPointF(-150, 40), Centre + QPointF(-160, -60));
    blob(p, face, glow(Centre - QPointF(50, 60), 240, QColor(255, 170, 80), colour::Orange), Outline);
    QPainterPath whiteCheeks;
    whiteCheeks.moveTo(Centre + QPointF(-150, -20));
    whiteCheeks.quadTo(Centre + QPointF(-60, 10), Centre + QPointF(0, 40));
    whiteCheeks.quadTo(Centre + QPointF(60, 10), Centre + QPointF(150, -20));
    whiteCheeks.cubicTo(Centre + QPointF(130, 50), Centre + QPointF(40, 120), Centre + QPointF(0, 130));
    whiteCheeks.cubicTo(Centre + QPointF(-40, 120), Centre + QPointF(-130, 50), Centre + QPointF(-150, -20));
    // The white cheeks share the chin point (0,130) and are filled with width 0. The face is then
    // passed again with no brush, so that call comes after the white.
    blob(p, whiteCheeks, colour::Snow, 0);
    blob(p, face, Qt::NoBrush, Outline);
    eyes(p, Centre.y() - 45, 60, 16);
    nose(p, Centre + QPointF(0, 100), 36);
    cheeks(p, Centre.y() + 10, 100);
}

void owl(QPainter &p)
{
    // One shape for body and head: the corners at (±150,-150) rise above the brow curve at
    // (±90,-110) as ear tufts, and the sides meet at the base, y +190.
    QPainterPath body;
    body.moveTo(Centre + QPointF(-150, -150));
    body.lineTo(Centre + QPointF(-90, -110));
    body.quadTo(Centre + QPointF(0, -140), Centre + QPointF(90, -110));
    body.lineTo(Centre + QPointF(150, -150));
    body.cubicTo(Centre + QPointF(190, 40), Centre + QPointF(130, 190), Centre + QPointF(0, 190));
    body.cubicTo(Centre + QPointF(-130, 190), Centre + QPointF(-190, 40), Centre + QPointF(-150, -150));
    blob(p, body, glow(Centre - QPointF(40, 60), 260, QColor(190, 130, 240), colour::Purple), Outline);
    blob(p, QRectF(Centre.x() - 80, Centre.y() + 30, 160, 140), QColor(255, 225, 170), Outline * 0.6);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.setPen(QPen(colour::Orange, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt angles are in sixteenths of a degree, counted anticlockwise from three o'clock. The
        // span from 200° to 340° is the lower part of each small oval, so each mark is a U. Their
        // boxes start at x 176, 210 and 244, the middle one 30 lower.
        p.drawArc(QRectF(Centre.x() - 50 + i * 34 - 14, Centre.y() + 70 + (i % 2) * 30, 28, 24), 200 * 16, 140 * 16);
        p.restore();
    }
    for (int side : {-1, 1}) {
        const QPointF e = Centre + QPointF(side * 62, -45);
        blob(p, circlePath(e, 50), colour::Yellow, Outline * 0.7);
        blob(p, circlePath(e, 24), colour::Ink, 0);
        blob(p, circlePath(e + QPointF(-8, -9), 8), colour::Snow, 0);
    }
    blob(p, triangle(Centre + QPointF(-18, 0), Centre + QPointF(18, 0), Centre + QPointF(0, 34)), colour::Orange, 6);
}

void chick(QPainter &p)
{
    QPainterPath tuft;
    tuft.moveTo(Centre + QPointF(-10, -150));
    tuft.quadTo(Centre + QPointF(-40, -210), Centre + QPointF(-5, -215));
    tuft.quadTo(Centre + QPointF(5, -180), Centre + QPointF(10, -150));
    tuft.quadTo(Centre + QPointF(40, -200), Centre + QPointF(45, -180));
    tuft.quadTo(Centre + QPointF(30, -160), Centre + QPointF(20, -148));
    blob(p, tuft, colour::Yellow, 7);
    for (int side : {-1, 1}) {
        QPainterPath wing;
        // Wings go before the head. Each starts at x ±150, inside the head's edge at ±160, so only
        // the outer part shows.
        wing.moveTo(Centre + QPointF(side * 150, 10));
        wing.quadTo(Centre + QPointF(side * 215, -10), Centre + QPointF(side * 200, 70));
        wing.quadTo(Centre + QPointF(side * 180, 90), Centre + QPointF(side * 145, 70));
        blob(p, wing, QColor(255, 190, 0), Outline);
    }
    head(p, colour::Yellow, 160, 160);
    eyes(p, Centre.y() - 30, 55, 17);
    blob(p, triangle(Centre + QPointF(-30, 5), Centre + QPointF(30, 5), Centre + QPointF(0, 45)), colour::Orange, 6);
    cheeks(p, Centre.y() + 20, 100);
    // The feet span y +150 to +178 and are drawn after the head, whose bottom is at +160, so they
    // overlap it.
    for (int side : {-1, 1})
        blob(p, QRectF(Centre.x() + side * 55 - 30, Centre.y() + 150, 60, 28), colour::Orange, 6);
}

void penguin(QPainter &p)
{
    // The feet are drawn first. The body oval ends at y +180 and covers their tops, since they
    // span +165 to +197.
    for (int side : {-1, 1})
        blob(p, QRectF(Centre.x() + side * 55 - 35, Centre.y() + 165, 70, 32), colour::Orange, 6);
    QRectF body(Centre.x() - 140, Centre.y() - 200, 280, 380);
    blob(p, body, glow(Centre - QPointF(40, 100), 300, QColor(70, 80, 160), colour::Navy), Outline);
    blob(p, QRectF(Centre.x() - 100, Centre.y() - 80, 200, 250), colour::Snow, 0);
    QPainterPath face;
    // Two ovals side by side, merged by simplified() into one outline so no inner edge is left
    // where they join.
    face.addEllipse(QRectF(Centre.x() - 110, Centre.y() - 150, 110, 120));
    face.addEllipse(QRectF(Centre.x(), Centre.y() - 150, 110, 120));
    blob(p, face.simplified(), colour::Snow, 0);
    for (int side : {-1, 1}) {
        const QPointF e = Centre + QPointF(side * 50, -95);
        blob(p, QRectF(e.x() - 14, e.y() - 17, 28, 34), colour::Ink, 0);
        blob(p, circlePath(e + QPointF(-5, -6), 6), colour::Snow, 0);
    }
    blob(p, triangle(Centre + QPointF(-26, -55), Centre + QPointF(26, -55), Centre + QPointF(0, -20)), colour::Orange, 6);
    // Cheeks are drawn inline because they sit higher and are smaller (radii 20 by 13) than
    // cheeks(), whose ovals are always 26 by 16.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 100, 130, 140));
    for (int side : {-1, 1})
        p.drawEllipse(Centre + QPointF(side * 85, -50), 20, 13);
    p.restore();
    for (int side : {-1, 1}) {
        QPainterPath flipper;
        flipper.moveTo(Centre + QPointF(side * 130, -60));
        flipper.quadTo(Centre + QPointF(side * 210, 20), Centre + QPointF(side * 190, 90));
        flipper.quadTo(Centre + QPointF(side * 160, 40), Centre + QPointF(side * 132, 40));
        blob(p, flipper, colour::Navy, Outline);
    }
}

void ladybird(QPainter &p)
{
    // Legs and antennae are drawn first so the shell and head cover their inner ends. There are
    // three legs per side, from x ±120 to ±185.
    p.save();
    p.setPen(inkPen(8));
    for (int side : {-1, 1})
        for (int i = 0; i < 3; ++i)
            p.drawLine(Centre + QPointF(side * 120, -40 + i * 70), Centre + QPointF(side * 185, -60 + i * 80));
    p.drawLine(Centre + QPointF(-30, -150), Centre + QPointF(-70, -215));
    p.drawLine(Centre + QPointF(30, -150), Centre + QPointF(70, -215));
    p.restore();
    blob(p, circlePath(Centre + QPointF(-70, -215), 14), colour::Ink, 0);
    blob(p, circlePath(Centre + QPointF(70, -215), 14), colour::Ink, 0);
    // The head oval, y -175 to -55, is drawn before the shell, whose top at -110 covers its lower
    // part. The eyes at -130 stay above the shell.
    blob(p, QRectF(Centre.x() - 85, Centre.y() - 175, 170, 120), colour::Ink, Outline);
    const QRectF shell(Centre.x() - 160, Centre.y() - 110, 320, 300);
    blob(p, shell, glow(Centre - QPointF(60, 40), 260, QColor(255, 110, 110), colour::Red), Outline);
    p.save();
    p.setPen(inkPen(8));
    p.drawLine(Centre + QPointF(0, -110), Centre + QPointF(0, 188));
    p.restore();
    for (QPointF spot : {QPointF(-80, -20), QPointF(80, -20), QPointF(-95, 80), QPointF(95, 80), QPointF(-45, 140),
                         QPointF(45, 140)})
        blob(p, circlePath(Centre + spot, 24), colour::Ink, 0);
    for (int side : {-1, 1}) {
        const QPointF e = Centre + QPointF(side * 35, -130);
        blob(p, circlePath(e, 15), colour::Snow, 0);
        blob(p, circlePath(e + QPointF(0, 2), 8), colour::Ink, 0);
    }
    shine(p, shell);
}

void snail(QPainter &p)
{
    // The body path is built now but filled only after the feelers, so it covers their lower ends.
    QPainterPath bodyPath;
    bodyPath.moveTo(Centre + QPointF(-200, 150));
    bodyPath.lineTo(Centre + QPointF(130, 150));
    bodyPath.quadTo(Centre + QPointF(200, 150), Centre + QPointF(195, 40));
    bodyPath.lineTo(Centre + QPointF(190, -40));
    bodyPath.quadTo(Centre + QPointF(150, -70), Centre + QPointF(130, -30));
    bodyPath.lineTo(Centre + QPointF(120, 80));
    bodyPath.lineTo(Centre + QPointF(-180, 100));
    bodyPath.quadTo(Centre + QPointF(-215, 120), Centre + QPointF(-200, 150));
    p.save();
    p.setPen(inkPen(7));
    p.drawLine(Centre + QPointF(150, -45), Centre + QPointF(130, -120));
    p.drawLine(Centre + QPointF(180, -45), Centre + QPointF(200, -120));
    p.restore();
    blob(p, circlePath(Centre + QPointF(130, -120), 13), colour::Ink, 0);
    blob(p, circlePath(Centre + QPointF(200, -120), 13), colour::Ink, 0);
    blob(p, bodyPath, QColor(180, 230, 120), Outline);
    const QPointF shellCentre = Centre + QPointF(-30, -10);
    blob(p, circlePath(shellCentre, 135), glow(shellCentre - QPointF(40, 40), 180, QColor(255, 170, 220), colour::Purple),
         Outline);
    QPainterPath spiral;
    // 121 points with the angle growing 0.1 and the radius 0.95 per step: from radius 8 to 122
    // over 12 radians, nearly two turns, inside the shell's radius of 135. The first point starts
    // the path.
    for (int i = 0; i <= 120; ++i) {
        const double a = i * 0.1, r = 8 + i * 0.95;
        const QPointF pt = shellCentre + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? spiral.moveTo(pt) : spiral.lineTo(pt);
    }
    p.save();
    p.setPen(inkPen(8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
    p.restore();
    blob(p, circlePath(Centre + QPointF(165, 10), 8), colour::Ink, 0);
    smile(p, Centre + QPointF(165, 45), 14);
}

// ---- party ------------------------------------------------------------

void birthdayCake(QPainter &p)
{
    // Drawn first, then the lower tier and then the upper tier, whose bottom at y 270 overlaps the
    // lower tier's top at 260.
    blob(p, QRectF(40, 380, 400, 60), colour::Sky, Outline); // the plate
    const QRectF lower(70, 260, 340, 140), upper(120, 160, 240, 110);
    for (const QRectF &tier : {lower, upper}) {
        blob(p, roundedRectPath(tier, 20), vertical(tier, QColor(255, 200, 225), colour::Pink), Outline);
        QPainterPath icing;
        icing.moveTo(tier.left(), tier.top() + 20);
        const int drips = 6;
        // Six scallops across the tier, each a quadratic from top+20 with its control at top+60,
        // so each dips to top+40 in its middle. On the lower tier each is 340/6 ≈ 56.7 wide.
        for (int i = 0; i < drips; ++i) {
            const double x0 = tier.left() + tier.width() * i / drips, x1 = tier.left() + tier.width() * (i + 1) / drips;
            icing.quadTo(QPointF((x0 + x1) / 2, tier.top() + 60), QPointF(x1, tier.top() + 20));
        }
        icing.lineTo(tier.right(), tier.top() + 12);
        icing.quadTo(tier.topRight(), QPointF(tier.right() - 12, tier.top()));
        icing.lineTo(tier.left() + 12, tier.top());
        icing.quadTo(tier.topLeft(), QPointF(tier.left(), tier.top() + 12));
        icing.closeSubpath();
        blob(p, icing, colour::Snow, 6);
    }
    const QColor sprinkles[] = {colour::Red, colour::Yellow, colour::Sky, colour::Lime, colour::Purple};
    for (int i = 0; i < 10; ++i)
        blob(p, circlePath(QPointF(95 + i * 31, 340 + (i % 2) * 26), 7), sprinkles[i % 5], 0);
    // Three candles at x 170, 240 and 310, with the middle one sky-coloured by i % 2. Each flame
    // fills the box y 45 to 91, just above its candle's top at 95.
    for (int i = 0; i < 3; ++i) {
        const double x = 170 + i * 70;
        blob(p, roundedRectPath(QRectF(x - 10, 95, 20, 70), 6), i % 2 ? colour::Sky : colour::Yellow, 6);
        blob(p, dropPath(QRectF(x - 14, 45, 28, 46)), QBrush(glow(QPointF(x, 78), 30, colour::Yellow, colour::Orange)), 5);
    }
}

void cupcake(QPainter &p)
{
    QPainterPath cup;
    cup.moveTo(110, 270);
    cup.lineTo(370, 270);
    cup.lineTo(330, 440);
    cup.lineTo(150, 440);
    cup.closeSubpath();
    blob(p, cup, vertical(QRectF(0, 270, 1, 170), colour::Sky, colour::Blue), Outline);
    p.save();
    p.setPen(inkPen(6));
    // Five pleats from x 110 + 43i at the top to 150 + 30i at the bottom, so they lean in like the
    // cup's sides. For example, i = 1 runs from 153 to 180.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(110 + i * 43, 275), QPointF(150 + i * 30, 435));
    p.restore();
    QPainterPath cream;
    cream.addEllipse(QRectF(85, 190, 310, 110));
    cream.addEllipse(QRectF(120, 130, 240, 100));
    cream.addEllipse(QRectF(160, 80, 160, 90));
    blob(p, cream.simplified(), glow(QPointF(200, 150), 200, QColor(255, 220, 240), colour::Pink), Outline);
    blob(p, circlePath(QPointF(240, 62), 32), QBrush(glow(QPointF(230, 52), 36, QColor(255, 120, 120), colour::Red)), 7);
    p.save();
    p.setPen(QPen(colour::Green, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(240, 32), QPointF(260, 8));
    p.restore();
    drawFace(p, QPointF(240, 350), 170);
}

void iceCream(QPainter &p)
{
    blob(p, triangle(QPointF(150, 240), QPointF(330, 240), QPointF(240, 460)), QColor(240, 180, 100), Outline);
    p.save();
    p.setClipPath(triangle(QPointF(150, 240), QPointF(330, 240), QPointF(240, 460)));
    p.setPen(QPen(QColor(190, 120, 50), 5));
    // Ten lines each way, 40 apart, starting far enough out (i from -4) that the clip to the cone
    // leaves a lattice over all of it.
    for (int i = -4; i < 6; ++i) {
        p.drawLine(QPointF(150 + i * 40, 240), QPointF(290 + i * 40, 460));
        p.drawLine(QPointF(330 - i * 40, 240), QPointF(190 - i * 40, 460));
    }
    p.restore();
    // Passed again with no brush after the clip is lifted, so this call comes after the lattice.
    blob(p, triangle(QPointF(150, 240), QPointF(330, 240), QPointF(240, 460)), Qt::NoBrush, Outline);
    blob(p, circlePath(QPointF(240, 200), 95), glow(QPointF(210, 170), 120, QColor(255, 230, 240), colour::Pink), Outline);
    // The upper scoop comes after the lower one and overlaps it between y 105 and 190. The face at
    // y 205 stays below that overlap.
    blob(p, circlePath(QPointF(240, 110), 80), glow(QPointF(215, 85), 100, QColor(200, 255, 220), QColor(120, 220, 160)),
         Outline);
    blob(p, circlePath(QPointF(250, 30), 22), colour::Red, 6);
    drawFace(p, QPointF(240, 205), 120);
}

void lollipop(QPainter &p)
{
    // The stick is drawn first. The candy, radius 150 around (240,170), reaches down to y 320 and
    // covers the stick from 250 to there.
    blob(p, roundedRectPath(QRectF(228, 250, 24, 220), 10), colour::Snow, 7);
    const QPointF c(240, 170);
    blob(p, circlePath(c, 150), colour::Yellow, Outline);
    const QColor swirl[] = {colour::Red, colour::Sky, colour::Lime, colour::Purple, colour::Orange, colour::Pink};
    p.save();
    // Clipping 4 pixels inside the candy's edge keeps the arms within the outline passed again
    // below.
    p.setClipPath(circlePath(c, 146));
    for (int i = 0; i < 6; ++i) {
        QPainterPath arm;
        arm.moveTo(c);
        // Each arm is a closed band: out along a spiral with angle step 0.12 and radius step 6,
        // then back along the same spiral turned 0.45 radians further. Arms start 60° apart
        // (i·π/3). At k = 30 the radius is 180, past the clip, so the ends are cut at the edge.
        for (int k = 0; k <= 30; ++k) {
            const double a = i * M_PI / 3 + k * 0.12, r = k * 6.0;
            arm.lineTo(c + QPointF(r * std::cos(a), r * std::sin(a)));
        }
        for (int k = 30; k >= 0; --k) {
            const double a = i * M_PI / 3 + 0.45 + k * 0.12, r = k * 6.0;
            arm.lineTo(c + QPointF(r * std::cos(a), r * std::sin(a)));
        }
        blob(p, arm, swirl[i], 0);
    }
    p.restore();
    blob(p, circlePath(c, 150), Qt::NoBrush, Outline);
    shine(p, QRectF(90, 20, 300, 300));
    // Two triangles joined at the stick point (240,330), one each side, with a red circle drawn
    // over the knot.
    QPainterPath bow;
    bow.moveTo(240, 330);
    bow.lineTo(170, 300);
    bow.lineTo(180, 370);
    bow.closeSubpath();
    bow.moveTo(240, 330);
    bow.lineTo(310, 300);
    bow.lineTo(300, 370);
    bow.closeSubpath();
    blob(p, bow, colour::Pink, 7);
    blob(p, circlePath(QPointF(240, 332), 16), colour::Red, 6);
}

void partyHat(QPainter &p)
{
    const QPainterPath cone = triangle(QPointF(240, 62), QPointF(90, 420), QPointF(390, 420));
    blob(p, cone, colour::Purple, Outline);
    p.save();
    p.setClipPath(cone);
    const QColor stripes[] = {colour::Yellow, colour::Pink, colour::Sky};
    // Eight bands, each 20 tall, rising 60 from left to right and spaced 45 apart, with colours
    // cycling through three. The clip keeps them on the cone.
    for (int i = 0; i < 8; ++i) {
        QPainterPath band;
        band.moveTo(40, 120 + i * 45);
        band.lineTo(440, 60 + i * 45);
        band.lineTo(440, 80 + i * 45);
        band.lineTo(40, 140 + i * 45);
        band.closeSubpath();
        blob(p, band, stripes[i % 3], 0);
    }
    p.restore();
    blob(p, cone, Qt::NoBrush, Outline);
    for (int i = 0; i < 5; ++i)
        blob(p, circlePath(QPointF(110 + i * 65, 425), 30), i % 2 ? colour::Yellow : colour::Pink, 6);
    blob(p, flowerPath(QPointF(240, 56), 40, 8), colour::Orange, 6);
}

void balloons(QPainter &p)
{
    const QColor tints[] = {colour::Red, colour::Sky, colour::Yellow};
    // Tops are listed left, right, middle, so the middle balloon, the highest, is drawn last and
    // lies over the others.
    const QPointF tops[] = {QPointF(150, 150), QPointF(330, 140), QPointF(240, 100)};
    p.save();
    p.setPen(inkPen(5));
    // Strings run from 100 below each top to one point at (240,440). They go first so the balloons
    // cover their upper ends.
    for (const QPointF &t : tops)
        p.drawLine(t + QPointF(0, 100), QPointF(240, 440));
    p.restore();
    for (int i = 0; i < 3; ++i) {
        const QRectF b(tops[i].x() - 85, tops[i].y() - 90, 170, 200);
        // The knot triangle, y +106 to +122 below the top, is drawn before the balloon oval, which
        // ends at +110 and overlaps its tip.
        blob(p, triangle(tops[i] + QPointF(-14, 122), tops[i] + QPointF(14, 122), tops[i] + QPointF(0, 106)), tints[i], 5);
        blob(p, b, glow(b.center() - QPointF(30, 40), 150, shade(tints[i], 0.4), tints[i]), Outline);
        shine(p, b);
    }
    drawFace(p, QPointF(240, 110), 150);
    blob(p, heartPath(QRectF(205, 410, 70, 60)), colour::Pink, 6);
}

// ---- space -------------------------------------------------------------

void spaceRocket(QPainter &p) { rocket(p, Look{}, QPointF(240, 220), 350, 20); }

void ringedPlanet(QPainter &p)
{
    planet(p, Look{}, Centre, 120, colour::Teal, true);
    drawFace(p, Centre + QPointF(0, -20), 140);
}

void alien(QPainter &p)
{
    p.save();
    p.setPen(inkPen(8));
    p.drawLine(Centre + QPointF(-40, -120), Centre + QPointF(-80, -200));
    p.drawLine(Centre + QPointF(40, -120), Centre + QPointF(80, -200));
    p.restore();
    blob(p, circlePath(Centre + QPointF(-80, -205), 20), colour::Pink, 6);
    blob(p, circlePath(Centre + QPointF(80, -205), 20), colour::Pink, 6);
    QPainterPath body;
    body.moveTo(Centre + QPointF(-100, 200));
    body.cubicTo(Centre + QPointF(-110, 100), Centre + QPointF(-90, 60), Centre + QPointF(-60, 60));
    body.lineTo(Centre + QPointF(60, 60));
    body.cubicTo(Centre + QPointF(90, 60), Centre + QPointF(110, 100), Centre + QPointF(100, 200));
    body.closeSubpath();
    blob(p, body, colour::Lime, Outline);
    // The head oval, y 100 to 340, is drawn after the body and covers the body's top at y 310.
    blob(p, QRectF(Centre.x() - 150, Centre.y() - 150, 300, 240), glow(Centre - QPointF(50, 80), 260, QColor(190, 255, 140), colour::Lime), Outline);
    const QPointF eye = Centre + QPointF(0, -50);
    blob(p, circlePath(eye, 60), colour::Snow, Outline * 0.7);
    blob(p, circlePath(eye + QPointF(5, 5), 30), colour::Purple, 0);
    blob(p, circlePath(eye + QPointF(5, 5), 16), colour::Ink, 0);
    blob(p, circlePath(eye + QPointF(-8, -10), 9), colour::Snow, 0);
    smile(p, Centre + QPointF(0, 40), 40);
    cheeks(p, Centre.y() + 20, 100);
}

void ufo(QPainter &p)
{
    // The dome and its face go first. The saucer, from y 200, then covers the dome's lower part,
    // which reaches to 260.
    blob(p, QRectF(140, 90, 200, 170), glow(QPointF(210, 140), 180, QColor(220, 250, 255), QColor(130, 210, 255)), Outline);
    drawFace(p, QPointF(240, 175), 110);
    const QRectF saucer(40, 200, 400, 130);
    blob(p, saucer, vertical(saucer, QColor(230, 235, 250), QColor(150, 160, 190)), Outline);
    const QColor lights[] = {colour::Red, colour::Yellow, colour::Lime, colour::Sky, colour::Pink};
    for (int i = 0; i < 5; ++i)
        blob(p, circlePath(QPointF(100 + i * 70, 270 + (i == 0 || i == 4 ? -8 : 0)), 16), lights[i], 5);
    QPainterPath beam = triangle(QPointF(200, 330), QPointF(280, 330), QPointF(240, 330));
    beam.moveTo(190, 330);
    beam.lineTo(290, 330);
    beam.lineTo(350, 460);
    beam.lineTo(130, 460);
    beam.closeSubpath();
    blob(p, beam, QColor(255, 240, 120), 7);
}

void smilingMoon(QPainter &p) { moon(p, Look{}, Centre, 200, true); }

void smilingStar(QPainter &p) { starShape(p, Look{}, Centre + QPointF(0, 10), 215, colour::Yellow, true); }

void astronaut(QPainter &p)
{
    // Body, arms and boots come before the helmet, whose circle of radius 125 around (240,160)
    // reaches y 285 and covers the body's top at 250.
    blob(p, roundedRectPath(QRectF(150, 250, 180, 190), 50), QColor(235, 240, 250), Outline);
    for (int side : {-1, 1}) {
        blob(p, roundedRectPath(QRectF(240 + side * 125 - 35, 270, 70, 130), 30), QColor(235, 240, 250), Outline);
        blob(p, roundedRectPath(QRectF(240 + side * 45 - 35, 410, 70, 55), 20), colour::Grey, Outline * 0.8);
    }
    blob(p, roundedRectPath(QRectF(200, 300, 80, 60), 10), colour::Sky, 6);
    blob(p, circlePath(QPointF(225, 330), 10), colour::Red, 0);
    blob(p, circlePath(QPointF(255, 330), 10), colour::Yellow, 0);
    blob(p, circlePath(QPointF(240, 160), 125), QColor(235, 240, 250), Outline);
    blob(p, QRectF(145, 95, 190, 150), glow(QPointF(200, 130), 200, QColor(120, 180, 255), colour::Navy), Outline * 0.8);
    drawFace(p, QPointF(240, 175), 140);
    shine(p, QRectF(145, 95, 190, 150));
}

struct StickerEntry {
    const char *name;
    Drawing draw;
};

// Draws every entry with the album's key and writes it as name + .bmp through writeBmp or name +
// .gif through writeGif. The last argument is true for BMP and false for GIF.
void writeAlbum(const QDir &dir, const std::vector<StickerEntry> &entries, const QColor &key, bool asBmp)
{
    for (const auto &e : entries) {
        const QImage image = drawSticker(e.draw, key);
        if (asBmp)
            writeBmp(dir, QString::fromLatin1(e.name) + ".bmp", image, true);
        else
            writeGif(dir, QString::fromLatin1(e.name) + ".gif", image, false);
    }
}

} // namespace

void writeStickers(const QDir &source)
{
    const QDir root = ensureDir(source, QStringLiteral("Stickers"));
    // Each album passes its own key colour to every sticker in it. The space album's key is dark;
    // the other two are pale.
    writeAlbum(ensureDir(root, QStringLiteral("Animals")),
               {{"Bear", bear},       {"Bunny", bunny},   {"Cat", cat},     {"Chick", chick},     {"Dog", dog},
                {"Fox", fox},         {"Frog", frog},     {"Ladybird", ladybird}, {"Lion", lion}, {"Mouse", mouse},
                {"Owl", owl},         {"Panda", panda},   {"Penguin", penguin}, {"Pig", pig},     {"Snail", snail}},
               QColor(214, 240, 255), false);
    writeAlbum(ensureDir(root, QStringLiteral("Party")),
               {{"Balloons", balloons}, {"Birthday Cake", birthdayCake}, {"Cupcake", cupcake}, {"Ice Cream", iceCream},
                {"Lollipop", lollipop}, {"Party Hat", partyHat}},
               QColor(255, 246, 204), true);
    writeAlbum(ensureDir(root, QStringLiteral("Space")),
               {{"Alien", alien},       {"Astronaut", astronaut}, {"Moon", smilingMoon}, {"Planet", ringedPlanet},
                {"Rocket", spaceRocket}, {"Star", smilingStar},    {"UFO", ufo}},
               QColor(28, 26, 78), false);
}

} // namespace gen
