// Cutting letters out of letter sheets and composing words of them.
#include "library/LibraryFolders.h"
#include "objects/PictureTransforms.h"
#include "platform/PictureLoader.h"
#include "text/LetterSheet.h"
#include "text/ThumbnailStrip.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

using namespace brivo;

namespace {

constexpr QRgb Paper = 0xFFFFFFF0; // the sheets' background
constexpr QRgb Ink = 0xFF202080;

// A sheet of 10 x 10 cells of `cell` pixels; each character in `inked`
// gets an ink bar from column `inkLeft` to `inkRight` of its cell.
QImage sheetWith(const QString &inked, int cell = 40, int inkLeft = 12, int inkRight = 25)
{
    QImage sheet(cell * SheetGrid, cell * SheetGrid, QImage::Format_RGB32);
    sheet.fill(Paper);
    QPainter p(&sheet);
    for (const QChar c : inked) {
        const int k = c.unicode() - FirstSheetCode;
        const QPoint at((k % SheetGrid) * cell, (k / SheetGrid) * cell);
        p.fillRect(QRect(at + QPoint(inkLeft, 6), QPoint(at.x() + inkRight, at.y() + cell - 6)), QColor(Ink));
    }
    return sheet;
}

// Columns of `img` that hold any pixel other than `bg`.
QList<int> inkColumnsOf(const QImage &img, QRgb bg)
{
    QList<int> columns;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if ((img.pixel(x, y) & 0xFFFFFFu) != (bg & 0xFFFFFFu)) {
                columns << x;
                break;
            }
    return columns;
}

} // namespace

class TestLetterSheet : public QObject {
    Q_OBJECT
private slots:
    // Reading outside a picture is a fault here, not a harmless warning.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("out of range"))); }
    void rowAndColumnOfACharacter_data();
    void rowAndColumnOfACharacter();
    void cellsOfFractionalSheetsAreAlikeAndStayInTheirShare_data();
    void cellsOfFractionalSheetsAreAlikeAndStayInTheirShare();
    void cropKeepsFiveColumnsBeforeTheInkAndFourAfter();
    void cropIgnoresRowAndColumnZeroAndFillsPastTheEdge();
    void wordsStandNineColumnsApartAndKeepTheirSpaces();
    void blankAndInklessWordsComposeNothing();
    void oddSheetsNeverFail_data();
    void oddSheetsNeverFail();
    void everyStyleOfTheLibraryComposesHello();
    void thumbnailsMakeTwoRows();
    void thumbnailStripScrollsOnlyWhenTheFirstRowIsTooWide_data();
    void thumbnailStripScrollsOnlyWhenTheFirstRowIsTooWide();
};

void TestLetterSheet::rowAndColumnOfACharacter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("onSheet");
    QTest::newRow("space") << int(' ') << 1 << 1 << true;
    QTest::newRow("A") << int('A') << 4 << 4 << true;
    QTest::newRow("z") << int('z') << 10 << 1 << true;
    QTest::newRow(") ends the first row") << int(')') << 1 << 10 << true;
    QTest::newRow("131, last cell") << 131 << 10 << 10 << true;
    QTest::newRow("132, past the sheet") << 132 << 11 << 1 << false;
    QTest::newRow("31, before the sheet") << 31 << 0 << 10 << false;
    QTest::newRow("no code at all") << -1 << -3 << 8 << false;
}

void TestLetterSheet::rowAndColumnOfACharacter()
{
    QFETCH(int, code);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, onSheet);
    const SheetPlace place = GettingRowColumn(code);
    QCOMPARE(place, (SheetPlace{row, column}));
    QCOMPARE(!sheetCellRect(QSize(800, 800), place.row - 1, place.column - 1).isEmpty(), onSheet);
    if (code >= 32 && code < 127)
        QCOMPARE(GettingRowColumn(QChar(code)), place);
    // Characters of the sheets' code page that Unicode places elsewhere.
    QCOMPARE(GettingRowColumn(QChar(0x20AC)), (SheetPlace{10, 7})); // euro sign, 128
    QCOMPARE(sheetCode(QChar(0x263A)), -1);
}

void TestLetterSheet::cellsOfFractionalSheetsAreAlikeAndStayInTheirShare_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("whole cells") << QSize(800, 600);
    QTest::newRow("half pixels") << QSize(805, 805);
    QTest::newRow("tenths") << QSize(803, 797);
    QTest::newRow("small") << QSize(37, 23);
}

