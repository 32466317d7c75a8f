// "Animations": animated GIF files in two albums. The program shows them in
// windows whose white is see-through, so every frame lies on pure white and
// white inside a motif is kept just off pure white. Every frame has its own
// control extension (delay, disposal); the bee's later frames are small
// patches at an offset, and the twinkling stars use a transparent colour.
#include "Generator.h"
#include "GifWriter.h"
#include "Scenery.h"

#include <cmath>
#include <functional>
#include <vector>

namespace gen {

namespace {

using FrameDrawing = std::function<void(QPainter &)>;

// One frame on white: drawn on a transparent layer and put onto pure white
// without blended edges, so the see-through white stops exactly at the
// outline.
QImage whiteFrame(QSize size, const FrameDrawing &draw)
{
    QImage layer = newLayer(size);
    QPainter p;
    beginPainting(p, layer);
    draw(p);
    // The painter is ended before the layer is handed on, so every stroke of draw is finished on
    // it before onKey reads it.
    p.end();
    return onKey(layer, Qt::white);
}

// Works like whiteFrame but returns the layer as drawn, without putting it onto white; within this
// file only twinklingStars uses it, and passes true as the frame's last field.
QImage transparentFrame(QSize size, const FrameDrawing &draw)
{
    QImage layer = newLayer(size);
    QPainter p;
    beginPainting(p, layer);
    draw(p);
    p.end();
    return layer;
}

// Draws a ball standing on bottomCentre; squash widens and flattens it by the same fraction, so
// radius 34 with squash 0.28 gives a box 87.04 wide and 48.96 high instead of 68 by 68, and the
// bottom still touches the ground.
void ball(QPainter &p, QPointF bottomCentre, double radius, double squash)
{
    const double w = radius * 2 * (1 + squash), h = radius * 2 * (1 - squash);
    const QRectF box(bottomCentre.x() - w / 2, bottomCentre.y() - h, w, h);
    blob(p, box, glow(box.center() - QPointF(w * 0.2, h * 0.2), radius * 1.6, QColor(255, 150, 150), colour::Red), 5);
    // The yellow stripe is clipped to the ball's ellipse, and the save and restore keep that clip
    // away from the edge drawn next; the second blob, with no brush, draws the edge again over the
    // stripe's ends.
    p.save();
    p.setClipPath(ellipsePath(box));
    p.setPen(QPen(colour::Yellow, radius * 0.3));
    p.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y()));
    p.restore();
    blob(p, box, Qt::NoBrush, 5);
    shine(p, box);
}

QByteArray bouncingBall()
{
    const QSize size(150, 200);
    GifWriter gif(size, true);
    // Height above the ground and how long each frame stays: slow at the top,
    // quick near the ground, a short squash on landing.
    const struct {
        double lift;
        double squash;
        int delay;
    } steps[] = {{120, 0, 14}, {105, 0, 8}, {66, 0, 5}, {10, 0, 4}, {0, 0.28, 6}, {10, 0, 4}, {66, 0, 5}, {105, 0, 8}};
    for (const auto &s : steps)
        gif.addFrame({whiteFrame(size,
                                 [&](QPainter &p) {
                                     // The shadow's horizontal radius shrinks as the ball rises:
                                     // 50 on the ground, 50 - 120 * 0.25 = 20 at the top.
                                     const double shadow = 50 - s.lift * 0.25;
                                     p.setPen(Qt::NoPen);
                                     p.setBrush(QColor(170, 170, 190));
                                     p.drawEllipse(QPointF(75, 188), shadow, 7);
                                     // The ball's bottom sits at 186, two pixels above the
                                     // shadow's centre at 188, so at lift 0 it rests on its
                                     // shadow.
                                     ball(p, QPointF(75, 186 - s.lift), 34, s.squash);
                                 }),
                      QPoint(0, 0), s.delay, Disposal::Keep, false});
    return gif.bytes();
}

QByteArray spinningStar()
{
    const QSize size(140, 140);
    GifWriter gif(size, true);
    // The last starPath argument grows by 9 per frame, 72 across eight frames, which is 360
    // divided by the 5 points, so the big star looks the same when the loop restarts.
    for (int i = 0; i < 8; ++i)
        gif.addFrame({whiteFrame(size,
                                 [i](QPainter &p) {
                                     const QPointF c(70, 72);
                                     blob(p, starPath(c, 62, 30, 5, i * 9.0),
                                          glow(c - QPointF(15, 15), 80, QColor(255, 245, 150), colour::Yellow), 6);
                                     // twinkle steps 0, 2, 4, 6 and repeats; the pink star grows
                                     // while the sky one shrinks, so at i = 3 their outer sizes
                                     // are 15 and 5.
                                     const double twinkle = (i % 4) * 2.0;
                                     blob(p, starPath(QPointF(22, 22), 9 + twinkle, 3, 4), colour::Pink, 2);
                                     blob(p, starPath(QPointF(120, 118), 11 - twinkle, 3.5, 4), colour::Sky, 2);
                                 }),
                      QPoint(0, 0), 8, Disposal::Keep, false});
    return gif.bytes();
}

