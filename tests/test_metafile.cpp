// The metafile player: fixtures written with our own metafile writer, checked
// by the colours of chosen pixels, and damaged files that must give no
// picture without crashing or hanging.
#include "WmfWriter.h"
#include "doubles/PixelProbes.h"
#include "platform/Metafile.h"
#include "platform/MetafilePlayer.h"
#include "platform/PictureLoader.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace brivo;
using gen::WmfWriter;

namespace {

// One pixel check: where to look and the colour expected there. drawsRecords adds full alpha
// before comparing, so a colour built with qRgb or one of the constants below matches an opaque
// pixel.
struct Probe {
    QPoint at;
    QRgb color;
};

// Opaque ARGB colours shared by fixtures and probes. Green is (0, 200, 0) and Yellow is (255, 220,
// 0), not full-strength channels. Several rows rely on those exact values, such as the SrcAnd,
// DstInvert and XOR results.
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00C800;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Yellow = 0xFFFFDC00;

// A placeable frame in which one logical unit is one pixel.
WmfWriter pixelFrame(int width, int height) { return WmfWriter(QRect(0, 0, width, height), 96); }

// Creates a solid brush and selects it. Returns the object index so a fixture can delete that
// brush later, as deletedWhileSelected does.
int selectSolidBrush(WmfWriter &w, QRgb color)
{
    const int brush = w.createBrush(wmf::BrushSolid, color);
    w.selectObject(brush);
    return brush;
}

// The pen's index is not kept, so this pen is never deleted. Shapes drawn after it are filled with
// no outline.
void selectNullPen(WmfWriter &w) { w.selectObject(w.createPen(wmf::PenNull, 0, 0)); }

// A red ellipse over 10..90 of a 100 x 100 frame, outlined with the default pen. Probe (50, 10) is
// the black outline on the top edge. Probe (12, 12) lies outside the curve near the corner. This
// file also serves as validFile, the loader fixture and the stretched-target fixture.
QByteArray filledEllipse()
{
    WmfWriter w = pixelFrame(100, 100);
    selectSolidBrush(w, Red);
    w.ellipse(10, 10, 90, 90);
    return w.bytes();
}

// The probes show the drawn pixels end one short: (29, 29) is still the black outline and (30, 20)
// is white. So right = 30 stops at pixel 29.
QByteArray rectangleEdges()
{
    WmfWriter w = pixelFrame(40, 40);
    selectSolidBrush(w, Yellow);
    w.rectangle(10, 10, 30, 30); // default pen: black, one pixel
    return w.bytes();
}

// A yellow ground, then a hatched blue square over 8..32. bkMode decides whether the gaps between
// hatch lines stay yellow or become the green background colour. The horizontal rows expect lines
// at y 16 and 24, eight pixels apart.
QByteArray hatched(quint16 hatch, quint16 bkMode)
{
    WmfWriter w = pixelFrame(40, 40);
    selectNullPen(w);
    selectSolidBrush(w, Yellow);
    // 41 rather than 40 because the right and bottom edges are left out, so 0..41 covers every
    // pixel of the 40-wide frame.
    w.rectangle(0, 0, 41, 41);
    w.setBkMode(bkMode);
    w.setBkColor(Green);
    w.selectObject(w.createBrush(wmf::BrushHatched, Blue, hatch));
    w.rectangle(8, 8, 33, 33);
    return w.bytes();
}

// The red pen is saved, then a blue pen draws the line at y = 10. The line at y = 20 shows which
// pen the restore left selected. In the rows, -1 (the last save) and 1 (the first save by number)
// bring red back. -2 names a save that was never made, and blue stays.
QByteArray saveAndRestore(int restoreWhich)
{
    WmfWriter w = pixelFrame(40, 40);
    w.selectObject(w.createPen(wmf::PenSolid, 1, Red));
    w.saveDC();
    w.selectObject(w.createPen(wmf::PenSolid, 1, Blue));
    w.moveTo(5, 10);
    w.lineTo(35, 10);
    w.restoreDC(restoreWhich);
    w.moveTo(5, 20);
    w.lineTo(35, 20);
    return w.bytes();
}

// Logical (0, 0)-(500, 500) of a window at `origin` with `extent` on a 100 x 100 frame.
QByteArray mappedSquare(QPoint origin, QSize extent, quint16 mapMode = wmf::MapAnisotropic)
{
    // Worked example with origin (-1000, -1000) and extent 2000 on 100 pixels: logical 0 lands at
    // (0 + 1000) * 100 / 2000 = 50. Logical 500 lands at 75, and the excluded edge leaves 50..74
    // red. With origin (0, 1000) and extent (1000, -1000), y 0 maps to 100 and y 500 to 50, so the
    // square sits in the lower left.
    WmfWriter w = pixelFrame(100, 100);
    w.setMapMode(mapMode);
    w.setWindowOrg(origin.x(), origin.y());
    w.setWindowExt(extent.width(), extent.height());
    selectNullPen(w);
    selectSolidBrush(w, Red);
    w.rectangle(0, 0, 500, 500);
    return w.bytes();
}

// In twips mode, 1440 units make one inch of 96 pixels. Negative y goes down the picture, so the
// probes expect red in the top-left 96 x 96 and white at (120, 48).
QByteArray twipsSquare()
{
    WmfWriter w = pixelFrame(200, 200);
    w.setMapMode(wmf::MapTwips);
    selectNullPen(w);
    selectSolidBrush(w, Red);
    w.rectangle(0, 0, 1440, -1440); // an inch up and right of the origin: y counts upwards
    return w.bytes();
}

// Isotropic mode takes the smaller of the two scales. Here that is 100 / 100 = 1 rather than 200 /
// 100 = 2, so x = 150 stays white.
QByteArray isotropicSquare()
{
    WmfWriter w = pixelFrame(200, 100);
    w.setMapMode(wmf::MapIsotropic);
    w.setWindowExt(100, 100); // on a 200 x 100 viewport, one unit stays one pixel each way
    selectNullPen(w);
    selectSolidBrush(w, Red);
    w.rectangle(0, 0, 100, 100);
    return w.bytes();
}

// Two squares overlapping in (30..50, 30..50), both drawn clockwise.
QByteArray overlappingSquares(quint16 fillMode)
{
    // Under alternate fill, a point in the overlap crosses two edges to reach the outside and
    // stays empty. Under winding fill, the two clockwise squares add up to a count of two, so the
    // overlap is filled.
    WmfWriter w = pixelFrame(80, 80);
    selectNullPen(w);
    selectSolidBrush(w, Blue);
    w.setPolyFillMode(fillMode);
    w.polyPolygon({QPolygon({QPoint(10, 10), QPoint(50, 10), QPoint(50, 50), QPoint(10, 50)}),
                   QPolygon({QPoint(30, 30), QPoint(70, 30), QPoint(70, 70), QPoint(30, 70)})});
    return w.bytes();
}

// Red top left, green top right, blue bottom left, yellow bottom right. The stretched-bitmap and
// pattern-brush fixtures check these positions to catch flipped rows or columns.
QImage twoByTwo()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, Red);
    img.setPixel(1, 0, Green);
    img.setPixel(0, 1, Blue);
    img.setPixel(1, 1, Yellow);
    return img;
}

