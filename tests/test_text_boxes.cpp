// Text boxes on the canvas: opening and closing them, the text pictures they
// leave, moving and sizing, and the text panel that follows the caret.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "text/FontList.h"
#include "text/SelectionAttributes.h"
#include "text/TextTools.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextEdit>
#include <set>

using namespace brivo;
using namespace brivo::test;

namespace {

constexpr VbColor Grass = vbRgb(120, 200, 80);

struct TextDesk {
    FormFixture f;

    TextDesk() { w().SelectTools(Category::Text); }
    Form1 &w() { return *f.form; }
    TextBoxes &boxes() { return w().text().boxes(); }
    TextPanel &panel() { return w().text().panel(); }
    QTextEdit *box(int n) { return boxes().RichTextBox1(n); }
    PictureBox *picture(int n) { return boxes().TxtPictureBox(n); }

    void pressCanvas(QPoint px, Qt::MouseButton b = Qt::LeftButton) { click(w().DrawingBox, px, b); }
    // Opens a text box at `px` and types `text` into it.
    QTextEdit *write(QPoint px, const QString &text)
    {
        pressCanvas(px);
        QTextEdit *b = box(boxes().TextBoxCount());
        QTest::keyClicks(b, text);
        return b;
    }
    void select(QTextEdit *b, int from, int to)
    {
        QTextCursor c = b->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        b->setTextCursor(c);
    }
    SelectionAttributes read(QTextEdit *b, int from, int to)
    {
        QTextCursor c(b->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return readSelection(c, b->document()->defaultFont(), VbBlack);
    }
    // A pixel of the picture that shows (a letter), in the picture's own pixels.
    static QPoint letterOf(PictureBox *pic) { return pic->mask().begin()->topLeft(); }
};

QRect frameRect(EditingFrame &frame) { return frame.Picture29->geometry(); }

} // namespace

class TestTextBoxes : public QObject {
    Q_OBJECT
private slots:
    void anyButtonOpensATextBoxInThePanelsFont_data();
    void anyButtonOpensATextBoxInThePanelsFont();
    void pressWhileOpenOnlyCloses();
    void blankTextLeavesNoSlot();
    void textPictureShowsTheCanvasAroundTheLetters();
    void clickingAPictureClosesTheOpenBoxOrOpensItsOwn();
    void categoryChangeClosesIntoAFullSizePicture();
    void sizeArrowsStopAt51And9();
    void fontArrowsWalkTheListAndStopAtItsEnds();
    void caretInBoldChecksTheToggleWithoutChangingTheText();
    void alignmentButtonsAndMixedParagraphs();
    void lineColourAndTheCaretsColour();
    void moveBarMovesTheBoxAndStopsAtItsLimits();
    void handlesSizeTheBoxButNotBelowATenth();
    void mergingTakesTheTextIntoTheCanvasAndStartsAgain();
};

void TestTextBoxes::anyButtonOpensATextBoxInThePanelsFont_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestTextBoxes::anyButtonOpensATextBoxInThePanelsFont()
{
    QFETCH(Qt::MouseButton, button);
    TextDesk d;
    d.w().setLineColor(VbRed);
    d.pressCanvas(QPoint(120, 90), button);
    QCOMPARE(d.boxes().TextBoxCount(), 1);
    QVERIFY(d.boxes().TextBoxOpen());
    QCOMPARE(d.boxes().TextBoxIndex(), 1);
    QTextEdit *b = d.box(1);
    QVERIFY(b && b->isVisible());
    QCOMPARE(b->geometry(), QRect(120, 90, 161, 57));
    // The frame: the bar right above and as wide, the handles at the corners.
    EditingFrame &frame = d.boxes().frame();
    QCOMPARE(frameRect(frame), QRect(120, 90 - 25, 161, 25));
    QCOMPARE(frame.Picture30[0]->geometry().bottomRight(), QPoint(119, 64));
    QCOMPARE(frame.Picture30[3]->geometry().topLeft(), QPoint(120 + 161, 90 + 57));
    // What is typed comes in the panel's font and size and the line colour.
    QTest::keyClicks(b, QStringLiteral("Hi"));
    const SelectionAttributes a = d.read(b, 0, 2);
    QCOMPARE(a.family, std::optional<QString>(d.w().Label5->text()));
    QCOMPARE(a.pointSize, std::optional<double>(14));
    QCOMPARE(a.color, std::optional<VbColor>(VbRed));
    QCOMPARE(d.picture(1)->isVisible(), false);
}

void TestTextBoxes::pressWhileOpenOnlyCloses()
{
    TextDesk d;
    d.write(QPoint(50, 50), QStringLiteral("one"));
    d.pressCanvas(QPoint(400, 300));
    QCOMPARE(d.boxes().TextBoxCount(), 1);
    QVERIFY(!d.boxes().TextBoxOpen());
    QVERIFY(!d.boxes().frame().isShown());
    d.pressCanvas(QPoint(400, 300));
    QCOMPARE(d.boxes().TextBoxCount(), 2);
    QCOMPARE(d.box(2)->pos(), QPoint(400, 300));
}

void TestTextBoxes::blankTextLeavesNoSlot()
{
    TextDesk d;
    d.write(QPoint(60, 60), QStringLiteral("   "));
    QTest::keyClick(d.box(1), Qt::Key_Return);
    d.pressCanvas(QPoint(300, 300));
    QVERIFY(!d.box(1));
    QVERIFY(!d.picture(1));
    QVERIFY(!d.boxes().TextBoxOpen());
    QVERIFY(!d.boxes().frame().isShown());
    QCOMPARE(d.boxes().TextBoxCount(), 1);
    // The slot number is not used again.
    d.pressCanvas(QPoint(300, 300));
    QCOMPARE(d.boxes().TextBoxCount(), 2);
    QVERIFY(d.box(2));
    // A blank box goes on a category change too.
    d.w().SelectTools(Category::Drawing);
    QVERIFY(!d.box(2));
    QVERIFY(d.boxes().shownPictures().empty());
}

// Black bold text on a coloured canvas: the canvas area shows, over the
// picture's rectangle, nothing but the canvas's colour and the text's.
void TestTextBoxes::textPictureShowsTheCanvasAroundTheLetters()
{
    TextDesk d;
    d.f.canvas().setBackColor(Grass);
    d.w().setLineColor(VbBlack);
    d.pressCanvas(QPoint(100, 80));
    d.w().Check1[0]->click(); // bold
    QTextEdit *b = d.box(1);
    QTest::keyClicks(b, QStringLiteral("Hello there"));
    QVERIFY(d.read(b, 0, 11).bold.value_or(false));
    const QRect boxRect = b->geometry();
    d.pressCanvas(QPoint(500, 400));

    PictureBox *pic = d.picture(1);
    QVERIFY(pic && pic->isVisible());
    QVERIFY(!b->isVisible());
    // The canvas form leaves 10 pixels off the right and bottom.
    QCOMPARE(pic->geometry(), QRect(boxRect.topLeft(), boxRect.size() - QSize(10, 10)));

    const QImage shown = d.w().renderCanvasArea();
    const QRect onShown = pic->geometry().translated(d.w().DrawingBox->pos());
    std::set<QRgb> colours;
    int letters = 0;
    for (int y = onShown.top(); y <= onShown.bottom(); ++y)
        for (int x = onShown.left(); x <= onShown.right(); ++x) {
            const QRgb c = shown.pixel(x, y) & 0xFFFFFFu;
            colours.insert(c);
            letters += c == 0;
        }
    QCOMPARE(colours, (std::set<QRgb>{0, toQRgb(Grass) & 0xFFFFFFu}));
    QVERIFY(letters > 100);
    // The picture takes clicks only on its letters.
    QVERIFY(!pic->mask().contains(QPoint(1, 1)));
    QVERIFY(pic->mask().contains(TextDesk::letterOf(pic)));
}

void TestTextBoxes::clickingAPictureClosesTheOpenBoxOrOpensItsOwn()
{
    TextDesk d;
    d.pressCanvas(QPoint(60, 60));
    d.w().Check1[0]->click();
    QTest::keyClicks(d.box(1), QStringLiteral("Bold"));
    d.pressCanvas(QPoint(500, 400));
    d.write(QPoint(60, 250), QStringLiteral("plain"));
    d.pressCanvas(QPoint(500, 400));

    d.pressCanvas(QPoint(400, 100)); // opens slot 3
    QCOMPARE(d.boxes().TextBoxIndex(), 3);
    // A click on a picture while a box is open only closes that box.
    click(d.picture(1), TextDesk::letterOf(d.picture(1)));
    QVERIFY(!d.boxes().TextBoxOpen());
    QVERIFY(!d.box(3)); // it was blank
    QVERIFY(!d.box(1)->isVisible());
    // The next click opens the picture's box with its text and formatting.
    click(d.picture(1), TextDesk::letterOf(d.picture(1)));
    QVERIFY(d.boxes().TextBoxOpen());
    QCOMPARE(d.boxes().TextBoxIndex(), 1);
    QVERIFY(d.box(1)->isVisible());
    QVERIFY(!d.picture(1)->isVisible());
    QCOMPARE(d.box(1)->toPlainText(), QStringLiteral("Bold"));
    QCOMPARE(d.read(d.box(1), 0, 4).bold, std::optional<bool>(true));
    QCOMPARE(frameRect(d.boxes().frame()).bottomLeft(), d.box(1)->geometry().topLeft() - QPoint(0, 1));
    // Outside the Text category the pictures take no clicks.
    d.w().SelectTools(Category::Drawing);
    QVERIFY(!d.picture(1)->isEnabled());
    QVERIFY(!d.picture(2)->isEnabled());
    d.w().SelectTools(Category::Text);
    QVERIFY(d.picture(1)->isEnabled());
}

void TestTextBoxes::categoryChangeClosesIntoAFullSizePicture()
{
    TextDesk d;
    QTextEdit *b = d.write(QPoint(80, 80), QStringLiteral("Sun"));
    d.w().SelectTools(Category::Fill);
    QVERIFY(!d.boxes().TextBoxOpen());
    QVERIFY(!d.boxes().frame().isShown());
    QVERIFY(!b->isVisible());
    QVERIFY(d.picture(1)->isVisible());
    QCOMPARE(d.picture(1)->geometry(), b->geometry());
    // The box keeps its text for a later opening.
    QCOMPARE(b->toPlainText(), QStringLiteral("Sun"));
    QCOMPARE(d.boxes().shownPictures().size(), size_t(1));
}

void TestTextBoxes::sizeArrowsStopAt51And9()
{
    TextDesk d;
    QTextEdit *b = d.write(QPoint(80, 80), QString());
    PictureBox *up = d.w().Picture27[0];
    PictureBox *down = d.w().Picture27[1];
    QCOMPARE(d.w().Label6->text(), QStringLiteral("14"));
    for (int i = 0; i < 60; ++i)
        click(up, QPoint(2, 2));
    QCOMPARE(d.w().Label6->text(), QStringLiteral("51"));
    QVERIFY(!up->isEnabled());
    QVERIFY(down->isEnabled());
    // The size applies to what is typed next.
    QTest::keyClicks(b, QStringLiteral("big"));
    QCOMPARE(d.read(b, 0, 3).pointSize, std::optional<double>(51));
    for (int i = 0; i < 60; ++i)
        click(down, QPoint(2, 2));
    QCOMPARE(d.w().Label6->text(), QStringLiteral("9"));
    QVERIFY(!down->isEnabled());
    QVERIFY(up->isEnabled());
    // An arrow looks sunken while it is held.
    press(up, QPoint(2, 2));
    QVERIFY(up->hasBorder());
    release(up, QPoint(2, 2));
    QVERIFY(!up->hasBorder());
}

void TestTextBoxes::fontArrowsWalkTheListAndStopAtItsEnds()
{
    TextDesk d;
    const QStringList &fonts = d.panel().List1;
    QVERIFY(!fonts.isEmpty());
    for (const QString &family : fonts)
        QVERIFY(!family.startsWith(QLatin1Char('@')));
    QCOMPARE(d.w().Label5->text(), fonts.first());
    QVERIFY(friendlyFontFamilies().contains(fonts.first()));
    PictureBox *previous = d.w().Picture26[0];
    PictureBox *next = d.w().Picture26[1];
    QVERIFY(!previous->isEnabled());
    QCOMPARE(next->isEnabled(), fonts.size() > 1);

    QTextEdit *b = d.write(QPoint(80, 80), QString());
    int steps = 0;
    while (next->isEnabled() && steps < 1000) {
        click(next, QPoint(2, 2));
        ++steps;
    }
    QCOMPARE(steps, int(fonts.size()) - 1);
    QCOMPARE(d.w().Label5->text(), fonts.last());
    QVERIFY(previous->isEnabled() || fonts.size() == 1);
    QTest::keyClicks(b, QStringLiteral("x"));
    QCOMPARE(d.read(b, 0, 1).family, std::optional<QString>(fonts.last()));
    while (previous->isEnabled())
        click(previous, QPoint(2, 2));
    QCOMPARE(d.w().Label5->text(), fonts.first());
    QCOMPARE(d.panel().FontIndex, 0);
}

void TestTextBoxes::caretInBoldChecksTheToggleWithoutChangingTheText()
{
    TextDesk d;
    QCheckBox *bold = d.w().Check1[0];
    d.pressCanvas(QPoint(60, 60));
    QTextEdit *b = d.box(1);
    QVERIFY(!bold->isChecked());
    bold->click();
    QTest::keyClicks(b, QStringLiteral("BOLD"));
    bold->click();
    QTest::keyClicks(b, QStringLiteral(" plain"));
    QCOMPARE(d.read(b, 0, 4).bold, std::optional<bool>(true));
    QCOMPARE(d.read(b, 5, 10).bold, std::optional<bool>(false));

    d.select(b, 2, 2); // the caret into the bold word
    QVERIFY(bold->isChecked());
    QCOMPARE(d.read(b, 0, 4).bold, std::optional<bool>(true));
    QVERIFY(!d.panel().SuppressBoldClick);
    d.select(b, 7, 7);
    QVERIFY(!bold->isChecked());
    d.select(b, 0, 4);
    QVERIFY(bold->isChecked());
    // A selection of bold and plain reads mixed: the toggle is unchecked, and
    // a click makes the whole selection bold.
    d.select(b, 2, 8);
    QVERIFY(!bold->isChecked());
    bold->click();
    QCOMPARE(d.read(b, 0, 8).bold, std::optional<bool>(true));
    QCOMPARE(d.read(b, 8, 10).bold, std::optional<bool>(false));
    QVERIFY(bold->isChecked());
    // And a click on the checked toggle makes it plain again.
    bold->click();
    QCOMPARE(d.read(b, 2, 8).bold, std::optional<bool>(false));
    QCOMPARE(d.read(b, 0, 2).bold, std::optional<bool>(true));
    QVERIFY(!bold->isChecked());
    QCOMPARE(d.w().focusWidget(), b);
}

void TestTextBoxes::alignmentButtonsAndMixedParagraphs()
{
    TextDesk d;
    QTextEdit *b = d.write(QPoint(60, 60), QStringLiteral("top"));
    d.w().Option1[1]->click();
    QCOMPARE(b->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    d.w().Option1[2]->click();
    QCOMPARE(b->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    d.w().Option1[3]->click(); // the justified button sets nothing
    QCOMPARE(b->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    d.w().Option1[1]->click();
    QTest::keyClick(b, Qt::Key_Return);
    d.w().Option1[0]->click();
    QTest::keyClicks(b, QStringLiteral("bottom"));

    d.select(b, 1, 1);
    QVERIFY(d.w().Option1[1]->isChecked());
    d.select(b, 6, 6);
    QVERIFY(d.w().Option1[0]->isChecked());
    // Selecting across both paragraphs shows left, and changes neither.
    d.select(b, 1, 7);
    QVERIFY(d.w().Option1[0]->isChecked());
    QCOMPARE(b->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

void TestTextBoxes::lineColourAndTheCaretsColour()
{
    TextDesk d;
    d.w().setLineColor(VbBlack);
    QTextEdit *b = d.write(QPoint(60, 60), QStringLiteral("red and black"));
    d.select(b, 0, 3);
    d.f.fakes.dialogs.colorAnswers.enqueue(VbRed);
    d.w().Picture15_MouseDown(LeftButton);
    QCOMPARE(d.read(b, 0, 3).color, std::optional<VbColor>(VbRed));
    QCOMPARE(d.read(b, 4, 13).color, std::optional<VbColor>(VbBlack));
    QCOMPARE(d.w().focusWidget(), b);
    // The swatch follows the caret's colour, and keeps its colour on a mix.
    d.select(b, 8, 8);
    QCOMPARE(d.w().LineColor(), VbBlack);
    d.select(b, 1, 1);
    QCOMPARE(d.w().LineColor(), VbRed);
    d.select(b, 2, 6);
    QCOMPARE(d.w().LineColor(), VbRed);
}

void TestTextBoxes::moveBarMovesTheBoxAndStopsAtItsLimits()
{
    TextDesk d;
    QTextEdit *b = d.write(QPoint(200, 150), QStringLiteral("move me"));
    PictureBox *bar = d.boxes().frame().Picture29;
    dragBy(bar, QPoint(10, 10), QPoint(40, 30), 4);
    QCOMPARE(b->pos(), QPoint(240, 180));
    QCOMPARE(frameRect(d.boxes().frame()).topLeft(), QPoint(240, 155));
    // Up past the canvas top: the bar may go half its height above it.
    dragBy(bar, QPoint(10, 10), QPoint(0, -300), 100);
    QVERIFY2(bar->y() < 0 && bar->y() >= -12, qPrintable(QString::number(bar->y())));
    QCOMPARE(b->y(), bar->y() + 25);
    // Left: the top-left handle stays on the canvas.
    dragBy(bar, QPoint(10, 10), QPoint(-400, 0), 100);
    QVERIFY(d.boxes().frame().Picture30[0]->x() >= 0);
    QVERIFY(bar->x() <= 9 + 3);
}

void TestTextBoxes::handlesSizeTheBoxButNotBelowATenth()
{
    TextDesk d;
    QTextEdit *b = d.write(QPoint(200, 150), QStringLiteral("size me"));
    const int canvasWidth = d.w().DrawingBox->width();
    EditingFrame &frame = d.boxes().frame();
    // The top-left handle: the box's left and top edges follow it.
    dragBy(frame.Picture30[0], QPoint(4, 4), QPoint(-30, -20), 3);
    QCOMPARE(b->geometry(), QRect(170, 130, 161 + 30, 57 + 20));
    // The bottom-right handle, far to the left: no narrower than a tenth.
    dragBy(frame.Picture30[3], QPoint(4, 4), QPoint(-400, 40), 100);
    QVERIFY2(b->width() >= canvasWidth / 10 - 1 && b->width() <= canvasWidth / 10 + 4,
             qPrintable(QStringLiteral("%1 of %2").arg(b->width()).arg(canvasWidth)));
    QCOMPARE(b->height(), 57 + 20 + 40);
    QCOMPARE(frame.Picture30[3]->geometry().topLeft(), b->geometry().bottomRight() + QPoint(1, 1));
}

void TestTextBoxes::mergingTakesTheTextIntoTheCanvasAndStartsAgain()
{
    TextDesk d;
    d.w().setLineColor(VbBlack);
    d.write(QPoint(100, 100), QStringLiteral("Keep me"));
    d.pressCanvas(QPoint(500, 400));
    const QRect where = d.picture(1)->geometry();
    d.w().StickAnimationsAndStickers();
    QVERIFY(!d.box(1));
    QVERIFY(!d.picture(1));
    QCOMPARE(d.boxes().TextBoxCount(), 0);
    int black = 0;
    for (int y = where.top(); y <= where.bottom(); ++y)
        for (int x = where.left(); x <= where.right(); ++x)
            black += d.f.pixel(x, y) == 0;
    QVERIFY(black > 50);
    d.pressCanvas(QPoint(300, 300));
    QCOMPARE(d.boxes().TextBoxCount(), 1);
    QVERIFY(d.box(1)->toPlainText().isEmpty());
}

QTEST_MAIN(TestTextBoxes)
#include "test_text_boxes.moc"
