// The drawing surface: exact pixels for lines, boxes, ellipses, fills and the
// masked stamping that the program's pictures rely on.
#include "doubles/PixelProbes.h"
#include "platform/FloodFill.h"
#include "platform/Surface.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;
using namespace brivo::test;

namespace {

// A surface measured in pixels, like the canvas in the Drawing category.
Surface pixelSurface(int w, int h, VbColor back = VbWhite)
{
    // Pixel scale mode makes every coordinate below a pixel index, so each expected position can
    // be read straight off the arguments.
    Surface s(w, h, back);
    s.setScaleMode(ScaleMode::Pixels);
    return s;
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that the slot of the
// same name fetches with QFETCH.
class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void floodFillsExactlyTheConnectedArea_data();
    void floodFillsExactlyTheConnectedArea();
    void floodFillCoversAFullHdCanvas();
    void floodFillWithHatchTouchesOnlyHatchPixelsInside();
    void boxIsOutlinedInPenAndFilledWithFill();
    void dotOfWidePenIsAFilledCircle();
    void circleAspectChoosesTheLongerRadius_data();
    void circleAspectChoosesTheLongerRadius();
    void twipsCoordinatesArePixelsTimesFifteen();
    void maskedStampingLeavesTransparentPartsOut();
    void savesAWindowsBitmapAndReportsFailure();
    void pointOutsideIsNoColor();
    void drawWidthBelowOneIsRefused();
};

// The expected areas come from the picture built below. The wall is x = 10 for y = 2..19, which is
// 18 pixels. The island is 2 x 2, which is 4 pixels. The white area is therefore 400 - 18 - 4 =
// 378 pixels. A seed outside the 20 x 20 image yields no spans.
void TestSurface::floodFillsExactlyTheConnectedArea_data()
{
    QTest::addColumn<QPoint>("seed");
    QTest::addColumn<int>("expected");
    // A 20 x 20 white picture split by a black vertical line at x = 10 with a
    // gap at y = 0..1 joining the halves, and a black island at (15..16, 15..16).
    QTest::newRow("left half joins right through gap") << QPoint(2, 5) << (400 - 18 - 4);
    QTest::newRow("on the wall fills the wall only") << QPoint(10, 10) << 18;
    QTest::newRow("island alone") << QPoint(15, 15) << 4;
    QTest::newRow("seed outside fills nothing") << QPoint(25, 5) << 0;
}

void TestSurface::floodFillsExactlyTheConnectedArea()
{
    QFETCH(QPoint, seed);
    QFETCH(int, expected);
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Starting the wall at y = 2 leaves rows 0 and 1 open, so the left and right halves form one
    // region.
    for (int y = 2; y < 20; ++y)
        img.setPixel(10, y, qRgb(0, 0, 0));
    for (int y = 15; y <= 16; ++y)
        for (int x = 15; x <= 16; ++x)
            img.setPixel(x, y, qRgb(0, 0, 0));
    // Each span is checked pixel by pixel. No pixel may be reported twice, and each must have the
    // seed's colour, so the area cannot leak across the wall. With no spans the loop body never
    // runs, so the seed outside the image is never read.
    const auto spans = floodRegion(img, seed);
    int area = 0;
    QSet<QPair<int, int>> seen;
    for (const Span &s : spans)
        for (int x = s.x0; x <= s.x1; ++x) {
            QVERIFY2(!seen.contains({x, s.y}), "a pixel was reported twice");
            seen.insert({x, s.y});
            QCOMPARE(img.pixel(x, s.y), img.pixel(seed));
            ++area;
        }
    QCOMPARE(area, expected);
}

void TestSurface::floodFillCoversAFullHdCanvas()
{
    Surface s(1920, 1080);
    s.FillStyle_ = FillStyle::Solid;
    s.FillColor = VbRed;
    // White is the colour being replaced. The new, blank canvas is all white, so one fill from the
    // centre must turn all 1920 * 1080 = 2,073,600 pixels red.
    s.ExtFloodFill(960, 540, VbWhite);
    QCOMPARE(countOf(s.Image(), qRgb(255, 0, 0)), 1920 * 1080);
}

void TestSurface::floodFillWithHatchTouchesOnlyHatchPixelsInside()
{
    Surface s = pixelSurface(64, 64);
    s.ForeColor = VbBlack;
    s.FillStyle_ = FillStyle::Transparent;
    // With a transparent fill style, LineBox draws only the black outline, which then bounds the
    // hatched flood fill.
    s.LineBox(10, 10, 40, 40);
    s.FillStyle_ = FillStyle::HorizontalLine;
    s.FillColor = VbBlue;
    s.ExtFloodFill(20, 20, VbWhite);
    const QImage &img = s.Image();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // The inequalities are strict because the outline lies on x and y = 10 and 40 and
            // stays black.
            const bool inside = x > 10 && x < 40 && y > 10 && y < 40;
            const bool blue = (img.pixel(x, y) & 0xFFFFFF) == 0x0000FF;
            // Inside the box (rows 11..39), blue appears only on the hatch rows where y % 8 == 0,
            // which are 16, 24 and 32. Every other pixel, inside or outside, must not be blue.
            QCOMPARE(blue, inside && (y % 8 == 0));
        }
}

