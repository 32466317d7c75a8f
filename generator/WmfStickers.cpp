// "Stickers/Party": stickers drawn as metafiles, vector pictures of their own
// size that the browser shows unstretched. Each starts by painting its whole
// frame white: the top-left pixel's colour is what a sticker leaves out, so
// nothing in the motif itself is pure white.
#include "Generator.h"
#include "WmfWriter.h"

#include <cmath>

namespace gen {

using namespace brivo;

namespace {

// 1200 units at 1440 to the inch: an 80-pixel square, which fits a browser
// thumbnail at its own size.
constexpr int Side = 1200;
constexpr int UnitsPerInch = 1440;
constexpr int BoldOutline = 45; // three pixels
constexpr int ThinLine = 30;    // two pixels

constexpr QRgb SeeThrough = qRgb(255, 255, 255);
constexpr QRgb Outline = qRgb(45, 25, 60);
constexpr QRgb BalloonRed = qRgb(235, 30, 55);
constexpr QRgb Shine = qRgb(255, 205, 215);
constexpr QRgb Sunny = qRgb(255, 225, 0);
constexpr QRgb StringGrey = qRgb(90, 90, 110);
constexpr QRgb WrapBlue = qRgb(25, 105, 230);
constexpr QRgb WrapStripe = qRgb(110, 190, 255);
constexpr QRgb LidBlue = qRgb(60, 140, 245);
constexpr QRgb RibbonGreen = qRgb(20, 185, 75);
constexpr QRgb BowPink = qRgb(250, 60, 170);

WmfWriter startSticker()
{
    WmfWriter w(QRect(0, 0, Side, Side), UnitsPerInch);
    w.setMapMode(wmf::MapAnisotropic);
    w.setWindowOrg(0, 0);
    w.setWindowExt(Side, Side);
    w.setBkMode(wmf::Transparent);
    const int noPen = w.createPen(wmf::PenNull, 0, 0);
    const int background = w.createBrush(wmf::BrushSolid, SeeThrough);
    w.selectObject(noPen);
    w.selectObject(background);
    w.rectangle(-30, -30, Side + 30, Side + 30); // a margin past every edge
    return w;
}

// Selects a new pen and brush, deleting the ones they replace.
class Paint {
public:
    explicit Paint(WmfWriter &w) : w_(w) {}
    void pen(quint16 style, int width, QRgb color) { swap(pen_, w_.createPen(style, width, color)); }
    void brush(quint16 style, QRgb color, quint16 hatch = wmf::HatchHorizontal)
    {
        swap(brush_, w_.createBrush(style, color, hatch));
    }

private:
    void swap(int &current, int created)
    {
        w_.selectObject(created);
        if (current >= 0)
            w_.deleteObject(current);
        current = created;
    }
    WmfWriter &w_;
    int pen_ = -1;
    int brush_ = -1;
};

// The points of an oval inscribed in `box`, `count` of them.
QPolygon ovalPolygon(const QRect &box, int count)
{
    QPolygon points;
    const QPointF centre = QRectF(box).center();
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        points << QPoint(static_cast<int>(std::lround(centre.x() + box.width() / 2.0 * std::cos(a))),
                         static_cast<int>(std::lround(centre.y() + box.height() / 2.0 * std::sin(a))));
    }
    return points;
}

QByteArray balloon()
{
    WmfWriter w = startSticker();
    Paint paint(w);
    // The string, waving down from the knot.
    paint.pen(wmf::PenSolid, ThinLine, StringGrey);
    w.polyline(QPolygon(
        {QPoint(600, 950), QPoint(555, 1010), QPoint(640, 1070), QPoint(565, 1130), QPoint(610, 1180)}));
    // The knot.
    paint.pen(wmf::PenSolid, BoldOutline, Outline);
    paint.brush(wmf::BrushSolid, BalloonRed);
    w.polygon(QPolygon({QPoint(600, 860), QPoint(675, 960), QPoint(525, 960)}));
    // The balloon: an oval drawn as a polygon. Some ImageMagick releases
    // refuse an ellipse record this large, and the stickers must read
    // everywhere; the gift keeps an ellipse record.
    w.polygon(ovalPolygon(QRect(QPoint(210, 60), QPoint(990, 900)), 72));
    // Its shine: a slice off the upper left of a small ellipse.
    paint.pen(wmf::PenNull, 0, 0);
    paint.brush(wmf::BrushSolid, Shine);
    w.chord(320, 170, 620, 470, 620, 250, 330, 420);
    // A cheer across it.
    const int font = w.createFont(-255, 800, false, "DejaVu Sans");
    w.selectObject(font);
    w.setTextColor(Sunny);
    w.setTextAlign(wmf::AlignCenter | wmf::AlignBaseline);
    w.textOut(610, 660, "YAY");
    return w.bytes();
}

QByteArray gift()
{
    WmfWriter w = startSticker();
    Paint paint(w);
    paint.pen(wmf::PenSolid, BoldOutline, Outline);
    // The box, in striped wrapping paper.
    w.setBkMode(wmf::Opaque);
    w.setBkColor(WrapBlue);
    paint.brush(wmf::BrushHatched, WrapStripe, wmf::HatchBackwardDiagonal);
    w.roundRect(170, 520, 1030, 1150, 90, 90);
    w.setBkMode(wmf::Transparent);
    // The lid.
    paint.brush(wmf::BrushSolid, LidBlue);
    w.roundRect(110, 390, 1090, 560, 60, 60);
    // The ribbon round box and lid.
    paint.brush(wmf::BrushSolid, RibbonGreen);
    w.rectangle(535, 390, 665, 1150);
    // The bow: two wings, slices of one circle round the knot, and the knot.
    paint.brush(wmf::BrushSolid, BowPink);
    w.pie(300, 30, 900, 630, 340, 180, 340, 480); // the left wing, 150 to 210 degrees
    w.pie(300, 30, 900, 630, 860, 480, 860, 180); // the right wing, 330 to 30 degrees
    w.ellipse(530, 270, 670, 400);
    return w.bytes();
}

} // namespace

void writeMetafileStickers(const QDir &source)
{
    const QDir party = ensureDir(source, QStringLiteral("Stickers/Party"));
    writeFile(party.filePath(QStringLiteral("Balloon.wmf")), balloon());
    writeFile(party.filePath(QStringLiteral("Gift.wmf")), gift());
}

} // namespace gen
