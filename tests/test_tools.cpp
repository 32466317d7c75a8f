// The canvas tools on a bench of their own: each tool is made with a small
// context over a bare canvas, without the main window. The rubber bands show
// the very pixels the release draws; every gesture is one action at the
// canvas-change entry point; wipes and sweeps run on the manual clock.
#include "doubles/ImageCompare.h"
#include "doubles/PixelProbes.h"
#include "doubles/ToolBench.h"
#include "tools/Erasers.h"
#include "tools/FillOperations.h"
#include "tools/FillTool.h"
#include "tools/PaintBrush.h"
#include "tools/Pencil.h"

#include <QtTest>

using namespace brivo;
using namespace brivo::test;

namespace {

// Expected colours go through the same rgb() as every probed pixel below, so both sides of each
// comparison are in one form.
const QRgb Blue = rgb(toQRgb(VbBlue));
const QRgb Red = rgb(toQRgb(VbRed));

// A drawing state with the pencil and one shape kind chosen.
DrawingState pencilWith(std::int16_t kind)
{
    // All other fields keep their defaults; a test may still change the kind afterwards, as the
    // focus-loss test does once the polygon is open.
    DrawingState state;
    state.CurrentPickTool = PencilTool;
    state.CurrentShapeKind = kind;
    return state;
}

// Three vertices clicked as a pointer would: moved to, pressed, released.
void clickTriangle(ToolBench &bench, Pencil &pencil)
{
    // Moving with no button puts the pointer on the vertex first, and each press with its release
    // adds one vertex, so the triangle is (30,30), (200,30), (120,180) and the polygon is left
    // open.
    for (QPointF p : {QPointF(30, 30), QPointF(200, 30), QPointF(120, 180)}) {
        bench.moveTo(pencil, p, 0);
        bench.press(pencil, p);
        bench.release(pencil, p);
    }
}

// An opaque picture of one colour, used below both as a brush stamp and as a plain fill swatch.
QImage filled(QSize size, QColor c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace

// Each private slot is one test; a slot ending in _data feeds rows to the slot of the same name
// without it, which QtTest runs once per row.
class TestTools : public QObject {
    Q_OBJECT
private slots:
    void freeHandStrokeIsOneAction();
    void previewEqualsTheDrawnShape_data();
    void previewEqualsTheDrawnShape();
    void polygonEdgePreviewEqualsTheDrawnEdge_data();
    void polygonEdgePreviewEqualsTheDrawnEdge();
    void polygonIsOneActionFromFirstVertexToClosing();
    void focusLossClosesThePolygonFilledUnlessPlain_data();
    void focusLossClosesThePolygonFilledUnlessPlain();
    void brushStampsItsOwnSizeCentred();
    void brushWithoutPictureDrawsNothing();
    void plainFillIsOneActionAtOnce();
    void patternSweepsOnTheClockAsOneAction();
    void fillWithoutSwatchDoesNothing();
    void standardEraserSquareFollowsAndHidesThePointer();
    void magicEraserShowsNoSquare();
    void leavingTheCategoryPutsTheSquareAway();
    void magicWipeMergesFirstAndEndsClean_data();
    void magicWipeMergesFirstAndEndsClean();
};

// ---------------------------------------------------------------- pencil

void TestTools::freeHandStrokeIsOneAction()
{
    ToolBench bench;
    DrawingState state = pencilWith(Shape::FreeHand);
    Pencil pencil(state);
    bench.canvas().setDrawWidth(3);
    // A drag from (20,30) to (120,30) at width 3 covers x 20 to 120 and y 29 to 31, which is
    // QRect(20, 29, 101, 3); pixel (70,36) lies six rows below the stroke and stays white.
    bench.drag(pencil, QPointF(20, 30), QPointF(120, 30));
    QCOMPARE(rgb(bench.image().pixel(70, 30)), Blue);
    QCOMPARE(rgb(bench.image().pixel(70, 36)), White);
    QCOMPARE(bench.sounds, (QStringList{"EraserMove.wav", "Sticker.wav"}));
    // Press, moves and release land as one action, however many moves the drag contains.
    QCOMPARE(bench.actions.size(), size_t(1));
    QVERIFY(bench.actions.front().changed.contains(QRect(20, 29, 101, 3)));
}

void TestTools::previewEqualsTheDrawnShape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<FillStyle>("style");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    const struct {
        const char *name;
        int kind;
    } kinds[] = {{"line", Shape::Line},
                 {"rectangle", Shape::Rectangle},
                 {"circle", Shape::Circle},
                 {"filled rectangle", Shape::FilledRectangle},
                 {"filled circle", Shape::FilledCircle}};
    // The three hollow kinds get only the solid style, the two filled kinds all eight style values
    // 0 to 7, and every kind one more row dragged up and left; with three widths that makes 3 × 3
    // × 2 + 2 × 3 × 9 = 72 rows.
    for (const auto &k : kinds) {
        const bool filledKind = k.kind == Shape::FilledRectangle || k.kind == Shape::FilledCircle;
        for (int width : {1, 2, 8}) {
            for (int s = 0; s < 8; ++s) {
                const auto style = static_cast<FillStyle>(s);
                if (!filledKind && style != FillStyle::Solid)
                    continue; // the style is read only by the filled kinds
                QTest::addRow("%s, width %d, style %d", k.name, width, s)
                    << k.kind << width << style << QPoint(60, 50) << QPoint(211, 143);
            }
            // The reversed drag checks the preview against the release when the end point lies
            // above and left of the start.
            QTest::addRow("%s, width %d, dragged up and left", k.name, width)
                << k.kind << width << FillStyle::DiagonalCross << QPoint(230, 170) << QPoint(41, 37);
        }
    }
}

// The figure shown at the moment of release is exactly what the release
// draws: the same outline, corners, size and fill.
void TestTools::previewEqualsTheDrawnShape()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(FillStyle, style);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    ToolBench bench;
    DrawingState state = pencilWith(static_cast<std::int16_t>(kind));
    Pencil pencil(state);
    bench.canvas().setDrawWidth(width);
    bench.filledStyle = style;
    bench.press(pencil, from);
    // Five moves in equal fifths; at i = 5 the pointer is exactly on `to`, so the last band is
    // drawn for the very end point the release uses.
    for (int i = 1; i <= 5; ++i)
        bench.moveTo(pencil, from + (to - from) * i / 5);
    const QImage preview = bench.shown();
    // A blank preview would trivially match a blank canvas, so the band must first have put some
    // ink on screen.
    QVERIFY(countOtherThan(preview, White) > 0);
    bench.release(pencil, to);
    // The whole picture is compared, so outline, corners, width and fill must agree pixel for
    // pixel, not just the bounds.
    QCOMPARE_PICTURES(preview, bench.image());
    QCOMPARE_PICTURES(bench.shown(), bench.image()); // and the band is gone
}

