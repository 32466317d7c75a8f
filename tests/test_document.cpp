// Saving on plain data: the names the save dialog gives, the pictures, the
// web page's text and files, copies, the jump page's answers and the
// wallpaper file's place. No window is built.
#include "document/AutoLoad.h"
#include "document/FileCopy.h"
#include "document/PictureFile.h"
#include "document/SaveTarget.h"
#include "document/WallpaperFile.h"
#include "document/WebPage.h"
#include "doubles/Files.h"
#include "doubles/ReadOnlyFolder.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;
using namespace brivo::test;

namespace {

// A picture with detail in every corner: a gradient, a blue line and a red
// block, so that lost rows or swapped channels show.
QImage samplePicture(QSize size = QSize(320, 200))
{
    // RGB32 matches the format the reread bitmap is converted to, so the two compare equal pixel
    // for pixel.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(250, 240, 200));
    g.setColorAt(1, QColor(40, 160, 90));
    p.fillRect(img.rect(), g);
    // The red block covers x 20 to 79 and y 20 to 59. The JPEG test samples a flat area well
    // inside it.
    p.fillRect(20, 20, 60, 40, Qt::red);
    p.setPen(QPen(Qt::blue, 6));
    // The pen is 6 pixels wide, centred on y = height − 30, which is 170 at the default size.
    p.drawLine(0, size.height() - 30, size.width(), size.height() - 30);
    return img;
}

// Returns the largest absolute difference in red, green or blue found anywhere in area, ignoring
// alpha. Both images must cover the whole area.
int largestChannelDifference(const QImage &a, const QImage &b, QRect area)
{
    int worst = 0;
    // QRect's bottom() and right() are inclusive (top + height − 1), hence <= rather than <.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

// A device that takes `capacity` bytes and then fails, as a full disk does.
class FillingDevice : public QIODevice {
public:
    // The device opens itself on construction, so the writer under test receives a device already
    // open for writing.
    explicit FillingDevice(qint64 capacity) : capacity_(capacity) { open(QIODevice::WriteOnly); }

protected:
    // Reading is never wanted from this device, so it always fails.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 len) override
    {
        // A write that would pass the capacity is refused whole. With a capacity of 4000, a
        // 3000-byte write after 3000 bytes fails without storing the 1000 bytes that would still
        // fit.
        if (written_ + len > capacity_) {
            // The error string gives the writer a reason it can pass on.
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        written_ += len;
        return len;
    }

private:
    qint64 capacity_;
    qint64 written_ = 0;
};

// Stands in for the page template in the page tests. The expected pages show it copied between the
// head and the background IMG line.
const QByteArray Template = "<body leftmargin=0>";

} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    void saveTargets_data();
    void saveTargets();
    void filesFolderIsNamedAfterTheTitleBeforeItsFirstDot();

    void bitmapHoldsThePixelsExactly();
    void jpegIsReadByAnIndependentDecoder();
    void aDeviceThatFillsUpFailsTheWrite();
    void anUnwritableFolderFailsAndKeepsTheOldFile();

    void numberTexts_data();
    void numberTexts();
    void roundingTakesHalvesToEven();
    void placementsOfTheExamples();
    void pageWithoutAnimationMusicOrJumpIsTheExampleByteForByte();
    void pageWithMusicJumpAndAnimations();
    void typedTextCannotBreakThePage();
    void deletedSlotsAreLeftOutAndNumbersKeepTheSlots();

    void webPageWritesItsFilesBesideThePage();
    void secondSaveReusesTheFolder();
    void missingGifStopsBeforeThePageAndKeepsTheOldPage();

    void folderCopyListsWhatItReplaces();
    void copiesNeverGoOntoOrIntoThemselves();

    void jumpSecondsFromAnswers_data();
    void jumpSecondsFromAnswers();
    void jumpPagesMustEndInHtm();
    void jumpPageFilesFolder();

    void wallpaperFileGoesWhereItCanBeWritten();
};

// ---------------------------------------------------------------- names

void TestDocument::saveTargets_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("endingAdded");

