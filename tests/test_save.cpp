// "Save" driven as a user would: the canvas with a line and a
// sticker saved as a bitmap, a JPEG picture and a web page; names the save
// refuses, folders it cannot write, the close question, and the page to jump
// to copied beside a saved page.
#include "document/SaveTarget.h"
#include "doubles/Files.h"
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"
#include "doubles/ReadOnlyFolder.h"
#include "doubles/TestPictures.h"
#include "objects/Form5.h"

#include <QPushButton>
#include <QStandardPaths>

using namespace brivo;
using namespace brivo::test;

namespace {

// Each channel may differ by up to the tolerance; for example, (220, 20, 20) is near red with
// tolerance 40. This suits the lossy JPEG checks.
bool near(QRgb pixel, QColor expected, int tolerance)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
           std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
           std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

// A main window on a small library, a blue line drawn across the canvas and
// a sticker dragged from the library onto it.
struct SaveDesk {
    // Holds the program folder the form starts from; the sticker file and support file are written
    // into it before the form exists.
    LibraryFixture library;
    QTemporaryDir out;
    // Held by pointer so it can be built in the constructor body after the library files are
    // written. Declared last, it is destroyed first, before both temporary folders go.
    std::unique_ptr<FormFixture> f;
    // Stays null until drawLineAndSticker runs; onCanvas dereferences it, so only call onCanvas
    // after drawing.
    Form5 *sticker = nullptr;
    static constexpr int LineY = 300;

    SaveDesk()
    {
        // Library files must exist before the FormFixture below is created, because the form is
        // given the library's program path at construction.
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        QDir().mkpath(library.path(QStringLiteral("Stickers/Toys")));
        blocksSticker().save(library.path(QStringLiteral("Stickers/Toys/blocks.bmp")));
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }
    FakeDialogs &dialogs() { return f->fakes.dialogs; }
    QString outPath(const QString &name) const { return out.filePath(name); }

    void drawLineAndSticker()
    {
        // The line runs from x 20 to 600 along y 300, so pixel (300, LineY) of every saved picture
        // must be blue.
        drag(w().DrawingBox, QPoint(20, LineY), QPoint(600, LineY));
        w().SelectTools(Category::Sticker);
        PictureBox *thumb = w().Picture3[1];
        // The drop point is canvas point (300, 150), mapped through Picture1 into the thumbnail's
        // own coordinates, because drag takes both ends relative to the widget it starts on.
        const QPoint target = thumb->mapFrom(w().Picture1, w().DrawingBox->mapTo(w().Picture1, QPoint(300, 150)));
        drag(thumb, QPoint(10, 10), target, 10);
        // Slot 1 is where the drop is expected to place the new sticker window; the check right
        // after fails the setup if it is missing or not selected.
        sticker = w().StickerWindows[1];
        QVERIFY(sticker && sticker->isVisible() && sticker->selectionVisible());
        // The selection rectangle is shown too; it helps on the screen only.
        w().Shape5->setBounds(10, 10, 8000, 1500);
        w().Shape5->setVisible(true);
    }

    // A click on "Save" that answers the save dialog with `name` and the
    // filter entry `filter`.
    void clickSave(const std::optional<QString> &name, int filter = 0)
    {
        // The fake dialog reads answers from queues, so they must be queued before the click. An
        // empty optional cancels the dialog.
        dialogs().saveAnswers.enqueue(name);
        dialogs().saveFilterIndexes.enqueue(filter);
        click(w().Picture34, QPoint(10, 10));
    }

    // Where a point of the sticker lies on the canvas.
    QPoint onCanvas(QPoint inSticker) const
    {
        // sticker->pos() is read in Picture1's coordinates and moved into DrawingBox's, matching
        // how saved pixels are indexed.
        return f->form->DrawingBox->mapFrom(f->form->Picture1, sticker->pos() + inSticker);
    }
};

} // namespace

class TestSave : public QObject {
    Q_OBJECT
private slots:
    void bitmapShowsLineAndStickerWithoutHandles();
    void jpegIsReadByAnIndependentDecoder();
    void webPageHoldsTheBackgroundAndTheMusic();
    void refusedNamesSaveNothingAndSayWhy_data();
    void refusedNamesSaveNothingAndSayWhy();
    void unwritableFolderGivesAMessageAndKeepsTheOldFile();
    void anAddedEndingAsksBeforeReplacing();
    void closeQuestionYesEndsOnlyAfterASave_data();
    void closeQuestionYesEndsOnlyAfterASave();
    void dialogStartsInPicturesThenWhereTheLastSaveWent();
    void jumpPageIsCopiedBesideTheWebPage();
};