void TestTools::polygonEdgePreviewEqualsTheDrawnEdge_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    for (int kind : {int(Shape::Polygon), int(Shape::FilledPolygon)})
        for (int width : {1, 2, 8})
            QTest::addRow("kind %d, width %d", kind, width) << kind << width;
}

void TestTools::polygonEdgePreviewEqualsTheDrawnEdge()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    ToolBench bench;
    DrawingState state = pencilWith(static_cast<std::int16_t>(kind));
    Pencil pencil(state);
    bench.canvas().setDrawWidth(width);
    // Press and release at one point set the first vertex; the moves without a button then stretch
    // the edge band from (40,40) to (230,170).
    bench.press(pencil, QPointF(40, 40));
    bench.release(pencil, QPointF(40, 40));
    bench.moveTo(pencil, QPointF(200, 90), 0);
    bench.moveTo(pencil, QPointF(230, 170), 0);
    // Taken before the press, this holds only the band, since no edge is on the canvas yet.
    const QImage preview = bench.shown();
    bench.press(pencil, QPointF(230, 170)); // the second vertex draws the first edge
    bench.lineBand.setVisible(false);
    QCOMPARE_PICTURES(preview, bench.image());
}

void TestTools::polygonIsOneActionFromFirstVertexToClosing()
{
    ToolBench bench;
    DrawingState state = pencilWith(Shape::Polygon);
    Pencil pencil(state);
    clickTriangle(bench, pencil);
    // Three vertices leave the polygon open and record nothing; the action is added only when it
    // closes.
    QVERIFY(state.PolygonOpen);
    QVERIFY(bench.actions.empty());
    pencil.doubleClick(bench);
    QVERIFY(!state.PolygonOpen);
    QVERIFY(!bench.lineBand.Visible());
    // The whole polygon, from the first vertex to the closing double-click, is a single action.
    QCOMPARE(bench.actions.size(), size_t(1));
    QCOMPARE(rgb(bench.image().pixel(75, 105)), Blue); // the closing edge, back to the first vertex
    // (120,80) is inside the triangle: at y = 80 its left edge is at x = 60 and its right edge
    // near x = 173.
    QCOMPARE(rgb(bench.image().pixel(120, 80)), White); // plain: hollow
    QCOMPARE(bench.sounds.last(), QStringLiteral("Sticker.wav"));
}