QByteArray blinkingFace()
{
    const QSize size(150, 150);
    GifWriter gif(size, true);
    // face returns a fresh drawing for one pair of flags, so all four frames share the same
    // painting code and differ only in FaceLook.
    auto face = [](bool closed, bool open) {
        return [closed, open](QPainter &p) {
            const QRectF r(10, 10, 130, 130);
            blob(p, r, glow(QPointF(55, 55), 110, QColor(255, 240, 140), colour::Yellow), 6);
            drawFace(p, r.center(), 120, FaceLook{closed, open, true});
        };
    };
    // A long look, a quick blink, then a big happy smile.
    gif.addFrame({whiteFrame(size, face(false, false)), QPoint(0, 0), 150, Disposal::Keep, false});
    gif.addFrame({whiteFrame(size, face(true, false)), QPoint(0, 0), 12, Disposal::Keep, false});
    gif.addFrame({whiteFrame(size, face(false, false)), QPoint(0, 0), 60, Disposal::Keep, false});
    gif.addFrame({whiteFrame(size, face(false, true)), QPoint(0, 0), 80, Disposal::Keep, false});
    return gif.bytes();
}

// The outer save and restore keep the translation to c and the 1.6 scale from reaching anything
// drawn after the bee.
void bee(QPainter &p, QPointF c, bool wingsUp)
{
    p.save();
    p.translate(c);
    p.scale(1.6, 1.6);
    for (int side : {-1, 1}) {
        // Wings are drawn before the body, so the body covers their roots.
        const QRectF wing = wingsUp ? QRectF(-12 + side * 6, -26, 18, 20) : QRectF(-14 + side * 12, -21, 22, 12);
        blob(p, wing, QColor(200, 235, 255), 2);
    }
    const QRectF body(-20, -13, 40, 28);
    blob(p, body, colour::Yellow, 2.5);
    // As in ball, the stripes are clipped to the body's ellipse and the edge is drawn again
    // afterwards over their ends.
    p.save();
    p.setClipPath(ellipsePath(body));
    p.setPen(QPen(colour::Ink, 5));
    for (double x : {-6.0, 6.0})
        p.drawLine(QPointF(x, -14), QPointF(x, 16));
    p.restore();
    blob(p, body, Qt::NoBrush, 2.5);
    blob(p, circlePath(QPointF(13, -3), 2.5), colour::Ink, 0);
    blob(p, circlePath(QPointF(-22, 1), 3), colour::Ink, 0);
    p.restore();
}

QByteArray buzzingBee()
{
    // Only the first frame is screen-sized; the others are 80 by 84 patches, which keeps most
    // frames far smaller than the whole screen.
    const QSize screen(300, 210), patch(80, 84);
    GifWriter gif(screen, true);
    const int steps = 10;
    for (int i = 0; i < steps; ++i) {
        // A figure of eight across the screen.
        const double t = i * 2 * M_PI / steps;
        // x uses sin t and y uses sin 2t, so centre ranges over 45 to 255 across and 45 to 155
        // down; at i = 0 it is (150, 100).
        const QPointF centre(150 + 105 * std::sin(t), 100 + 55 * std::sin(2 * t));
        // The bee's centre lands about 40 in from the patch's left and 48 down; scaled by 1.6, its
        // leftmost dot reaches -25 * 1.6 = -40, the patch's left edge, the raised wings reach 48 -
        // 41.6 = 6.4 from the top, and the body's bottom reaches 48 + 24 = 72 of 84.
        const QPoint corner(int(std::lround(centre.x() - patch.width() / 2.0)), int(std::lround(centre.y() - 48)));
        // The wings rise above the body, so the bee sits low in its patch.
        const bool wingsUp = i % 2 == 0;
        if (i == 0) {
            // The first frame covers the whole screen, so the animation's
            // size is known; the bee starts on it.
            gif.addFrame({whiteFrame(screen, [&](QPainter &p) { bee(p, centre, wingsUp); }), QPoint(0, 0), 9,
                          Disposal::RestoreBackground, false});
            continue;
        }
        // Because corner is rounded to whole pixels, local is centre's offset inside the patch,
        // between 47.5 and 48.5 down rather than exactly 48.
        const QPointF local = centre - QPointF(corner);
        // With RestoreBackground each patch is cleared before the next frame is shown, so only one
        // bee is visible at a time.
        gif.addFrame({whiteFrame(patch, [&](QPainter &p) { bee(p, local, wingsUp); }), corner, 9,
                      Disposal::RestoreBackground, false});
    }
    return gif.bytes();
}

