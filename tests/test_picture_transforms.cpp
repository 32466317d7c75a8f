// Picture transforms: mirrors, rotation, brightness, the trimmed shape of a
// picture and the channels of a colour, checked pixel by pixel.
#include "objects/PictureTransforms.h"
#include "objects/WaitSeconds.h"

#include <QDateTime>
#include <QTimer>
#include <QtTest>
#include <cmath>

using namespace brivo;

namespace {

// Every pixel different: red counts columns, green counts rows.
QImage gradient(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 2 ? 200 : 40));
    return img;
}

QImage filled(int width, int height, QRgb color)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(color);
    return img;
}

// One row of pixels: 'K' is the key colour (white), any other letter red.
QImage row(const char *pixels)
{
    const int width = static_cast<int>(std::strlen(pixels));
    QImage img(width, 1, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        img.setPixel(x, 0, pixels[x] == 'K' ? qRgb(255, 255, 255) : qRgb(255, 0, 0));
    return img;
}

// The offset (u, v) turned by `quarterTurns` anticlockwise quarter turns on the screen.
QPoint turnedBack(QPoint offset, int quarterTurns)
{
    QPoint p = offset;
    for (int i = 0; i < quarterTurns; ++i)
        p = QPoint(-p.y(), p.x()); // where a destination offset samples the source for a quarter turn
    return p;
}

// The rotation step by step as first written: a quarter square of steps, one
// angle-and-radius computation each, four reads and writes per step.
RotationResult rotateStepByStep(const QImage &source, int angle)
{
    const int side = rotationSquareSide(source.size());
    QImage dest(side, side, QImage::Format_RGB32);
    dest.fill(Qt::white);
    const int cxS = source.width() / 2;
    const int cyS = source.height() / 2;
    const int cxD = side / 2;
    const int cyD = side / 2;
    const int r = std::min(cxD, cyD) - 1;
    const double a = angle * 3.14159265359 / 180;
    const auto read = [&source](double x, double y) -> qint64 {
        const QPoint p(static_cast<int>(std::floor(x + 0.5)), static_cast<int>(std::floor(y + 0.5)));
        return source.valid(p) ? qint64(source.pixel(p)) : -1;
    };
    RotationBox box{side, 0, side, 0};
    for (int x = 0; x <= r; ++x)
        for (int y = 0; y <= r; ++y) {
            const double theta = x == 0 ? 1.570796326795 : std::atan(double(y) / x);
            const double rho = std::sqrt(double(x) * x + double(y) * y);
            const double dx = std::cos(a + theta) * rho;
            const double dy = std::sin(a + theta) * rho;
            const qint64 c[4] = {read(cxS + dx, cyS + dy), read(cxS - dx, cyS - dy), read(cxS + dy, cyS - dx),
                                 read(cxS - dy, cyS + dx)};
            const QPoint at[4] = {{cxD + x, cyD + y}, {cxD - x, cyD - y}, {cxD + y, cyD - x}, {cxD - y, cyD + x}};
            bool any = false;
            for (int i = 0; i < 4; ++i)
                if (c[i] != -1) {
                    dest.setPixel(at[i], QRgb(c[i]));
                    any = true;
                }
            if (any)
                for (int v : {cxD + x, cxD - x, cxD + y, cxD - y}) {
                    box.MinX = std::min(box.MinX, v);
                    box.MaxX = std::max(box.MaxX, v);
                    box.MinY = std::min(box.MinY, v);
                    box.MaxY = std::max(box.MaxY, v);
                }
        }
    RotationResult result;
    result.side = side;
    result.box = box;
    result.picture = dest.copy(box.MinX, box.MinY, box.MaxX - box.MinX, box.MaxY - box.MinY);
    return result;
}

bool sameRgb(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPictureTransforms : public QObject {
    Q_OBJECT
private slots:
    void flipsMirrorEveryPixel_data();
    void flipsMirrorEveryPixel();
    void rotationByQuarterTurns_data();
    void rotationByQuarterTurns();
    void rotationSamplesAsStepByStep_data();
    void rotationSamplesAsStepByStep();
    void rotationByZero_data();
    void rotationByZero();
    void rotationBoxIsSymmetric();
    void rotationSquareIsBounded();
    void brightness_data();
    void brightness();
    void keyColourMovesWithBrightness();
    void trimPicture_data();
    void trimPicture();
    void splitColor_data();
    void splitColor();
    void waitSecondsKeepsHandlingEvents();
};

void TestPictureTransforms::flipsMirrorEveryPixel_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("left to right") << true;
    QTest::newRow("top to bottom") << false;
}

void TestPictureTransforms::flipsMirrorEveryPixel()
{
    QFETCH(bool, horizontal);
    const QImage source = gradient(7, 4);
    const QImage flipped = horizontal ? FlipHorizontally(source) : FlipVertically(source);
    QCOMPARE(flipped.size(), source.size());
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            const QPoint mirror = horizontal ? QPoint(source.width() - 1 - x, y) : QPoint(x, source.height() - 1 - y);
            QCOMPARE(flipped.pixel(x, y), source.pixel(mirror));
        }
    QVERIFY(sameRgb(horizontal ? FlipHorizontally(flipped) : FlipVertically(flipped), source));
}