void TestTools::focusLossClosesThePolygonFilledUnlessPlain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRgb>("inside");
    // Each row gives the kind in effect when focus is lost and the colour expected at (120,80),
    // inside the triangle.
    QTest::newRow("plain polygon stays hollow") << int(Shape::Polygon) << White;
    QTest::newRow("filled polygon") << int(Shape::FilledPolygon) << Red;
    // The kind changed while the polygon was open: any kind but the plain
    // polygon counts as filled.
    QTest::newRow("kind changed to a line") << int(Shape::Line) << Red;
}

void TestTools::focusLossClosesThePolygonFilledUnlessPlain()
{
    QFETCH(int, kind);
    QFETCH(QRgb, inside);
    ToolBench bench;
    // The polygon is opened as a filled one; the row's kind replaces it only after all three
    // vertices are in.
    DrawingState state = pencilWith(Shape::FilledPolygon);
    Pencil pencil(state);
    clickTriangle(bench, pencil);
    state.CurrentShapeKind = static_cast<std::int16_t>(kind);
    // Losing focus with the polygon open closes it, filled or hollow according to the kind current
    // at that moment.
    pencil.focusLost(bench);
    QVERIFY(!state.PolygonOpen);
    QCOMPARE(rgb(bench.image().pixel(120, 80)), inside);
    pencil.focusLost(bench); // nothing open: nothing more
    // Still one action: the second focus loss found nothing open and added none.
    QCOMPARE(bench.actions.size(), size_t(1));
}

// ---------------------------------------------------------------- paint brush

void TestTools::brushStampsItsOwnSizeCentred()
{
    ToolBench bench;
    DrawingState state;
    // A chosen brush with a 9×7 picture; the stamp keeps the picture's own size and is placed with
    // its centre on the pointer.
    state.CurrentBrush = 1;
    const QImage brush = filled(QSize(9, 7), Qt::darkGreen);
    PaintBrush paintBrush(state, brush);
    // The press alone already stamps once.
    bench.press(paintBrush, QPointF(100, 100));
    QCOMPARE(boundsOfInk(bench.image()).size(), QSize(9, 7));
    QVERIFY(boundsOfInk(bench.image()).contains(QPoint(100, 100)));
    bench.moveTo(paintBrush, QPointF(150, 100));
    bench.moveTo(paintBrush, QPointF(200, 100), 0); // no button: no stamp
    bench.release(paintBrush, QPointF(200, 100));
    // Two stamps, at x 100 and 150, fifty pixels apart so they cannot overlap: 2 × 9 × 7 = 126
    // pixels of Qt::darkGreen, which is qRgb(0, 128, 0); the move without a button added none.
    QCOMPARE(countOf(bench.image(), qRgb(0, 128, 0)), 2 * 9 * 7);
    QCOMPARE(bench.sounds, QStringList{"EraserMove.wav"});
    // Press, moves and release together make one action.
    QCOMPARE(bench.actions.size(), size_t(1));
    // A click plays a sound of its own, apart from the stroke.
    paintBrush.click(bench);
    QCOMPARE(bench.sounds.last(), QStringLiteral("PencilTool.wav"));
}