QByteArray swimmingFish()
{
    const QSize size(200, 130);
    GifWriter gif(size, true);
    for (int i = 0; i < 8; ++i)
        gif.addFrame({whiteFrame(size,
                                 [i](QPainter &p) {
                                     // One full sine over the eight frames: the bob runs 0, 4.24,
                                     // 6, 4.24, 0 and then the same below, so frame 7 leads back
                                     // to frame 0.
                                     const double bob = 6 * std::sin(i * M_PI / 4);
                                     fish(p, Look{}, QPointF(90, 72 + bob), 140, colour::Orange, true);
                                     for (int b = 0; b < 3; ++b) {
                                         // Each bubble rises 12 per frame, 96 over eight frames,
                                         // which equals the fmod period, so the bubbles return to
                                         // their start; at b = 0, frame 0 gives y 24 and frame 1
                                         // gives y 12.
                                         const double y = std::fmod(110 - i * 12.0 - b * 32, 96) + 10;
                                         blob(p, circlePath(QPointF(170 + (b % 2) * 14, y), 5 + b * 2), QColor(190, 230, 255), 2);
                                     }
                                 }),
                      QPoint(0, 0), 12, Disposal::Keep, false});
    return gif.bytes();
}

void bird(QPainter &p, double wing)
{
    // `wing` runs from -1 (down) to 1 (up).
    const QPointF c(90, 78);
    for (int side : {-1, 1}) {
        QPainterPath w;
        w.moveTo(c + QPointF(side * 10, -8));
        // The wingtip's height follows wing: -48 at 1 (up) and 32 at -1 (down), relative to c.
        w.quadTo(c + QPointF(side * 50, -10 - 45 * wing), c + QPointF(side * 82, -8 - 40 * wing));
        w.quadTo(c + QPointF(side * 45, 14), c + QPointF(side * 10, 10));
        blob(p, w, colour::Sky, 4);
    }
    // The body is drawn after both wings so it covers their roots.
    blob(p, QRectF(c.x() - 34, c.y() - 22, 68, 46), glow(c - QPointF(10, 10), 50, QColor(140, 220, 255), colour::Blue), 4);
    QPainterPath beak;
    beak.moveTo(c + QPointF(-6, 4));
    beak.lineTo(c + QPointF(6, 4));
    beak.lineTo(c + QPointF(0, 14));
    beak.closeSubpath();
    blob(p, beak, colour::Orange, 2.5);
    for (int side : {-1, 1})
        blob(p, circlePath(c + QPointF(side * 12, -6), 4), colour::Ink, 0);
}

QByteArray flappingBird()
{
    const QSize size(180, 140);
    GifWriter gif(size, true);
    // The four wing positions loop back from 0.3 to 1; the first frame, wings up, is held 14
    // instead of 9.
    const double wings[] = {1, 0.3, -0.6, 0.3};
    for (int i = 0; i < 4; ++i)
        gif.addFrame({whiteFrame(size, [&](QPainter &p) { bird(p, wings[i]); }), QPoint(0, 0), i == 0 ? 14 : 9,
                      Disposal::Keep, false});
    return gif.bytes();
}

void flake(QPainter &p, QPointF c, double r)
{
    p.save();
    p.translate(c);
    p.setPen(QPen(QColor(120, 180, 240), r * 0.35, Qt::SolidLine, Qt::RoundCap));
    // Three lines turned by 60 degrees each give six arms; the restore undoes the turns before the
    // centre dot, which is placed at c directly.
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(-r, 0), QPointF(r, 0));
        p.rotate(60);
    }
    p.restore();
    blob(p, circlePath(c, r * 0.35), QColor(200, 230, 255), 0);
}

QByteArray fallingSnow()
{
    const QSize size(160, 160);
    GifWriter gif(size, true);
    const int frames = 8;
    for (int i = 0; i < frames; ++i)
        gif.addFrame({whiteFrame(size,
                                 [i](QPainter &p) {
                                     for (int k = 0; k < 9; ++k) {
                                         // Each flake falls one column's height per loop, so the loop is seamless.
                                         const double x = 14 + (k * 53) % 132 + 6 * std::sin((i + k) * M_PI / 4);
                                         // Frames step y by 20, 160 over eight frames, matching
                                         // the fmod period; the sine in x also repeats every eight
                                         // frames. The flake k = 1 is at y 37 in frame 0 and 177
                                         // mod 160 = 17 in frame 7.
                                         const double y = std::fmod(k * 37.0 + i * 20.0, 160.0);
                                         // k % 3 * 2 groups as (k % 3) * 2, so radii are 7, 9 or
                                         // 11.
                                         flake(p, QPointF(x, y), 7 + k % 3 * 2);
                                     }
                                 }),
                      QPoint(0, 0), 12, Disposal::Keep, false});
    return gif.bytes();
}

