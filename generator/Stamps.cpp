// "Stamps": pictures to press into the canvas, in two albums. They are GIF
// files whose background is transparent, so only the motif is printed.
#include "Generator.h"
#include "ImageFiles.h"
#include "Scenery.h"

#include <functional>

namespace gen {

namespace {

// Side of every stamp layer in pixels. The drawings use fixed coordinates centred on (130,130), so
// this value and those coordinates must change together.
constexpr int StampSide = 260;

using StampDrawing = std::function<void(QPainter &, const Look &)>;

// Paints one stamp on a fresh StampSide-square layer, passing a default-built Look. The painter is
// ended before the layer is returned, so writeGif receives a finished image.
QImage drawStamp(const StampDrawing &draw)
{
    QImage layer = newLayer(QSize(StampSide, StampSide));
    QPainter p;
    beginPainting(p, layer);
    draw(p, Look{});
    p.end();
    return layer;
}

// Scenery helpers get points and sizes chosen to fill the 260-pixel square: the sun sits exactly
// in the middle and the tree is anchored at (130,255).
void sunStamp(QPainter &p, const Look &l) { sun(p, l, QPointF(130, 130), 78); }
void flowerStamp(QPainter &p, const Look &l) { flower(p, l, QPointF(130, 82), 66, colour::Pink); }
void treeStamp(QPainter &p, const Look &l) { tree(p, l, QPointF(130, 255), 250, colour::Green); }
void rainbowStamp(QPainter &p, const Look &l) { rainbow(p, l, QPointF(130, 200), 122, 17); }
void cloudStamp(QPainter &p, const Look &l)
{
    // The face comes after the cloud so it lies on top, at y 140 inside the cloud box, which spans
    // y 60 to 190.
    cloud(p, l, QRectF(10, 60, 240, 130));
    drawFace(p, QPointF(130, 140), 110);
}
void butterflyStamp(QPainter &p, const Look &l) { butterfly(p, l, QPointF(130, 135), 230, colour::Purple); }
void mushroomStamp(QPainter &p, const Look &)
{
    // The stem goes first. Its top, y 130 to 150, lies under the cap, whose flat base runs along y
    // 150, so the cap drawn next hides the join.
    blob(p, roundedRectPath(QRectF(90, 130, 80, 115), 30), QColor(255, 240, 215), 7);
    QPainterPath cap;
    cap.moveTo(15, 150);
    cap.cubicTo(15, 20, 245, 20, 245, 150);
    cap.closeSubpath();
    blob(p, cap, glow(QPointF(100, 70), 180, QColor(255, 120, 120), colour::Red), 7);
    for (QPointF spot : {QPointF(70, 100), QPointF(130, 65), QPointF(190, 100), QPointF(120, 125)})
        blob(p, circlePath(spot, 15), colour::Snow, 4);
    drawFace(p, QPointF(130, 195), 80, FaceLook{false, false, true});
}
void appleStamp(QPainter &p, const Look &)
{
    QPainterPath apple;
    // Four cubic segments start and end at (130,70), closing the outline with a dip at the top
    // where the stalk begins.
    apple.moveTo(130, 70);
    apple.cubicTo(200, 30, 260, 110, 225, 185);
    apple.cubicTo(200, 245, 160, 245, 130, 228);
    apple.cubicTo(100, 245, 60, 245, 35, 185);
    apple.cubicTo(0, 110, 60, 30, 130, 70);
    blob(p, apple, glow(QPointF(90, 110), 180, QColor(255, 120, 110), colour::Red), 8);
    p.save();
    p.setPen(inkPen(9));
    p.drawLine(QPointF(130, 72), QPointF(140, 25));
    p.restore();
    QPainterPath leaf;
    leaf.moveTo(142, 40);
    leaf.quadTo(180, 5, 215, 30);
    leaf.quadTo(180, 65, 142, 40);
    blob(p, leaf, colour::Lime, 6);
    shine(p, QRectF(30, 60, 200, 180));
}
void houseStamp(QPainter &p, const Look &l) { house(p, l, QRectF(45, 115, 170, 135), colour::Yellow, colour::Red, false); }
void boatStamp(QPainter &p, const Look &l) { boat(p, l, QPointF(130, 240), 240, colour::Blue, colour::Red); }
void kiteStamp(QPainter &p, const Look &)
{
    // A diamond with corners at the top, right, bottom and left of the square, filled orange and
    // then recoloured in quarters.
    QPainterPath kite;
    kite.moveTo(130, 10);
    kite.lineTo(220, 100);
    kite.lineTo(130, 200);
    kite.lineTo(40, 100);
    kite.closeSubpath();
    blob(p, kite, colour::Orange, 7);
    p.save();
    // Clipped to the diamond, the two yellow rectangles colour only its top-left quarter (x 40 to
    // 130, y 10 to 100) and its bottom-right quarter (x 130 to 220, y 100 to 200).
    p.setClipPath(kite);
    blob(p, QRectF(40, 10, 90, 90), colour::Yellow, 0);
    blob(p, QRectF(130, 100, 90, 100), colour::Yellow, 0);
    p.restore();
    // After the clip is lifted, the diamond is passed again with no brush and width 7, so this
    // call comes after the yellow quarters.
    blob(p, kite, Qt::NoBrush, 7);
    p.save();
    p.setPen(inkPen(5));
    p.setBrush(Qt::NoBrush);
    QPainterPath tail;
    tail.moveTo(130, 200);
    tail.cubicTo(90, 230, 170, 230, 130, 255);
    p.drawPath(tail);
    p.restore();
    for (QPointF bow : {QPointF(117, 220), QPointF(143, 240)})
        blob(p, starPath(bow, 13, 6, 4), colour::Pink, 3);
    drawFace(p, QPointF(130, 105), 80);
}
void crownStamp(QPainter &p, const Look &)
{
    QPainterPath crown;
    crown.moveTo(25, 210);
    crown.lineTo(15, 70);
    crown.lineTo(75, 130);
    crown.lineTo(130, 45);
    crown.lineTo(185, 130);
    crown.lineTo(245, 70);
    crown.lineTo(235, 210);
    crown.closeSubpath();
    // The rectangle handed to vertical spans y 45 to 210, from the crown's highest tip to its
    // base.
    blob(p, crown, vertical(QRectF(0, 45, 1, 165), QColor(255, 240, 120), QColor(255, 180, 0)), 8);
    blob(p, roundedRectPath(QRectF(25, 190, 210, 35), 10), colour::Orange, 7);
    const QColor gems[] = {colour::Red, colour::Sky, colour::Lime};
    for (int i = 0; i < 3; ++i)
        blob(p, circlePath(QPointF(70 + i * 60, 165), 15), gems[i], 5);
    for (QPointF tip : {QPointF(15, 70), QPointF(130, 45), QPointF(245, 70)})
        blob(p, circlePath(tip, 13), colour::Pink, 5);
}
void ballStamp(QPainter &p, const Look &)
{
    const QPointF c(130, 130);
    blob(p, circlePath(c, 115), colour::Snow, 8);
    p.save();
    // The clip keeps the wedges inside the ball. The pie box, x and y 15 to 245, is the same
    // circle of radius 115 around (130,130).
    p.setClipPath(circlePath(c, 115));
    const QColor wedges[] = {colour::Red, colour::Yellow, colour::Blue};
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(wedges[i]);
        // Qt measures pie angles in sixteenths of a degree. The wedges start at 0°, 120° and 240°
        // and each spans 60°, leaving three 60° gaps of the white ball between them.
        p.drawPie(QRectF(15, 15, 230, 230), i * 120 * 16, 60 * 16);
    }
    p.restore();
    // Passed again with no brush once the clip is lifted, so this call comes after the wedges.
    blob(p, circlePath(c, 115), Qt::NoBrush, 8);
    blob(p, circlePath(c, 26), colour::Snow, 6);
    shine(p, QRectF(15, 15, 230, 230));
}
void carStamp(QPainter &p, const Look &)
{
    QPainterPath body;
    body.moveTo(15, 190);
    body.lineTo(15, 140);
    body.quadTo(15, 120, 40, 118);
    body.lineTo(70, 115);
    body.lineTo(100, 65);
    body.lineTo(185, 65);
    body.lineTo(215, 115);
    body.quadTo(245, 118, 245, 145);
    body.lineTo(245, 190);
    body.closeSubpath();
    blob(p, body, vertical(QRectF(0, 65, 1, 125), QColor(255, 120, 120), colour::Red), 8);
    blob(p, roundedRectPath(QRectF(105, 78, 35, 37), 5), colour::Sky, 5);
    blob(p, roundedRectPath(QRectF(148, 78, 45, 37), 5), colour::Sky, 5);
    // The wheels at x 70 and 190 come after the body. Centred at y 195 with radius 34, they
    // overlap its bottom edge at y 190.
    for (double x : {70.0, 190.0}) {
        blob(p, circlePath(QPointF(x, 195), 34), colour::Ink, 0);
        blob(p, circlePath(QPointF(x, 195), 14), colour::Grey, 0);
    }
    blob(p, circlePath(QPointF(232, 150), 9), colour::Yellow, 4);
}

struct StampEntry {
    const char *name;
    StampDrawing draw;
};

} // namespace