void TestTools::brushWithoutPictureDrawsNothing()
{
    ToolBench bench;
    DrawingState state; // no brush chosen
    const QImage none;
    // With no brush chosen and an empty picture, the whole drag draws nothing, plays nothing and
    // records nothing.
    PaintBrush paintBrush(state, none);
    bench.drag(paintBrush, QPointF(10, 10), QPointF(100, 100));
    QCOMPARE(countOtherThan(bench.image(), White), 0);
    QVERIFY(bench.sounds.isEmpty());
    QVERIFY(bench.actions.empty());
}

// ---------------------------------------------------------------- fill

void TestTools::plainFillIsOneActionAtOnce()
{
    ToolBench bench;
    // Drawing through the entry point makes the black line at y = 100 an action of its own and
    // splits the canvas into two regions to fill.
    bench.entry.apply([&] { bench.canvas().Line(0, 100, 319, 100, VbBlack); });
    FillState state;
    FillTool fill(state);
    // The second field is true here and false in the pattern test below: this swatch is the plain
    // kind.
    fill.choose({filled(QSize(41, 41), QColor(40, 200, 90)), true});
    state.CurrentFillTool = FillTool::Tile; // the plain swatch is the bucket's only
    // The press at (10,10) fills the region above the line.
    bench.press(fill, QPointF(10, 10));
    QVERIFY(bench.entry.animating()); // the tile sweeps its one colour
    bench.runAnimation();
    // qRgb sets the alpha byte to 0xFF; the mask keeps only the colour bytes.
    const QRgb green = qRgb(40, 200, 90) & 0xFFFFFF;
    // Above the line are rows 0 to 99 of a 320-pixel-wide canvas: 320 × 100 pixels.
    QCOMPARE(countOf(bench.image(), green), 320 * 100);

    // The bucket tints its swatch: with black, a shade becomes the grey of
    // its brightness, here (40 + 200 + 90) / 3.
    state.CurrentFillTool = FillTool::Bucket;
    state.RecolorColor = 0;
    // Pressed below the line, the bucket fills rows 101 to 239, which is 139 rows, and finishes
    // without the clock.
    bench.press(fill, QPointF(10, 200));
    QVERIFY(!bench.entry.animating());
    QCOMPARE(countOf(bench.image(), qRgb(110, 110, 110)), 320 * 139);
    QCOMPARE(bench.actions.size(), size_t(3)); // the line, then each fill
    QCOMPARE(bench.sounds, (QStringList{"EraserMove.wav", "PencilTool.wav", "EraserMove.wav", "PencilTool.wav"}));
}