void TestSurface::boxIsOutlinedInPenAndFilledWithFill()
{
    Surface s = pixelSurface(40, 40);
    s.ForeColor = VbBlue;
    s.FillColor = VbRed;
    s.FillStyle_ = FillStyle::Solid;
    s.setDrawWidth(1);
    s.LineBox(5, 5, 30, 20);
    const QImage &img = s.Image();
    QCOMPARE(img.pixel(5, 5) & 0xFFFFFF, 0x0000FFu);   // corner in the pen
    // Both corners are inclusive, so the outline spans 26 x 16 pixels. The bounds check below
    // confirms that exactly that rectangle holds pen pixels.
    QCOMPARE(img.pixel(30, 20) & 0xFFFFFF, 0x0000FFu); // far corner included
    QCOMPARE(img.pixel(15, 12) & 0xFFFFFF, 0xFF0000u); // inside filled
    QCOMPARE(img.pixel(31, 21) & 0xFFFFFF, 0xFFFFFFu); // outside untouched
    QCOMPARE(boundsOfColour(img, qRgb(0, 0, 255)), QRect(QPoint(5, 5), QPoint(30, 20)));
}

void TestSurface::dotOfWidePenIsAFilledCircle()
{
    Surface s = pixelSurface(40, 40);
    s.setDrawWidth(10);
    s.Line(20, 20, 20, 20);
    const QRect b = boundsOfColour(s.Image(), qRgb(0, 0, 0));
    // A 10-pixel pen dot may round to 9, 10 or 11 pixels across.
    QVERIFY2(b.width() >= 9 && b.width() <= 11, qPrintable(QString::number(b.width())));
    QVERIFY(b.contains(QPoint(20, 20)));
    // Round, not square: the corners of the bounding box stay white.
    QCOMPARE(s.Image().pixel(b.topLeft()) & 0xFFFFFF, 0xFFFFFFu);
}

// With radius 20, the longer axis is always 20 and the other is 20 times the aspect, or 20 divided
// by it when the aspect is above 1. Wide: 0.5 gives 41 x (2 * 10 + 1) = 41 x 21. Tall: 2.0 gives
// 21 x 41.
void TestSurface::circleAspectChoosesTheLongerRadius_data()
{
    QTest::addColumn<double>("aspect");
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << 0.5 << QSize(41, 21);
    QTest::newRow("tall") << 2.0 << QSize(21, 41);
    QTest::newRow("round") << 1.0 << QSize(41, 41);
}

