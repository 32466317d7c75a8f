// Each figure and look shows exactly the state the tools use: the eraser's
// square, the chosen brush, the chosen fill swatch, and the hover glows,
// checked in the state and in the pixels together.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/ImageCompare.h"
#include "doubles/LibraryFixture.h"
#include "doubles/PixelProbes.h"

#include <QPainter>

using namespace brivo;
using namespace brivo::test;

namespace {

bool sameLook(PictureBox *button, const Surface &look)
{
    return button->surface().Image() == look.Image().copy(button->geometry()).convertToFormat(QImage::Format_RGB32);
}

// What the widget shows now, its figures included.
QImage shown(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A library with eight fill styles of distinct greys (two pages), three
// tiles, and twelve brushes (two pages) of distinct colours.
struct Desk {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    Desk()
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        for (int i = 1; i <= 8; ++i)
            library.addPicture(QStringLiteral("Fillstyle/Style%1.bmp").arg(i), QColor::fromHsv(0, 0, 40 + 20 * i));
        for (int i = 1; i <= 3; ++i)
            library.addPicture(QStringLiteral("FillTile/Tile%1.bmp").arg(i), LibraryFixture::colorOf(i));
        for (int i = 1; i <= 12; ++i)
            library.addPicture(QStringLiteral("Paint Styles/brush%1.bmp").arg(i, 2, 10, QLatin1Char('0')),
                               LibraryFixture::colorOf(20 + i), QSize(9, 7));
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }
    QImage canvasImage() { return w().DrawingBox->surface().Image(); }

    // The swatch slots whose frame is blue.
    QList<int> blueSwatchFrames()
    {
        QList<int> blue;
        for (int i = 1; i <= 6; ++i)
            if (w().Shape7[i]->BorderColor() == VbBlue)
                blue << i;
        return blue;
    }
    // The colour a fill at (x, y) of the white canvas gives.
    QRgb fillAt(QPoint at)
    {
        press(w().DrawingBox, at);
        release(w().DrawingBox, at);
        for (int i = 0; i < 100 && w().canvasAnimationRunning(); ++i)
            f->fakes.clock.advance(Milliseconds(100));
        return rgb(canvasImage().pixel(at));
    }
};

// A move of the real pointer: the window system delivers it, with the leave
// and enter events of the widgets it passes.
void pointerTo(QWidget *w, QPoint at = QPoint(4, 4))
{
    QTest::mouseMove(w, at);
    QApplication::processEvents();
}

} // namespace

class TestLooks : public QObject {
    Q_OBJECT
private slots:
    void eraserSquareIsPutAwayWithTheCategory();
    void magicEraserShowsNoSquare();
    void chosenBrushLooksChosenOnItsOwnPage();
    void fillStartsWithTheFirstSwatchChosenAndFillsAtOnce();
    void chosenSwatchLooksChosenOnlyWhereItLies();
    void anotherInstrumentChoosesItsFirstSwatch();
    void hoverGlowsGoWhenThePointerLeaves_data();
    void hoverGlowsGoWhenThePointerLeaves();
};

void TestLooks::eraserSquareIsPutAwayWithTheCategory()
{
    Desk d;
    Form1 &w = d.w();
    w.SelectTools(Category::Eraser);
    move(w.DrawingBox, QPoint(200, 150));
    QVERIFY(w.Shape8->Visible());
    QVERIFY(shown(w.DrawingBox) != d.canvasImage()); // the square shows over the picture

    w.SelectTools(Category::Drawing);
    QVERIFY(!w.Shape8->Visible());
    QCOMPARE_PICTURES(shown(w.DrawingBox), d.canvasImage());
}

void TestLooks::magicEraserShowsNoSquare()
{
    Desk d;
    Form1 &w = d.w();
    w.SelectTools(Category::Eraser);
    move(w.DrawingBox, QPoint(200, 150));
    click(w.Picture18[1], QPoint(3, 3));
    QVERIFY(!w.Shape8->Visible());
    move(w.DrawingBox, QPoint(220, 160));
    QVERIFY(!w.Shape8->Visible());
    QVERIFY(!w.DrawingBox->hasCustomCursor()); // the plain arrow, not the invisible pointer
    QCOMPARE_PICTURES(shown(w.DrawingBox), d.canvasImage());
    // Back to the standard eraser, the square follows the pointer again.
    click(w.Picture18[0], QPoint(3, 3));
    move(w.DrawingBox, QPoint(240, 160));
    QVERIFY(w.Shape8->Visible());
}