    // The kinds go into an int column, so each row compares against the enum's integer value.
    const int bmp = int(SaveKind::Bitmap), jpg = int(SaveKind::Jpeg), htm = int(SaveKind::WebPage),
              hta = int(SaveKind::WebApplication);
    // With no ending, filter indexes 0 to 4 choose .bmp, .jpg, .jpeg, .htm and .hta, as the rows
    // below show. Given an ending, the filter is ignored.
    QTest::newRow("bitmap") << "/w/pic.bmp" << 0 << true << bmp << "/w/pic.bmp" << false;
    // The ending is matched without regard to case. PIC.BMP with the htm filter (3) is still a
    // bitmap, and the capitals stay in the path.
    QTest::newRow("capitals") << "/w/PIC.BMP" << 3 << true << bmp << "/w/PIC.BMP" << false;
    QTest::newRow("jpg") << "/w/pic.jpg" << 0 << true << jpg << "/w/pic.jpg" << false;
    QTest::newRow("jpeg") << "/w/pic.JPEG" << 0 << true << jpg << "/w/pic.JPEG" << false;
    QTest::newRow("htm") << "/w/page.htm" << 0 << true << htm << "/w/page.htm" << false;
    QTest::newRow("hta") << "/w/page.hta" << 0 << true << hta << "/w/page.hta" << false;
    // Blanks around the name are trimmed before the ending is looked at.
    QTest::newRow("blanks") << "  /w/pic.bmp  " << 0 << true << bmp << "/w/pic.bmp" << false;
    QTest::newRow("no ending, bitmap filter") << "/w/pic" << 0 << true << bmp << "/w/pic.bmp" << true;
    QTest::newRow("no ending, jpg filter") << "/w/pic" << 1 << true << jpg << "/w/pic.jpg" << true;
    QTest::newRow("no ending, jpeg filter") << "/w/pic" << 2 << true << jpg << "/w/pic.jpeg" << true;
    QTest::newRow("no ending, htm filter") << "/w/pic" << 3 << true << htm << "/w/pic.htm" << true;
    QTest::newRow("no ending, hta filter") << "/w/pic" << 4 << true << hta << "/w/pic.hta" << true;
    // A trailing dot counts as no ending, so the result is pic.jpg, not pic..jpg.
    QTest::newRow("trailing dot") << "/w/pic." << 1 << true << jpg << "/w/pic.jpg" << true;
    // A dot in a folder name is not an ending, so the filter still adds .bmp.
    QTest::newRow("dot in folder only") << "/w/my.pictures/pic" << 0 << true << bmp << "/w/my.pictures/pic.bmp"
                                        << true;
    // .html is refused even with the htm filter chosen, because only the five listed endings are
    // accepted.
    QTest::newRow("html") << "/w/page.html" << 3 << false << 0 << "" << false;
    QTest::newRow("png") << "/w/pic.png" << 0 << false << 0 << "" << false;
    QTest::newRow("other ending") << "/w/My.Picture" << 0 << false << 0 << "" << false;
}

void TestDocument::saveTargets()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(bool, accepted);
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, endingAdded);
    QString refusal;
    const std::optional<SaveTarget> target = saveTargetFor(chosen, filter, &refusal);
    QCOMPARE(target.has_value(), accepted);
    if (!accepted) {
        // The user hears which endings can be saved.
        QVERIFY(refusal.contains(QLatin1String(".bmp, .jpg, .jpeg, .htm and .hta")));
        return;
    }
    QVERIFY(refusal.isEmpty());
    QCOMPARE(int(target->kind), kind);
    QCOMPARE(target->path, path);
    QCOMPARE(target->endingAdded, endingAdded);
    // TempAdd is the folder and TempFName the file name. Joined, they rebuild the path, for
    // example /w/ + pic.bmp.
    QCOMPARE(target->TempAdd + target->TempFName, path);
    QVERIFY(target->TempAdd.endsWith(QLatin1Char('/')));

    // A cancelled dialog is no refusal.
    QVERIFY(!saveTargetFor(QStringLiteral("   "), 0, &refusal));
    QVERIFY(refusal.isEmpty());
}

