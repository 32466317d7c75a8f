// Fancy text: the window, composing a word picture, moving, stretching and
// deleting it with the selection rectangle; and the marquee of the Sticker
// category.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"
#include "library/LibraryFolders.h"
#include "platform/PictureLoader.h"
#include "text/LetterSheet.h"
#include "text/TextTools.h"
#include "tools/MarqueeTool.h"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

using namespace brivo;
using namespace brivo::test;

namespace {

// A letter sheet of 40-pixel cells in which every letter is an ink bar of
// the style's own colour.
QImage sheetOf(QColor ink)
{
    QImage sheet(400, 400, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (int k = 1; k < 100; ++k)
        p.fillRect((k % 10) * 40 + 12, (k / 10) * 40 + 6, 14, 28, ink);
    return sheet;
}

// A main window on a library of `styles` letter sheets (none for 0), or on
// the program's own library.
struct FancyDesk {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    explicit FancyDesk(int styles = -1)
    {
        if (styles >= 0) {
            library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
            QDir().mkpath(library.path(QStringLiteral("Text")));
            for (int i = 0; i < styles; ++i)
                sheetOf(QColor::fromHsv(i * 25, 200, 200))
                    .save(library.path(QStringLiteral("Text/style%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
        }
        f = std::make_unique<FormFixture>(styles >= 0 ? library.appPath() : QStringLiteral(BRIVO_APP_DIR));
        w().SelectTools(Category::Text);
    }
    Form1 &w() { return *f->form; }
    TextTools &text() { return w().text(); }
    WordArts &words() { return text().words(); }
    SelectionRectangle &selection() { return text().selection(); }

    Form2 *openFancyText()
    {
        click(w().Picture28, QPoint(3, 3));
        return text().fancyTextWindow();
    }
    // Composes `word` in style `style` (-1: the one in use) and answers the new word picture.
    PictureBox *compose(const QString &word, int style = 0)
    {
        Form2 *window = openFancyText();
        if (style >= 0)
            click(window->Image1[style], QPoint(10, 10));
        window->Text1->setText(word);
        window->Command1->click();
        return words().WordArt(words().WordArtCount());
    }
    QImage sheet(int style) const
    {
        const QString folder = libraryPath(w().Globals.AppPath, QStringLiteral("Text"));
        return loadPicture(folder + QLatin1Char('/') + w().List2[style]).image;
    }
    const Form1 &w() const { return *f->form; }
};

QRect shownRect(FancyDesk &d) { return twipsToPixels(d.selection().rect()); }

} // namespace

class TestFancyText : public QObject {
    Q_OBJECT
private slots:
    void noLetterSheetSaysSoAndOpensNothing();
    void thumbnailsStandInTwoRows();
    void thumbnailStripScrollsToItsEndAndNoFurther();
    void helloInTheFirstStyleIsAWordPictureWithTheSelectionAround();
    void okWithoutAChoiceUsesTheLastStyleAndBlanksDoNothing();
    void closeBoxRebuildsTheWindowOkKeepsIt();
    void bottomRightHandleStretchesAndReleaseRedraws();
    void handlesKeepTheirDistanceAndTheCanvas();
    void handlesOutsideTheTextCategoryMoveAlone();
    void wordMovesButNotPastTheLeftTopOrBottom();
    void deleteKeyHidesTheWord();
    void canvasClicksAndMergingTakeTheSelectionAway();
    void marqueeIsKeptOnlyWhenLargeEnough_data();
    void marqueeIsKeptOnlyWhenLargeEnough();
    void keptMarqueeBlinksOnTheClock();
    void marksNeverBecomePartOfThePicture();
};

void TestFancyText::noLetterSheetSaysSoAndOpensNothing()
{
    FancyDesk d(0);
    click(d.w().DrawingBox, QPoint(100, 100));
    QTest::keyClicks(d.text().boxes().RichTextBox1(1), QStringLiteral("kept"));
    QVERIFY(!d.openFancyText());
    const MessageRequest &m = d.f->fakes.dialogs.messages.last();
    QCOMPARE(m.text, QStringLiteral("Fancy Text is not installed in your system"));
    QCOMPARE(m.title, QStringLiteral("Brivo Paint"));
    QCOMPARE(m.icon, MessageIcon::Information);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    // Nothing else happened: the text box is still open.
    QVERIFY(d.text().boxes().TextBoxOpen());
}

void TestFancyText::thumbnailsStandInTwoRows()
{
    FancyDesk d(7);
    Form2 *window = d.openFancyText();
    QVERIFY(window && window->isVisible());
    QVERIFY(window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Fancy Text"));
    QCOMPARE(window->Text1->text(), QStringLiteral("ZELQ"));
    QCOMPARE(window->Image1.size(), size_t(7));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(window->Image1[i]->geometry(), QRect(8 + 89 * i, 8, 81, 81));
    for (int i = 4; i < 7; ++i)
        QCOMPARE(window->Image1[i]->geometry(), QRect(8 + 89 * (i - 4), 97, 81, 81));
    QVERIFY(!window->HScroll1->isEnabled());
    // A thumbnail shows its style's "A", stretched to the thumbnail.
    const QImage a = Extractor(sheetOf(QColor::fromHsv(0, 200, 200)), 3, 3)
                         .scaled(81, 81, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(window->Image1[0]->surface().Image().pixel(40, 40), a.pixel(40, 40));
    QCOMPARE(window->Image1[0]->surface().Image().pixel(2, 2), qRgb(255, 255, 255));
}

void TestFancyText::thumbnailStripScrollsToItsEndAndNoFurther()
{
    FancyDesk d(13);
    Form2 *window = d.openFancyText();
    QScrollBar *bar = window->HScroll1;
    QVERIFY(bar->isEnabled());
    QCOMPARE(window->Picture2->x(), 0);
    bar->setValue(1);
    QCOMPARE(window->Picture2->x(), -50);
    bar->setValue(bar->maximum());
    // The last thumbnail of the first row ends a gap before the viewport's edge.
    const QRect last = window->Image1[6]->geometry().translated(window->Picture2->pos());
    QCOMPARE(last.right() + 1 + 8, window->Picture3->width());
}

void TestFancyText::helloInTheFirstStyleIsAWordPictureWithTheSelectionAround()
{
    FancyDesk d;
    click(d.w().DrawingBox, QPoint(300, 300));
    QTest::keyClicks(d.text().boxes().RichTextBox1(1), QStringLiteral("text"));
    Form2 *window = d.openFancyText();
    // Opening fancy text closed the text box into its picture.
    QVERIFY(!d.text().boxes().TextBoxOpen());
    QVERIFY(d.text().boxes().TxtPictureBox(1)->isVisible());

    click(window->Image1[0], QPoint(10, 10));
    QVERIFY(window->Image1[0]->hasBorder());
    QCOMPARE(window->FancyStyleIndex, 0);
    window->Text1->setText(QStringLiteral("Hello"));
    window->Command1->click();
    QVERIFY(!window->isVisible());

    QCOMPARE(d.words().WordArtCount(), 1);
    QCOMPARE(d.words().CurrentWordArt(), 1);
    PictureBox *word = d.words().WordArt(1);
    QVERIFY(word && word->isVisible());
    const QImage expected = composeWord(d.sheet(0), QStringLiteral("Hello"));
    QCOMPARE(d.words().Picture4(1), expected);
    QCOMPARE(word->geometry(), QRect(QPoint(8, 8), expected.size()));
    QCOMPARE(word->surface().Image(), expected);
    // See-through around the letters, in the colour of the top-left pixel.
    QVERIFY(!word->mask().contains(QPoint(2, 2)));
    QVERIFY(!word->mask().isEmpty());
    // The selection rectangle surrounds the word, its handles outside its corners.
    QVERIFY(d.selection().isShown());
    QCOMPARE(shownRect(d), word->geometry());
    QCOMPARE(d.selection().Image2[0]->geometry().bottomRight() + QPoint(1, 1), word->geometry().topLeft());
    QCOMPARE(d.selection().Image2[1]->geometry().topLeft(), word->geometry().bottomRight() + QPoint(1, 1));
}

void TestFancyText::okWithoutAChoiceUsesTheLastStyleAndBlanksDoNothing()
{
    FancyDesk d(3);
    Form2 *window = d.openFancyText();
    window->Text1->setText(QStringLiteral("   "));
    window->Command1->click();
    QVERIFY(window->isVisible());
    QCOMPARE(d.words().WordArtCount(), 0);

    window->Text1->setText(QStringLiteral("  Hi  "));
    window->Command1->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(d.words().Picture4(1), composeWord(d.sheet(2), QStringLiteral("Hi")));
    QCOMPARE(d.words().Picture4(1).pixel(10, 20), QColor::fromHsv(50, 200, 200).rgb());
}

void TestFancyText::closeBoxRebuildsTheWindowOkKeepsIt()
{
    FancyDesk d(3);
    Form2 *window = d.openFancyText();
    click(window->Image1[0], QPoint(10, 10));
    window->Text1->setText(QStringLiteral("Mo"));
    window->Command1->click();
    // "OK" only hid it: the word and the style stay.
    QCOMPARE(d.openFancyText(), window);
    QCOMPARE(window->Text1->text(), QStringLiteral("Mo"));
    QVERIFY(window->Image1[0]->hasBorder());
    // The close box: the next opening builds it afresh, in the last style.
    window->close();
    QCOMPARE(d.openFancyText(), window);
    QCOMPARE(window->Text1->text(), QStringLiteral("ZELQ"));
    QVERIFY(!window->Image1[0]->hasBorder());
    window->Command1->click();
    QCOMPARE(d.words().Picture4(2), composeWord(d.sheet(2), QStringLiteral("ZELQ")));
}

void TestFancyText::bottomRightHandleStretchesAndReleaseRedraws()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Hello"));
    const QImage composed = d.words().Picture4(1);
    const QRect before = word->geometry();
    PictureBox *handle = d.selection().Image2[1];
    dragBy(handle, QPoint(4, 4), QPoint(60, 30), 6);
    QCOMPARE(word->geometry(), QRect(before.topLeft(), before.size() + QSize(60, 30)));
    QCOMPARE(shownRect(d), word->geometry());
    QCOMPARE(word->surface().Image(),
             composed.scaled(word->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QVERIFY(!word->mask().contains(QPoint(1, 1)));
    // Stretched back, the word is exactly as composed.
    dragBy(handle, QPoint(4, 4), QPoint(-60, -30), 6);
    QCOMPARE(word->geometry(), before);
    QCOMPARE(word->surface().Image(), composed);
}

void TestFancyText::handlesKeepTheirDistanceAndTheCanvas()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Hi"));
    PictureBox *h0 = d.selection().Image2[0];
    PictureBox *h1 = d.selection().Image2[1];
    // The top-left handle starts partly off the canvas (the word stands 8
    // pixels in), and can still be dragged in.
    QVERIFY(h0->x() < 0);
    dragBy(h0, QPoint(4, 4), QPoint(10, 10), 2);
    QCOMPARE(word->pos(), QPoint(18, 18));
    // Towards the other handle it stops 200 twips away.
    dragBy(h0, QPoint(4, 4), QPoint(500, 500), 100);
    const double gapX = pixelsToTwips(h1->x() - (h0->x() + h0->width()));
    const double gapY = pixelsToTwips(h1->y() - (h0->y() + h0->height()));
    QVERIFY2(gapX >= 200 && gapX < 200 + 5 * 15, qPrintable(QString::number(gapX)));
    QVERIFY2(gapY >= 200 && gapY < 200 + 5 * 15, qPrintable(QString::number(gapY)));
    QCOMPARE(word->width(), h1->x() - (h0->x() + h0->width()));
    // Out at the top-left it stops at the canvas's edge.
    dragBy(h0, QPoint(4, 4), QPoint(-900, -900), 100);
    QCOMPARE(h0->pos(), QPoint(0, 0));
    // The bottom-right handle stops with its bottom on the canvas's bottom.
    dragBy(h1, QPoint(4, 4), QPoint(0, 2000), 40);
    QCOMPARE(h1->geometry().bottom(), d.w().DrawingBox->height() - 1);
    QCOMPARE(word->geometry().bottom() + 1, h1->y());
}

void TestFancyText::handlesOutsideTheTextCategoryMoveAlone()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Hi"));
    const QRect before = word->geometry();
    d.w().SelectTools(Category::Sticker);
    QVERIFY(!d.selection().isShown());
    d.selection().TextSelection(word);
    PictureBox *h1 = d.selection().Image2[1];
    const QPoint handleBefore = h1->pos();
    dragBy(h1, QPoint(4, 4), QPoint(40, 20), 4);
    QCOMPARE(h1->pos(), handleBefore + QPoint(40, 20));
    QCOMPARE(word->geometry(), before);
    QCOMPARE(shownRect(d), before);
}

void TestFancyText::wordMovesButNotPastTheLeftTopOrBottom()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Go"));
    dragBy(word, QPoint(20, 20), QPoint(100, 50), 5);
    QCOMPARE(word->pos(), QPoint(108, 58));
    QCOMPARE(shownRect(d), word->geometry());
    dragBy(word, QPoint(20, 20), QPoint(-300, -300), 100);
    QVERIFY(word->x() >= 0 && word->x() < 3);
    QVERIFY(word->y() >= 0 && word->y() < 3);
    const int canvasWidth = d.w().DrawingBox->width();
    const int canvasHeight = d.w().DrawingBox->height();
    dragBy(word, QPoint(20, 20), QPoint(canvasWidth, canvasHeight), 200);
    QVERIFY(word->x() + word->width() > canvasWidth); // past the right edge
    QVERIFY(word->y() + word->height() <= canvasHeight);
    QVERIFY(word->y() + word->height() > canvasHeight - 10);
}

void TestFancyText::deleteKeyHidesTheWord()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Bye"));
    QTest::keyClick(word, Qt::Key_A);
    QVERIFY(word->isVisible());
    QTest::keyClick(word, Qt::Key_Delete);
    QVERIFY(!word->isVisible());
    QCOMPARE(d.f->fakes.sounds.names().last(), QStringLiteral("DeleteObject.wav"));
    QCOMPARE(d.words().CurrentWordArt(), -1);
    QVERIFY(!d.selection().isShown());
    QCOMPARE(d.words().WordArtCount(), 1);
    QVERIFY(d.text().shownPictures().empty());
    // A hidden word stays loaded but is not merged.
    d.w().StickAnimationsAndStickers();
    QCOMPARE(d.words().WordArtCount(), 0);
}

void TestFancyText::canvasClicksAndMergingTakeTheSelectionAway()
{
    FancyDesk d;
    PictureBox *word = d.compose(QStringLiteral("Hi"));
    click(d.w().DrawingBox, QPoint(400, 300)); // opens a text box, and the click hides the rectangle
    QVERIFY(!d.selection().isShown());
    QVERIFY(d.text().boxes().TextBoxOpen());
    press(word, QPoint(5, 20));
    release(word, QPoint(5, 20));
    QVERIFY(d.selection().isShown());
    // A right-button press that closes a text box takes the rectangle away.
    press(d.w().DrawingBox, QPoint(400, 300), Qt::RightButton);
    QVERIFY(!d.text().boxes().TextBoxOpen());
    QVERIFY(!d.selection().isShown());

    press(word, QPoint(5, 20));
    QCOMPARE(d.text().shownPictures().size(), size_t(1));
    d.w().StickAnimationsAndStickers();
    QVERIFY(!d.selection().isShown());
    QVERIFY(!d.words().WordArt(1));
    QVERIFY(d.text().shownPictures().empty());
    QVERIFY(d.compose(QStringLiteral("Yo")) == d.words().WordArt(1));
}

void TestFancyText::marqueeIsKeptOnlyWhenLargeEnough_data()
{
    QTest::addColumn<QSizeF>("size"); // twips
    QTest::addColumn<bool>("kept");
    QTest::newRow("200 x 500 is dropped") << QSizeF(200, 500) << false;
    QTest::newRow("500 x 200 is dropped") << QSizeF(500, 200) << false;
    QTest::newRow("201 x 201 is kept") << QSizeF(201, 201) << true;
    QTest::newRow("dragged up and left") << QSizeF(-900, -300) << true;
    QTest::newRow("a click") << QSizeF(0, 0) << false;
}

void TestFancyText::marqueeIsKeptOnlyWhenLargeEnough()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, kept);
    FancyDesk d;
    d.w().SelectTools(Category::Sticker);
    MarqueeTool &marquee = d.w().marquee();
    d.w().DrawingBox_MouseDown(LeftButton, 0, 3000, 3000);
    QVERIFY(marquee.Shape10.Visible());
    d.w().DrawingBox_MouseMove(LeftButton, 0, 3000 + size.width() / 2, 3000 + size.height() / 2);
    d.w().DrawingBox_MouseMove(LeftButton, 0, 3000 + size.width(), 3000 + size.height());
    d.w().DrawingBox_MouseUp(LeftButton, 0, 3000 + size.width(), 3000 + size.height());
    QCOMPARE(marquee.Shape10.Visible(), kept);
    QCOMPARE(marquee.Timer2->isActive(), kept);
    QCOMPARE(marquee.isKept(), kept);
    if (kept) {
        const QRectF marked = marquee.marked();
        QCOMPARE(marked.normalized().size(), QSizeF(std::abs(size.width()), std::abs(size.height())));
        QCOMPARE(marked.left(), std::min(3000.0, 3000 + size.width()));
    }
}

void TestFancyText::keptMarqueeBlinksOnTheClock()
{
    FancyDesk d;
    d.w().SelectTools(Category::Sticker);
    MarqueeTool &marquee = d.w().marquee();
    // Dragged with the pointer: 14 pixels are 210 twips.
    drag(d.w().DrawingBox, QPoint(100, 100), QPoint(114, 114));
    QVERIFY(marquee.isKept());
    QCOMPARE(marquee.Shape10.BorderStyle(), Qt::DotLine);
    d.f->fakes.clock.advance(Milliseconds(99));
    QCOMPARE(marquee.Shape10.BorderStyle(), Qt::DotLine);
    d.f->fakes.clock.advance(Milliseconds(1));
    QCOMPARE(marquee.Shape10.BorderStyle(), Qt::DashDotLine);
    d.f->fakes.clock.advance(Milliseconds(100));
    QCOMPARE(marquee.Shape10.BorderStyle(), Qt::DotLine);
    // It stays across category changes; a too-small one replaces it and stops the blinking.
    d.w().SelectTools(Category::Text);
    d.w().SelectTools(Category::Sticker);
    QVERIFY(marquee.isKept());
    drag(d.w().DrawingBox, QPoint(100, 100), QPoint(113, 300));
    QVERIFY(!marquee.Shape10.Visible());
    QCOMPARE(d.f->fakes.clock.activeTimers(), 0);
    // The canvas menu takes a kept marquee away when it has used it.
    drag(d.w().DrawingBox, QPoint(100, 100), QPoint(200, 200));
    marquee.done();
    QVERIFY(!marquee.Shape10.Visible());
    QVERIFY(!marquee.Timer2->isActive());
}

// Merging renders the canvas area; the marquee and the selection rectangle
// with its handles stay marks over the canvas, not pixels in it.
void TestFancyText::marksNeverBecomePartOfThePicture()
{
    FancyDesk d;
    d.compose(QStringLiteral("Hi"));
    const QRect handle = d.selection().Image2[1]->geometry();
    d.w().SelectTools(Category::Sticker);
    drag(d.w().DrawingBox, QPoint(300, 200), QPoint(500, 350));
    QVERIFY(d.w().marquee().isKept());
    d.selection().TextSelection(d.words().WordArt(1));
    d.w().Command3_Click();
    const QRgb white = qRgb(255, 255, 255) & 0xFFFFFFu;
    for (int x = 300; x <= 500; ++x) {
        QCOMPARE(d.f->pixel(x, 200), white);
        QCOMPARE(d.f->pixel(x, 349), white);
    }
    for (int y = handle.top(); y <= handle.bottom(); ++y)
        for (int x = handle.left(); x <= handle.right(); ++x)
            QCOMPARE(d.f->pixel(x, y), white);
    // The word itself is in the picture, and the marks are still shown.
    QVERIFY(d.f->pixel(20, 40) != white || d.f->pixel(30, 40) != white || d.f->pixel(14, 40) != white);
    QVERIFY(d.w().marquee().isKept());
    QVERIFY(d.selection().Image2[1]->isVisible());
}

QTEST_MAIN(TestFancyText)
#include "test_fancy_text.moc"