void TestPictureTransforms::rotationByQuarterTurns_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("quarterTurns");
    QTest::newRow("90 degrees") << 90 << 1;
    QTest::newRow("180 degrees") << 180 << 2;
    QTest::newRow("-90 degrees") << -90 << 3;
    QTest::newRow("450 degrees") << 450 << 1;
}

// A square of odd side 2k + 1 turned by quarter turns: the result is 2k
// square, and its pixel (i, j) is the source pixel the offset (i - k, j - k)
// from the centre turns back to.
void TestPictureTransforms::rotationByQuarterTurns()
{
    QFETCH(int, angle);
    QFETCH(int, quarterTurns);
    const int k = 6;
    const QImage source = gradient(2 * k + 1, 2 * k + 1);
    const RotationResult r = RotatePicture(source, angle);
    QCOMPARE(r.picture.size(), QSize(2 * k, 2 * k));
    for (int j = 0; j < 2 * k; ++j)
        for (int i = 0; i < 2 * k; ++i) {
            const QPoint s = QPoint(k, k) + turnedBack(QPoint(i - k, j - k), quarterTurns);
            QVERIFY2(r.picture.pixel(i, j) == source.pixel(s),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(i).arg(j)));
        }
    // Anticlockwise: for a quarter turn, the source's right edge comes out on top.
    if (quarterTurns == 1)
        QCOMPARE(r.picture.pixel(k, 0), source.pixel(2 * k, k));
}

void TestPictureTransforms::rotationSamplesAsStepByStep_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("angle");
    // Angles whose sines and cosines put many positions on half pixels.
    for (int angle : {30, 45, 60, 120, 150, -30, 210, 390})
        QTest::addRow("33 x 21, %d degrees", angle) << QSize(33, 21) << angle;
    for (int angle : {17, 90, 135, -123, 100000, 2000000000})
        QTest::addRow("40 x 40, %d degrees", angle) << QSize(40, 40) << angle;
    // Tall enough that a position on the axis, half a pixel past the last
    // column, decides between a pixel and the white ground.
    for (int angle : {-30, 30, -60, 60, 150, -150})
        QTest::addRow("33 x 80, %d degrees", angle) << QSize(33, 80) << angle;
}

// Every pixel of the rotation and its box agree with the step-by-step form.
void TestPictureTransforms::rotationSamplesAsStepByStep()
{
    QFETCH(QSize, size);
    QFETCH(int, angle);
    const QImage source = gradient(size.width(), size.height());
    const RotationResult expected = rotateStepByStep(source, angle);
    const RotationResult r = RotatePicture(source, angle);
    QCOMPARE(r.side, expected.side);
    QCOMPARE(r.box.MinX, expected.box.MinX);
    QCOMPARE(r.box.MaxX, expected.box.MaxX);
    QCOMPARE(r.box.MinY, expected.box.MinY);
    QCOMPARE(r.box.MaxY, expected.box.MaxY);
    QCOMPARE(r.picture.size(), expected.picture.size());
    for (int y = 0; y < r.picture.height(); ++y)
        for (int x = 0; x < r.picture.width(); ++x)
            QVERIFY2(r.picture.pixel(x, y) == expected.picture.pixel(x, y),
                     qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
}

void TestPictureTransforms::rotationByZero_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("sourcePart"); // the part of the source the result shows
    QTest::addColumn<QPoint>("at");        // where it shows in the result
    QTest::addColumn<QSize>("resultSize");
    QTest::newRow("odd square loses its last column and row") << QSize(9, 9) << QRect(0, 0, 8, 8) << QPoint(0, 0)
                                                               << QSize(8, 8);
    QTest::newRow("even square comes back whole") << QSize(8, 8) << QRect(0, 0, 8, 8) << QPoint(0, 0) << QSize(8, 8);
    QTest::newRow("wide picture: a square box with white above and below")
        << QSize(20, 10) << QRect(0, 0, 20, 10) << QPoint(0, 5) << QSize(20, 20);
}

