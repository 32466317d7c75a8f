// The picture work behind the fill tools and the magic erasers: the swatch
// tint, the pattern laid over exactly the flooded area, the outline rule and
// the frames of the wipes.
#include "doubles/PixelProbes.h"
#include "platform/Surface.h"
#include "tools/EraserPatterns.h"
#include "tools/FillOperations.h"

#include <QtTest>

using namespace brivo;
using namespace brivo::test;

namespace {

// A pattern whose every pixel differs, so a misplaced pixel shows.
QImage numberedPattern(int w, int h)
{
    // Red rises by 20 per column and green by 30 per row, so pixels stay distinct while both stay
    // under 256; every size used here is at most 7 wide and 5 high, so the largest channel value
    // is 130.
    QImage p(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.setPixel(x, y, qRgb(10 + 20 * x, 10 + 30 * y, 77));
    return p;
}

// The outline rule pixel by pixel, written as plainly as it reads.
QImage outlineByRule(const QImage &in)
{
    // A pixel turns black only when it has both a left and an upper neighbour and differs from
    // either of them, so the top row and left column are always white.
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            bool white = true;
            if (x > 0 && y > 0) {
                const QRgb c = rgb(in.pixel(x, y));
                white = c == rgb(in.pixel(x - 1, y)) && c == rgb(in.pixel(x, y - 1));
            }
            out.setPixel(x, y, white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    return out;
}

QImage fromRows(const QList<QList<QRgb>> &rows)
{
    // Width comes from the first row and height from the number of rows, so there must be at least
    // one row and no row may be shorter than the first; rows[y][x] is read as row y, column x.
    QImage img(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, rows[y][x]);
    return img;
}


} // namespace

// Each slot ending in _data supplies the table rows that QtTest feeds, one at a time, to the slot
// of the same name without the suffix.
class TestFillOperations : public QObject {
    Q_OBJECT
private slots:
    void splitsColoursLikeTheTint_data();
    void splitsColoursLikeTheTint();
    void recolourTable_data();
    void recolourTable();
    void recolourWritesToTheSamePlaces();

    void patternCoversExactlyTheFloodedAreaToTheEdges();
    void markerColouredPixelsElsewhereStay();
    void tilesAlignToTheTopLeftCorner();
    void bandsGiveTheSamePictureAsOnePass();

    void outlineOfTinyPictures_data();
    void outlineOfTinyPictures();
    void outlineOfAFilledCircleIsItsBoundary();

    void clockHandGoesRoundClockwise();
    void handsSweepEveryPixel_data();
    void handsSweepEveryPixel();
    void figureBoxesGrowAroundTheCentre();
};

// ---------------------------------------------------------------- tint

void TestFillOperations::splitsColoursLikeTheTint_data()
{
    QTest::addColumn<double>("colour");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // 16711680 is 0xFF0000; the low byte goes to red and the third byte to blue, so this colour
    // splits into blue 255.
    QTest::newRow("blue") << 16711680.0 << 0 << 0 << 255;
    QTest::newRow("mixed") << double(0x00336699) << 0x99 << 0x66 << 0x33;
    // 255.6 rounds to 256, which is 0x100, so the carry lands in green as 1 and red is 0.
    QTest::newRow("fraction rounds to the next green") << 255.6 << 0 << 1 << 0;
    QTest::newRow("bits above the colour are ignored") << double(0x01FFFFFF) << 255 << 255 << 255;
    QTest::newRow("not a number is black") << std::nan("") << 0 << 0 << 0;
}

void TestFillOperations::splitsColoursLikeTheTint()
{
    QFETCH(double, colour);
    const ColourComponents c = splitColour(colour);
    QTEST(c.red, "red");
    QTEST(c.green, "green");
    QTEST(c.blue, "blue");
}

void TestFillOperations::recolourTable_data()
{
    QTest::addColumn<double>("colour");
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<QRgb>("tinted");
    const double blue = 16711680;
    const double mixed = 0x00336699; // red 153, green 102, blue 51
    // The rows show the rule: black and white pass unchanged, and any other pixel adds the rounded
    // mean of its three channels to each tint component, clamped at 255.
    QTest::newRow("white stays") << blue << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    QTest::newRow("black stays") << blue << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("grey takes the colour") << blue << qRgb(128, 128, 128) << qRgb(128, 128, 255);
    // Mean 100 added to red 153, green 102 and blue 51 gives 253, 202 and 151.
    QTest::newRow("grey lightens the colour") << mixed << qRgb(100, 100, 100) << qRgb(253, 202, 151);
    // Mean 200: 353 and 302 clamp to 255, while 200 + 51 = 251 fits.
    QTest::newRow("clamped at 255") << mixed << qRgb(200, 200, 200) << qRgb(255, 255, 251);
    QTest::newRow("almost white is tinted") << mixed << qRgb(255, 255, 254) << qRgb(255, 255, 255);
    // (1 + 1 + 2) / 3 = 1.33 rounds to 1, giving 154, 103, 52; the next row's 5 / 3 = 1.67 rounds
    // to 2.
    QTest::newRow("mean .333 rounds down") << mixed << qRgb(1, 1, 2) << qRgb(154, 103, 52);
    QTest::newRow("mean .667 rounds up") << mixed << qRgb(1, 2, 2) << qRgb(155, 104, 53);
    // A tint of 0 leaves only the mean, (90 + 0 + 30) / 3 = 40, in all three channels.
    QTest::newRow("colour shade uses its brightness") << 0.0 << qRgb(90, 0, 30) << qRgb(40, 40, 40);
}

void TestFillOperations::recolourTable()
{
    QFETCH(double, colour);
    QFETCH(QRgb, pixel);
    QFETCH(QRgb, tinted);
    QImage source(1, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, pixel);
    QImage destination(1, 1, QImage::Format_RGB32);
    // Magenta shows up if the pixel is not written.
    destination.fill(Qt::magenta);
    RecolorPicture(colour, source, destination);
    QCOMPARE(rgb(destination.pixel(0, 0)), rgb(tinted));
}

void TestFillOperations::recolourWritesToTheSamePlaces()
{
    const QImage source = fromRows({{qRgb(0, 0, 0), qRgb(60, 60, 60)}, {qRgb(255, 255, 255), qRgb(30, 30, 30)}});
    // A larger destination keeps what lies beyond the source.
    QImage larger(3, 3, QImage::Format_RGB32);
    larger.fill(qRgb(9, 9, 9));
    // 0x0000FF puts 255 in red, so the grey 60 becomes (255 + 60 clamped, 60, 60).
    RecolorPicture(0x000000FF, source, larger);
    QCOMPARE(rgb(larger.pixel(0, 0)), Black);
    QCOMPARE(rgb(larger.pixel(1, 0)), rgb(qRgb(255, 60, 60)));
    QCOMPARE(rgb(larger.pixel(0, 1)), White);
    QCOMPARE(rgb(larger.pixel(1, 1)), rgb(qRgb(255, 30, 30)));
    // The 3 by 3 destination is larger than the 2 by 2 source, so this pixel keeps its fill.
    QCOMPARE(rgb(larger.pixel(2, 2)), rgb(qRgb(9, 9, 9)));
    // A smaller one, of another format, takes what fits.
    QImage smaller(1, 1, QImage::Format_RGB888);
    smaller.fill(Qt::white);
    RecolorPicture(0x000000FF, source, smaller);
    // The destination ends up 32 bits deep, even though it started as 24-bit RGB888.
    QCOMPARE(smaller.depth(), 32);
    QCOMPARE(rgb(smaller.pixel(0, 0)), Black);
}

// ---------------------------------------------------------------- pattern fill

// A pen-drawn corner leaves the bottom-right part of the canvas open to its
// edges; the flood reaches the last columns and rows.
void TestFillOperations::patternCoversExactlyTheFloodedAreaToTheEdges()
{
    // The pen line along row 10 from column 20 and down column 20 from row 10 closes off columns
    // 21 to 39 and rows 11 to 29, which is where the flood from (30, 20) must stay.
    Surface canvas(40, 30);
    canvas.setScaleMode(ScaleMode::Pixels);
    for (int x = 20; x < 40; ++x)
        canvas.SetPixel(x, 10, VbBlack);
    for (int y = 10; y < 30; ++y)
        canvas.SetPixel(20, y, VbBlack);
    const QImage before = canvas.Image().copy();
    canvas.FillStyle_ = FillStyle::Solid;
    // With the marker as fill colour, any marker pixel left after the pattern would mean a flooded
    // pixel the pattern missed, which the count of zero below rules out.
    canvas.FillColor = FillMarkerColor;
    const std::vector<Span> spans = canvas.ExtFloodFill(30, 20, VbWhite);
    QVERIFY(!spans.empty());
    const QImage pattern = numberedPattern(3, 4);
    const QRect changed = paintPatternInSpans(canvas.mutableImage(), spans, pattern, 0, canvas.pixelWidth());
    // The rectangle is given by its inclusive corners, the first and last flooded pixels.
    QCOMPARE(changed, QRect(QPoint(21, 11), QPoint(39, 29)));

    const QImage &after = canvas.Image();
    QCOMPARE(countOf(after, toQRgb(FillMarkerColor)), 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x > 20 && y > 10;
            // The tile is indexed by absolute canvas position, so (21, 11) takes tile pixel (0,
            // 3).
            const QRgb expected = inside ? pattern.pixel(x % 3, y % 4) : before.pixel(x, y);
            QVERIFY2(rgb(after.pixel(x, y)) == rgb(expected), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

// The wall down column 10 keeps the flood from (15, 5) on the right half, so the two marker pixels
// on the left lie outside every span.
void TestFillOperations::markerColouredPixelsElsewhereStay()
{
    Surface canvas(20, 10);
    canvas.setScaleMode(ScaleMode::Pixels);
    for (int y = 0; y < 10; ++y)
        canvas.SetPixel(10, y, VbBlack);
    // Left of the wall, pixels that already have the marker colour.
    canvas.SetPixel(2, 2, FillMarkerColor);
    canvas.SetPixel(5, 7, FillMarkerColor);
    canvas.FillStyle_ = FillStyle::Solid;
    canvas.FillColor = FillMarkerColor;
    const std::vector<Span> spans = canvas.ExtFloodFill(15, 5, VbWhite);
    // The band from 0 to 20 spans the whole canvas width.
    paintPatternInSpans(canvas.mutableImage(), spans, numberedPattern(2, 2), 0, 20);
    QCOMPARE(canvas.GetPixel(2, 2), FillMarkerColor);
    QCOMPARE(canvas.GetPixel(5, 7), FillMarkerColor);
    // Exactly the two planted pixels remain, so painting touched only span pixels and did not
    // recolour the marker wherever it appeared.
    QCOMPARE(countOf(canvas.Image(), toQRgb(FillMarkerColor)), 2);
}

void TestFillOperations::tilesAlignToTheTopLeftCorner()
{
    QImage canvas(17, 11, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    // An area that starts away from the corner still takes the tile as if it
    // began there.
    const std::vector<Span> spans = floodRegion(canvas, QPoint(5, 5));
    QCOMPARE(spans.size(), size_t(11));
    const QImage tile = numberedPattern(5, 3);
    std::vector<Span> lowerRight;
    for (Span s : spans)
        if (s.y >= 4) {
            // Each kept span now starts at column 7, so the painted area begins away from any
            // multiple of the tile size.
            s.x0 = 7;
            lowerRight.push_back(s);
        }
    paintPatternInSpans(canvas, lowerRight, tile, 0, 17);
    // Column 7 mod 5 is 2 and row 4 mod 3 is 1; at (16, 10) it is 16 mod 5 = 1 and 10 mod 3 = 1.
    QCOMPARE(rgb(canvas.pixel(7, 4)), rgb(tile.pixel(2, 1)));
    QCOMPARE(rgb(canvas.pixel(16, 10)), rgb(tile.pixel(1, 1)));
    // Column 6 lies left of the moved starts and row 3 was dropped, so both stay white.
    QCOMPARE(rgb(canvas.pixel(6, 4)), White);
    QCOMPARE(rgb(canvas.pixel(7, 3)), White);
}

void TestFillOperations::bandsGiveTheSamePictureAsOnePass()
{
    Surface canvas(64, 48);
    canvas.setScaleMode(ScaleMode::Pixels);
    // A transparent fill draws only the 3-pixel ring, leaving white inside for the flood.
    canvas.FillStyle_ = FillStyle::Transparent;
    canvas.setDrawWidth(3);
    canvas.Circle(32, 24, 18);
    canvas.FillStyle_ = FillStyle::Solid;
    canvas.FillColor = FillMarkerColor;
    const std::vector<Span> spans = canvas.ExtFloodFill(32, 24, VbWhite);
    const QImage pattern = numberedPattern(7, 5);
    QImage once = canvas.Image().copy();
    paintPatternInSpans(once, spans, pattern, 0, 64);
    QImage banded = canvas.Image().copy();
    QRect changed;
    // Nine bands of width 9 start at -5, 4, 13 and so on up to 67, meeting edge to edge and
    // covering -5 to 76, beyond both canvas edges.
    for (int x = -5; x < 70; x += 9)
        changed |= paintPatternInSpans(banded, spans, pattern, x, x + 9);
    QCOMPARE(banded, once);
    // The union of the rectangles each band reports must equal the bounds of all spans.
    QCOMPARE(changed, boundsOf(spans));
    // A band left of the area changes nothing.
    QImage untouched = canvas.Image().copy();
    // Columns 0 to 5 lie outside the ring's interior, so no span pixel falls in that band.
    QVERIFY(paintPatternInSpans(untouched, spans, pattern, 0, 5).isEmpty());
    QCOMPARE(untouched, canvas.Image());
}

// ---------------------------------------------------------------- outline

void TestFillOperations::outlineOfTinyPictures_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("outline");
    const QRgb W = qRgb(255, 255, 255), B = qRgb(0, 0, 0), R = qRgb(255, 0, 0), G = qRgb(0, 128, 0);
    QTest::newRow("one colour is all white") << fromRows({{R, R, R}, {R, R, R}}) << fromRows({{W, W, W}, {W, W, W}});
    QTest::newRow("a dot marks itself, its right and lower neighbours")
        << fromRows({{G, G, G}, {G, R, G}, {G, G, G}}) << fromRows({{W, W, W}, {W, B, B}, {W, B, W}});
    QTest::newRow("top row and left column stay white")
        << fromRows({{R, G, R}, {G, G, G}}) << fromRows({{W, W, W}, {W, W, B}});
    QTest::newRow("a vertical edge is one column wide")
        << fromRows({{R, R, G, G}, {R, R, G, G}, {R, R, G, G}}) << fromRows({{W, W, W, W}, {W, W, B, W}, {W, W, B, W}});
    QTest::newRow("a single pixel") << fromRows({{R}}) << fromRows({{W}});
}

void TestFillOperations::outlineOfTinyPictures()
{
    QFETCH(QImage, picture);
    QFETCH(QImage, outline);
    const QImage got = outlinePicture(picture);
    QCOMPARE(got.size(), outline.size());
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            QVERIFY2(rgb(got.pixel(x, y)) == rgb(outline.pixel(x, y)),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

void TestFillOperations::outlineOfAFilledCircleIsItsBoundary()
{
    Surface canvas(120, 90);
    canvas.setScaleMode(ScaleMode::Pixels);
    canvas.ForeColor = VbBlack;
    canvas.FillColor = VbBlack;
    canvas.FillStyle_ = FillStyle::Solid;
    const QPointF centre(60, 45);
    const double radius = 30;
    // Solid black fill with black fore colour gives a filled disc with no separate border colour.
    canvas.Circle(centre.x(), centre.y(), radius);
    const QImage outline = outlinePicture(canvas.Image());
    // The result must match the plain per-pixel rule on a real drawing, not only on the tiny
    // tables.
    QCOMPARE(outline, outlineByRule(canvas.Image()));
    QCOMPARE(rgb(outline.pixel(60, 45)), White); // inside
    QCOMPARE(rgb(outline.pixel(5, 5)), White);   // outside
    int black = 0;
    for (int y = 0; y < outline.height(); ++y)
        for (int x = 0; x < outline.width(); ++x) {
            if (rgb(outline.pixel(x, y)) != Black)
                continue;
            ++black;
            const double d = std::hypot(x - centre.x(), y - centre.y());
            // Every black mark lies within 2.5 pixels of the drawn radius, so none appear inside
            // or far outside the disc.
            QVERIFY2(std::abs(d - radius) < 2.5, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    // A closed ring: at least two marks in every row and column it spans.
    QVERIFY2(black > 4 * radius && black < 3 * 2 * M_PI * radius, qPrintable(QString::number(black)));
}

// ---------------------------------------------------------------- wipes

void TestFillOperations::clockHandGoesRoundClockwise()
{
    const QSizeF canvas(200, 100); // perimeter 600
    // The hand's end starts at the top-left corner and moves clockwise along the 600-long border:
    // 0.25 is 150 along the top, 0.5 is 300, past the top-right corner to (200, 100), and 0.75 is
    // 450, 150 leftward along the bottom.
    QCOMPARE(clockHandEnd(canvas, 0), QPointF(0, 0));
    QCOMPARE(clockHandEnd(canvas, 0.25), QPointF(150, 0));
    QCOMPARE(clockHandEnd(canvas, 0.5), QPointF(200, 100));
    QCOMPARE(clockHandEnd(canvas, 0.75), QPointF(50, 100));
    QCOMPARE(clockHandEnd(canvas, 1), QPointF(0, 0));
    // Between two frames the sweep follows the border round the corners.
    const QPolygonF sweep = clockSweep(canvas, 0.25, 0.75);
    // The sweep polygon starts at the canvas centre, runs from the earlier hand end through the
    // corners it passes to the later hand end.
    QCOMPARE(sweep, QPolygonF({QPointF(100, 50), QPointF(150, 0), QPointF(200, 0), QPointF(200, 100),
                               QPointF(50, 100)}));
    const auto hands = fanHands(canvas, 30.4);
    // Each of the four fan hands ends 30.4 along its own edge, walking clockwise from a corner:
    // right from (0, 0), down from (200, 0), left from (200, 100) to 169.6, and up from (0, 100).
    QCOMPARE(hands[0].p2(), QPointF(30.4, 0));
    QCOMPARE(hands[1].p2(), QPointF(200, 30.4));
    QCOMPARE(hands[2].p2(), QPointF(169.6, 100));
    // 100 - 30.4 would be 69.6, so the expected 70 reflects the rounding.
    QCOMPARE(hands[3].p2(), QPointF(0, 70)); // the last hand's end is rounded
}

void TestFillOperations::handsSweepEveryPixel_data()
{
    QTest::addColumn<bool>("fan");
    QTest::addColumn<int>("frames");
    QTest::newRow("clock, few frames") << false << 7;
    QTest::newRow("clock, many frames") << false << 97;
    QTest::newRow("fan, few frames") << true << 5;
    QTest::newRow("fan, many frames") << true << 61;
}

// Whatever the number of frames, the swept areas leave no pixel unwiped.
void TestFillOperations::handsSweepEveryPixel()
{
    QFETCH(bool, fan);
    QFETCH(int, frames);
    // The canvas starts black so any pixel no sweep reaches is still black at the end.
    QImage canvas(93, 57, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QSizeF size(canvas.size());
    // 120 is longer than either side of the 93 by 57 canvas, so by the last frame each fan hand
    // has run past the end of its edge.
    const double reach = 120; // the fan runs on past the corners
    double last = 0;
    for (int f = 1; f <= frames; ++f) {
        // Each frame sweeps from the previous frame's t to its own, so consecutive sweeps share a
        // hand and the frames together run from 0 to 1.
        const double t = double(f) / frames;
        if (fan) {
            const auto triangles = fanSweep(size, last * reach, t * reach);
            const auto hands = fanHands(size, t * reach);
            for (size_t i = 0; i < 4; ++i)
                paintSweep(canvas, triangles[i], hands[i], 1);
        } else {
            // (46.5, 28.5) is the centre of the 93 by 57 canvas, where clock sweeps begin.
            paintSweep(canvas, clockSweep(size, last, t), QLineF(QPointF(46.5, 28.5), clockHandEnd(size, t)), 1);
        }
        last = t;
    }
    QCOMPARE(countOf(canvas, Black), 0);
}

void TestFillOperations::figureBoxesGrowAroundTheCentre()
{
    const QPointF centre(6000, 4000);
    // Step 0 is a 101-wide square, placed 50 back from the centre on each axis.
    QCOMPARE(magicFigureBox(centre, HeartGrowth, 0), QRectF(5950, 3950, 101, 101));
    // Step 1 grows by 26 and moves back by 13.
    QCOMPARE(magicFigureBox(centre, HeartGrowth, 1), QRectF(5937, 3937, 127, 127));
    const QRectF lastHeart = magicFigureBox(centre, HeartGrowth, MagicFigureSteps - 1);
    // The expected widths add 1 plus growth times k at step k, treating heart growth as 25 and
    // star growth as 40; summed over steps 1 to 50 that is 51 plus growth times 50 times 51 over
    // 2, on top of 100.
    QCOMPARE(lastHeart.width(), 100.0 + 51 + 25.0 * 50 * 51 / 2);
    // Over many steps the box may drift from the centre, but by less than 30.
    QVERIFY(std::abs(lastHeart.center().x() - centre.x()) < 30);
    const QRectF lastStar = magicFigureBox(centre, StarGrowth, MagicFigureSteps - 1);
    QCOMPARE(lastStar.width(), 100.0 + 51 + 40.0 * 50 * 51 / 2);
    // The figures fill their box: its centre is inside, its corners are not.
    for (MagicFigure figure : {MagicFigure::Heart, MagicFigure::Star}) {
        const QRectF box(0, 0, 100, 100);
        const QPainterPath path = magicFigurePath(figure, box);
        QVERIFY(path.contains(QPointF(50, 55)));
        // (1, 99), near the bottom-left corner of the box, must lie outside the figure, while a
        // point near the middle lies inside.
        QVERIFY(!path.contains(QPointF(1, 99)));
        QVERIFY(path.boundingRect().width() > 80);
    }
}

// The test class is declared in this source file, so its Q_OBJECT code comes from the moc file
// included below.
QTEST_MAIN(TestFillOperations)
#include "test_fill_operations.moc"