void TestDocument::filesFolderIsNamedAfterTheTitleBeforeItsFirstDot()
{
    // Everything from the first dot on is dropped: My.Picture.htm keeps My and becomes My_files.
    // .hta pages get the same kind of folder.
    QCOMPARE(filesFolderName(QStringLiteral("My.Picture.htm")), QStringLiteral("My_files"));
    QCOMPARE(filesFolderName(QStringLiteral("page.htm")), QStringLiteral("page_files"));
    QCOMPARE(filesFolderName(QStringLiteral("page.hta")), QStringLiteral("page_files"));
    const std::optional<SaveTarget> t = saveTargetFor(QStringLiteral("/d/Work/My.Picture.htm"), 0);
    QVERIFY(t);
    // The folder part keeps its trailing slash, and the name part alone decides the files folder.
    QCOMPARE(t->TempAdd, QStringLiteral("/d/Work/"));
    QCOMPARE(filesFolderName(t->TempFName), QStringLiteral("My_files"));
}

// ---------------------------------------------------------------- pictures

void TestDocument::bitmapHoldsThePixelsExactly()
{
    QTemporaryDir dir;
    const QImage picture = samplePicture();
    const QString path = dir.filePath(QStringLiteral("pic.bmp"));
    QVERIFY(savePicture(picture, PictureFormat::Bmp, path));
    // Every BMP file begins with the two bytes BM.
    QCOMPARE(readAll(path).left(2), QByteArray("BM"));
    const QImage back(path);
    QCOMPARE(back.size(), picture.size());
    // The reader may return another pixel format, so the copy is converted before the exact
    // comparison.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
    // Nothing but the picture is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("pic.bmp")});
}

void TestDocument::jpegIsReadByAnIndependentDecoder()
{
    QTemporaryDir dir;
    const QImage picture = samplePicture();
    const QString path = dir.filePath(QStringLiteral("pic.jpg"));
    QVERIFY(savePicture(picture, PictureFormat::Jpeg, path));
    // A JPEG file begins with the start-of-image marker FF D8, followed by the FF of the next
    // marker.
    QCOMPARE(readAll(path).left(3), QByteArray("\xFF\xD8\xFF"));
    const QImage decoded = decodeJpegIndependently(path, dir.path());
    QCOMPARE(decoded.size(), picture.size());
    // Quality 90: flat areas come back within a few levels.
    QVERIFY(largestChannelDifference(decoded, picture, QRect(30, 28, 40, 24)) <= 12);
    // This area lies in the gradient, where colour changes slowly enough to stay within the same
    // tolerance.
    QVERIFY(largestChannelDifference(decoded, picture, QRect(150, 60, 40, 40)) <= 12);
    // The pixel at x 160, y height − 30 sits on the centre of the 6-pixel blue line.
    const QRgb line = decoded.pixel(160, picture.height() - 30);
    QVERIFY2(qBlue(line) > 180 && qRed(line) < 90, "the blue line is kept");
}

void TestDocument::aDeviceThatFillsUpFailsTheWrite()
{
    for (PictureFormat format : {PictureFormat::Bmp, PictureFormat::Jpeg}) {
        // 4000 bytes is far less than a 320 × 200 picture needs in either format, so each write
        // must run out of room.
        FillingDevice device(4000);
        QString reason;
        QVERIFY(!writePicture(samplePicture(), format, device, &reason));
        // A failed write must always come with a reason to show the user.
        QVERIFY(!reason.isEmpty());
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString reason;
    // A null image fails even on a buffer that has unlimited room.
    QVERIFY(!writePicture(QImage(), PictureFormat::Bmp, buffer, &reason));
    QVERIFY(!reason.isEmpty());
}

void TestDocument::anUnwritableFolderFailsAndKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("pic.bmp"));
    QVERIFY(writeBytes(path, "the old picture"));
    SaveResult result;
    {
        // The block limits the ReadOnlyFolder to the save itself, so the checks below run after it
        // is gone.
        ReadOnlyFolder locked(folder);
        result = savePicture(samplePicture(), PictureFormat::Bmp, path);
    }
    QVERIFY(!result);
    // On failure the result names the file that could not be written.
    QCOMPARE(result.file, path);
    QVERIFY(!result.reason.isEmpty());
    QCOMPARE(readAll(path), QByteArray("the old picture"));
    // No temporary or partial file is left beside the old one.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("pic.bmp")});
}

// ---------------------------------------------------------------- page text

