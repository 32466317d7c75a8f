// The Drawing category on a real window: pencil shapes, pen width, colours
// and the paint brush, driven by mouse events on the canvas.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/ImageCompare.h"
#include "doubles/PixelProbes.h"

#include <QLineEdit>
#include <QTemporaryDir>

using namespace brivo;
using namespace brivo::test;

namespace {

// Clicks the shape button that `MDrawingControl` holds at index `kind`, using a Shape value as the
// index; (3, 3) lies just inside the button's top-left corner.
void chooseShape(Form1 &w, int kind) { click(w.MDrawingControl[kind], QPoint(3, 3)); }

// Writes `count` small bitmaps, each of one colour, as brush pictures: 9 x 7
// pixels, but `largeFrom` on (counted from 0) 25 x 19.
QString brushLibrary(const QTemporaryDir &dir, int count, int largeFrom = 1000)
{
    // Creates the nested brush folder under the temporary directory; the directory's path is
    // returned so a test can hand it to FormFixture as the library root.
    QDir(dir.path()).mkpath(QStringLiteral("Source/Paint Styles"));
    for (int i = 0; i < count; ++i) {
        // Only indices from `largeFrom` on get the 25 x 19 size; with the default of 1000, every
        // picture stays 9 x 7 for any count these tests use.
        QImage img(i >= largeFrom ? QSize(25, 19) : QSize(9, 7), QImage::Format_RGB32);
        // Hues step by 30 degrees, so brushes 0 to 11 get twelve different hues (0 to 330), and a
        // stamp can be matched to its picture by colour alone.
        img.fill(QColor::fromHsv(i * 30, 255, 200));
        // Names are zero-padded to two digits (brush00, brush01, ...), so sorting by name keeps
        // index order up to 100 brushes.
        img.save(dir.filePath(QStringLiteral("Source/Paint Styles/brush%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
    }
    return dir.path();
}

} // namespace

// A Qt Test class: QTEST_MAIN runs each private slot as one test, and each test builds its own
// fresh FormFixture.
class TestDrawing : public QObject {
    Q_OBJECT
private slots:
    void freeHandDragDrawsInTheLineColour();
    void pressWithoutMovementDrawsNothing();
    void filledRectangleBeforeAnyStyleIsSolidRedInBlue();
    void rectangleDraggedUpLeftEqualsDownRight();
    void circleIsInscribedInTheRubberBand();
    void circleWithoutWidthDrawsNothing();
    void polygonIsClosedByDoubleClick();
    void polygonIsClosedWhenTheCanvasLosesFocus();
    void penWidthBox_data();
    void penWidthBox();
    void colourDialogsRememberTheirColour();
    void paintBrushStampsTheChosenPicture();
    void brushKeepsItsSizeAfterAPageTurn();
};

void TestDrawing::freeHandDragDrawsInTheLineColour()
{
    FormFixture f;
    // Clearing here leaves only the sounds of the drag itself in the list compared below.
    f.fakes.sounds.played.clear();
    drag(f.form->DrawingBox, QPoint(100, 100), QPoint(200, 100));
    // 0x0000FF is the blue line colour in the 24-bit form that `pixel()` answers; ten pixels below
    // the stroke stays white, so the stroke is thin.
    QCOMPARE(f.pixel(150, 100), 0x0000FFu);
    QCOMPARE(f.pixel(150, 110), 0xFFFFFFu);
    QCOMPARE(f.fakes.sounds.names(), (QStringList{"EraserMove.wav", "Sticker.wav"}));
}

void TestDrawing::pressWithoutMovementDrawsNothing()
{
    FormFixture f;
    f.fakes.sounds.played.clear();
    // A press and release at the same point, with no move between them.
    click(f.form->DrawingBox, QPoint(100, 100));
    // Nothing is drawn, yet the sounds are the same two that a drag plays.
    QCOMPARE(countOtherThan(f.canvas().Image(), White), 0);
    QCOMPARE(f.fakes.sounds.names(), (QStringList{"EraserMove.wav", "Sticker.wav"}));
}

void TestDrawing::filledRectangleBeforeAnyStyleIsSolidRedInBlue()
{
    FormFixture f;
    chooseShape(*f.form, Shape::FilledRectangle);
    drag(f.form->DrawingBox, QPoint(50, 50), QPoint(150, 120));
    // (100, 85) is the middle of the 50..150 x 50..120 drag, so it shows the interior in the red
    // fill colour.
    QCOMPARE(f.pixel(100, 85), 0xFF0000u);
    // Both x = 50 and x = 150 carry the blue border, so the drag's end points are part of the
    // outline; x = 160 lies outside it.
    QCOMPARE(f.pixel(50, 85), 0x0000FFu);
    QCOMPARE(f.pixel(150, 85), 0x0000FFu);
    QCOMPARE(f.pixel(160, 85), 0xFFFFFFu);
    // Shape1 must not stay visible once the button is released.
    QVERIFY(!f.form->Shape1->Visible());
}

void TestDrawing::rectangleDraggedUpLeftEqualsDownRight()
{
    FormFixture down;
    chooseShape(*down.form, Shape::Rectangle);
    drag(down.form->DrawingBox, QPoint(40, 30), QPoint(140, 90));
    // A second, independent window gets the same corners dragged in the opposite direction, so the
    // two pictures can be compared.
    FormFixture up;
    chooseShape(*up.form, Shape::Rectangle);
    drag(up.form->DrawingBox, QPoint(140, 90), QPoint(40, 30));
    // Guards against both canvases being empty, which would make the comparison pass trivially.
    QVERIFY(countOtherThan(down.canvas().Image(), White) > 0);
    QCOMPARE_PICTURES(up.canvas().Image(), down.canvas().Image());
    // A plain rectangle stays hollow.
    QCOMPARE(down.pixel(90, 60), 0xFFFFFFu);
}

void TestDrawing::circleIsInscribedInTheRubberBand()
{
    FormFixture f;
    chooseShape(*f.form, Shape::FilledCircle);
    // The band spans 100..200 x 100..150; its centre (150, 125) lies inside the ellipse, and (100,
    // 125) is the ellipse's leftmost point.
    drag(f.form->DrawingBox, QPoint(100, 100), QPoint(200, 150));
    QCOMPARE(f.pixel(150, 125), 0xFF0000u); // centre filled
    QCOMPARE(f.pixel(101, 101), 0xFFFFFFu); // the band's corner lies outside the ellipse
    QCOMPARE(f.pixel(100, 125), 0x0000FFu); // the left end touches the band
}

void TestDrawing::circleWithoutWidthDrawsNothing()
{
    FormFixture f;
    chooseShape(*f.form, Shape::Circle);
    // The click and then a drag straight down give a band 60 pixels high but 0 wide.
    click(f.form->DrawingBox, QPoint(80, 80));
    drag(f.form->DrawingBox, QPoint(80, 80), QPoint(80, 140));
    QCOMPARE(countOtherThan(f.canvas().Image(), White), 0);
    QVERIFY(!f.form->Shape2->Visible());
}

void TestDrawing::polygonIsClosedByDoubleClick()
{
    FormFixture f;
    Form1 &w = *f.form;
    chooseShape(w, Shape::Polygon);
    PictureBox *canvas = w.DrawingBox;
    click(canvas, QPoint(100, 100));
    // Each vertex is preceded by a move to the same point; the vertices are (100, 100), (200, 100)
    // and (150, 200).
    move(canvas, QPoint(200, 100));
    click(canvas, QPoint(200, 100));
    move(canvas, QPoint(150, 200));
    doubleClick(canvas, QPoint(150, 200));
    QVERIFY(!w.State.PolygonOpen);
    QVERIFY(!w.Line1->Visible());
    // The closing edge runs from the last vertex back to the first.
    QCOMPARE(f.pixel(125, 150), 0x0000FFu);
    // (150, 100) is the midpoint of the first edge; (150, 130) lies inside the triangle.
    QCOMPARE(f.pixel(150, 100), 0x0000FFu);
    QCOMPARE(f.pixel(150, 130), 0xFFFFFFu); // plain polygon: hollow
    // A second polygon starts afresh.
    click(canvas, QPoint(300, 300));
    QVERIFY(w.State.PolygonOpen);
    QCOMPARE(w.State.PolygonPoints.size(), size_t(1));
    QCOMPARE(w.State.PolygonPoints.front(), QPoint(300, 300));
}

void TestDrawing::polygonIsClosedWhenTheCanvasLosesFocus()
{
    FormFixture f;
    Form1 &w = *f.form;
    chooseShape(w, Shape::FilledPolygon);
    // The window must really be active; otherwise `setFocus` sends no focus events, and the canvas
    // would never lose focus below.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.DrawingBox->setFocus(Qt::MouseFocusReason);
    click(w.DrawingBox, QPoint(100, 100));
    move(w.DrawingBox, QPoint(200, 100));
    click(w.DrawingBox, QPoint(200, 100));
    move(w.DrawingBox, QPoint(150, 200));
    // A third plain click adds the last vertex without closing the polygon.
    click(w.DrawingBox, QPoint(150, 200));
    QVERIFY(w.State.PolygonOpen);
    w.Text1->setFocus(Qt::MouseFocusReason);
    QVERIFY(!w.State.PolygonOpen);
    QCOMPARE(f.pixel(150, 130), 0xFF0000u); // filled solid in the fill colour
}

void TestDrawing::penWidthBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    // 0 is not taken as a width, so the starting width of 2 stays.
    QTest::newRow("0 keeps the old width") << "0" << 2;
    QTest::newRow("12") << "12" << 12;
    // Only the leading digits count, so "7x" gives 7; "ab" has no leading number and keeps 2.
    QTest::newRow("leading number") << "7x" << 7;
    QTest::newRow("no number keeps the old width") << "ab" << 2;
}

void TestDrawing::penWidthBox()
{
    QFETCH(QString, typed);
    QFETCH(int, width);
    FormFixture f;
    // Setting the text alone applies the width, with no key press needed.
    f.form->Text1->setText(typed);
    QCOMPARE(f.canvas().drawWidth(), width);
    QCOMPARE(f.form->Shape1->BorderWidth(), width);
    drag(f.form->DrawingBox, QPoint(100, 100), QPoint(300, 100));
    int thick = 0;
    // Counts the blue pixels in column 200 across y 80..119, a window that holds the whole stroke
    // around y = 100.
    for (int y = 80; y < 120; ++y)
        thick += f.pixel(200, y) == 0x0000FFu;
    // Allows a difference of one pixel: a width of 12 passes with 11 to 13 blue pixels.
    QVERIFY2(qAbs(thick - width) <= 1, qPrintable(QString::number(thick)));
}

void TestDrawing::colourDialogsRememberTheirColour()
{
    FormFixture f;
    Form1 &w = *f.form;
    // The fake dialog answers in turn: green for the first open, then nullopt, which acts as a
    // cancel.
    f.fakes.dialogs.colorAnswers << vbRgb(0, 200, 0) << std::nullopt;
    press(w.Picture15, QPoint(5, 5));
    QCOMPARE(w.LineColor(), vbRgb(0, 200, 0));
    QCOMPARE(w.Line1->BorderColor(), vbRgb(0, 200, 0));
    press(w.Picture15, QPoint(5, 5)); // cancelled: nothing changes
    QCOMPARE(w.LineColor(), vbRgb(0, 200, 0));
    // `colorPresets` records the colour each dialog opened with: the blue default first, then the
    // green just chosen.
    QCOMPARE(f.fakes.dialogs.colorPresets, (QList<VbColor>{VbBlue, vbRgb(0, 200, 0)}));
    press(w.Picture15, QPoint(5, 5), Qt::RightButton); // the right button opens nothing
    QCOMPARE(f.fakes.dialogs.colorPresets.size(), 2);

    f.fakes.dialogs.colorAnswers << vbRgb(250, 200, 0);
    press(w.Picture17, QPoint(5, 5));
    // The fill-colour dialog on Picture17 opens preset to the default red fill colour.
    QCOMPARE(f.fakes.dialogs.colorPresets.last(), VbRed);
    QCOMPARE(w.FillColor(), vbRgb(250, 200, 0));
    drag(w.DrawingBox, QPoint(10, 10), QPoint(60, 10));
    // The freehand stroke uses the line colour (green), not the new fill colour; masking with
    // 0xFFFFFF drops the alpha so the value matches `pixel()`.
    QCOMPARE(f.pixel(30, 10), qRgb(0, 200, 0) & 0xFFFFFFu);
}

void TestDrawing::paintBrushStampsTheChosenPicture()
{
    QTemporaryDir dir;
    FormFixture f(brushLibrary(dir, 12));
    f.fakes.dialogs.messages.clear(); // this library has no web page template
    Form1 &w = *f.form;
    // `MPickTool[1]` selects the paint brush.
    click(w.MPickTool[1], QPoint(3, 3));
    QCOMPARE(w.State.CurrentPickTool, PaintBrushTool);
    QVERIFY(w.Text1->isHidden());
    QVERIFY(w.Picture9->isVisible());
    // Twelve brushes make two pages, and the second holds the last two, so a page takes ten.
    QCOMPARE(w.State.PageCount, std::int16_t(2));
    // On the first page the back arrow (index 0) is disabled and the forward arrow (index 1) is
    // enabled.
    QVERIFY(!w.Picture16[0]->isEnabled() && w.Picture16[1]->isEnabled());
    QCOMPARE(w.State.CurrentBrush, std::int16_t(1));
    QVERIFY(w.DrawingBox->hasCustomCursor());
    // The colour of slot 1's picture, masked like `pixel()`'s results, identifies a stamp of that
    // brush.
    const QRgb first = w.Image3[1]->image().pixel(0, 0) & 0xFFFFFF;

    // A press and release at one point stamps once.
    press(w.DrawingBox, QPoint(100, 100));
    release(w.DrawingBox, QPoint(100, 100));
    QCOMPARE(f.pixel(100, 100), first);
    // The 9 x 7 stamp spans x 96..104 and y 97..103 around (100, 100), so (96, 97) is its top-left
    // pixel and (106, 100) lies outside.
    QCOMPARE(f.pixel(96, 97), first);   // the 9 x 7 picture is centred on the pointer
    QCOMPARE(f.pixel(106, 100), 0xFFFFFFu);

    // The second page holds the last two brushes; the chosen brush stays.
    click(w.Picture16[1], QPoint(2, 2));
    // Turning to page 2 leaves only slots 1 and 2 shown, yet CurrentBrush still paints the first
    // page's picture.
    QCOMPARE(w.State.CurrentPage, std::int16_t(2));
    QVERIFY(w.Picture10[2]->isVisible() && !w.Picture10[3]->isVisible());
    QVERIFY(!w.Picture16[1]->isEnabled() && w.Picture16[0]->isEnabled());
    // A press alone already stamps, with no release needed.
    press(w.DrawingBox, QPoint(200, 200));
    QCOMPARE(f.pixel(200, 200), first);
}

// The slot that showed the chosen brush shows a larger picture after the
// page turn; the brush still paints at its own size, as before the turn.
void TestDrawing::brushKeepsItsSizeAfterAPageTurn()
{
    QTemporaryDir dir;
    // With `largeFrom` 10, brushes 10 and 11 are 25 x 19, so a page-2 slot holds a larger picture
    // than the chosen brush.
    FormFixture f(brushLibrary(dir, 12, 10));
    Form1 &w = *f.form;
    click(w.MPickTool[1], QPoint(3, 3));
    // A 40 x 40 box is big enough to hold a 25 x 19 stamp, so a wrongly sized stamp would show up
    // inside it.
    const QRect before(100 - 20, 100 - 20, 40, 40);
    press(w.DrawingBox, before.center());
    release(w.DrawingBox, before.center());

    click(w.Picture16[1], QPoint(2, 2));
    QCOMPARE(w.Image3[1]->image().size(), QSize(25, 19)); // the slot shows a larger picture
    // The second stamp lands 200 pixels right and 60 down, clear of the first box.
    const QRect after = before.translated(200, 60);
    press(w.DrawingBox, after.center());
    release(w.DrawingBox, after.center());

    // The ink in the first box is 9 x 7; the second box must match it pixel for pixel.
    QCOMPARE(boundsOfInk(f.canvas().Image().copy(before)).size(), QSize(9, 7));
    QCOMPARE_PICTURES(f.canvas().Image().copy(after), f.canvas().Image().copy(before));
}

// Creates the application object and runs every test slot of TestDrawing.
QTEST_MAIN(TestDrawing)
#include "test_drawing.moc"
