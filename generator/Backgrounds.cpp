// "Backgrounds": scenes to paint the whole canvas with, in three albums.
// Colour scenes are JPEG pictures; the colouring pages are black lines on
// white without blended edges, kept in BMP files so that no compression
// noise stops the fill bucket at the lines.
#include "Generator.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <cmath>
#include <functional>

namespace gen {

namespace {

// Every scene is drawn in this 1024 by 768 space; shapes that reach the border start at -10 and
// end at 1034 or 778, so their outlines stay outside the picture.
const QSize SceneSize(1024, 768);
const QRectF Whole(0, 0, 1024, 768);

using Scene = std::function<void(QPainter &, const Look &)>;

// Scenes draw back to front: sky, sun, clouds, far hills, near hills, then figures, each covering
// what came before.
void sunnyMeadow(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(70, 170, 255), QColor(190, 235, 255));
    sun(p, look, QPointF(850, 140), 72);
    cloud(p, look, QRectF(90, 70, 230, 120));
    cloud(p, look, QRectF(450, 120, 180, 95));
    hills(p, look, Whole, 470, 40, 1.2, 0.5, colour::Lime);
    hills(p, look, Whole, 560, 30, 1.7, 2.0, colour::Green);
    tree(p, look, QPointF(180, 600), 300, colour::Green);
    const QColor petals[] = {colour::Red, colour::Pink, colour::Purple, colour::Orange, colour::Sky};
    for (int i = 0; i < 9; ++i)
        flower(p, look, QPointF(330 + i * 78, 640 + (i % 3) * 34), 20 + (i % 2) * 6, petals[i % 5]);
    butterfly(p, look, QPointF(620, 380), 70, colour::Pink);
    butterfly(p, look, QPointF(760, 300), 54, colour::Sky);
}

void seaside(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(80, 180, 255), QColor(200, 240, 255));
    sun(p, look, QPointF(160, 130), 66);
    cloud(p, look, QRectF(620, 80, 220, 110));
    waves(p, look, QRectF(0, 360, 1024, 300), 90, QColor(40, 170, 230), QColor(20, 90, 190));
    boat(p, look, QPointF(640, 420), 220, colour::Red, colour::Yellow);
    // The sand path starts and ends 10 beyond the left, right and bottom edges, so only its wavy
    // top edge is visible.
    QPainterPath sand;
    sand.moveTo(-10, 778);
    sand.lineTo(-10, 600);
    sand.cubicTo(300, 560, 700, 640, 1034, 590);
    sand.lineTo(1034, 778);
    sand.closeSubpath();
    // The gradient rectangle spans y 560 to 770, covering the sand from its highest wave down to
    // the bottom.
    look.shape(p, sand, vertical(QRectF(0, 560, 1, 210), QColor(255, 230, 160), QColor(240, 200, 120)), 5);
    starShape(p, look, QPointF(200, 690), 38, colour::Orange, true);
    // The bucket is 120 wide at the top and 80 at the bottom; the rim drawn next spans y 605 to
    // 627 and covers the bucket's top edge at 620.
    QPainterPath bucket;
    bucket.moveTo(760, 620);
    bucket.lineTo(880, 620);
    bucket.lineTo(860, 730);
    bucket.lineTo(780, 730);
    bucket.closeSubpath();
    look.shape(p, bucket, colour::Sky, 5);
    look.shape(p, roundedRectPath(QRectF(750, 605, 140, 22), 8), colour::Blue, 5);
    fish(p, look, QPointF(300, 500), 90, colour::Orange, false);
    fish(p, look, QPointF(880, 520), 70, colour::Pink, true);
}