void TestDocument::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A leading zero before the point is dropped: 0.25 is written .25, and −0.25 is written −.25.
    QTest::newRow("quarter") << 0.25 << ".25";
    QTest::newRow("twelve and a half") << 12.5 << "12.5";
    QTest::newRow("whole") << 40.0 << "40";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative fraction") << -0.25 << "-.25";
    QTest::newRow("negative") << -9.17 << "-9.17";
    QTest::newRow("two decimals") << 18.35 << "18.35";
    // One third shows 15 digits after the point.
    QTest::newRow("third") << 1.0 / 3 << ".333333333333333";
    // Very small and very large values are written out in full, never with an exponent.
    QTest::newRow("tiny") << 0.00001 << ".00001";
    QTest::newRow("huge") << 1e16 << "10000000000000000";
}

void TestDocument::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

void TestDocument::roundingTakesHalvesToEven()
{
    // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The same holds below
    // zero, so −2.5 gives −2.
    QCOMPARE(roundHalfEven(2.5), 2.0);
    QCOMPARE(roundHalfEven(3.5), 4.0);
    QCOMPARE(roundHalfEven(-2.5), -2.0);
    // The second argument is the number of decimals. 0.125 and 0.375 are exact halves in binary,
    // so they go to the even last digit: .12 and .38.
    QCOMPARE(roundHalfEven(0.125, 2), 0.12);
    QCOMPARE(roundHalfEven(0.375, 2), 0.38);
    // 18.348623 is no half, so it rounds normally to 18.35. This is the width ratio in the
    // placement test below.
    QCOMPARE(roundHalfEven(18.348623, 2), 18.35);
}

void TestDocument::placementsOfTheExamples()
{
    // The canvas size is in twips, and placements come out as percentages of it.
    const QSizeF canvas(8175, 3855);
    // The width is 1500/8175 = 18.3486 % and is written as 18.35. The height is 1200/3855 = 31.13
    // %, but heights are whole percents, so it is written as 31.
    PagePlacement p = placementOf(QRectF(0, 0, 1500, 1200), canvas);
    QCOMPARE(numberText(p.width), QStringLiteral("18.35"));
    QCOMPARE(numberText(p.height), QStringLiteral("31"));
    // A window half left of the canvas.
    p = placementOf(QRectF(-750, 1927.5, 1500, 1200), canvas);
    QCOMPARE(numberText(p.left), QStringLiteral("-9.17"));
    QCOMPARE(numberText(p.top), QStringLiteral("50"));
    // The height is a whole percent of the height in whole twips.
    p = placementOf(QRectF(0, 0, 100, 1927.4), canvas);
    // The double itself is compared here, not its text, so 1927.4 twips must give exactly 50.0.
    QCOMPARE(p.height, 50.0);
    // An empty canvas yields 0 rather than the result of dividing by zero.
    p = placementOf(QRectF(10, 10, 10, 10), QSizeF());
    QCOMPARE(p.width, 0.0);
}

void TestDocument::pageWithoutAnimationMusicOrJumpIsTheExampleByteForByte()
{
    WebPage page;
    page.templateText = Template;
    page.canvasTwips = QSizeF(8175, 3855);
    // Lines end in CRLF, a backslash joins the folder to the picture name, and the background is
    // stretched to 100 % of width and height.
    const QByteArray expected = "<html>\r\n<title>My Test</title>\r\n\r\n\r\n<body leftmargin=0>\r\n\r\n"
                                "<IMG SRC=\"page_files\\back.jpg\" width=100% height=100%>\r\n</body>\r\n</html>\r\n";
    // The third argument picks the background named in the page: true names back.jpg, and false
    // names back.bmp.
    QCOMPARE(webPageText(page, QStringLiteral("page_files"), true), expected);
    QByteArray bmp = expected;
    bmp.replace("back.jpg", "back.bmp");
    QCOMPARE(webPageText(page, QStringLiteral("page_files"), false), bmp);
    // The template is written exactly as read, whatever its bytes.
    page.templateText = QByteArray("<body>\xE9\x00\xFF", 7);
    QVERIFY(webPageText(page, QStringLiteral("page_files"), true).contains(page.templateText));
}