// The 2 x 2 bitmap is stretched to 40 x 40 at (10, 10), so each source pixel covers 20 x 20. Red
// covers 10..29 by 10..29, and green covers 30..49 by 10..29. With SrcAnd, red over white stays
// red. Green AND cyan gives (0, 200, 0), and yellow AND cyan gives (0, 220, 0).
QByteArray stretchedBitmap(quint32 rop)
{
    WmfWriter w = pixelFrame(60, 60);
    selectNullPen(w);
    selectSolidBrush(w, qRgb(0, 255, 255)); // cyan, under the right half of the bitmap
    w.rectangle(30, 0, 61, 61);
    w.stretchDib(twoByTwo(), QRect(10, 10, 40, 40), rop);
    return w.bytes();
}

QByteArray pieAndChord()
{
    // Both shapes run anticlockwise from their first radial point to their second. The pie goes
    // from east (45, 25) to north (25, 5), and the chord goes from west to east through the
    // bottom.
    WmfWriter w = pixelFrame(100, 50);
    selectSolidBrush(w, Green);
    // The upper right quarter of a circle centred on (25, 25).
    w.pie(5, 5, 45, 45, 45, 25, 25, 5);
    // The lower half of a circle centred on (75, 25): from the left end anticlockwise to the right.
    w.chord(55, 5, 95, 45, 55, 25, 95, 25);
    return w.bytes();
}

QByteArray arcAndLines()
{
    // The pen is 3 pixels wide, so a probe on a line's centre row hits it. The arc runs
    // anticlockwise from the right end (45, 25) through the top. (95, 40) checks the polyline's
    // vertical last segment.
    WmfWriter w = pixelFrame(100, 50);
    w.selectObject(w.createPen(wmf::PenSolid, 3, Blue));
    w.arc(5, 5, 45, 45, 45, 25, 5, 25); // the upper half
    w.moveTo(55, 10);
    w.lineTo(95, 10);
    w.polyline(QPolygon({QPoint(55, 30), QPoint(95, 30), QPoint(95, 45)}));
    return w.bytes();
}

QByteArray roundedRectangle()
{
    // Corners are rounded with a 30 x 30 ellipse. (11, 11) falls outside the curve and stays
    // white. The default pen still outlines the straight edges at (30, 10) and (10, 30).
    WmfWriter w = pixelFrame(60, 60);
    selectSolidBrush(w, Red);
    w.roundRect(10, 10, 50, 50, 30, 30);
    return w.bytes();
}

// With the XOR raster operation, the white fill combines with the red below it: 0xFF0000 ^
// 0xFFFFFF gives cyan (0, 255, 255) at (20, 20), while (5, 5) stays red.
QByteArray xorPen()
{
    WmfWriter w = pixelFrame(40, 40);
    selectNullPen(w);
    selectSolidBrush(w, Red);
    w.rectangle(0, 0, 41, 41);
    w.setRop2(wmf::Rop2XorPen);
    selectSolidBrush(w, White);
    w.rectangle(10, 10, 30, 30);
    return w.bytes();
}