void writeStamps(const QDir &source)
{
    // Each entry is drawn and written in turn into Stamps/Nature or Stamps/Toys as its name plus
    // .gif. Both albums pass true as the last writeGif argument.
    const QDir root = ensureDir(source, QStringLiteral("Stamps"));
    const StampEntry nature[] = {{"Apple", appleStamp},       {"Butterfly", butterflyStamp}, {"Cloud", cloudStamp},
                                 {"Flower", flowerStamp},     {"Mushroom", mushroomStamp},   {"Rainbow", rainbowStamp},
                                 {"Sun", sunStamp},           {"Tree", treeStamp}};
    const StampEntry toys[] = {{"Ball", ballStamp},   {"Boat", boatStamp},   {"Car", carStamp},
                               {"Crown", crownStamp}, {"House", houseStamp}, {"Kite", kiteStamp}};
    const QDir natureDir = ensureDir(root, QStringLiteral("Nature"));
    for (const auto &s : nature)
        writeGif(natureDir, QString::fromLatin1(s.name) + ".gif", drawStamp(s.draw), true);
    const QDir toysDir = ensureDir(root, QStringLiteral("Toys"));
    for (const auto &s : toys)
        writeGif(toysDir, QString::fromLatin1(s.name) + ".gif", drawStamp(s.draw), true);
}

} // namespace gen