void TestDocument::pageWithMusicJumpAndAnimations()
{
    WebPage page;
    page.templateText = Template;
    page.canvasTwips = QSizeF(8175, 3855);
    page.musicFile = QStringLiteral("/lib/Tune.wav");
    page.autoLoadName = QStringLiteral("next.htm");
    page.autoLoadSeconds = 5;
    // Each animation gives its slot number, its GIF source, an optional link target and a
    // rectangle in twips.
    page.animations = {{1, QStringLiteral("/lib/a.gif"), QString(), QRectF(0, 0, 1500, 1200)},
                       {3, QStringLiteral("/lib/b.gif"), QStringLiteral("home"), QRectF(-750, 1927.5, 4087.5, 771)}};
    // The seconds and the name go into a refresh meta tag. The music becomes Music.mp3 in a 1 × 1
    // EMBED. Each GIF is named after its slot. The link target home gets .html added. The second
    // rectangle is 4087.5/8175 = 50 % wide and 771/3855 = 20 % high.
    const QByteArray expected =
        "<html>\r\n<title>My Test</title>\r\n"
        "\r\n<meta http-equiv=\"refresh\"  content=\"5;URL='next.htm'\" />\r\n\r\n"
        "\r\n\r\n<body leftmargin=0>\r\n\r\n"
        "<IMG SRC=\"pic_files\\back.jpg\" width=100% height=100%>"
        "\r\n<EMBED height=1 width=1 src=pic_files\\Music.mp3>\r\n"
        "\r\n\r\n<img border=0\r\nsrc=\"pic_files\\1.gif\" alt=1.gif style = 'position:absolute; top:0%; left:0%; "
        "width:18.35%; height:31%'visibility:visible;'>"
        "\r\n\r\n<a href=\"home.html\"><img border=0\r\nsrc=\"pic_files\\3.gif\" alt=3.gif style = "
        "'position:absolute; top:50%; left:-9.17%; width:50%; height:20%'visibility:visible;'>\r\n</a>"
        "\r\n</body>\r\n</html>\r\n";
    QCOMPARE(webPageText(page, QStringLiteral("pic_files"), true), expected);
}

void TestDocument::typedTextCannotBreakThePage()
{
    WebPage page;
    page.canvasTwips = QSizeF(1500, 1500);
    // The jump page name holds double quotes, an apostrophe, a hash and spaces.
    page.autoLoadName = QStringLiteral("my \"page's\" #2.htm");
    page.animations = {{2, QStringLiteral("/a.gif"), QStringLiteral("a\"><script>x&y"), QRectF(0, 0, 150, 150)}};
    const QByteArray text = webPageText(page, QStringLiteral("my pic#1_files"), true);
    QVERIFY(!text.contains("<script>"));
    // In attribute text the quote, the angle brackets and the ampersand become entities, and .html
    // is added after them.
    QVERIFY(text.contains("<a href=\"a&quot;&gt;&lt;script&gt;x&amp;y.html\">"));
    // In an address, a space becomes %20, the apostrophe %27 and the hash %23, while the double
    // quote is still written as an entity.
    QVERIFY(text.contains("URL='my%20&quot;page%27s&quot;%20%232.htm'\""));
    // The files folder name is coded the same way in both the background and the GIF sources.
    QVERIFY(text.contains("<IMG SRC=\"my%20pic%231_files\\back.jpg\""));
    QVERIFY(text.contains("src=\"my%20pic%231_files\\2.gif\""));
    // Ordinary names are written as they are.
    QCOMPARE(attributeText(QStringLiteral("Page_2-b.htm")), QStringLiteral("Page_2-b.htm"));
    QCOMPARE(addressText(QStringLiteral("Page_2-b.htm")), QStringLiteral("Page_2-b.htm"));
}