QByteArray clipped()
{
    // Only the pixels inside 10..19 of the first full-frame rectangle are drawn. (25, 25) stays
    // white, because the second rectangle starts at 30.
    WmfWriter w = pixelFrame(40, 40);
    selectNullPen(w);
    selectSolidBrush(w, Blue);
    w.saveDC();
    w.intersectClipRect(10, 10, 20, 20);
    w.rectangle(0, 0, 41, 41);
    w.restoreDC();
    w.rectangle(30, 30, 41, 41); // the clip went with the restored state
    return w.bytes();
}

QByteArray blitsAndPixels()
{
    // DstInvert inverts each channel of what lies beneath. Green (0, 200, 0) becomes (255, 55,
    // 255) at (15, 5), and white becomes black at (25, 5). Blackness paints 30..39 black. setPixel
    // touches (35, 5) alone, and (36, 5) stays white.
    WmfWriter w = pixelFrame(40, 40);
    selectSolidBrush(w, Green);
    w.patBlt(QRect(0, 0, 20, 40), wmf::PatCopy);
    w.patBlt(QRect(10, 0, 20, 10), wmf::DstInvert); // green turns magenta, white turns black
    w.patBlt(QRect(30, 30, 10, 10), wmf::Blackness);
    w.setPixel(35, 5, Blue);
    return w.bytes();
}

QByteArray opaqueTextBox()
{
    // The opaque option fills the whole clip rectangle 2..31 with the yellow background colour,
    // not just the glyph boxes. (32, 20) and (1, 1) lie just outside it.
    WmfWriter w = pixelFrame(60, 40);
    w.setBkColor(Yellow);
    w.setTextColor(Blue);
    w.extTextOut(5, 5, "Hi", wmf::TextOpaque | wmf::TextClipped, QRect(2, 2, 30, 30));
    return w.bytes();
}

// The rectangle must still be green. Deleting the selected brush does not unselect it, and the
// null pen reusing its index does not change what is drawn.
QByteArray deletedWhileSelected()
{
    WmfWriter w = pixelFrame(40, 40);
    const int brush = selectSolidBrush(w, Green);
    w.deleteObject(brush);
    selectNullPen(w); // takes the freed slot
    w.rectangle(10, 10, 30, 30);
    return w.bytes();
}

QByteArray patternBrush()
{
    // The probes show the tile anchored at the picture origin. (21, 21) has odd x and y and picks
    // up yellow. (20, 21) has even x and odd y and picks up blue.
    WmfWriter w = pixelFrame(40, 40);
    selectNullPen(w);
    w.selectObject(w.createPatternBrush(twoByTwo()));
    w.rectangle(0, 0, 41, 41);
    return w.bytes();
}

// With no placeable header, the picture size comes from the window extent (50 x 30), and the
// window origin shifts logical x by 100. x 125..151 becomes pixels 25 onwards, so (30, 15) is red
// and (20, 15) white.
QByteArray withoutPlaceableHeader()
{
    WmfWriter w;
    w.setWindowOrg(100, 100);
    w.setWindowExt(50, 30);
    selectNullPen(w);
    selectSolidBrush(w, Red);
    w.rectangle(125, 100, 151, 131);
    return w.bytes();
}

// --- damage

QByteArray validFile() { return filledEllipse(); }

// A valid file with `extra` appended as one more record before the end.
QByteArray withRecord(quint32 sizeWords, quint16 function, const QByteArray &parameters)
{
    // The chop removes the six-byte end record, three words of size plus a zero function. The raw
    // record's size counts 16-bit words including its own six-byte header, so callers write "3 +
    // n" for n parameter words.
    WmfWriter w = pixelFrame(20, 20);
    w.ellipse(2, 2, 18, 18);
    QByteArray bytes = w.bytes();
    bytes.chop(6); // the end record
    QByteArray raw;
    const quint32 size = qToLittleEndian(sizeWords);
    const quint16 fn = qToLittleEndian(function);
    raw.append(reinterpret_cast<const char *>(&size), 4);
    raw.append(reinterpret_cast<const char *>(&fn), 2);
    raw.append(parameters);
    return bytes + raw;
}

// Each value is cast to 16 bits and stored little-endian, so -1 would be written as 65535.
QByteArray words(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values) {
        const quint16 le = qToLittleEndian(static_cast<quint16>(v));
        out.append(reinterpret_cast<const char *>(&le), 2);
    }
    return out;
}

// A fixed seed gives the same bytes on every run, so a failing row can be repeated.
QByteArray randomBytes(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    QByteArray out(count, '\0');
    for (char &c : out)
        c = static_cast<char>(random.bounded(256));
    return out;
}

// The headers of a valid file followed by random records.
QByteArray validHeaderRandomRecords(quint32 seed)
{
    // 22 + 18 bytes keep the placeable header and the standard header. Any picture that still
    // comes out therefore has the 100 x 100 frame, as the crash test checks.
    QByteArray bytes = validFile();
    bytes.truncate(22 + 18);
    return bytes + randomBytes(seed, 4096);
}

