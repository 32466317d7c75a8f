// "FillTile": colourful tiles that the fill tool repeats over an area as
// they are. Each tile repeats without a visible seam; BMP keeps the edge
// pixels exact.
#include "Generator.h"
#include "ImageFiles.h"
#include "Tiles.h"
#include "Cartoon.h"

#include <cmath>
#include <functional>

namespace gen {

namespace {

// A short name for the tile side, used by shapes that span the whole tile.
constexpr double T = TileSide;

void flowers(QPainter &p)
{
    // Four flowers at fixed places, each a five-petal flower of radius 12 with a centre dot:
    // orange for the second flower, yellow for the rest.
    const QColor petals[] = {colour::Pink, colour::Yellow, colour::Snow, colour::Purple};
    const QPointF at[] = {QPointF(18, 20), QPointF(62, 30), QPointF(36, 64), QPointF(78, 76)};
    for (int i = 0; i < 4; ++i) {
        blob(p, flowerPath(at[i], 12, 5), petals[i], 1.5);
        blob(p, circlePath(at[i], 4), i == 1 ? colour::Orange : colour::Yellow, 1);
    }
}

void rainbowStripes(QPainter &p)
{
    const QColor bands[] = {colour::Red, colour::Orange, colour::Yellow, colour::Lime, colour::Sky, colour::Purple};
    p.setPen(Qt::NoPen);
    // Bands are parallelograms 14 wide that slant T across over T down. Starting at i = -6 lets
    // bands that begin left of the tile cover its lower left corner.
    for (int i = -6; i < 12; ++i) {
        QPolygonF band;
        band << QPointF(i * 14, 0) << QPointF(i * 14 + 14, 0) << QPointF(i * 14 + 14 + T, T) << QPointF(i * 14 + T, T);
        // Adding 6 before the second modulo keeps the index in 0..5 for negative i: i = -1 gives
        // 5, Purple.
        p.setBrush(bands[((i % 6) + 6) % 6]);
        p.drawPolygon(band);
    }
}

void candyChecks(QPainter &p)
{
    // A 4 by 4 board of 21-pixel squares, with purple dots on the Snow squares only.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            p.fillRect(QRectF(col * 21, row * 21, 21, 21), (row + col) % 2 ? colour::Pink : colour::Snow);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Purple);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if ((row + col) % 2 == 0)
                p.drawEllipse(QPointF(col * 21 + 10.5, row * 21 + 10.5), 3, 3);
}

void polkaDots(QPainter &p)
{
    // Odd rows shift by half the 28-pixel pitch, 14 pixels, so the dots sit in a staggered grid.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            blob(p, circlePath(QPointF(col * 28 + (row % 2) * 14 + 7, row * 28 + 14), 8), colour::Yellow, 2);
}

void fishScales(QPainter &p)
{
    // Eight rows make one tile; the rows run on past both edges, each
    // overlapping the one below it, so the overlap is the same across a seam.
    for (int row = 9; row >= -2; --row)
        for (int col = -1; col < 6; ++col) {
            // Adding 8 keeps the row parity non-negative for rows above the tile: row -1 gives 7,
            // so it shifts 10.5 like every odd row. Each gradient's centre sits 6 pixels below its
            // scale's centre.
            const QPointF c(col * 21 + ((row + 8) % 2) * 10.5, row * 10.5);
            blob(p, circlePath(c, 10.5), glow(c + QPointF(0, 6), 12, colour::Sky, colour::Teal), 1.5);
        }
}

void starryNight(QPainter &p)
{
    // Each row holds x, y and the outer radius; the inner radius is 45% of it.
    const double stars[][3] = {{14, 14, 8}, {58, 22, 6}, {34, 50, 10}, {74, 62, 7}, {10, 72, 5}};
    const QColor tints[] = {colour::Yellow, colour::Snow, colour::Yellow, colour::Pink, colour::Sky};
    for (int i = 0; i < 5; ++i)
        blob(p, starPath(QPointF(stars[i][0], stars[i][1]), stars[i][2], stars[i][2] * 0.45), tints[i], 1.2);
}

void hearts(QPainter &p)
{
    // Hearts alternate red and Snow by the parity of row plus column, and odd rows shift 14
    // pixels.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            blob(p, heartPath(QRectF(col * 28 + (row % 2) * 14 + 4, row * 28 + 5, 20, 18)),
                 (row + col) % 2 ? colour::Red : colour::Snow, 1.5);
}

void redBricks(QPainter &p)
{
    // The mortar pen is the same colour as this tile's background, so the gaps between bricks read
    // as mortar.
    p.setPen(QPen(QColor(240, 225, 205), 3));
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 2; ++col) {
            // Odd rows shift by half a brick, and col -1 fills the space that shift leaves at the
            // left.
            const QRectF brick(col * 42 + (row % 2) * 21 + 1.5, row * 21 + 1.5, 39, 18);
            // Each brick gets its own gradient, darker at its bottom.
            p.setBrush(vertical(brick, QColor(230, 100, 70), QColor(190, 60, 40)));
            p.drawRect(brick);
        }
}