void TestDocument::deletedSlotsAreLeftOutAndNumbersKeepTheSlots()
{
    // The string lists deleted slots in brackets, so [1] does not remove 10 to 12 and [11] does
    // not remove 1.
    QCOMPARE(livingAnimationSlots(5, QStringLiteral("[2][4]")), (QList<int>{1, 3, 5}));
    QCOMPARE(livingAnimationSlots(12, QStringLiteral("[1]")), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    QCOMPARE(livingAnimationSlots(12, QStringLiteral("[11]")), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    // With no slots, the result is empty whatever the deletion string holds.
    QCOMPARE(livingAnimationSlots(0, QString()), QList<int>{});

    WebPage page;
    page.canvasTwips = QSizeF(1500, 1500);
    // Slot numbers are kept rather than renumbered, so the page names 1.gif, 3.gif and 5.gif.
    for (int slot : livingAnimationSlots(5, QStringLiteral("[2][4]")))
        page.animations.append({slot, QStringLiteral("/a.gif"), QString(), QRectF(0, 0, 150, 150)});
    const QByteArray text = webPageText(page, QStringLiteral("p_files"), true);
    QVERIFY(text.contains("\\1.gif") && text.contains("\\3.gif") && text.contains("\\5.gif"));
    QVERIFY(!text.contains("\\2.gif") && !text.contains("\\4.gif"));
}

// ---------------------------------------------------------------- page files

void TestDocument::webPageWritesItsFilesBesideThePage()
{
    QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("lib/Tune.wav"));
    QVERIFY(writeBytes(tune, "RIFF....WAVEfmt "));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("lib/a.gif")), "GIF89a-first"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("lib/b.gif")), "GIF89a-second"));
    WebPage page;
    page.background = samplePicture();
    page.templateText = Template;
    page.canvasTwips = QSizeF(4800, 3000);
    page.musicFile = tune;
    // Slots 1 and 4 give the files 1.gif and 4.gif.
    page.animations = {{1, dir.filePath(QStringLiteral("lib/a.gif")), QString(), QRectF(0, 0, 150, 150)},
                       {4, dir.filePath(QStringLiteral("lib/b.gif")), QString(), QRectF(15, 15, 150, 150)}};
    // The title before its first dot gives the files folder My_files.
    const QString pagePath = dir.filePath(QStringLiteral("out/My.Picture.htm"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    QVERIFY(writeWebPage(page, pagePath));

    const QDir files(dir.filePath(QStringLiteral("out/My_files")));
    QCOMPARE(QImage(files.filePath(QStringLiteral("back.bmp"))).convertToFormat(QImage::Format_RGB32),
             page.background);
    QCOMPARE(decodeJpegIndependently(files.filePath(QStringLiteral("back.jpg")), dir.path()).size(),
             page.background.size());
    // The music is copied byte for byte under the name Music.mp3, even though the source holds WAV
    // bytes.
    QCOMPARE(readAll(files.filePath(QStringLiteral("Music.mp3"))), readAll(tune));
    QCOMPARE(readAll(files.filePath(QStringLiteral("1.gif"))), QByteArray("GIF89a-first"));
    QCOMPARE(readAll(files.filePath(QStringLiteral("4.gif"))), QByteArray("GIF89a-second"));
    // Exactly five files: back.bmp, back.jpg, Music.mp3, 1.gif and 4.gif.
    QCOMPARE(files.entryList(QDir::Files).size(), 5);
    // back.jpg exists when the page is written, so the page names it.
    QCOMPARE(readAll(pagePath), webPageText(page, QStringLiteral("My_files"), true));
}

void TestDocument::secondSaveReusesTheFolder()
{
    QTemporaryDir dir;
    WebPage page;
    page.background = samplePicture();
    page.canvasTwips = QSizeF(4800, 3000);
    const QString pagePath = dir.filePath(QStringLiteral("page.htm"));
    QVERIFY(writeWebPage(page, pagePath));
    // Filling the picture yellow makes an overwritten back.bmp easy to tell from the first one.
    page.background.fill(Qt::yellow);
    QVERIFY(writeWebPage(page, pagePath));
    QCOMPARE(QImage(dir.filePath(QStringLiteral("page_files/back.bmp"))).pixel(5, 5), QColor(Qt::yellow).rgb());
    // The second save writes into page_files again instead of making a second folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("page_files")});
}

void TestDocument::missingGifStopsBeforeThePageAndKeepsTheOldPage()
{
    QTemporaryDir dir;
    const QString pagePath = dir.filePath(QStringLiteral("page.htm"));
    QVERIFY(writeBytes(pagePath, "the old page"));
    WebPage page;
    page.background = samplePicture();
    page.canvasTwips = QSizeF(4800, 3000);
    const QString gone = dir.filePath(QStringLiteral("gone.gif"));
    page.animations = {{1, gone, QString(), QRectF(0, 0, 150, 150)}};
    const SaveResult result = writeWebPage(page, pagePath);
    QVERIFY(!result);
    // The result names the missing GIF, so the user learns which file stopped the save.
    QCOMPARE(result.file, gone);
    QCOMPARE(readAll(pagePath), QByteArray("the old page"));

    // A folder that cannot be made stops the save before anything is written.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("blocked_files")), "a file where the folder would go"));
    const SaveResult blocked = writeWebPage(page, dir.filePath(QStringLiteral("blocked.htm")));
    QVERIFY(!blocked);
    // The result names the files folder that could not be made.
    QVERIFY(blocked.file.endsWith(QLatin1String("blocked_files")));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("blocked.htm"))));
}

