// "Paint Styles": the pictures of the paint brush, stamped along a stroke
// and used as its cursor. Small GIF files with transparent backgrounds, so
// only the motif lands on the canvas.
#include "Generator.h"
#include "GifWriter.h"
#include "SmallPictures.h"

#include <cmath>
#include <vector>

namespace gen {

namespace {

// Outline width grows with the picture at one fourteenth of its size but never drops below 1.5.
// For example, size 14 gives 1.0, which is raised to 1.5, and size 28 gives 2.0.
double line(double size) { return std::max(1.5, size / 14); }

// Fills a disc inset by a tenth of the size on every side with a glow that runs from a shaded
// variant of `c` near the upper left, at (0.4s, 0.4s), out to `c` itself, and passes 0 as the
// outline width.
void roundDot(QPainter &p, double s, const QColor &c)
{
    blob(p, QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8), glow(QPointF(s * 0.4, s * 0.4), s * 0.5, shade(c, 0.4), c), 0);
}

// Stacks six discs in the same centre, largest first, so each smaller disc covers the middle of
// the one before and leaves a ring of its colour showing. Drawing them in the other order would
// hide all but the biggest.
void rings(QPainter &p, double s)
{
    const QColor bands[] = {colour::Red, colour::Orange, colour::Yellow, colour::Lime, colour::Sky, colour::Purple};
    for (int i = 0; i < 6; ++i) {
        // Radii shrink in sixths. At s = 28, band 0 has radius 0.46 × 28 = 12.88 and band 5 has
        // radius 12.88 / 6 ≈ 2.15.
        const double r = s * 0.46 * (6 - i) / 6;
        blob(p, circlePath(QPointF(s / 2, s / 2), r), bands[i], 0);
    }
}

// Each entry is x, y and radius, all as fractions of the picture size, so the pattern scales with
// the brush.
void spray(QPainter &p, double s)
{
    // Fixed scatter: the same dots every time.
    const double spots[][3] = {{0.5, 0.5, 0.09}, {0.3, 0.35, 0.06}, {0.7, 0.3, 0.07}, {0.25, 0.7, 0.07},
                               {0.72, 0.72, 0.06}, {0.5, 0.18, 0.05}, {0.15, 0.5, 0.05}, {0.85, 0.5, 0.05},
                               {0.5, 0.85, 0.06}, {0.38, 0.58, 0.04}, {0.62, 0.45, 0.04}};
    // Radii are enlarged by 1.3. At s = 32 the centre dot gets 0.09 × 32 × 1.3 ≈ 3.74.
    for (const auto &d : spots)
        blob(p, circlePath(QPointF(d[0] * s, d[1] * s), d[2] * s * 1.3), colour::Purple, 0);
}

// Inset and corner radius are both 0.12 of the size, so the square fills the middle 76% of the
// picture.
void square(QPainter &p, double s, const QColor &c)
{
    blob(p, roundedRectPath(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.12), c, line(s));
}

// Draws one arm with two side twigs from the centre, then turns 60 degrees. Six turns close the
// full circle of arms.
void snowflake(QPainter &p, double s)
{
    // The save and restore undo the translation, all six rotations and the pen, so later drawing
    // on `p` starts from the untouched coordinate system.
    p.save();
    p.translate(s / 2, s / 2);
    p.setPen(QPen(colour::Blue, s / 9, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(0, 0), QPointF(0, -s * 0.42));
        p.drawLine(QPointF(0, -s * 0.26), QPointF(s * 0.11, -s * 0.36));
        p.drawLine(QPointF(0, -s * 0.26), QPointF(-s * 0.11, -s * 0.36));
        p.rotate(60);
    }
    p.restore();
}

// Two cubic curves run from the lower-left tip to the upper-right tip and back, which closes the
// blade shape. The vein is drawn afterwards so it lies on top of the fill.
void leaf(QPainter &p, double s)
{
    QPainterPath l;
    l.moveTo(s * 0.12, s * 0.88);
    l.cubicTo(s * 0.05, s * 0.3, s * 0.5, s * 0.08, s * 0.9, s * 0.1);
    l.cubicTo(s * 0.92, s * 0.5, s * 0.7, s * 0.95, s * 0.12, s * 0.88);
    blob(p, l, colour::Green, line(s));
    // The save and restore keep the vein pen from leaking into whatever is drawn next with `p`.
    p.save();
    p.setPen(QPen(colour::Lime, line(s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.18, s * 0.82), QPointF(s * 0.75, s * 0.25));
    p.restore();
}

// One shared colour is used for the pad and all four toes. The toe centres are given as fractions
// of the size and scaled by `s` in the loop.
void paw(QPainter &p, double s)
{
    const QColor c = colour::Brown;
    blob(p, QRectF(s * 0.25, s * 0.45, s * 0.5, s * 0.42), c, 0);
    for (QPointF toe : {QPointF(0.18, 0.35), QPointF(0.38, 0.18), QPointF(0.62, 0.18), QPointF(0.82, 0.35)})
        blob(p, circlePath(QPointF(toe.x() * s, toe.y() * s), s * 0.11), c, 0);
}

// Two tilted note heads come first. The stems are then drawn up from the right side of each head,
// and a thick beam joins the stem tops.
void note(QPainter &p, double s)
{
    blob(p, QRectF(s * 0.12, s * 0.62, s * 0.36, s * 0.28), colour::Pink, line(s));
    blob(p, QRectF(s * 0.55, s * 0.52, s * 0.36, s * 0.28), colour::Pink, line(s));
    p.save();
    p.setPen(QPen(colour::Ink, line(s) * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.46, s * 0.74), QPointF(s * 0.46, s * 0.12));
    p.drawLine(QPointF(s * 0.89, s * 0.64), QPointF(s * 0.89, s * 0.06));
    // The beam pen is 0.12 of the size wide, much wider than the stems. It runs from stem top to
    // stem top, from (0.46, 0.14) to (0.89, 0.08), so it slopes slightly.
    p.setPen(QPen(colour::Ink, s * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.46, s * 0.14), QPointF(s * 0.89, s * 0.08));
    p.restore();
}

// The outline is 70% of the usual width, keeping the thin points of the four-pointed star readable
// at small sizes.
void sparkle(QPainter &p, double s, const QColor &c)
{
    blob(p, starPath(QPointF(s / 2, s / 2), s * 0.48, s * 0.13, 4), c, line(s) * 0.7);
}

// Walks 18 points around the centre, one every 20 degrees, to build a closed polygon.
void crayon(QPainter &p, double s)
{
    // A rough-edged blot, like a wax crayon pressed down.
    QPainterPath blot;
    for (int i = 0; i < 18; ++i) {
        // Odd points sit on radius 0.42s and even points on 0.34s, so the edge zigzags in and out
        // nine times.
        const double a = i * 2 * M_PI / 18, r = s * (i % 2 ? 0.42 : 0.34);
        const QPointF pt(s / 2 + r * std::cos(a), s / 2 + r * std::sin(a));
        // The first point starts the subpath and every later one extends it.
        i == 0 ? blot.moveTo(pt) : blot.lineTo(pt);
    }
    blot.closeSubpath();
    blob(p, blot, colour::Orange, 0);
}

// The white disc is filled first. Red stripes are then drawn clipped to the same disc, and the
// outline is redrawn last so the stripes do not cover the edge.
void candyBall(QPainter &p, double s)
{
    blob(p, circlePath(QPointF(s / 2, s / 2), s * 0.42), colour::Snow, line(s));
    p.save();
    // The clip keeps the diagonal stripes inside the ball. The five offsets of -0.6s to 0.6s cover
    // the whole disc.
    p.setClipPath(circlePath(QPointF(s / 2, s / 2), s * 0.42));
    p.setPen(QPen(colour::Red, s * 0.12));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(i * s * 0.3, s), QPointF(i * s * 0.3 + s, 0));
    p.restore();
    // NoBrush redraws only the outline, so the stripes underneath stay visible.
    blob(p, circlePath(QPointF(s / 2, s / 2), s * 0.42), Qt::NoBrush, line(s));
}

void diamond(QPainter &p, double s)
{
    QPainterPath d;
    d.moveTo(s * 0.5, s * 0.06);
    d.lineTo(s * 0.9, s * 0.5);
    d.lineTo(s * 0.5, s * 0.94);
    d.lineTo(s * 0.1, s * 0.5);
    d.closeSubpath();
    blob(p, d, glow(QPointF(s * 0.4, s * 0.35), s * 0.6, QColor(200, 240, 255), colour::Teal), line(s));
}

// For side -1, each wing rectangle starts its own width left of the centre, so it ends at the
// centre. For side 1, it starts at the centre, which makes the two wings mirror each other.
void littleButterfly(QPainter &p, double s)
{
    for (int side : {-1, 1}) {
        blob(p, QRectF(s / 2 + (side < 0 ? -s * 0.46 : 0.0), s * 0.1, s * 0.46, s * 0.42), colour::Pink, line(s));
        blob(p, QRectF(s / 2 + (side < 0 ? -s * 0.38 : 0.0), s * 0.48, s * 0.38, s * 0.36), colour::Orange, line(s));
    }
    // The body is drawn last so it covers the inner ends of all four wings.
    blob(p, roundedRectPath(QRectF(s * 0.45, s * 0.12, s * 0.1, s * 0.76), s * 0.05), colour::Ink, 0);
}

void littleSun(QPainter &p, double s)
{
    blob(p, starPath(QPointF(s / 2, s / 2), s * 0.48, s * 0.34, 12), colour::Orange, 0);
    blob(p, circlePath(QPointF(s / 2, s / 2), s * 0.3), colour::Yellow, line(s) * 0.8);
}

// One brush: the text that forms part of its file name, the picture size handed to smallPicture,
// and the routine that draws it.
struct Brush {
    const char *name;
    int size;
    SmallDrawing draw;
};

} // namespace