void mountains(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(110, 190, 255), QColor(230, 245, 255));
    cloud(p, look, QRectF(700, 60, 200, 100));
    mountain(p, look, QPointF(300, 170), 330, 560, QColor(140, 120, 200));
    mountain(p, look, QPointF(700, 230), 360, 560, QColor(110, 150, 210));
    hills(p, look, Whole, 540, 20, 1.0, 1.0, colour::Green);
    QPainterPath lake = ellipsePath(QRectF(300, 600, 440, 110));
    look.shape(p, lake, vertical(QRectF(300, 600, 1, 110), colour::Sky, colour::Blue), 5);
    for (int i = 0; i < 5; ++i)
        pineTree(p, look, QPointF(60 + i * 55, 640 + (i % 2) * 30), 160 + (i % 3) * 20, QColor(30, 140, 80));
    for (int i = 0; i < 4; ++i)
        pineTree(p, look, QPointF(800 + i * 60, 650 - (i % 2) * 25), 150 + (i % 2) * 30, QColor(30, 150, 90));
    boat(p, look, QPointF(520, 665), 90, colour::Orange, colour::Pink);
}

void farm(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(90, 190, 255), QColor(210, 240, 255));
    sun(p, look, QPointF(150, 120), 60);
    cloud(p, look, QRectF(400, 70, 200, 100));
    cloud(p, look, QRectF(760, 110, 170, 85));
    hills(p, look, Whole, 480, 30, 1.3, 0.0, colour::Lime);
    // The barn is drawn after the far hills and before the near hills and the fence, which are
    // painted over it.
    barn(p, look, QRectF(560, 250, 300, 300));
    hills(p, look, Whole, 600, 14, 2.0, 1.0, colour::Green);
    fence(p, look, 20, 520, 650, 90);
    tree(p, look, QPointF(930, 560), 230, colour::Green);
    for (int i = 0; i < 4; ++i)
        flower(p, look, QPointF(120 + i * 230, 700), 18, i % 2 ? colour::Yellow : colour::Pink);
}

void snowyDay(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(150, 200, 250), QColor(235, 245, 255));
    cloud(p, look, QRectF(80, 60, 240, 120));
    cloud(p, look, QRectF(600, 40, 260, 120));
    hills(p, look, Whole, 500, 35, 1.1, 2.5, QColor(236, 244, 255));
    for (int i = 0; i < 3; ++i)
        pineTree(p, look, QPointF(110 + i * 90, 560 + i * 10), 200, QColor(30, 130, 90));
    snowman(p, look, QPointF(640, 680), 330);
    house(p, look, QRectF(820, 470, 150, 120), QColor(255, 200, 120), colour::Red, false);
    // The save and restore keep any painter state changed while drawing the 40 flakes from
    // reaching later drawing.
    p.save();
    for (int i = 0; i < 40; ++i) {
        // The fmod keeps the flakes in the upper 460 rows; for example i = 8 gives x 1096 mod 1024
        // = 72 and y 598 mod 460 = 138. Radii are 6, 8 or 10.
        const QPointF flake(std::fmod(i * 137.0, 1024), std::fmod(i * 71.0 + 30, 460));
        look.shape(p, circlePath(flake, 6 + i % 3 * 2), colour::Snow, 2);
    }
    p.restore();
}

void rainbowPark(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(100, 200, 255), QColor(220, 245, 255));
    // With centre (512, 560) and radius 440 the rainbow's feet fall near x 72 and 952, where the
    // two clouds drawn next, spanning x 10 to 240 and 800 to 1020 down to y 560, cover them.
    rainbow(p, look, QPointF(512, 560), 440, 36);
    cloud(p, look, QRectF(10, 430, 230, 130));
    cloud(p, look, QRectF(800, 430, 220, 130));
    hills(p, look, Whole, 570, 25, 1.5, 0.8, colour::Lime);
    tree(p, look, QPointF(330, 690), 200, colour::Green);
    tree(p, look, QPointF(720, 700), 230, QColor(60, 180, 90));
    for (int i = 0; i < 6; ++i)
        flower(p, look, QPointF(90 + i * 170, 700 - (i % 2) * 20), 18, i % 2 ? colour::Purple : colour::Red);
}