// ---------------------------------------------------------------- copies

void TestDocument::folderCopyListsWhatItReplaces()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("next_files"));
    const QString to = dir.filePath(QStringLiteral("out/next_files"));
    QVERIFY(writeBytes(from + QStringLiteral("/back.bmp"), "new back"));
    QVERIFY(writeBytes(from + QStringLiteral("/1.gif"), "new gif"));
    QVERIFY(writeBytes(from + QStringLiteral("/deep/x.txt"), "deep"));
    // When the destination does not exist yet, nothing is replaced.
    QCOMPARE(filesReplacedByFolderCopy(from, to), QStringList{});
    QVERIFY(writeBytes(to + QStringLiteral("/back.bmp"), "old back"));
    QVERIFY(writeBytes(to + QStringLiteral("/keep.txt"), "kept"));
    // Only files present on both sides are listed, by their path relative to the folder. keep.txt
    // exists only in the destination and is not listed.
    QCOMPARE(filesReplacedByFolderCopy(from, to), QStringList{QStringLiteral("back.bmp")});
    // The copy overwrites back.bmp and adds deep/x.txt, including its subfolder, but leaves
    // keep.txt alone.
    QVERIFY(copyFolder(from, to));
    QCOMPARE(readAll(to + QStringLiteral("/back.bmp")), QByteArray("new back"));
    QCOMPARE(readAll(to + QStringLiteral("/deep/x.txt")), QByteArray("deep"));
    QCOMPARE(readAll(to + QStringLiteral("/keep.txt")), QByteArray("kept"));
    // A missing source folder fails the copy.
    QVERIFY(!copyFolder(dir.filePath(QStringLiteral("none")), to));
}

void TestDocument::copiesNeverGoOntoOrIntoThemselves()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a/page.htm"));
    QVERIFY(writeBytes(file, "page"));
    // Copying a file onto itself succeeds and leaves its bytes as they were, also when the second
    // path reaches it through a/../a.
    QVERIFY(copyFile(file, file));
    QVERIFY(copyFile(file, dir.filePath(QStringLiteral("a/../a/page.htm"))));
    QCOMPARE(readAll(file), QByteArray("page"));
    const QString folder = dir.filePath(QStringLiteral("a"));
    // Copying a folder onto itself succeeds and counts as replacing nothing.
    QVERIFY(copyFolder(folder, folder));
    QCOMPARE(filesReplacedByFolderCopy(folder, folder), QStringList{});
    // Copying a folder into its own subfolder is refused, and the subfolder is never created.
    QVERIFY(!copyFolder(folder, folder + QStringLiteral("/inner")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/inner")));
    // A missing source fails the copy, and the result names the source.
    const SaveResult missing = copyFile(dir.filePath(QStringLiteral("none.wav")), dir.filePath(QStringLiteral("x")));
    QVERIFY(!missing);
    QVERIFY(missing.file.endsWith(QLatin1String("none.wav")));
}

// ---------------------------------------------------------------- the jump page

void TestDocument::jumpSecondsFromAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("seconds"); // -99999: beyond the range, no value
    QTest::newRow("number") << "10" << 10;
    // Only the leading number is read, and the trailing letters are ignored.
    QTest::newRow("number and letters") << "10abc" << 10;
    // An answer with no number gives 0 rather than no value.
    QTest::newRow("letters only") << "abc" << 0;
    QTest::newRow("blanks around") << "  7 " << 7;
    // Fractions round half to even: 12.5 gives 12, 13.5 gives 14 and .5 gives 0.
    QTest::newRow("half to even down") << "12.5" << 12;
    QTest::newRow("half to even up") << "13.5" << 14;
    QTest::newRow("fraction alone") << ".5" << 0;
    QTest::newRow("signed") << "+7" << 7;
    QTest::newRow("negative") << "-3" << -3;
    // An exponent is read, so 1e3 gives 1000. An exponent with no digits is ignored, so 2e gives
    // 2.
    QTest::newRow("exponent") << "1e3" << 1000;
    QTest::newRow("bare exponent") << "2e" << 2;
    // 32767 is the largest value an int16 holds, so 40000 and 1e300 give no value.
    QTest::newRow("largest") << "32767" << 32767;
    QTest::newRow("beyond") << "40000" << -99999;
    QTest::newRow("far beyond") << "1e300" << -99999;
}