// The loop writes MaxRecords + 1 harmless records, one more than that limit. The matching row
// expects no picture.
QByteArray tooManyRecords()
{
    WmfWriter w = pixelFrame(10, 10);
    for (int i = 0; i <= MetafilePlayer::MaxRecords; ++i)
        w.record(wmf::SetBkMode, words({wmf::Opaque}));
    return w.bytes();
}

// A brush is selected first, then an index of 500 and two of -1. The row expects the ellipse to be
// drawn regardless.
QByteArray objectIndexOutOfRange()
{
    WmfWriter w = pixelFrame(20, 20);
    selectSolidBrush(w, Red);
    w.selectObject(500);
    w.deleteObject(-1);
    w.selectObject(-1);
    w.ellipse(2, 2, 18, 18);
    return w.bytes();
}

// No placeable header, so the picture size would come from the 32767 x 32767 extent. The row
// expects that to be refused.
QByteArray hugeWindowExtent()
{
    WmfWriter w;
    w.setWindowExt(32767, 32767);
    w.ellipse(0, 0, 100, 100);
    return w.bytes();
}

// The row expects a picture, so the zero extent must be ignored rather than stop playback.
QByteArray zeroExtentRefused()
{
    WmfWriter w = pixelFrame(20, 20);
    w.setWindowExt(0, 0);
    selectSolidBrush(w, Red);
    w.ellipse(2, 2, 18, 18);
    return w.bytes();
}

// Alpha is left out of the message; only red, green and blue are shown.
QString describe(QRgb c) { return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

} // namespace

// Declared so QTest::addColumn and QFETCH can carry a probe list per row.
Q_DECLARE_METATYPE(QList<Probe>)

class TestMetafile : public QObject {
    Q_OBJECT
private slots:
    // Each _data slot fills the table of rows for the slot of the same name without the suffix.
    void sizeComesFromTheFrame_data();
    void sizeComesFromTheFrame();
    void drawsRecords_data();
    void drawsRecords();
    void textIsDrawnInTheTextColour();
    void playsStretchedOverATarget();
    void damagedFilesGiveNoPicture_data();
    void damagedFilesGiveNoPicture();
    void damagedCopiesOfAValidFileNeverCrash();
    void pictureLoaderReadsMetafiles();
    void agreesLooselyWithImageMagick();
    void libraryStickersAreDrawn_data();
    void libraryStickersAreDrawn();
};

void TestMetafile::sizeComesFromTheFrame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    // 1440 x 960 units at 1440 per inch is 1 x 2/3 inch, which is 96 x 64 pixels. The frame away
    // from the origin is 1000 x 250 at 1000 per inch, which is 96 x 24. The upside-down frame's
    // negative height still gives 100.
    QTest::newRow("twips frame") << WmfWriter(QRect(0, 0, 1440, 960), 1440).bytes() << QSize(96, 64);
    QTest::newRow("frame away from the origin") << WmfWriter(QRect(-500, 300, 1000, 250), 1000).bytes()
                                               << QSize(96, 24);
    QTest::newRow("upside-down frame") << WmfWriter(QRect(0, 100, 50, -100), 96).bytes() << QSize(50, 100);
    QTest::newRow("no placeable header: window extent") << withoutPlaceableHeader() << QSize(50, 30);
}

void TestMetafile::sizeComesFromTheFrame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    // renderMetafile and metafileSize must agree, and the picture is always RGB32 with no alpha.
    const MetafileResult r = renderMetafile(bytes);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.image.size(), size);
    QCOMPARE(metafileSize(bytes), size);
    QCOMPARE(r.image.format(), QImage::Format_RGB32);
}