void TestSave::bitmapShowsLineAndStickerWithoutHandles()
{
    SaveDesk d;
    d.drawLineAndSticker();
    // With no ending and filter 0, the save adds .bmp and writes pic.bmp.
    d.clickSave(d.outPath(QStringLiteral("pic")), 0);

    QCOMPARE(d.dialogs().saveFilters, QStringList{QString::fromLatin1(SaveFilter)});
    const QImage saved(d.outPath(QStringLiteral("pic.bmp")));
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), d.w().DrawingBox->size());
    // The mask drops the alpha byte, so only the colour is compared.
    QCOMPARE(saved.pixel(300, SaveDesk::LineY) & 0xFFFFFF, 0x0000FFu);
    // The sticker's red square, and its see-through white showing the canvas.
    QCOMPARE(saved.pixel(d.onCanvas(QPoint(10, 10))) & 0xFFFFFF, 0xFF0000u);
    // No green handle, no selection frame, no selection rectangle.
    QCOMPARE(saved.pixel(d.onCanvas(QPoint(2, 2))) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(saved.pixel(d.onCanvas(QPoint(20, 0))) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(saved.pixel(400, 10) & 0xFFFFFF, 0xFFFFFFu);
    // The screen still shows them.
    QVERIFY(d.sticker->selectionVisible());
    QVERIFY(d.w().Shape5->Visible());
    QVERIFY(d.dialogs().messages.isEmpty());
}

void TestSave::jpegIsReadByAnIndependentDecoder()
{
    SaveDesk d;
    d.drawLineAndSticker();
    d.clickSave(d.outPath(QStringLiteral("pic.jpg")), 0);
    const QImage decoded = decodeJpegIndependently(d.outPath(QStringLiteral("pic.jpg")), d.out.path());
    QCOMPARE(decoded.size(), d.w().DrawingBox->size());
    const QRgb line = decoded.pixel(300, SaveDesk::LineY);
    // JPEG is lossy, so the line only needs strong blue with weak red and green, not an exact
    // colour.
    QVERIFY2(qBlue(line) > 180 && qRed(line) < 120 && qGreen(line) < 120, qPrintable(QColor(line).name()));
    QVERIFY(near(decoded.pixel(d.onCanvas(QPoint(10, 10))), Qt::red, 40));
    QVERIFY(near(decoded.pixel(50, 50), Qt::white, 8));
    // Written inside the program: nothing else appears, no temporary bitmap.
    QCOMPARE(QDir(d.out.path()).entryList(QDir::Files), (QStringList{"decoded.ppm", "pic.jpg"}));
    QVERIFY(!QFileInfo::exists(d.library.appPath() + QStringLiteral("/Temp.bmp")));
}

void TestSave::webPageHoldsTheBackgroundAndTheMusic()
{
    SaveDesk d;
    d.drawLineAndSticker();
    const QString tune = d.library.path(QStringLiteral("Music/Tunes/Song.wav"));
    QVERIFY(writeBytes(tune, "RIFF tune bytes"));
    Form1 &w = d.w();
    w.State.CurrentMusicFile = tune;
    w.Globals.MusicPlaying = true;
    // The now-playing box lies over the canvas; it is no part of the picture.
    w.Picture36->setGeometry(w.DrawingArea->x() + 40, w.DrawingArea->y() + 40, 60, 60);
    w.Picture36->surface().mutableImage().fill(Qt::magenta);
    w.Picture36->show();
    w.Picture36->raise();

    d.clickSave(d.outPath(QStringLiteral("My.Page.htm")), 0);

    // The files folder takes the name up to its first dot, so "My.Page.htm" gives "My_files".
    const QDir files(d.outPath(QStringLiteral("My_files")));
    const QImage back(files.filePath(QStringLiteral("back.bmp")));
    QCOMPARE(back.size(), w.DrawingBox->size());
    QCOMPARE(back.pixel(300, SaveDesk::LineY) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(back.pixel(d.onCanvas(QPoint(10, 10))) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(back.pixel(60, 60) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(QFileInfo::exists(files.filePath(QStringLiteral("back.jpg"))));
    // The tune's bytes are copied unchanged even though it is a .wav and the copy is named
    // Music.mp3.
    QCOMPARE(readAll(files.filePath(QStringLiteral("Music.mp3"))), QByteArray("RIFF tune bytes"));
    const QByteArray page = readAll(d.outPath(QStringLiteral("My.Page.htm")));
    // The page uses CRLF line ends and backslashes in its paths.
    QVERIFY(page.startsWith("<html>\r\n<title>My Test</title>\r\n\r\n\r\n<body>\r\n\r\n"
                            "<IMG SRC=\"My_files\\back.jpg\" width=100% height=100%>\r\n"
                            "<EMBED height=1 width=1 src=My_files\\Music.mp3>\r\n"));
    QVERIFY(page.endsWith("\r\n</body>\r\n</html>\r\n"));
    // The music goes on: its box comes back.
    QVERIFY(w.Picture36->isVisible());
}

void TestSave::refusedNamesSaveNothingAndSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("html") << "page.html";
    QTest::newRow("png") << "pic.png";
}

void TestSave::refusedNamesSaveNothingAndSayWhy()
{
    QFETCH(QString, name);
    SaveDesk d;
    // Filter 3 is given so the refusal is shown to depend on the name's ending rather than on the
    // filter chosen.
    d.clickSave(d.outPath(name), 3);
    // Nothing at all may be created, not even a files folder.
    QCOMPARE(QDir(d.out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    QCOMPARE(d.dialogs().messages.size(), 1);
    QVERIFY(d.dialogs().messages.first().text.contains(name));
    QVERIFY(d.dialogs().messages.first().text.contains(QLatin1String(".bmp, .jpg, .jpeg, .htm and .hta")));
}

void TestSave::unwritableFolderGivesAMessageAndKeepsTheOldFile()
{
    SaveDesk d;
    const QString folder = d.outPath(QStringLiteral("locked"));
    const QString old = QDir(folder).filePath(QStringLiteral("pic.bmp"));
    QVERIFY(writeBytes(old, "yesterday's picture"));
    {
        // The lock lasts only for this block, so the old file can be read afterwards and the
        // temporary folder can be removed.
        ReadOnlyFolder locked(folder);
        d.clickSave(old, 0);
    }
    QCOMPARE(readAll(old), QByteArray("yesterday's picture"));
    QCOMPARE(d.dialogs().messages.size(), 1);
    const MessageRequest &told = d.dialogs().messages.first();
    QVERIFY(told.text.contains(old));
    QCOMPARE(told.title, QStringLiteral("Brivo Paint"));
    QCOMPARE(told.icon, MessageIcon::Warning);
    // Where the save failed is not remembered as the place of the last save.
    d.clickSave(std::nullopt);
    QVERIFY(d.dialogs().saveFolders.last() != folder + QLatin1Char('/'));
}

void TestSave::anAddedEndingAsksBeforeReplacing()
{
    SaveDesk d;
    const QString existing = d.outPath(QStringLiteral("pic.bmp"));
    QVERIFY(writeBytes(existing, "keep me"));
    // The ending is added by the save itself, so the save asks about replacing pic.bmp; answering
    // No must leave the file alone. Saving over the full name in the locked-folder case asks
    // nothing.
    d.dialogs().messageAnswers.enqueue(MessageAnswer::No);
    d.clickSave(d.outPath(QStringLiteral("pic")), 0);
    QCOMPARE(readAll(existing), QByteArray("keep me"));
    QCOMPARE(d.dialogs().messages.size(), 1);
    QVERIFY(d.dialogs().messages.first().text.contains(existing));
    QCOMPARE(d.dialogs().messages.first().buttons, MessageButtons::YesNo);

    d.dialogs().messageAnswers.enqueue(MessageAnswer::Yes);
    d.clickSave(d.outPath(QStringLiteral("pic")), 0);
    // A picture the size of the canvas shows the Yes answer replaced the file.
    QCOMPARE(QImage(existing).size(), d.w().DrawingBox->size());
}

void TestSave::closeQuestionYesEndsOnlyAfterASave_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("ends");
    QTest::newRow("dialog cancelled") << std::optional<QString>() << QString() << false;
    QTest::newRow("refused name") << std::optional<QString>(QStringLiteral("pic.html")) << QString() << false;
    QTest::newRow("saved") << std::optional<QString>(QStringLiteral("pic")) << QStringLiteral("pic.bmp") << true;
}

void TestSave::closeQuestionYesEndsOnlyAfterASave()
{
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, written);
    QFETCH(bool, ends);
    SaveDesk d;
    // A drawn line marks the picture as changed, so closing asks the question; the line is checked
    // at (100, 40).
    drag(d.w().DrawingBox, QPoint(20, 40), QPoint(200, 40));
    QSignalSpy ended(&d.w(), &Form1::programEnded);
    d.dialogs().messageAnswers.enqueue(MessageAnswer::Yes);
    d.dialogs().saveAnswers.enqueue(answer ? std::optional<QString>(d.outPath(*answer)) : std::nullopt);
    d.w().close();
    QCOMPARE(d.dialogs().messages.first().text, QStringLiteral("Save changes to untitled?"));
    // Every row shows exactly one save dialog. Only a save that actually writes a file ends the
    // program; cancelling or a refused name keeps the window open.
    QCOMPARE(d.dialogs().saveFilters.size(), 1);
    QCOMPARE(ended.count(), ends ? 1 : 0);
    QCOMPARE(d.w().isVisible(), !ends);
    QCOMPARE(d.w().hasEnded(), ends);
    if (ends)
        QCOMPARE(QImage(d.outPath(written)).pixel(100, 40) & 0xFFFFFF, 0x0000FFu);
    else
        QCOMPARE(d.f->pixel(100, 40), 0x0000FFu); // the picture is still there
}

void TestSave::dialogStartsInPicturesThenWhereTheLastSaveWent()
{
    SaveDesk d;
    d.clickSave(std::nullopt);
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The first dialog opens in the Pictures folder, or in the home folder when Pictures is not a
    // directory.
    QCOMPARE(d.dialogs().saveFolders.first(), QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
    d.clickSave(d.outPath(QStringLiteral("first.bmp")));
    d.clickSave(std::nullopt);
    QCOMPARE(QDir(d.dialogs().saveFolders.last()), QDir(d.out.path()));
}

void TestSave::jumpPageIsCopiedBesideTheWebPage()
{
    SaveDesk d;
    QTemporaryDir elsewhere;
    const QString next = elsewhere.filePath(QStringLiteral("next.htm"));
    QVERIFY(writeBytes(next, "<html>next</html>"));
    QVERIFY(writeBytes(elsewhere.filePath(QStringLiteral("next_files/back.bmp")), "next back"));
    QVERIFY(writeBytes(elsewhere.filePath(QStringLiteral("next_files/1.gif")), "next gif"));
    Form1 &w = d.w();
    // These settings make the saved page refresh to next.htm after 4 seconds.
    w.State.AutoLoadPath = next;
    w.State.AutoLoadName = QStringLiteral("next.htm");
    w.State.AutoLoadSeconds = 4;

    d.clickSave(d.outPath(QStringLiteral("page.htm")));
    // The jump page and its _files folder are copied beside page.htm, and no question is asked the
    // first time.
    QCOMPARE(readAll(d.outPath(QStringLiteral("next.htm"))), QByteArray("<html>next</html>"));
    QCOMPARE(readAll(d.outPath(QStringLiteral("next_files/1.gif"))), QByteArray("next gif"));
    QVERIFY(readAll(d.outPath(QStringLiteral("page.htm")))
                .contains("<meta http-equiv=\"refresh\"  content=\"4;URL='next.htm'\" />"));
    QVERIFY(d.dialogs().messages.isEmpty());

    // Saved again over changed files: the copy asks first, and No keeps them.
    QVERIFY(writeBytes(d.outPath(QStringLiteral("next_files/1.gif")), "changed here"));
    d.dialogs().messageAnswers.enqueue(MessageAnswer::No);
    d.clickSave(d.outPath(QStringLiteral("page.htm")));
    QCOMPARE(d.dialogs().messages.size(), 1);
    QCOMPARE(d.dialogs().messages.first().buttons, MessageButtons::YesNo);
    QCOMPARE(readAll(d.outPath(QStringLiteral("next_files/1.gif"))), QByteArray("changed here"));
    d.dialogs().messageAnswers.enqueue(MessageAnswer::Yes);
    d.clickSave(d.outPath(QStringLiteral("page.htm")));
    QCOMPARE(readAll(d.outPath(QStringLiteral("next_files/1.gif"))), QByteArray("next gif"));

    // A web application gets no copy.
    d.clickSave(d.outPath(QStringLiteral("other/app.hta")));
    QVERIFY(QFileInfo::exists(d.outPath(QStringLiteral("other/app.hta"))));
    QVERIFY(!QFileInfo::exists(d.outPath(QStringLiteral("other/next.htm"))));
}

QTEST_MAIN(TestSave)
#include "test_save.moc"