void nightTown(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(14, 20, 70), QColor(60, 60, 150));
    moon(p, look, QPointF(820, 140), 80, true);
    for (int i = 0; i < 26; ++i) {
        const QPointF at(std::fmod(i * 173.0 + 40, 1000) + 10, std::fmod(i * 97.0, 330) + 20);
        // Stars closer than 130 to the moon's centre are skipped; i = 4 lands at (742, 78), about
        // 99.6 away, and is left out.
        if (QLineF(at, QPointF(820, 140)).length() > 130)
            starShape(p, look, at, 9 + (i % 3) * 4, colour::Yellow);
    }
    hills(p, look, Whole, 600, 15, 1.0, 0.0, QColor(40, 90, 90));
    const QColor walls[] = {QColor(120, 110, 200), QColor(230, 120, 120), QColor(110, 170, 210), QColor(200, 140, 220),
                            QColor(240, 170, 90)};
    for (int i = 0; i < 5; ++i) {
        // Five houses 150 wide at x 40 + 195i, so the last ends at 970; heights cycle 170, 220,
        // 270 and every base sits at y 640.
        const double w = 150, h = 170 + (i % 3) * 50;
        house(p, look, QRectF(40 + i * 195, 640 - h, w, h), walls[i], i % 2 ? colour::Navy : QColor(90, 40, 120), true);
    }
}

void garden(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(120, 210, 255), QColor(225, 248, 255));
    sun(p, look, QPointF(900, 110), 58);
    fence(p, look, -10, 1034, 560, 130);
    hills(p, look, Whole, 560, 6, 3, 0, colour::Green);
    const QColor petals[] = {colour::Red, colour::Yellow, colour::Pink, colour::Purple, colour::Orange, colour::Sky};
    for (int i = 0; i < 6; ++i)
        flower(p, look, QPointF(90 + i * 170, 470 + (i % 2) * 40), 46, petals[i]);
    butterfly(p, look, QPointF(420, 190), 80, colour::Orange);
    look.shape(p, ellipsePath(QRectF(120, 640, 170, 90)), colour::Red, 5); // a ladybird
    // The ladybird's spots are painted only for decorated looks, as plain ellipses with no outline
    // rather than through look.shape.
    if (look.decorated()) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(colour::Ink);
        for (QPointF spot : {QPointF(165, 670), QPointF(240, 675), QPointF(200, 700)})
            p.drawEllipse(spot, 12, 12);
        p.restore();
    }
    // The head is drawn after the body, so it overlaps the body's left end at x 120.
    look.shape(p, circlePath(QPointF(120, 680), 30), colour::Ink, 4);
}

void outerSpace(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(10, 8, 40), QColor(60, 20, 100));
    for (int i = 0; i < 45; ++i) {
        // Stars spread over x 12 to 1012 and y 14 to 754; every fifth star, from i = 0, is
        // snow-coloured and the rest yellow, with sizes 6, 9, 12 or 15.
        const QPointF at(std::fmod(i * 211.0 + 13, 1000) + 12, std::fmod(i * 127.0 + 7, 740) + 14);
        starShape(p, look, at, 6 + (i % 4) * 3, i % 5 ? colour::Yellow : colour::Snow);
    }
    planet(p, look, QPointF(220, 200), 90, colour::Orange, true);
    planet(p, look, QPointF(830, 560), 130, colour::Purple, false);
    planet(p, look, QPointF(900, 150), 40, colour::Teal, false);
    moon(p, look, QPointF(180, 620), 70, true);
    rocket(p, look, QPointF(540, 380), 300, 30);
}