void TestMetafile::drawsRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<Probe>>("probes");
    QTest::newRow("filled ellipse is filled")
        << filledEllipse()
        << QList<Probe>{{{50, 50}, Red}, {{50, 14}, Red}, {{50, 10}, Black}, {{12, 12}, White}, {{50, 5}, White}};
    QTest::newRow("rectangle leaves out its right and bottom edges")
        << rectangleEdges()
        << QList<Probe>{{{10, 10}, Black}, {{29, 29}, Black}, {{29, 20}, Black}, {{30, 20}, White},
                        {{20, 30}, White}, {{20, 20}, Yellow}, {{11, 28}, Yellow}};
    QTest::newRow("horizontal hatch, transparent gaps")
        << hatched(wmf::HatchHorizontal, wmf::Transparent)
        << QList<Probe>{{{20, 16}, Blue}, {{20, 24}, Blue}, {{20, 17}, Yellow}, {{20, 20}, Yellow}, {{4, 16}, Yellow}};
    QTest::newRow("horizontal hatch, opaque gaps")
        << hatched(wmf::HatchHorizontal, wmf::Opaque)
        << QList<Probe>{{{20, 16}, Blue}, {{20, 17}, Green}, {{20, 23}, Green}, {{4, 20}, Yellow}};
    QTest::newRow("forward diagonal hatch falls to the right")
        << hatched(wmf::HatchForwardDiagonal, wmf::Transparent)
        << QList<Probe>{{{19, 19}, Blue}, {{20, 20}, Blue}, {{20, 19}, Yellow}, {{18, 20}, Yellow}};
    QTest::newRow("backward diagonal hatch rises to the right")
        << hatched(wmf::HatchBackwardDiagonal, wmf::Transparent)
        << QList<Probe>{{{16, 23}, Blue}, {{17, 22}, Blue}, {{17, 23}, Yellow}, {{16, 16}, Yellow}};
    QTest::newRow("cross hatch")
        << hatched(wmf::HatchCross, wmf::Transparent)
        << QList<Probe>{{{16, 19}, Blue}, {{19, 16}, Blue}, {{19, 19}, Yellow}};
    QTest::newRow("restore of the last save brings the pen back")
        << saveAndRestore(-1) << QList<Probe>{{{20, 10}, Blue}, {{20, 20}, Red}};
    QTest::newRow("restore of the first save by its number")
        << saveAndRestore(1) << QList<Probe>{{{20, 10}, Blue}, {{20, 20}, Red}};
    QTest::newRow("restore of a save that never was keeps the pen")
        << saveAndRestore(-2) << QList<Probe>{{{20, 10}, Blue}, {{20, 20}, Blue}};
    QTest::newRow("window origin and extent")
        << mappedSquare(QPoint(-1000, -1000), QSize(2000, 2000))
        << QList<Probe>{{{60, 60}, Red}, {{50, 50}, Red}, {{73, 73}, Red}, {{49, 60}, White}, {{60, 49}, White},
                        {{75, 60}, White}, {{60, 75}, White}};
    QTest::newRow("negative window extent turns y upwards")
        << mappedSquare(QPoint(0, 1000), QSize(1000, -1000))
        << QList<Probe>{{{25, 75}, Red}, {{25, 50}, Red}, {{25, 98}, Red}, {{25, 49}, White}, {{75, 75}, White}};
    QTest::newRow("text map mode ignores the extents")
        << mappedSquare(QPoint(-10, -10), QSize(2000, 2000), wmf::MapText)
        << QList<Probe>{{{50, 50}, Red}, {{5, 5}, White}, {{15, 15}, Red}};
    QTest::newRow("twips map mode: an inch is 96 pixels, y upwards")
        << twipsSquare() << QList<Probe>{{{48, 48}, Red}, {{94, 94}, Red}, {{120, 48}, White}, {{48, 120}, White}};
    QTest::newRow("isotropic map mode keeps the scale equal")
        << isotropicSquare() << QList<Probe>{{{50, 50}, Red}, {{98, 50}, Red}, {{150, 50}, White}};
    QTest::newRow("polypolygon, alternate fill leaves the overlap empty")
        << overlappingSquares(wmf::Alternate)
        << QList<Probe>{{{20, 20}, Blue}, {{60, 60}, Blue}, {{40, 40}, White}, {{60, 20}, White}};
    QTest::newRow("polypolygon, winding fill fills the overlap")
        << overlappingSquares(wmf::Winding)
        << QList<Probe>{{{20, 20}, Blue}, {{60, 60}, Blue}, {{40, 40}, Blue}, {{60, 20}, White}};
    QTest::newRow("stretched bitmap keeps its rows the right way up")
        << stretchedBitmap(wmf::SrcCopy)
        << QList<Probe>{{{15, 15}, Red}, {{45, 15}, Green}, {{15, 45}, Blue}, {{45, 45}, Yellow}, {{5, 5}, White},
                        {{55, 30}, qRgb(0, 255, 255)}};
    QTest::newRow("stretched bitmap ANDed with the picture")
        << stretchedBitmap(wmf::SrcAnd)
        << QList<Probe>{{{15, 15}, Red}, {{45, 15}, qRgb(0, 200, 0)}, {{45, 45}, qRgb(0, 220, 0)}};
    QTest::newRow("pie and chord")
        << pieAndChord()
        << QList<Probe>{{{33, 17}, Green}, {{17, 17}, White}, {{33, 33}, White}, {{75, 35}, Green}, {{75, 20}, White}};
    QTest::newRow("arc, move-to, line-to and polyline")
        << arcAndLines()
        << QList<Probe>{{{25, 5}, Blue}, {{25, 25}, White}, {{25, 44}, White}, {{75, 10}, Blue}, {{75, 30}, Blue},
                        {{95, 40}, Blue}, {{75, 20}, White}};
    QTest::newRow("round rectangle rounds its corners")
        << roundedRectangle() << QList<Probe>{{{30, 30}, Red}, {{11, 11}, White}, {{30, 10}, Black}, {{10, 30}, Black}};
    QTest::newRow("xor raster operation") << xorPen()
                                          << QList<Probe>{{{20, 20}, qRgb(0, 255, 255)}, {{5, 5}, Red}};
    QTest::newRow("clip rectangle, restored with the state")
        << clipped() << QList<Probe>{{{15, 15}, Blue}, {{25, 25}, White}, {{5, 5}, White}, {{35, 35}, Blue}};
    QTest::newRow("pattern blits and a single pixel")
        << blitsAndPixels()
        << QList<Probe>{{{5, 20}, Green}, {{15, 5}, qRgb(255, 55, 255)}, {{25, 5}, Black}, {{25, 20}, White},
                        {{35, 35}, Black}, {{35, 5}, Blue}, {{36, 5}, White}};
    QTest::newRow("text box filled with the background colour")
        << opaqueTextBox() << QList<Probe>{{{3, 3}, Yellow}, {{31, 31}, Yellow}, {{32, 20}, White}, {{1, 1}, White}};
    QTest::newRow("a deleted brush stays selected")
        << deletedWhileSelected() << QList<Probe>{{{20, 20}, Green}};
    QTest::newRow("pattern brush tiles its bitmap")
        << patternBrush()
        << QList<Probe>{{{0, 0}, Red}, {{1, 0}, Green}, {{0, 1}, Blue}, {{21, 21}, Yellow}, {{20, 21}, Blue}};
    QTest::newRow("window origin without placeable header")
        << withoutPlaceableHeader() << QList<Probe>{{{30, 15}, Red}, {{20, 15}, White}};
}