void TestTools::patternSweepsOnTheClockAsOneAction()
{
    ToolBench bench;
    FillState state;
    state.CurrentFillTool = FillTool::Tile;
    FillTool fill(state);
    // A 4×4 checkerboard of red and blue.
    QImage tile(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            tile.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
    fill.choose({tile, false});
    // Pressed with the right button in the middle of the canvas; the sweep still starts at the
    // left edge and moves right on the clock.
    bench.press(fill, QPointF(150, 120), RightButton);
    QVERIFY(bench.entry.animating());
    // Half the sweep time: the left part is laid while the right side still shows the marker
    // colour.
    bench.time.advance(FillTool::FullWidthSweep / 2);
    const QImage half = bench.image().copy();
    // The pattern is anchored to the canvas origin: canvas pixel (10,10) takes tile pixel (2,2),
    // and so does (310,10) once the sweep is done.
    QCOMPARE(rgb(half.pixel(10, 10)), rgb(tile.pixel(10 % 4, 10 % 4)));
    QCOMPARE(rgb(half.pixel(310, 10)), rgb(toQRgb(FillMarkerColor))); // not reached yet
    // Nothing is recorded while the sweep runs; the action comes when it ends.
    QVERIFY(bench.actions.empty());
    bench.runAnimation();
    QCOMPARE(rgb(bench.image().pixel(310, 10)), rgb(tile.pixel(310 % 4, 10 % 4)));
    QCOMPARE(bench.actions.size(), size_t(1));
    // The one action covers the whole 320×240 canvas.
    QCOMPARE(bench.actions.front().changed, QRect(0, 0, 320, 240));
}

void TestTools::fillWithoutSwatchDoesNothing()
{
    ToolBench bench;
    FillState state;
    // No swatch has been chosen, so the press neither draws nor plays a sound.
    FillTool fill(state);
    bench.press(fill, QPointF(50, 50));
    QCOMPARE(countOtherThan(bench.image(), White), 0);
    QVERIFY(bench.sounds.isEmpty());
}

// ---------------------------------------------------------------- erasers

void TestTools::standardEraserSquareFollowsAndHidesThePointer()
{
    // With the twips scale, the expected centre (100,100) in pixels matches 1500 twips at 15 twips
    // to a pixel.
    ToolBench bench(QSize(320, 240), ScaleMode::Twips);
    bench.eraserSquare.setBounds(0, 0, 255, 255);
    StandardEraser eraser;
    eraser.follow(bench, {0, 0, 1500, 1500});
    QVERIFY(bench.eraserSquare.Visible());
    QCOMPARE(bench.eraserSquare.pixelBounds().center(), QPointF(100, 100));
    // While the square shows, the pointer itself is hidden.
    QCOMPARE(bench.cursor, CanvasCursor::Invisible);
}

// The magic eraser wipes the whole picture: a square over it would promise
// an eraser that is not there.
void TestTools::magicEraserShowsNoSquare()
{
    ToolBench bench(QSize(320, 240), ScaleMode::Twips);
    bench.eraserSquare.setBounds(0, 0, 255, 255);
    StandardEraser standard;
    EraserState state;
    MagicEraser magic(state);
    // The standard eraser puts the square up first, so the magic eraser's follow has to take it
    // away and bring the arrow back.
    standard.follow(bench, {0, 0, 1500, 1500});
    magic.follow(bench, {0, 0, 1600, 1500});
    QVERIFY(!bench.eraserSquare.Visible());
    QCOMPARE(bench.cursor, CanvasCursor::Arrow);
    // The screen equal to the picture means nothing of the square is still drawn over it.
    QCOMPARE_PICTURES(bench.shown(), bench.image());
}

void TestTools::leavingTheCategoryPutsTheSquareAway()
{
    ToolBench bench(QSize(320, 240), ScaleMode::Twips);
    bench.eraserSquare.setBounds(0, 0, 255, 255);
    StandardEraser eraser;
    eraser.follow(bench, {0, 0, 1500, 1500});
    // Leaving takes away the square that follow put up.
    eraser.leave(bench);
    QVERIFY(!bench.eraserSquare.Visible());
}

void TestTools::magicWipeMergesFirstAndEndsClean_data()
{
    QTest::addColumn<int>("pattern");
    QTest::newRow("clock") << int(ClockWipe);
    QTest::newRow("heart") << int(HeartWipe);
    QTest::newRow("star") << int(StarWipe);
    QTest::newRow("fan") << int(FanWipe);
}

void TestTools::magicWipeMergesFirstAndEndsClean()
{
    QFETCH(int, pattern);
    ToolBench bench(QSize(320, 240), ScaleMode::Twips);
    // Filled black straight on the image, so no action is recorded before the wipe, and the final
    // white count shows the wipe reached every pixel.
    bench.canvas().mutableImage().fill(Qt::black);
    EraserState state;
    state.CurrentMagicEraser = static_cast<std::int16_t>(pattern);
    MagicEraser magic(state);
    // (3000,2000) twips is 200 by about 133 pixels at 15 twips to a pixel, inside the 320×240
    // canvas.
    bench.press(magic, QPointF(3000, 2000));
    // Before the wipe runs, the picture is merged once and the bench is disabled.
    QCOMPARE(bench.merges, 1);
    QVERIFY(!bench.enabled);
    QVERIFY(bench.entry.animating());
    QCOMPARE(bench.sounds, QStringList{"Eraser1.wav"});
    bench.runAnimation();
    // When the wipe ends the bench is enabled again and the background has been removed once.
    QVERIFY(bench.enabled);
    QCOMPARE(bench.backgroundRemovals, 1);
    // 320 × 240 = 76,800 pixels, every one white.
    QCOMPARE(countOf(bench.image(), White), 320 * 240);
    // Merge, wipe and background removal make one action.
    QCOMPARE(bench.actions.size(), size_t(1));
}

QTEST_MAIN(TestTools)
#include "test_tools.moc"