void TestDocument::jumpSecondsFromAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, seconds);
    const std::optional<std::int16_t> got = jumpSeconds(answer);
    if (seconds == -99999) {
        QVERIFY(!got);
    } else {
        QVERIFY(got);
        QCOMPARE(int(*got), seconds);
    }
}

void TestDocument::jumpPagesMustEndInHtm()
{
    // The .htm ending is matched without regard to case. .html, .hta and a bare htm with no dot
    // are refused.
    QVERIFY(isJumpPageName(QStringLiteral("next.htm")));
    QVERIFY(isJumpPageName(QStringLiteral("NEXT.HTM")));
    QVERIFY(!isJumpPageName(QStringLiteral("next.html")));
    QVERIFY(!isJumpPageName(QStringLiteral("next.hta")));
    QVERIFY(!isJumpPageName(QStringLiteral("htm")));
}

void TestDocument::jumpPageFilesFolder()
{
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("my.page.htm"));
    QVERIFY(writeBytes(page, "page"));
    // With neither folder present, the result is an empty string.
    QCOMPARE(brivo::jumpPageFilesFolder(page), QString());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("my.page_files"))));
    // The folder named after the whole name before .htm is found when it is the only one.
    QCOMPARE(brivo::jumpPageFilesFolder(page), dir.filePath(QStringLiteral("my.page_files")));
    // The folder the program's own save makes comes first.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("my_files"))));
    // Once my_files exists, it wins over my.page_files.
    QCOMPARE(brivo::jumpPageFilesFolder(page), dir.filePath(QStringLiteral("my_files")));
}

// ---------------------------------------------------------------- wallpaper

void TestDocument::wallpaperFileGoesWhereItCanBeWritten()
{
    QTemporaryDir dir;
    const QString app = dir.filePath(QStringLiteral("app"));
    const QString home = dir.filePath(QStringLiteral("home"));
    // The user folder lies under home and does not exist yet.
    const QString user = home + QStringLiteral("/.local/share/brivo");
    QVERIFY(QDir().mkpath(app));
    // The user's own folder stays writable for whoever the test runs as.
    QVERIFY(QDir().mkpath(home));
    QVERIFY(QFile::setPermissions(home, QFileDevice::Permissions(0x7777)));
    // While the app folder can be written, Temp.bmp goes there and the user folder is not made.
    QCOMPARE(wallpaperFilePath(app, user), QDir(app).filePath(QStringLiteral("Temp.bmp")));
    QVERIFY(!QFileInfo::exists(user));
    {
        ReadOnlyFolder installed(app);
        // With the app folder read-only, the user folder is chosen instead.
        QCOMPARE(wallpaperFilePath(app, user), QDir(user).filePath(QStringLiteral("Temp.bmp")));
    }
    // Choosing the user folder also creates it.
    QVERIFY(QFileInfo(user).isDir());
    // Nothing is left behind in the app folder from choosing the path.
    QCOMPARE(QDir(app).entryList(QDir::Files), QStringList{});
    // A missing app folder also sends the file to the user folder.
    QCOMPARE(wallpaperFilePath(dir.filePath(QStringLiteral("missing")), user),
             QDir(user).filePath(QStringLiteral("Temp.bmp")));
}

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