void TestMetafile::drawsRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<Probe>, probes);
    const MetafileResult r = renderMetafile(bytes);
    QVERIFY2(r.ok(), qPrintable(r.error));
    for (const Probe &p : probes) {
        const QRgb got = r.image.pixel(p.at);
        // Probe colours may lack alpha, so full alpha is ORed in before the exact comparison.
        QVERIFY2(got == (p.color | 0xFF000000u), qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                                               .arg(p.at.x())
                                                               .arg(p.at.y())
                                                               .arg(describe(got), describe(p.color))));
    }
}

void TestMetafile::textIsDrawnInTheTextColour()
{
    const QRgb magenta = qRgb(200, 0, 200);
    WmfWriter w = pixelFrame(160, 60);
    // A height of -24 asks for a character height of 24 units, and 700 is a bold weight.
    w.selectObject(w.createFont(-24, 700, false, "DejaVu Sans"));
    w.setTextColor(magenta);
    w.setBkMode(wmf::Transparent);
    w.textOut(10, 10, "Hello");
    w.setBkMode(wmf::Opaque);
    w.setBkColor(Yellow);
    w.setTextAlign(wmf::AlignRight | wmf::AlignBaseline);
    w.textOut(150, 55, "Hi");
    const MetafileResult r = renderMetafile(w.bytes());
    QVERIFY2(r.ok(), qPrintable(r.error));
    // The first text starts at (10, 10). More than 40 magenta pixels show glyphs were drawn, and
    // no yellow shows the transparent mode left the background alone.
    const QRect firstText(10, 10, 100, 30);
    QVERIFY(brivo::test::countOf(r.image, magenta, firstText) > 40);
    QCOMPARE(brivo::test::countOf(r.image, Yellow, firstText), 0); // transparent background
    // Right-aligned on its baseline: the second text ends at x = 150 and sits above y = 55.
    const QRect secondText(100, 25, 50, 30);
    QVERIFY(brivo::test::countOf(r.image, magenta, secondText) > 20);
    QVERIFY(brivo::test::countOf(r.image, Yellow, secondText) > 20); // opaque background behind it
    // No magenta right of x = 150 or above y = 9 confirms the right and baseline alignment of the
    // second text.
    QCOMPARE(brivo::test::countOf(r.image, magenta, QRect(151, 0, 9, 60)), 0);
    QCOMPARE(brivo::test::countOf(r.image, magenta, QRect(0, 0, 160, 9)), 0);
}