void TestPictureTransforms::rotationByZero()
{
    QFETCH(QSize, size);
    QFETCH(QRect, sourcePart);
    QFETCH(QPoint, at);
    QFETCH(QSize, resultSize);
    const QImage source = gradient(size.width(), size.height());
    const RotationResult r = RotatePicture(source, 0);
    QCOMPARE(r.picture.size(), resultSize);
    QCOMPARE(r.box.MaxX - r.box.MinX, resultSize.width());
    QVERIFY(sameRgb(r.picture.copy(QRect(at, sourcePart.size())), source.copy(sourcePart)));
    int white = 0;
    for (int y = 0; y < resultSize.height(); ++y)
        for (int x = 0; x < resultSize.width(); ++x)
            white += r.picture.pixel(x, y) == qRgb(255, 255, 255);
    QCOMPARE(white, resultSize.width() * resultSize.height() - sourcePart.width() * sourcePart.height());
}

// The box grows to all four turns of every written position, so it is a
// square centred on the destination square, whatever the source's shape.
void TestPictureTransforms::rotationBoxIsSymmetric()
{
    const QImage source = filled(30, 12, qRgb(0, 0, 255));
    const RotationResult r = RotatePicture(source, 30);
    const int centre = r.side / 2;
    QCOMPARE(centre - r.box.MinX, r.box.MaxX - centre);
    QCOMPARE(r.box.MinX, r.box.MinY);
    QCOMPARE(r.box.MaxX, r.box.MaxY);
    // The turned 30 x 12 bar reaches 30 cos 30 / 2 + 12 sin 30 / 2 = 16 pixels sideways from the centre.
    QVERIFY(std::abs(r.box.MaxX - centre - 16) <= 1);
    QCOMPARE(r.picture.pixel(r.picture.width() / 2, r.picture.height() / 2), qRgb(0, 0, 255));
    QCOMPARE(r.picture.pixel(0, 0), qRgb(255, 255, 255));
}

void TestPictureTransforms::rotationSquareIsBounded()
{
    // At least the diagonal, and not much more: no growth of its own.
    for (const QSize size : {QSize(1, 1), QSize(40, 40), QSize(300, 200), QSize(17, 250)}) {
        const double diagonal = std::hypot(size.width(), size.height());
        const int side = rotationSquareSide(size);
        QVERIFY(side >= diagonal);
        QVERIFY(side <= diagonal + 8);
    }
    // Turning the same sticker again and again by 0 keeps its picture and square.
    QImage picture = gradient(40, 40);
    const int firstSide = RotatePicture(picture, 0).side;
    for (int i = 0; i < 4; ++i) {
        const RotationResult r = RotatePicture(picture, 0);
        QCOMPARE(r.side, firstSide);
        QVERIFY(sameRgb(r.picture, picture));
        picture = r.picture;
    }
    // However long the picture, the square stays within its bound; the centre survives.
    const QImage bar = gradient(5000, 3);
    const RotationResult r = RotatePicture(bar, 0);
    QCOMPARE(r.side, MaxRotationSide);
    QVERIFY(r.picture.width() <= MaxRotationSide);
    const QPoint centreInResult(r.picture.width() / 2, r.picture.height() / 2);
    QCOMPARE(r.picture.pixel(centreInResult), bar.pixel(2500, 1));
}

void TestPictureTransforms::brightness_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QRgb>("before");
    QTest::addColumn<QRgb>("after");
    QTest::newRow("0 leaves every pixel") << 0.0 << qRgb(12, 200, 255) << qRgb(12, 200, 255);
    QTest::newRow("-100 turns black") << -100.0 << qRgb(12, 200, 255) << qRgb(0, 0, 0);
    QTest::newRow("a large value clamps at 255, black stays black") << 1000.0 << qRgb(1, 30, 0) << qRgb(11, 255, 0);
    QTest::newRow("huge percent") << 1e300 << qRgb(1, 0, 255) << qRgb(255, 0, 255);
    // 5 percent is 1.0499999523 in single precision: 30 gives 31.49999 and 70 gives 73.49999.
    QTest::newRow("5 percent, single precision") << 5.0 << qRgb(30, 70, 100) << qRgb(31, 73, 105);
    // -5 percent is 0.9499999881: 10 gives 9.4999999, 50 gives 47.4999994.
    QTest::newRow("-5 percent, single precision") << -5.0 << qRgb(10, 50, 100) << qRgb(9, 47, 95);
    QTest::newRow("halves go to even, up") << 50.0 << qRgb(1, 3, 5) << qRgb(2, 4, 8);
    QTest::newRow("halves go to even, down") << -50.0 << qRgb(1, 3, 5) << qRgb(0, 2, 2);
}