void underTheSea(QPainter &p, const Look &look)
{
    // The colours run from light to dark, the reverse of the daytime skies, so the water deepens
    // toward the sand.
    sky(p, look, Whole, QColor(60, 200, 240), QColor(10, 70, 160));
    if (look.decorated()) {
        p.save();
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 5; ++i) {
            QPolygonF ray;
            // Each ray widens as it falls: at i = 0 it spans x 100 to 160 at the top and 120 to
            // 240 at y 700; at alpha 28 they only lighten the water.
            ray << QPointF(100 + i * 200, 0) << QPointF(160 + i * 200, 0) << QPointF(240 + i * 200, 700)
                << QPointF(120 + i * 200, 700);
            p.setBrush(QColor(255, 255, 255, 28));
            p.drawPolygon(ray);
        }
        p.restore();
    }
    QPainterPath sand;
    sand.moveTo(-10, 778);
    sand.lineTo(-10, 660);
    sand.cubicTo(300, 620, 600, 700, 1034, 650);
    sand.lineTo(1034, 778);
    sand.closeSubpath();
    look.shape(p, sand, vertical(QRectF(0, 620, 1, 150), QColor(255, 225, 150), QColor(230, 190, 110)), 5);
    const QColor weeds[] = {colour::Green, colour::Lime, colour::Teal};
    for (int i = 0; i < 7; ++i)
        seaweed(p, look, QPointF(60 + i * 150, 700 - (i % 2) * 20), 160 + (i % 3) * 60, weeds[i % 3]);
    fish(p, look, QPointF(300, 260), 150, colour::Orange, false);
    fish(p, look, QPointF(700, 380), 120, colour::Yellow, true);
    fish(p, look, QPointF(500, 520), 90, colour::Pink, false);
    fish(p, look, QPointF(860, 180), 80, colour::Purple, true);
    starShape(p, look, QPointF(820, 690), 40, colour::Red, true);
    for (int i = 0; i < 10; ++i)
        bubble(p, look, QPointF(150 + std::fmod(i * 97.0, 760), 100 + std::fmod(i * 61.0, 380)), 8 + i % 4 * 4);
}

void stage(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(60, 20, 80), QColor(110, 40, 110));
    QPainterPath floor;
    floor.addRect(QRectF(-5, 560, 1034, 220));
    look.shape(p, floor, vertical(QRectF(0, 560, 1, 210), QColor(220, 150, 80), QColor(160, 95, 45)), 5);
    if (look.decorated()) {
        p.save();
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            QPolygonF beam;
            beam << QPointF(200 + i * 310, -10) << QPointF(250 + i * 310, -10) << QPointF(330 + i * 310, 650)
                 << QPointF(130 + i * 310, 650);
            p.setBrush(QColor(255, 250, 180, 60));
            p.drawPolygon(beam);
            p.setBrush(QColor(255, 250, 180, 110));
            p.drawEllipse(QPointF(230 + i * 310, 650), 110, 30);
        }
        p.restore();
    }
    for (int side : {0, 1}) {
        QPainterPath curtain;
        // The right curtain mirrors the left: 1024 - 230 = 794, and both start 10 beyond the
        // border.
        const double x0 = side == 0 ? -10 : 1034, x1 = side == 0 ? 230 : 794;
        curtain.moveTo(x0, -10);
        curtain.lineTo(x1, -10);
        // Each curtain's lower end swings to the middle of its top edge shifted 30 inward: x 140
        // on the left and 884 on the right, at y 640.
        curtain.cubicTo(x1 + (side ? 40 : -40), 250, x1 + (side ? -60 : 60), 420, (x0 + x1) / 2 + (side ? -30 : 30), 640);
        curtain.lineTo(x0, 640);
        curtain.closeSubpath();
        look.shape(p, curtain, vertical(QRectF(0, 0, 1, 640), QColor(235, 40, 60), QColor(160, 20, 40)), 6);
    }
    QPainterPath valance;
    valance.moveTo(-10, -10);
    valance.lineTo(1034, -10);
    valance.lineTo(1034, 70);
    // Counting i down from 8 to 0 puts the scallop ends at x 1024, 896 and so on to 0, each curve
    // dipping toward y 130 between them, moving leftward from the path's right corner at 1034.
    for (int i = 8; i >= 0; --i)
        valance.quadTo(QPointF(i * 128 + 64, 130), QPointF(i * 128, 70));
    valance.closeSubpath();
    look.shape(p, valance, vertical(QRectF(0, 0, 1, 130), QColor(250, 200, 40), QColor(230, 150, 20)), 6);
    for (int i = 0; i < 5; ++i)
        starShape(p, look, QPointF(300 + i * 105, 200 + (i % 2) * 50), 22, colour::Yellow);
}