QByteArray shiningSun()
{
    const QSize size(160, 160);
    GifWriter gif(size, true);
    for (int i = 0; i < 6; ++i)
        gif.addFrame({whiteFrame(size,
                                 [i](QPainter &p) {
                                     // The rotation turns about (80, 80) by 5 degrees per frame,
                                     // 25 at frame 5; resetTransform then lets the face be drawn
                                     // upright.
                                     p.translate(80, 80);
                                     p.rotate(i * 5.0);
                                     p.translate(-80, -80);
                                     sun(p, Look{}, QPointF(80, 80), 46, false);
                                     p.resetTransform();
                                     // The second FaceLook flag is set from frame 3 on, for the
                                     // last three of the six frames.
                                     drawFace(p, QPointF(80, 82), 60, FaceLook{false, i >= 3, true});
                                 }),
                      QPoint(0, 0), 10, Disposal::Keep, false});
    return gif.bytes();
}

QByteArray twinklingStars()
{
    const QSize size(160, 120);
    GifWriter gif(size, true);
    const QPointF places[] = {QPointF(30, 30), QPointF(95, 22), QPointF(135, 70), QPointF(60, 85), QPointF(110, 105)};
    const QColor tints[] = {colour::Yellow, colour::Pink, colour::Sky, colour::Lime, colour::Orange};
    for (int i = 0; i < 6; ++i)
        gif.addFrame({transparentFrame(size,
                                       [&](QPainter &p) {
                                           for (int k = 0; k < 5; ++k) {
                                               // The cosine's argument steps by pi / 3 per frame,
                                               // so each pulse repeats every six frames; pulse
                                               // stays between 0.2 and 1.0, and k * 1.3 shifts each
                                               // star's phase.
                                               const double pulse = 0.6 + 0.4 * std::cos((i + k * 1.3) * M_PI / 3);
                                               blob(p, starPath(places[k], 18 * pulse, 8 * pulse), tints[k], 2.5);
                                           }
                                       }),
                      QPoint(0, 0), 12, Disposal::RestoreBackground, true});
    return gif.bytes();
}

QByteArray rainCloud()
{
    const QSize size(170, 160);
    GifWriter gif(size, true);
    for (int i = 0; i < 6; ++i)
        gif.addFrame({whiteFrame(size,
                                 [i](QPainter &p) {
                                     for (int k = 0; k < 5; ++k) {
                                         // Drops fall 13 per frame, 78 over six frames, equal to
                                         // the fmod period, so the loop is seamless; y stays
                                         // between 80 and 158.
                                         const double y = 80 + std::fmod(k * 29.0 + i * 13.0, 78.0);
                                         blob(p, dropPath(QRectF(30 + k * 25, y - 8, 12, 17)), colour::Sky, 2);
                                     }
                                     // The cloud is drawn after the drops, so drops near the top
                                     // at y 80 start hidden under it, as its box reaches down to y
                                     // 95.
                                     cloud(p, Look{}, QRectF(10, 10, 150, 85));
                                     // The face's first flag is set in frames 2 and 5.
                                     drawFace(p, QPointF(85, 60), 60, FaceLook{i % 3 == 2, false, true});
                                 }),
                      QPoint(0, 0), 10, Disposal::Keep, false});
    return gif.bytes();
}

struct AnimationEntry {
    const char *name;
    // make builds one animation's file contents; name becomes its file name with .gif added.
    QByteArray (*make)();
};

} // namespace

// Two albums, Playtime and Sky, are written under Animations; each maker is called once and its
// bytes written straight to its file.
void writeAnimations(const QDir &source)
{
    const QDir root = ensureDir(source, QStringLiteral("Animations"));
    const AnimationEntry playtime[] = {{"Blinking Face", blinkingFace}, {"Bouncing Ball", bouncingBall},
                                       {"Buzzing Bee", buzzingBee},     {"Spinning Star", spinningStar},
                                       {"Swimming Fish", swimmingFish}};
    const AnimationEntry sky[] = {{"Falling Snow", fallingSnow}, {"Flapping Bird", flappingBird},
                                  {"Rain Cloud", rainCloud},     {"Shining Sun", shiningSun},
                                  {"Twinkling Stars", twinklingStars}};
    const QDir playDir = ensureDir(root, QStringLiteral("Playtime"));
    for (const auto &a : playtime)
        writeFile(playDir.filePath(QString::fromLatin1(a.name) + ".gif"), a.make());
    const QDir skyDir = ensureDir(root, QStringLiteral("Sky"));
    for (const auto &a : sky)
        writeFile(skyDir.filePath(QString::fromLatin1(a.name) + ".gif"), a.make());
}

} // namespace gen