// Drawn into a part of another picture (a background at the canvas's size),
// the metafile is stretched over that part and leaves the rest alone.
void TestMetafile::playsStretchedOverATarget()
{
    // Plus mode over black leaves each drawn colour unchanged. It also lets the test check that
    // playMetafile gives the mode back.
    QImage canvas(220, 120, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    QString error;
    // The target is 200 x 100 for a 100 x 100 frame, so x doubles and y keeps its scale. Ellipse x
    // 10..90 maps to 10 + 2 * 10 = 30 up to 190, and y maps to 20..100.
    QVERIFY2(playMetafile(filledEllipse(), painter, QRect(10, 10, 200, 100), &error), qPrintable(error));
    QCOMPARE(painter.compositionMode(), QPainter::CompositionMode_Plus); // the painter is given back as it was
    QVERIFY(!painter.hasClipping());
    painter.end();
    // The ellipse (10..90 of 100 x 100) now spans x 30..190 and y 20..100.
    QCOMPARE(canvas.pixel(110, 60), Red);
    QCOMPARE(canvas.pixel(185, 60), Red);
    QCOMPARE(canvas.pixel(200, 60), Black); // inside the target, but the metafile draws nothing there
    QCOMPARE(canvas.pixel(5, 5), Black);
    QCOMPARE(canvas.pixel(110, 15), Black);
    // A failed play must report false and leave a message in error.
    QVERIFY(!playMetafile(QByteArray("not a metafile"), painter, QRect(0, 0, 10, 10), &error));
    QVERIFY(!error.isEmpty());
}

void TestMetafile::damagedFilesGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("picture");
    // Each false row must fail with an error. The loader must fail on the same bytes too.
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("truncated placeable header") << validFile().left(12) << false;
    QTest::newRow("truncated standard header") << validFile().left(30) << false;
    QTest::newRow("not a metafile") << QByteArray("GIF89a, a picture of another kind") << false;
    // Zero words cannot even cover the six-byte record header.
    QTest::newRow("record of size 0") << withRecord(0, wmf::Ellipse, words({10, 10, 0, 0})) << false;
    // 1000 words is 2000 bytes, far more than the file holds after this record.
    QTest::newRow("record running past the end") << withRecord(1000, wmf::Ellipse, words({10, 10, 0, 0})) << false;
    QTest::newRow("record header cut short") << validFile().chopped(3) << false;
    // The point count claims 30000 points, but only three parameter words follow.
    QTest::newRow("polygon counting more points than it holds")
        << withRecord(3 + 3, wmf::Polygon, words({30000, 1, 1})) << false;
    QTest::newRow("polypolygon counting more polygons than it holds")
        << withRecord(3 + 2, wmf::PolyPolygon, words({65535, 3})) << false;
    QTest::newRow("text longer than its record") << withRecord(3 + 3, wmf::TextOut, words({200, 0, 0})) << false;
    // 32767 units at one unit per inch would be 32767 inches of 96 pixels each way.
    QTest::newRow("huge placeable frame") << WmfWriter(QRect(0, 0, 32767, 32767), 1).bytes() << false;
    QTest::newRow("huge window extent") << hugeWindowExtent() << false;
    // With zero units per inch, no pixel size can be derived from the frame.
    QTest::newRow("no units per inch") << WmfWriter(QRect(0, 0, 100, 100), 0).bytes() << false;
    QTest::newRow("frame without size") << WmfWriter(QRect(0, 0, 0, 100), 96).bytes() << false;
    QTest::newRow("random bytes") << randomBytes(20240601, 4096) << false;
    QTest::newRow("too many records") << tooManyRecords() << false;
    // Damage the player survives: the picture is still drawn.
    QTest::newRow("object index out of range") << objectIndexOutOfRange() << true;
    QTest::newRow("zero window extent is refused") << zeroExtentRefused() << true;
    QTest::newRow("unknown record is skipped") << withRecord(3 + 2, 0x0777, words({1, 2})) << true;
    QTest::newRow("missing end record") << validFile().chopped(6) << true;
}

// Damaged bytes are also written to a file and loaded through loadPicture, whose error must name
// the file's path.
void TestMetafile::damagedFilesGiveNoPicture()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, picture);
    const MetafileResult r = renderMetafile(bytes);
    QCOMPARE(r.ok(), picture);
    if (!picture) {
        QVERIFY(!r.error.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.wmf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const PictureResult loaded = loadPicture(path);
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.error.contains(path));
    }
}

// Headers kept, records replaced by random ones, or single bytes flipped all
// over a valid file: whatever comes out, the player returns.
void TestMetafile::damagedCopiesOfAValidFileNeverCrash()
{
    // Two passes: random records behind valid headers, then 300 copies with four random bytes
    // overwritten. A flip may write the byte it replaces. Every result must either succeed or
    // carry an error, never both.
    int pictures = 0;
    for (quint32 seed = 1; seed <= 50; ++seed) {
        const MetafileResult r = renderMetafile(validHeaderRandomRecords(seed));
        // ok() differs from "error is not empty" only when exactly one of them holds.
        QVERIFY(r.ok() != !r.error.isEmpty());
        if (r.ok())
            QCOMPARE(r.image.size(), QSize(100, 100));
        pictures += r.ok();
    }
    const QByteArray valid = validFile();
    QRandomGenerator random(7);
    for (int i = 0; i < 300; ++i) {
        QByteArray copy = valid;
        for (int flips = 0; flips < 4; ++flips)
            copy[random.bounded(copy.size())] = static_cast<char>(random.bounded(256));
        const MetafileResult r = renderMetafile(copy);
        QVERIFY(r.ok() != !r.error.isEmpty());
        pictures += r.ok();
    }
    // Proves the loops did not merely reject everything.
    QVERIFY(pictures > 0); // some damage is harmless, and then there is a picture
}