void castleHill(QPainter &p, const Look &look)
{
    sky(p, look, Whole, QColor(255, 170, 210), QColor(255, 230, 200));
    sun(p, look, QPointF(140, 120), 56, false);
    cloud(p, look, QRectF(700, 70, 230, 110));
    hills(p, look, Whole, 560, 40, 0.8, 1.4, colour::Lime);
    castle(p, look, QRectF(300, 170, 420, 420));
    QPainterPath road;
    road.moveTo(470, 590);
    // The road leaves the castle's base at y 590 between x 470 and 550 and widens to x 330 to 640
    // at the bottom, drawn after the castle so it lies in front.
    road.cubicTo(450, 650, 380, 700, 330, 780);
    road.lineTo(640, 780);
    road.cubicTo(600, 700, 560, 650, 550, 590);
    road.closeSubpath();
    look.shape(p, road, QColor(240, 210, 150), 5);
    tree(p, look, QPointF(130, 680), 210, colour::Green);
    tree(p, look, QPointF(890, 690), 240, QColor(60, 180, 100));
}

struct SceneEntry {
    const char *name;
    Scene draw;
};

QImage render(const Scene &scene, bool colouringPage)
{
    // Each scene is drawn onto a fresh white canvas, so parts no shape covers stay pure white.
    QImage image = newCanvas(SceneSize, Qt::white);
    QPainter p;
    beginPainting(p, image);
    // Colouring pages keep pure black and white so that fills stop at lines.
    p.setRenderHint(QPainter::Antialiasing, !colouringPage);
    // The same scene function makes both the colour picture and the colouring page; the Look built
    // from the flag decides how shapes are drawn, and the scenes also check look.decorated() for
    // their extras.
    scene(p, Look{colouringPage});
    p.end();
    return image;
}

} // namespace

// Three albums are written under Backgrounds; the colouring pages reuse the colour scenes, some
// under other names: Castle draws castleHill, Meadow sunnyMeadow and Snowman snowyDay.
void writeBackgrounds(const QDir &source)
{
    const QDir root = ensureDir(source, QStringLiteral("Backgrounds"));
    const SceneEntry outdoors[] = {{"Farm", farm},           {"Garden", garden},         {"Mountains", mountains},
                                   {"Night Town", nightTown}, {"Rainbow Park", rainbowPark}, {"Seaside", seaside},
                                   {"Snowy Day", snowyDay},   {"Sunny Meadow", sunnyMeadow}};
    const SceneEntry adventures[] = {{"Castle Hill", castleHill}, {"Outer Space", outerSpace}, {"Stage", stage},
                                     {"Under the Sea", underTheSea}};
    const SceneEntry colouring[] = {{"Castle", castleHill},    {"Farm", farm},   {"Garden", garden},
                                    {"Meadow", sunnyMeadow},   {"Seaside", seaside}, {"Snowman", snowyDay},
                                    {"Under the Sea", underTheSea}};
    const QDir outdoorDir = ensureDir(root, QStringLiteral("Outdoors"));
    for (const auto &s : outdoors)
        writeJpeg(outdoorDir, QString::fromLatin1(s.name) + ".jpg", render(s.draw, false));
    const QDir adventureDir = ensureDir(root, QStringLiteral("Adventures"));
    for (const auto &s : adventures)
        writeJpeg(adventureDir, QString::fromLatin1(s.name) + ".jpg", render(s.draw, false));
    const QDir colouringDir = ensureDir(root, QStringLiteral("Colouring Pages"));
    for (const auto &s : colouring)
        writeBmp(colouringDir, QString::fromLatin1(s.name) + ".bmp", render(s.draw, true), true);
}

} // namespace gen