// Each cell of the sheet is painted in the colour of its share; a cell cut
// one pixel off takes a column or row of its neighbour's colour.
void TestLetterSheet::cellsOfFractionalSheetsAreAlikeAndStayInTheirShare()
{
    QFETCH(QSize, size);
    QImage sheet(size, QImage::Format_RGB32);
    const double w = size.width() / 10.0;
    const double h = size.height() / 10.0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            sheet.setPixel(x, y, qRgb(int(x / w) * 20, int(y / h) * 20, 100));
    const QSize cellSize(size.width() / 10, size.height() / 10);
    for (int r = 0; r < SheetGrid; ++r) {
        for (int c = 0; c < SheetGrid; ++c) {
            const QImage cell = Extractor(sheet, r, c);
            QCOMPARE(cell.size(), cellSize);
            const QRgb own = qRgb(c * 20, r * 20, 100);
            for (int y = 0; y < cell.height(); ++y)
                for (int x = 0; x < cell.width(); ++x)
                    if (cell.pixel(x, y) != own)
                        QFAIL(qPrintable(QStringLiteral("cell %1,%2 takes a neighbour's pixel at %3,%4")
                                             .arg(r).arg(c).arg(x).arg(y)));
        }
    }
    QVERIFY(Extractor(sheet, 10, 0).isNull());
    QVERIFY(Extractor(sheet, 0, -1).isNull());
}

void TestLetterSheet::cropKeepsFiveColumnsBeforeTheInkAndFourAfter()
{
    const QImage cell = Extractor(sheetWith(QStringLiteral("A"), 40, 12, 25), 3, 3);
    const QImage letter = CropPicture(cell, LetterGap);
    QCOMPARE(letter.height(), 40);
    QCOMPARE(letter.width(), 25 - 12 + 2 * LetterGap);
    const QList<int> ink = inkColumnsOf(letter, Paper);
    QCOMPARE(ink.first(), 5);
    QCOMPARE(letter.width() - 1 - ink.last(), 4);
    // The same letter with another gap.
    QCOMPARE(CropPicture(cell, 2).width(), 25 - 12 + 4);
    // A cell without ink has no crop.
    QVERIFY(CropPicture(Extractor(sheetWith(QString()), 0, 0)).isNull());
}

void TestLetterSheet::cropIgnoresRowAndColumnZeroAndFillsPastTheEdge()
{
    QImage cell(30, 20, QImage::Format_RGB32);
    cell.fill(Paper);
    // Ink in row 0 and column 0 is not looked at.
    for (int x = 0; x < 30; ++x)
        cell.setPixel(x, 0, Ink);
    for (int y = 0; y < 20; ++y)
        cell.setPixel(0, y, Ink);
    QVERIFY(CropPicture(cell).isNull());

    // Ink two columns from the left edge: the margin reaches three columns
    // past the cell, which take the cell's background.
    cell.fill(Paper);
    for (int y = 5; y < 15; ++y)
        cell.setPixel(2, y, Ink);
    const QImage letter = CropPicture(cell);
    QCOMPARE(letter.width(), 2 * LetterGap);
    QCOMPARE(inkColumnsOf(letter, Paper), QList<int>{5});
    for (int x = 0; x < 3; ++x)
        QCOMPARE(letter.pixel(x, 10), Paper);
}

void TestLetterSheet::wordsStandNineColumnsApartAndKeepTheirSpaces()
{
    const QImage sheet = sheetWith(QStringLiteral("HI"), 40, 12, 25);
    const int letterWidth = 25 - 12 + 2 * LetterGap; // 23
    const int blank = 40 / 3;

    const QImage hi = composeWord(sheet, QStringLiteral("HI"));
    QCOMPARE(hi.size(), QSize(2 * letterWidth, 40));
    QList<int> ink = inkColumnsOf(hi, Paper);
    QCOMPARE(ink.first(), 5);
    QVERIFY(ink.contains(5 + 13) && !ink.contains(5 + 14));
    QVERIFY(ink.contains(5 + 13 + 10)); // nine blank columns between the two inks
    QVERIFY(!ink.contains(5 + 13 + 9));

    // A space, and a character the sheet does not hold, each add a third of
    // a cell; blanks around the word are dropped.
    QCOMPARE(composeWord(sheet, QStringLiteral("  H I  ")).width(), 2 * letterWidth + blank);
    QCOMPARE(composeWord(sheet, QString(QStringLiteral("H")) + QChar(0x263A) + QStringLiteral("I")).width(),
             2 * letterWidth + blank);
    // The word is see-through in the colour of its own top-left pixel.
    QCOMPARE(hi.pixel(0, 0), Paper);
    QVERIFY(!TrimPicture(hi, fromQRgb(hi.pixel(0, 0))).isEmpty());
}

void TestLetterSheet::blankAndInklessWordsComposeNothing()
{
    const QImage sheet = sheetWith(QStringLiteral("H"));
    QVERIFY(composeWord(sheet, QString()).isNull());
    QVERIFY(composeWord(sheet, QStringLiteral("    ")).isNull());
    // "Q" has no ink on this sheet: only gaps, which would show as a solid box.
    QVERIFY(composeWord(sheet, QStringLiteral("Q Q")).isNull());
    QVERIFY(!composeWord(sheet, QStringLiteral("Q H")).isNull());
}