void TestSurface::circleAspectChoosesTheLongerRadius()
{
    QFETCH(double, aspect);
    QFETCH(QSize, size);
    Surface s = pixelSurface(100, 100);
    s.Circle(50, 50, 20, aspect);
    const QRect b = boundsOfColour(s.Image(), qRgb(0, 0, 0));
    QVERIFY2(qAbs(b.width() - size.width()) <= 1 && qAbs(b.height() - size.height()) <= 1,
             qPrintable(QStringLiteral("%1 x %2").arg(b.width()).arg(b.height())));
}

void TestSurface::twipsCoordinatesArePixelsTimesFifteen()
{
    Surface s(40, 40);
    s.setScaleMode(ScaleMode::Twips);
    // 40 pixels * 15 twips = 600. PSet at (150, 300) twips lands on pixel (10, 20). GetPixel takes
    // pixels, while Point takes scale units.
    QCOMPARE(s.ScaleWidth(), 600.0);
    s.PSet(150, 300, VbRed);
    QCOMPARE(s.GetPixel(10, 20), VbRed);
    QCOMPARE(s.Point(150, 300), VbRed);
}

void TestSurface::maskedStampingLeavesTransparentPartsOut()
{
    // The stamp: a red square on black; its mask: black square on white.
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::white);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x) {
            picture.setPixel(x, y, qRgb(255, 0, 0));
            mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    Surface s(10, 10, vbRgb(0, 128, 0));
    s.setScaleMode(ScaleMode::Pixels);
    // The And pass keeps the green background where the mask is white and clears it to black where
    // the mask is black. The Or pass then adds red only where the background was cleared, since
    // black Or green stays green.
    s.PaintPicture(mask, 0, 0, 10, 10, 0, 0, 10, 10, RasterOp::And);
    s.PaintPicture(picture, 0, 0, 10, 10, 0, 0, 10, 10, RasterOp::Or);
    QCOMPARE(s.GetPixel(5, 5), VbRed);
    QCOMPARE(s.GetPixel(0, 0), vbRgb(0, 128, 0));
    // (9, 2) lies outside the 3..6 square, so the background must be unchanged there.
    QCOMPARE(s.GetPixel(9, 2), vbRgb(0, 128, 0));
}

void TestSurface::savesAWindowsBitmapAndReportsFailure()
{
    QTemporaryDir dir;
    Surface s(7, 5);
    s.SetPixel(3, 2, vbRgb(10, 20, 30));
    const QString path = dir.filePath(QStringLiteral("x.bmp"));
    QVERIFY(s.SavePicture(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // "BM" is the signature at the start of a Windows bitmap file.
    QCOMPARE(f.read(2), QByteArray("BM"));
    const QImage back(path);
    QCOMPARE(back.size(), QSize(7, 5));
    QCOMPARE(back.pixel(3, 2) & 0xFFFFFF, qRgb(10, 20, 30) & 0xFFFFFF);
    // Saving into a folder that does not exist must return false rather than create the folder.
    QVERIFY(!s.SavePicture(dir.filePath(QStringLiteral("missing/folder/x.bmp"))));
}

void TestSurface::pointOutsideIsNoColor()
{
    Surface s(5, 5);
    s.setScaleMode(ScaleMode::Pixels);
    // On a 5 x 5 surface, valid pixels are 0..4, so -1 and 5 are both just outside.
    QCOMPARE(s.Point(-1, 0), NoColor);
    QCOMPARE(s.Point(5, 0), NoColor);
}

void TestSurface::drawWidthBelowOneIsRefused()
{
    Surface s(5, 5);
    QVERIFY(s.setDrawWidth(3));
    QVERIFY(!s.setDrawWidth(0));
    QVERIFY(!s.setDrawWidth(-4));
    // The refused widths leave the last accepted width, 3, in place.
    QCOMPARE(s.drawWidth(), 3);
}

QTEST_MAIN(TestSurface)
#include "test_surface.moc"