void blueWaves(QPainter &p)
{
    const QColor bands[] = {colour::Sky, colour::Blue, QColor(150, 220, 255), colour::Teal};
    for (int band = -1; band < 7; ++band) {
        p.setPen(Qt::NoPen);
        // The index wraps like the rainbow bands, so band -1 takes Teal.
        p.setBrush(bands[((band % 4) + 4) % 4]);
        p.drawPath(waveBand(band * 14, 14));
    }
}

void leaves(QPainter &p)
{
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // Save and restore keep each leaf's translate and rotate from adding up over the loop.
            p.save();
            p.translate(col * 28 + (row % 2) * 14 + 14, row * 28 + 14);
            // Neighbouring leaves lean opposite ways, 35 degrees to each side.
            p.rotate((row * 3 + col) % 2 ? 35 : -35);
            QPainterPath leaf;
            leaf.moveTo(0, -12);
            leaf.quadTo(10, 0, 0, 12);
            leaf.quadTo(-10, 0, 0, -12);
            blob(p, leaf, (row + col) % 2 ? colour::Lime : colour::Green, 1.5);
            p.setPen(QPen(colour::Ink, 1));
            p.drawLine(QPointF(0, -9), QPointF(0, 9));
            p.restore();
        }
}

void strawberries(QPainter &p)
{
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            // Four berries in two rows, with the second row shifted 21 pixels. Each berry has
            // yellow seeds and a green five-point star on top.
            const QPointF c(col * 42 + (row % 2) * 21 + 21, row * 42 + 22);
            QPainterPath berry;
            berry.moveTo(c + QPointF(0, 15));
            berry.cubicTo(c + QPointF(-18, 2), c + QPointF(-14, -12), c + QPointF(0, -9));
            berry.cubicTo(c + QPointF(14, -12), c + QPointF(18, 2), c + QPointF(0, 15));
            blob(p, berry, colour::Red, 1.5);
            p.setPen(Qt::NoPen);
            p.setBrush(colour::Yellow);
            for (QPointF seed : {QPointF(-5, -2), QPointF(4, -3), QPointF(0, 4), QPointF(-4, 7), QPointF(5, 6)})
                p.drawEllipse(c + seed, 1.3, 1.6);
            blob(p, starPath(c + QPointF(0, -10), 7, 3, 5), colour::Green, 1);
        }
}

} // namespace

void writeFillTiles(const QDir &source)
{
    // ensureDir throws when the folder cannot be made, and then no tile is written.
    const QDir dir = ensureDir(source, QStringLiteral("FillTile"));
    // Each recipe gives the name, the background colour and the drawing. Only Fish Scales passes
    // Wrap::Itself; the others omit it.
    const TileRecipe tiles[] = {
        {"Blue Waves", colour::Sky, blueWaves},
        {"Candy Checks", colour::Snow, candyChecks},
        {"Fish Scales", colour::Teal, fishScales, Wrap::Itself},
        {"Flowers", QColor(120, 200, 90), flowers},
        {"Hearts", colour::Rose, hearts},
        {"Leaves", QColor(230, 250, 200), leaves},
        {"Polka Dots", colour::Blue, polkaDots},
        {"Rainbow", colour::Red, rainbowStripes},
        {"Red Bricks", QColor(240, 225, 205), redBricks},
        {"Starry Night", colour::Navy, starryNight},
        {"Strawberries", QColor(255, 240, 245), strawberries},
    };
    // Each tile is written as "<name>.bmp" in the FillTile folder.
    for (const TileRecipe &t : tiles)
        writeBmp(dir, QString::fromLatin1(t.name) + ".bmp", seamlessTile(t.background, t.draw, t.wrap));
}

} // namespace gen