// Creates the "Paint Styles" folder under `source` and writes each brush as its own GIF, sized by
// its entry and drawn by its callback.
void writePaintStyles(const QDir &source)
{
    const QDir dir = ensureDir(source, QStringLiteral("Paint Styles"));
    using namespace colour;
    // List order decides the number in front of each file name, so inserting an entry renumbers
    // every file after it. The number is i + 1, padded to two digits with a leading zero. For
    // example, "01 Red Dot.gif" and "20 Sun.gif".
    const std::vector<Brush> brushes = {
        {"Red Dot", 14, [](QPainter &p, double s) { roundDot(p, s, Red); }},
        {"Blue Dot", 26, [](QPainter &p, double s) { roundDot(p, s, Blue); }},
        {"Yellow Star", 30, [](QPainter &p, double s) { smallStar(p, s, Yellow); }},
        {"Pink Heart", 28, [](QPainter &p, double s) { smallHeart(p, s, Pink); }},
        {"Flower", 30, [](QPainter &p, double s) { smallFlower(p, s, Purple); }},
        {"Rainbow", 28, [](QPainter &p, double s) { rings(p, s); }},
        {"Spray", 32, [](QPainter &p, double s) { spray(p, s); }},
        {"Green Square", 20, [](QPainter &p, double s) { square(p, s, Lime); }},
        {"Snowflake", 30, [](QPainter &p, double s) { snowflake(p, s); }},
        {"Leaf", 28, [](QPainter &p, double s) { leaf(p, s); }},
        {"Paw Print", 30, [](QPainter &p, double s) { paw(p, s); }},
        {"Music Note", 30, [](QPainter &p, double s) { note(p, s); }},
        {"Smiley", 32, [](QPainter &p, double s) { smallSmiley(p, s, Yellow); }},
        {"Sparkle", 28, [](QPainter &p, double s) { sparkle(p, s, Sky); }},
        {"Bubble", 26, [](QPainter &p, double s) { smallBubble(p, s, Sky); }},
        {"Crayon", 22, [](QPainter &p, double s) { crayon(p, s); }},
        {"Candy", 28, [](QPainter &p, double s) { candyBall(p, s); }},
        {"Diamond", 24, [](QPainter &p, double s) { diamond(p, s); }},
        {"Butterfly", 34, [](QPainter &p, double s) { littleButterfly(p, s); }},
        {"Sun", 34, [](QPainter &p, double s) { littleSun(p, s); }},
    };
    // The number keeps the brushes in their designed order on the pages.
    for (std::size_t i = 0; i < brushes.size(); ++i)
        writeFile(dir.filePath(QStringLiteral("%1 %2.gif").arg(i + 1, 2, 10, QLatin1Char('0')).arg(QLatin1String(brushes[i].name))),
                  GifWriter::still(smallPicture(brushes[i].size, brushes[i].draw), true));
}

} // namespace gen