void TestPictureTransforms::brightness()
{
    QFETCH(double, percent);
    QFETCH(QRgb, before);
    QFETCH(QRgb, after);
    QImage picture = filled(3, 2, before);
    picture.setPixel(2, 1, qRgb(0, 0, 0));
    const QImage result = AdjustBrightness(picture, percent);
    QCOMPARE(result.size(), picture.size());
    QCOMPARE(result.format(), QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(result.pixel(x, y), (x == 2 && y == 1) ? qRgb(0, 0, 0) : after);
    QCOMPARE(picture.pixel(0, 0), before); // the source is left alone
}

// A sticker's see-through colour is its top-left pixel; after a brightness
// change the new top-left colour shapes the sticker as the old one did.
void TestPictureTransforms::keyColourMovesWithBrightness()
{
    const QRgb key = qRgb(200, 100, 50);
    QImage sticker = filled(20, 20, key);
    for (int y = 5; y < 15; ++y)
        for (int x = 4; x < 12; ++x)
            sticker.setPixel(x, y, qRgb(20, 180, 60));
    sticker.setPixel(16, 3, qRgb(0, 0, 255));
    const QImage brighter = AdjustBrightness(sticker, 10);
    const QRgb newKey = brighter.pixel(0, 0);
    QCOMPARE(newKey, qRgb(220, 110, 55));
    const QRegion before = TrimPicture(sticker, fromQRgb(key));
    QVERIFY(!before.isEmpty());
    QCOMPARE(TrimPicture(brighter, fromQRgb(newKey)), before);
    // The old key is gone: shaping by it would keep the whole picture.
    QCOMPARE(TrimPicture(brighter, fromQRgb(key)), QRegion(1, 0, 18, 20));
}

void TestPictureTransforms::trimPicture_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QRegion>("shape");
    const QRgb white = qRgb(255, 255, 255);
    QTest::newRow("one pixel wide: no shape") << filled(1, 5, qRgb(255, 0, 0)) << QRegion();
    QTest::newRow("two pixels wide: no shape") << filled(2, 3, qRgb(255, 0, 0)) << QRegion();
    QTest::newRow("uniform picture: no shape") << filled(10, 10, white) << QRegion();
    QTest::newRow("column 0 and the last column left out") << row("RRRRRR") << QRegion(1, 0, 4, 1);
    QTest::newRow("runs between key pixels") << row("KRRKRK") << QRegion(1, 0, 2, 1).united(QRegion(4, 0, 1, 1));
    QTest::newRow("a run reaching the end stops before it") << row("KKRRR") << QRegion(2, 0, 2, 1);
    QTest::newRow("other pixels only at the edges: no shape") << row("RKKKR") << QRegion();
    QImage box = filled(8, 4, white);
    for (int y = 1; y <= 2; ++y)
        for (int x = 2; x <= 5; ++x)
            box.setPixel(x, y, qRgb(0, 0, 0));
    QTest::newRow("a box") << box << QRegion(2, 1, 4, 2);
    QImage ring = filled(9, 9, white);
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 7; ++x)
            if (x == 1 || x == 7 || y == 1 || y == 7)
                ring.setPixel(x, y, qRgb(0, 0, 255));
    const QRegion ringShape =
        QRegion(1, 1, 7, 1).united(QRegion(1, 7, 7, 1)).united(QRegion(1, 2, 1, 5)).united(QRegion(7, 2, 1, 5));
    QTest::newRow("a ring keeps its hole") << ring << ringShape;
    QTest::newRow("ARGB picture, key compared without alpha")
        << filled(4, 1, qRgb(255, 255, 255)).convertToFormat(QImage::Format_ARGB32) << QRegion();
}

void TestPictureTransforms::trimPicture()
{
    QFETCH(QImage, picture);
    QFETCH(QRegion, shape);
    QCOMPARE(TrimPicture(picture, VbWhite), shape);
}

void TestPictureTransforms::splitColor_data()
{
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("bytes in order") << quint32(0x00123456) << 0x56 << 0x34 << 0x12;
    QTest::newRow("red") << quint32(VbRed) << 255 << 0 << 0;
    QTest::newRow("no colour") << quint32(NoColor) << 255 << 255 << 255;
}

void TestPictureTransforms::splitColor()
{
    QFETCH(quint32, colour);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const ColorChannels c = SplitColor(colour);
    QCOMPARE(c.red, red);
    QCOMPARE(c.green, green);
    QCOMPARE(c.blue, blue);
}

void TestPictureTransforms::waitSecondsKeepsHandlingEvents()
{
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    WaitSeconds(0); // nothing to wait for: returns before the timer's turn
    QVERIFY(!fired);
    // A wait of one second ends at the next whole second and lets the
    // timer run meanwhile.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    WaitSeconds(1);
    QVERIFY(fired);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    QVERIFY2(after >= before + 1 && after <= before + 2, qPrintable(QString::number(after - before)));
}

QTEST_MAIN(TestPictureTransforms)
#include "test_picture_transforms.moc"