void TestLooks::chosenBrushLooksChosenOnItsOwnPage()
{
    Desk d;
    Form1 &w = d.w();
    click(w.MPickTool[1], QPoint(3, 3));
    QCOMPARE(w.State.CurrentBrush, std::int16_t(1));
    QVERIFY(w.BrushFrame[1]->Visible() && !w.Picture10[1]->isEnabled());
    const QRgb blue = rgb(toQRgb(VbBlue));
    QVERIFY(countOf(shown(w.Picture10[1]), blue) > 0);
    QCOMPARE(countOf(shown(w.Picture10[3]), blue), 0);

    click(w.Picture10[3], QPoint(3, 3));
    QCOMPARE(w.State.CurrentBrush, std::int16_t(3));
    QVERIFY(!w.BrushFrame[1]->Visible() && w.Picture10[1]->isEnabled());
    QVERIFY(w.BrushFrame[3]->Visible() && !w.Picture10[3]->isEnabled());
    QVERIFY(countOf(shown(w.Picture10[3]), blue) > 0);

    // On the next page no slot holds the chosen brush, and none looks chosen;
    // the brush painted is still the chosen one.
    click(w.Picture16[1], QPoint(2, 2));
    for (int i = 1; i <= 10; ++i)
        QVERIFY2(!w.BrushFrame[i]->Visible(), qPrintable(QString::number(i)));
    press(w.DrawingBox, QPoint(100, 100));
    release(w.DrawingBox, QPoint(100, 100));
    QCOMPARE(rgb(d.canvasImage().pixel(100, 100)), rgb(LibraryFixture::colorOf(23).rgb()));

    click(w.Picture16[0], QPoint(2, 2));
    QVERIFY(w.BrushFrame[3]->Visible() && !w.Picture10[3]->isEnabled());
}

void TestLooks::fillStartsWithTheFirstSwatchChosenAndFillsAtOnce()
{
    Desk d;
    Form1 &w = d.w();
    w.SelectTools(Category::Fill);
    QCOMPARE(w.State.CurrentFillSwatch, std::int16_t(1));
    QCOMPARE(d.blueSwatchFrames(), QList<int>{1});
    QVERIFY(!w.Picture14[1]->isEnabled());
    const QRgb firstShown = rgb(w.Picture14[1]->surface().Image().pixel(5, 5));
    QCOMPARE(d.fillAt(QPoint(200, 150)), firstShown);
}

// Chosen on page 1, the swatch keeps filling while page 2 shows, where no
// swatch looks chosen; back on page 1 it looks chosen again.
void TestLooks::chosenSwatchLooksChosenOnlyWhereItLies()
{
    Desk d;
    Form1 &w = d.w();
    w.SelectTools(Category::Fill);
    click(w.Picture14[4], QPoint(10, 10));
    const QRgb chosenShown = rgb(w.Picture14[4]->surface().Image().pixel(5, 5));
    click(w.Picture13[1], QPoint(3, 3));
    QCOMPARE(w.State.CurrentPage, std::int16_t(2));
    QVERIFY(d.blueSwatchFrames().isEmpty());
    for (int i = 1; i <= 2; ++i)
        QVERIFY(w.Picture14[i]->isEnabled());
    QVERIFY(rgb(w.Picture14[2]->surface().Image().pixel(5, 5)) != chosenShown);
    QCOMPARE(d.fillAt(QPoint(200, 150)), chosenShown);

    click(w.Picture13[0], QPoint(3, 3));
    QCOMPARE(d.blueSwatchFrames(), QList<int>{4});
}

void TestLooks::anotherInstrumentChoosesItsFirstSwatch()
{
    Desk d;
    Form1 &w = d.w();
    w.SelectTools(Category::Fill);
    click(w.Picture14[3], QPoint(10, 10));
    click(w.Picture11[1], QPoint(3, 3)); // the tile
    QCOMPARE(d.blueSwatchFrames(), QList<int>{1});
    QCOMPARE(d.fillAt(QPoint(200, 150)), rgb(LibraryFixture::colorOf(1).rgb()));
    // Choosing the category again keeps the tile's choice through the bucket's
    // return: the bucket starts again with its first swatch.
    w.SelectTools(Category::Fill);
    QCOMPARE(w.State.CurrentFillTool, std::int16_t(0));
    QCOMPARE(d.blueSwatchFrames(), QList<int>{1});
}

void TestLooks::hoverGlowsGoWhenThePointerLeaves_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Music") << QStringLiteral("ToolBoxInsideBox4");
    QTest::newRow("Open") << QStringLiteral("Picture8");
    QTest::newRow("Save") << QStringLiteral("Picture34");
}

// The pointer jumps from the button straight onto the canvas, never crossing
// the tool panel's own surface. The program's own skin is used, in which the
// hover look differs from the normal one.
void TestLooks::hoverGlowsGoWhenThePointerLeaves()
{
    QFETCH(QString, button);
    FormFixture f;
    Form1 &w = *f.form;
    auto *b = w.findChild<PictureBox *>(button);
    QVERIFY(b);
    QVERIFY(w.DupToolBox1.Image().copy(b->geometry()) != w.DupToolBox2.Image().copy(b->geometry()));
    pointerTo(w.DrawingBox, QPoint(100, 100));
    pointerTo(b);
    QVERIFY(sameLook(b, w.DupToolBox2));
    pointerTo(w.DrawingBox, QPoint(300, 200));
    QVERIFY(sameLook(b, button.startsWith(QLatin1String("ToolBoxInsideBox")) ? w.DupToolBox1 : w.ToolBox->surface()));
    QCOMPARE(w.State.HoveredCategory, std::int16_t(-1));
    QVERIFY(!w.State.OpenHovered && !w.State.SaveHovered);
}

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
