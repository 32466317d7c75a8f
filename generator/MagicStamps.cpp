// "Magic Stamp": one folder per magic stamp, each a set of small ".GIF"
// pictures with transparent backgrounds that the magic brush scatters along
// the pointer's path.
#include "Generator.h"
#include "GifWriter.h"
#include "SmallPictures.h"

#include <vector>

namespace gen {

namespace {

// One picture of a set: its square pixel size and the drawing that fills it.
struct Piece {
    int size;
    SmallDrawing draw;
};

// Files are numbered from 1 in list order, for example Star1.GIF to Star5.GIF for the five stars.
// Each one is a transparent single-frame GIF.
void writeSet(const QDir &root, const QString &folder, const QString &stem, const std::vector<Piece> &pieces)
{
    const QDir dir = ensureDir(root, folder);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        writeFile(dir.filePath(QStringLiteral("%1%2.GIF").arg(stem).arg(i + 1)),
                  GifWriter::still(smallPicture(pieces[i].size, pieces[i].draw), true));
}

// Each helper captures the colour by value, so the returned drawing stays valid after the call.
SmallDrawing star(QColor c) { return [c](QPainter &p, double s) { smallStar(p, s, c); }; }
SmallDrawing heart(QColor c) { return [c](QPainter &p, double s) { smallHeart(p, s, c); }; }
SmallDrawing flower(QColor c) { return [c](QPainter &p, double s) { smallFlower(p, s, c); }; }
SmallDrawing drop(QColor c) { return [c](QPainter &p, double s) { smallDrop(p, s, c); }; }
SmallDrawing bubble(QColor c) { return [c](QPainter &p, double s) { smallBubble(p, s, c); }; }

// A confetti strip: a small rounded bar, turned.
SmallDrawing strip(QColor c, double turn)
{
    // Moves the origin to the picture's centre and rotates by turn degrees, so the 0.8 s by 0.28 s
    // bar turns about its middle.
    return [c, turn](QPainter &p, double s) {
        p.translate(s / 2, s / 2);
        p.rotate(turn);
        // The outline width is s / 14 but never under 1.5; for s = 26 that gives about 1.86, and
        // below s = 21 it stays at 1.5.
        blob(p, roundedRectPath(QRectF(-s * 0.4, -s * 0.14, s * 0.8, s * 0.28), s * 0.1), c, std::max(1.5, s / 14));
    };
}
SmallDrawing dot(QColor c)
{
    // A circle inset by 15% of the size on every side.
    return [c](QPainter &p, double s) { blob(p, QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7), c, std::max(1.5, s / 14)); };
}

} // namespace

// Six sets, each with its own folder and file stem. Confetti mixes strips, dots, a star and a
// heart in one set of nine.
void writeMagicStamps(const QDir &source)
{
    const QDir root = ensureDir(source, QStringLiteral("Magic Stamp"));
    using namespace colour;
    writeSet(root, QStringLiteral("Stars"), QStringLiteral("Star"),
             {{40, star(Yellow)}, {32, star(Orange)}, {36, star(Pink)}, {28, star(Sky)}, {34, star(Lime)}});
    writeSet(root, QStringLiteral("Hearts"), QStringLiteral("Heart"),
             {{40, heart(Red)}, {30, heart(Pink)}, {34, heart(Purple)}, {26, heart(Orange)}});
    writeSet(root, QStringLiteral("Flowers"), QStringLiteral("Flower"),
             {{40, flower(Pink)}, {34, flower(Red)}, {38, flower(Purple)}, {30, flower(Sky)}, {36, flower(Orange)},
              {28, flower(Snow)}});
    writeSet(root, QStringLiteral("Raindrops"), QStringLiteral("Drop"),
             {{36, drop(Sky)}, {28, drop(Blue)}, {32, drop(Teal)}});
    writeSet(root, QStringLiteral("Confetti"), QStringLiteral("Confetti"),
             {{26, strip(Red, 30)}, {24, dot(Yellow)}, {28, star(Lime)}, {26, strip(Sky, -40)}, {22, dot(Pink)},
              {26, strip(Purple, 75)}, {24, heart(Orange)}, {22, dot(Teal)}, {28, strip(Yellow, -15)}});
    writeSet(root, QStringLiteral("Bubbles"), QStringLiteral("Bubble"),
             {{40, bubble(Sky)}, {28, bubble(Pink)}, {34, bubble(Lime)}, {22, bubble(Purple)}});
}

} // namespace gen
