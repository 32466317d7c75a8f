// Each figure and look shows exactly the state the tools use, checked in the
// state and in the pixels together.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/ImageCompare.h"
#include "doubles/LibraryFixture.h"
#include "doubles/PixelProbes.h"

using namespace brivo;
using namespace brivo::test;

namespace {

// What the widget shows now, its figures included.
QImage shown(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Desk {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    Desk()
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }
    QImage canvasImage() { return w().DrawingBox->surface().Image(); }
};

} // namespace

class TestLooks : public QObject {
    Q_OBJECT
private slots:
    void eraserSquareIsPutAwayWithTheCategory();
    void magicEraserShowsNoSquare();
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

QTEST_MAIN(TestLooks)
#include "test_looks.moc"