void TestLetterSheet::oddSheetsNeverFail_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("empty") << QSize(0, 0);
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("cells under two pixels") << QSize(19, 19);
    QTest::newRow("cells of two pixels") << QSize(20, 20);
    QTest::newRow("a thin line") << QSize(1000, 5);
    QTest::newRow("odd") << QSize(123, 457);
}

void TestLetterSheet::oddSheetsNeverFail()
{
    QFETCH(QSize, size);
    QImage sheet(size, QImage::Format_Indexed8);
    if (!sheet.isNull()) {
        sheet.setColorCount(2);
        sheet.setColor(0, Paper);
        sheet.setColor(1, Ink);
        sheet.fill(0);
        for (int x = 0; x < size.width(); x += 3)
            for (int y = 0; y < size.height(); y += 2)
                sheet.setPixel(x, y, 1);
    }
    const QString word = QStringLiteral("Hello, World! ~\x7f") + QChar(0x20AC) + QChar(0x263A);
    const QImage composed = composeWord(sheet, word);
    if (!composed.isNull()) {
        QCOMPARE(composed.height(), size.height() / 10);
        QVERIFY(composed.width() <= MaxWordPixels);
    }
    // Very long words stop growing at the widest word picture.
    const QImage longWord = composeWord(sheetWith(QStringLiteral("W"), 80, 2, 77), QString(1000, QLatin1Char('W')));
    QVERIFY(longWord.width() <= MaxWordPixels);
    QVERIFY(longWord.width() > MaxWordPixels - 100);
}

void TestLetterSheet::everyStyleOfTheLibraryComposesHello()
{
    const QString folder = libraryPath(QStringLiteral(BRIVO_APP_DIR), QStringLiteral("Text"));
    const QStringList sheets = listFiles(folder, passesLetterPictureTest);
    QVERIFY(!sheets.isEmpty());
    for (const QString &name : sheets) {
        const PictureResult sheet = loadPicture(folder + QLatin1Char('/') + name);
        QVERIFY2(sheet.ok(), qPrintable(name));
        const QImage hello = composeWord(sheet.image, QStringLiteral("Hello"));
        QVERIFY2(!hello.isNull(), qPrintable(name));
        QCOMPARE(hello.height(), sheet.image.height() / 10);
        // Every letter has ink, so the word is at least five crops wide and
        // its left margin is background.
        const QRgb bg = hello.pixel(0, 0);
        QCOMPARE(hello.pixel(LetterGap - 1, hello.height() / 2), bg);
        QVERIFY2(inkColumnsOf(hello, bg).size() > 5 * 10, qPrintable(name));
    }
}

void TestLetterSheet::thumbnailsMakeTwoRows()
{
    const ThumbnailStrip seven = layOutThumbnails(7);
    QCOMPARE(seven.places.size(), size_t(7));
    QList<int> firstRow;
    for (const QPoint &p : seven.places)
        if (p.y() == ThumbnailStrip::Gap)
            firstRow << p.x();
    QCOMPARE(firstRow, (QList<int>{8, 97, 186, 275}));
    for (int i = 4; i < 7; ++i) {
        QCOMPARE(seven.places[i].y(), 8 + 81 + 8);
        QCOMPARE(seven.places[i].x(), seven.places[i - 4].x());
    }
    QCOMPARE(layOutThumbnails(1).places, (std::vector<QPoint>{QPoint(8, 8)}));
    QVERIFY(layOutThumbnails(0).places.empty());
}

void TestLetterSheet::thumbnailStripScrollsOnlyWhenTheFirstRowIsTooWide_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("twelve fit") << 12 << false;
    QTest::newRow("eleven fit") << 11 << false;
    QTest::newRow("thirteen scroll") << 13 << true;
    QTest::newRow("forty scroll") << 40 << true;
}

void TestLetterSheet::thumbnailStripScrollsOnlyWhenTheFirstRowIsTooWide()
{
    QFETCH(int, count);
    QFETCH(bool, scrolls);
    const ThumbnailStrip strip = layOutThumbnails(count);
    QCOMPARE(strip.scrolls, scrolls);
    if (!scrolls) {
        QCOMPARE(strip.scrollMaximum, 0);
        QCOMPARE(strip.leftFor(3), 0);
        return;
    }
    // The last step shows the strip's end, and no step shows past it.
    const int overflow = strip.width - ThumbnailStrip::ViewportWidth;
    QCOMPARE(strip.leftFor(0), 0);
    QCOMPARE(strip.leftFor(1), -std::min(ThumbnailStrip::ScrollStep, overflow));
    QCOMPARE(strip.leftFor(strip.scrollMaximum), -overflow);
    QVERIFY(strip.leftFor(strip.scrollMaximum - 1) > -overflow);
    const QPoint last = strip.places[(count + 1) / 2 - 1];
    QCOMPARE(last.x() + ThumbnailStrip::Side + ThumbnailStrip::Gap, strip.width);
}

QTEST_MAIN(TestLetterSheet)
#include "test_letter_sheet.moc"
