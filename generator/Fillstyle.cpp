// "Fillstyle": the swatches of the fill bucket. Before a swatch is shown it
// is tinted with the line colour: black and white stay as they are, and
// every grey becomes the line colour lightened by its brightness. So the
// patterns are drawn in black, white and three greys: a deep grey that
// takes the line colour itself, and two lighter greys that give paler
// tints of it. "Image001.jpg" is one very dark grey: tinted, it is the line
// colour, and the bucket fills with that plain colour.
#include "Generator.h"
#include "ImageFiles.h"
#include "Tiles.h"
#include "Cartoon.h"

#include <cmath>
#include <functional>

namespace gen {

namespace {

const QColor Deep(24, 24, 24);   // the line colour
const QColor Mid(96, 96, 96);    // a lighter tint
const QColor Light(176, 176, 176); // a pale tint
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
constexpr int PlainGrey = 2;     // tinted, the line colour within two steps

constexpr double T = TileSide;

QPen line(double width = 2) { return QPen(Black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void stripes(QPainter &p)
{
    for (int i = 0; i < 6; ++i) {
        p.fillRect(QRectF(0, i * 14, T, 7), Deep);
        p.fillRect(QRectF(0, i * 14 + 7, T, 7), Light);
    }
}

void diagonalStripes(QPainter &p)
{
    p.setPen(Qt::NoPen);
    for (int i = -6; i < 12; ++i) {
        QPolygonF band;
        band << QPointF(i * 14, 0) << QPointF(i * 14 + 7, 0) << QPointF(i * 14 + 7 + T, T) << QPointF(i * 14 + T, T);
        p.setBrush(i % 2 ? Mid : Deep);
        p.drawPolygon(band);
    }
}

void dots(QPainter &p)
{
    p.setPen(line(1.5));
    p.setBrush(Deep);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(col * 21 + (row % 2) * 10.5 + 5, row * 21 + 10.5), 6, 6);
}

void bricks(QPainter &p)
{
    p.setPen(line(2));
    for (int row = 0; row < 4; ++row)
        for (int col = -1; col < 2; ++col) {
            p.setBrush((row + col) % 2 ? Deep : Mid);
            p.drawRect(QRectF(col * 42 + (row % 2) * 21 + 1.5, row * 21 + 1.5, 39, 18));
        }
}

void wavesPattern(QPainter &p)
{
    for (int band = -1; band < 7; ++band) {
        p.setPen(Qt::NoPen);
        p.setBrush(band % 2 ? Light : Deep);
        p.drawPath(waveBand(band * 14, 7));
    }
}

void checks(QPainter &p)
{
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col)
            p.fillRect(QRectF(col * 14, row * 14, 14, 14), (row + col) % 2 ? White : Deep);
}

void scales(QPainter &p)
{
    p.setPen(line(1.5));
    // Eight rows make one tile; the rows run on past both edges, each
    // overlapping the one below it, so the overlap is the same across a seam.
    for (int row = 9; row >= -2; --row)
        for (int col = -1; col < 6; ++col) {
            p.setBrush((row + 8) % 2 ? Mid : Deep);
            p.drawEllipse(QPointF(col * 21 + ((row + 8) % 2) * 10.5, row * 10.5), 10.5, 10.5);
        }
}

void zigzag(QPainter &p)
{
    for (int band = -1; band < 6; ++band) {
        QPainterPath z;
        const double y = band * 14;
        z.moveTo(0, y);
        for (int i = 0; i < 8; ++i)
            z.lineTo((i + 0.5) * 10.5, y + (i % 2 ? 0 : 7));
        z.lineTo(84, y);
        z.lineTo(84, y + 7);
        for (int i = 7; i >= 0; --i)
            z.lineTo((i + 0.5) * 10.5, y + 7 + (i % 2 ? 0 : 7));
        z.lineTo(0, y + 7);
        z.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(band % 2 ? Black : Deep);
        p.drawPath(z);
    }
}

void hearts(QPainter &p)
{
    p.setPen(line(1.5));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const QRectF r(col * 28 + (row % 2) * 14 + 4, row * 28 + 5, 20, 18);
            p.setBrush(Deep);
            p.drawPath(heartPath(r));
        }
}

void stars(QPainter &p)
{
    p.setPen(line(1.5));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush((row + col) % 2 ? Mid : Deep);
            p.drawPath(starPath(QPointF(col * 28 + (row % 2) * 14 + 14, row * 28 + 14), 12, 5.5));
        }
}

void plaid(QPainter &p)
{
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRectF(i * 21 + 4, 0, 8, T), Light);
        p.fillRect(QRectF(0, i * 21 + 4, T, 8), Light);
    }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            p.fillRect(QRectF(i * 21 + 4, j * 21 + 4, 8, 8), Deep);
    p.setPen(line(1));
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(i * 21 + 17.5, 0), QPointF(i * 21 + 17.5, T));
        p.drawLine(QPointF(0, i * 21 + 17.5), QPointF(T, i * 21 + 17.5));
    }
}

void bubbles(QPainter &p)
{
    const double spots[][3] = {{14, 16, 11}, {52, 12, 7}, {70, 44, 12}, {30, 52, 9}, {58, 74, 6}, {8, 78, 6}, {44, 34, 4}};
    p.setPen(line(1.5));
    for (const auto &s : spots) {
        p.setBrush(Deep);
        p.drawEllipse(QPointF(s[0], s[1]), s[2], s[2]);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawEllipse(QPointF(s[0] - s[2] * 0.35, s[1] - s[2] * 0.35), s[2] * 0.25, s[2] * 0.25);
        p.setPen(line(1.5));
    }
}

} // namespace

void writeFillstyles(const QDir &source)
{
    const QDir dir = ensureDir(source, QStringLiteral("Fillstyle"));
    writeJpeg(dir, QStringLiteral("Image001.jpg"),
              newCanvas(QSize(TileSide, TileSide), QColor(PlainGrey, PlainGrey, PlainGrey)), 100);
    const TileRecipe patterns[] = {
        {"Stripes", White, stripes},      {"Diagonal Stripes", White, diagonalStripes}, {"Dots", White, dots},
        {"Bricks", White, bricks},        {"Waves", White, wavesPattern},               {"Checks", White, checks},
        {"Scales", White, scales, Wrap::Itself},        {"Zigzag", White, zigzag},                    {"Hearts", White, hearts},
        {"Stars", White, stars},          {"Plaid", White, plaid},                      {"Bubbles", Light, bubbles},
    };
    // Numbered after "Image001", so the plain colour comes first on the page.
    int number = 2;
    for (const TileRecipe &pattern : patterns)
        writeBmp(dir, QStringLiteral("Image%1 %2.bmp").arg(number++, 3, 10, QLatin1Char('0')).arg(QLatin1String(pattern.name)),
                 seamlessTile(pattern.background, pattern.draw, pattern.wrap), true);
}

} // namespace gen