void TestMetafile::pictureLoaderReadsMetafiles()
{
    QTemporaryDir dir;
    // The upper-case extension checks that the loader still recognises the file as a metafile.
    const QString path = dir.filePath(QStringLiteral("Balloon.WMF"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(filledEllipse());
    f.close();
    const PictureResult full = loadPicture(path);
    QVERIFY2(full.ok(), qPrintable(full.error));
    QCOMPARE(full.image.size(), QSize(100, 100));
    QCOMPARE(full.image.pixel(50, 50), Red);
    // Scaled into a 50 x 40 box, the square 100 x 100 picture keeps its aspect ratio and becomes
    // 40 x 40.
    const PictureResult thumb = loadPictureScaled(path, QSize(50, 40));
    QVERIFY2(thumb.ok(), qPrintable(thumb.error));
    QCOMPARE(thumb.image.size(), QSize(40, 40));
    QVERIFY(!loadPicture(dir.filePath(QStringLiteral("missing.wmf"))).ok());
}

// ImageMagick draws metafiles with its own renderer: shapes land in the same
// places with the same colours, though its edges are smoothed.
void TestMetafile::agreesLooselyWithImageMagick()
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        QSKIP("ImageMagick's convert is not installed");
    // 1440 units per inch at a density of 96 gives a 96 x 64 picture, 15 units to a pixel. The pen
    // of 30 units is 2 pixels wide.
    WmfWriter w(QRect(0, 0, 1440, 960), 1440);
    selectNullPen(w);
    selectSolidBrush(w, qRgb(200, 200, 200));
    w.rectangle(0, 0, 1441, 961); // the whole frame, so that nothing is cropped away
    w.selectObject(w.createPen(wmf::PenSolid, 30, Black));
    selectSolidBrush(w, Red);
    w.ellipse(60, 60, 600, 600);
    selectSolidBrush(w, Blue);
    w.rectangle(700, 60, 1380, 400);
    selectSolidBrush(w, Green);
    w.polygon(QPolygon({QPoint(100, 900), QPoint(600, 900), QPoint(350, 650)}));
    selectSolidBrush(w, Yellow);
    // The pie runs anticlockwise from east of its centre (1040, 675) to north, leaving the upper
    // right quarter.
    w.pie(700, 450, 1380, 900, 1380, 675, 1040, 450);
    const QByteArray bytes = w.bytes();

    QTemporaryDir dir;
    const QString wmfPath = dir.filePath(QStringLiteral("shapes.wmf"));
    const QString pngPath = dir.filePath(QStringLiteral("shapes.png"));
    QFile f(wmfPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QProcess process;
    process.start(convert, {QStringLiteral("-density"), QStringLiteral("96"), wmfPath, pngPath});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QImage theirs = QImage(pngPath).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!theirs.isNull());

    const MetafileResult ours = renderMetafile(bytes);
    QVERIFY2(ours.ok(), qPrintable(ours.error));
    // Two pixels of difference in size are accepted. Probes are then scaled into the other
    // picture.
    QVERIFY(std::abs(theirs.width() - ours.image.width()) <= 2);
    QVERIFY(std::abs(theirs.height() - ours.image.height()) <= 2);
    // Centres of the background, the ellipse, the rectangle, the triangle and the pie's quarter.
    const QList<QPointF> centres = {{4, 32}, {22, 22}, {69, 15}, {23, 53}, {79, 38}};
    for (const QPointF &c : centres) {
        const QPoint mine = c.toPoint();
        const QPoint inTheirs(qRound(c.x() * theirs.width() / ours.image.width()),
                              qRound(c.y() * theirs.height() / ours.image.height()));
        const QRgb a = ours.image.pixel(mine);
        const QRgb b = theirs.pixel(inTheirs);
        // The per-channel differences are summed. Smoothed edges are avoided by probing centres,
        // so 30 allows only small colour drift.
        const int distance =
            std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        QVERIFY2(distance <= 30, qPrintable(QStringLiteral("at (%1, %2): ours %3, ImageMagick's %4")
                                                .arg(mine.x())
                                                .arg(mine.y())
                                                .arg(describe(a), describe(b))));
    }
}

void TestMetafile::libraryStickersAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Balloon") << QStringLiteral("Balloon.wmf");
    QTest::newRow("Gift") << QStringLiteral("Gift.wmf");
}

// The metafile stickers of the library: a see-through white from the top-left
// corner, around a colourful motif that fills much of the frame.
void TestMetafile::libraryStickersAreDrawn()
{
    QFETCH(QString, name);
    // Here renderMetafile is given a file path rather than bytes.
    const MetafileResult r = renderMetafile(QStringLiteral(BRIVO_APP_DIR "/Source/Stickers/Party/") + name);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.image.pixel(0, 0), White);
    QSet<QRgb> colors;
    int motif = 0;
    for (int y = 0; y < r.image.height(); ++y)
        for (int x = 0; x < r.image.width(); ++x) {
            const QRgb c = r.image.pixel(x, y);
            colors.insert(c);
            motif += c != White;
        }
    // More than a third of the pixels must be coloured, and at least five distinct colours must
    // appear.
    QVERIFY(motif > r.image.width() * r.image.height() / 3);
    QVERIFY(colors.size() >= 5);
    // Every corner is see-through, so the sticker shows only its motif.
    for (const QPoint &corner : {QPoint(r.image.width() - 1, 0), QPoint(0, r.image.height() - 1),
                                 QPoint(r.image.width() - 1, r.image.height() - 1)})
        QCOMPARE(r.image.pixel(corner), White);
}

// Builds a main that runs every private slot, with the _data tables feeding their tests.
QTEST_MAIN(TestMetafile)
#include "test_metafile.moc"
