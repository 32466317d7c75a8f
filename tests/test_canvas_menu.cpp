// The canvas menu of a right click: its items and their conditions, the
// wallpaper, the marquee turned into a sticker, and the page a saved web
// page jumps to.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"
#include "doubles/ReadOnlyFolder.h"
#include "objects/Form5.h"
#include "tools/MarqueeTool.h"

#include <QPainter>

using namespace brivo;
using namespace brivo::test;

namespace {

// Unlike Browser, the form is built in the constructor. These tests therefore work with a library
// that holds nothing but the Supports file.
struct MenuDesk {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    MenuDesk()
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }
    FakeServices &fakes() { return f->fakes; }

    // A right click on the canvas that chooses the menu's item `index`, or
    // dismisses the menu when `index` is -1.
    QStringList rightClick(int index = -1, QPoint at = QPoint(200, 200))
    {
        // The choice is queued before the click so the fake popup can take it when the menu opens.
        // With -1 nothing is queued.
        if (index >= 0)
            fakes().popups.choices.enqueue(index);
        const int before = fakes().popups.menus.size();
        click(w().DrawingBox, at, Qt::RightButton);
        // The result is the menu recorded by this click only. A click that opens no menu returns
        // an empty list instead of an earlier menu.
        return fakes().popups.menus.size() > before ? fakes().popups.menus.last() : QStringList();
    }
    // Chooses the item with `caption`.
    void choose(const QString &caption)
    {
        // The menu is opened twice: once dismissed, to read the captions, and again with the
        // caption's index. Each choose() therefore adds two menus to popups.menus.
        const QStringList items = rightClick();
        const int index = static_cast<int>(items.indexOf(caption));
        // A missing caption fails the test with the caption as its message. QVERIFY2 returns from
        // choose() only, so the second click is skipped.
        QVERIFY2(index >= 0, qPrintable(caption));
        rightClick(index);
    }

    // The marquee of the Sticker category dragged around a canvas rectangle
    // in pixels; it stays and blinks.
    void markWithMarquee(QRect pixels)
    {
        w().SelectTools(Category::Sticker);
        // The drag ends at topLeft plus the size. For QRect(10, 10, 50, 40) it runs from (10, 10)
        // to (60, 50), and the marquee's pixel bounds must equal the rectangle.
        drag(w().DrawingBox, pixels.topLeft(), pixels.topLeft() + QPoint(pixels.width(), pixels.height()));
        QVERIFY(w().Shape10->Visible());
        QCOMPARE(w().Shape10->pixelBounds().toRect(), pixels);
    }
};

} // namespace

// Every slot builds its own MenuDesk, so the queued answers and recorded calls of the fakes start
// empty each time.
class TestCanvasMenu : public QObject {
    Q_OBJECT
private slots:
    void itemsFollowTheirConditions_data();
    void itemsFollowTheirConditions();
    void wallpaperIsTheCanvasAreaAsShown();
    void wallpaperOutcomesAreTold_data();
    void wallpaperOutcomesAreTold();
    void wallpaperThatCannotBeWrittenIsNotSet();
    void selectionBecomesAStickerWithBlackSeeThrough();
    void jumpPageIsChosenWithItsDelay();
    void jumpPageDialogCancelledOrPromptCancelled();
    void jumpPageMustBeAnHtmFile();
};

void TestCanvasMenu::itemsFollowTheirConditions_data()
{
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("animations");
    QTest::addColumn<QStringList>("items");
    // "-" is a separator. The animation items appear for any nonzero count, 1 or 3 alike, and the
    // selection item needs a marquee.
    QTest::newRow("nothing") << false << 0 << QStringList{"Set as Destop Background", "Auto Load URL"};
    QTest::newRow("marquee") << true << 0
                             << QStringList{"Set as Destop Background", "Make Selection As Stricker", "Auto Load URL"};
    QTest::newRow("marquee and an animation")
        << true << 1
        << QStringList{"Set as Destop Background", "-", "Stop All Animation", "Play All Animation",
                       "Make Selection As Stricker", "Auto Load URL"};
    QTest::newRow("animations only")
        << false << 3
        << QStringList{"Set as Destop Background", "-", "Stop All Animation", "Play All Animation", "Auto Load URL"};
}

void TestCanvasMenu::itemsFollowTheirConditions()
{
    QFETCH(bool, marquee);
    QFETCH(int, animations);
    QFETCH(QStringList, items);
    MenuDesk d;
    if (marquee)
        d.markWithMarquee(QRect(10, 10, 50, 40));
    // The animation count is set directly instead of placing animations on the canvas.
    d.w().State.TotalAnimationPresent = static_cast<std::int16_t>(animations);
    QCOMPARE(d.rightClick(), items);
    // A left click opens no menu; a dismissed menu does nothing.
    QCOMPARE(d.rightClick(-1), items);
    click(d.w().DrawingBox, QPoint(100, 100));
    // Two right clicks and one left click leave exactly two recorded menus. Because neither menu
    // chose an item, there are no messages and no wallpaper calls.
    QCOMPARE(d.fakes().popups.menus.size(), 2);
    QVERIFY(d.fakes().dialogs.messages.isEmpty());
    QVERIFY(d.fakes().desktop.calls.filter(QStringLiteral("wallpaper")).isEmpty());
}

void TestCanvasMenu::wallpaperIsTheCanvasAreaAsShown()
{
    MenuDesk d;
    Form1 &w = d.w();
    // This drag with the default tool draws a stroke through y = 120, which the wallpaper pixel at
    // (200, 120) must show.
    drag(w.DrawingBox, QPoint(30, 120), QPoint(400, 120));
    d.markWithMarquee(QRect(5, 5, 100, 100)); // the marquee stays out of the picture
    d.fakes().desktop.calls.clear();
    d.choose(QStringLiteral("Set as Destop Background"));

    // The wallpaper is written as Temp.bmp in the application folder, and that path goes to the
    // desktop in a single call.
    const QString temp = QDir(d.library.appPath()).filePath(QStringLiteral("Temp.bmp"));
    QCOMPARE(d.fakes().desktop.calls, QStringList{QStringLiteral("wallpaper:") + temp});
    const QImage wallpaper(temp);
    QCOMPARE(wallpaper.size(), w.DrawingBox->size());
    QCOMPARE(wallpaper.pixel(200, 120) & 0xFFFFFF, 0x0000FFu);
    // (5, 50) lies on the marquee's left edge, yet the wallpaper has the plain canvas colour
    // there. The marquee remains visible afterwards.
    QCOMPARE(wallpaper.pixel(5, 50) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(w.Shape10->Visible());
    QVERIFY(d.fakes().dialogs.messages.isEmpty());
}

void TestCanvasMenu::wallpaperOutcomesAreTold_data()
{
    QTest::addColumn<WallpaperResult>("result");
    QTest::addColumn<QString>("told");
    // Only the Set result passes silently. Each other result gives one message with its own phrase
    // and the file's name.
    QTest::newRow("set") << WallpaperResult::Set << QString();
    QTest::newRow("unsupported") << WallpaperResult::Unsupported << "cannot be set from Brivo Paint";
    QTest::newRow("failed") << WallpaperResult::Failed << "did not take the picture";
}

void TestCanvasMenu::wallpaperOutcomesAreTold()
{
    QFETCH(WallpaperResult, result);
    QFETCH(QString, told);
    MenuDesk d;
    d.fakes().desktop.wallpaperResult = result;
    d.choose(QStringLiteral("Set as Destop Background"));
    const QList<MessageRequest> &messages = d.fakes().dialogs.messages;
    if (told.isEmpty()) {
        QVERIFY(messages.isEmpty());
        return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().text.contains(told));
    // The user learns where the picture is, to set it by hand.
    QVERIFY(messages.first().text.contains(QStringLiteral("Temp.bmp")));
}

void TestCanvasMenu::wallpaperThatCannotBeWrittenIsNotSet()
{
    // Neither the application folder nor the user's data folder can be written.
    QTemporaryDir data;
    // The variable is set only while the desk is built, so only lookups made during construction
    // see the temporary data folder.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    MenuDesk d;
    qunsetenv("XDG_DATA_HOME");
    const QString temp = QDir(d.library.appPath()).filePath(QStringLiteral("Temp.bmp"));
    // An older Temp.bmp is written while the folder is still writable, so the test can show that
    // it is left untouched.
    QFile old(temp);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older wallpaper");
    old.close();
    QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        ReadOnlyFolder locked(d.library.appPath());
        d.fakes().desktop.calls.clear();
        d.choose(QStringLiteral("Set as Destop Background"));
    }
    // Permissions are restored before any check, so a failing check cannot leave the temporary
    // folder read-only.
    QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An old picture is never handed to the desktop as if it were the new one.
    QVERIFY(d.fakes().desktop.calls.filter(QStringLiteral("wallpaper")).isEmpty());
    QCOMPARE(d.fakes().dialogs.messages.size(), 1);
    QCOMPARE(d.fakes().dialogs.messages.first().icon, MessageIcon::Warning);
    QCOMPARE(old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray(), QByteArray("an older wallpaper"));
}

void TestCanvasMenu::selectionBecomesAStickerWithBlackSeeThrough()
{
    MenuDesk d;
    Form1 &w = d.w();
    // A black frame around a yellow block in the canvas picture.
    QImage &picture = w.DrawingBox->surface().mutableImage();
    {
        QPainter p(&picture);
        p.fillRect(100, 100, 60, 40, Qt::black);
        p.fillRect(110, 110, 40, 20, Qt::yellow);
    }
    d.markWithMarquee(QRect(100, 100, 60, 40));
    d.choose(QStringLiteral("Make Selection As Stricker"));

    QCOMPARE(w.State.TransparentInd, std::int16_t(1));
    Form5 *sticker = w.StickerWindows[1];
    QVERIFY(sticker && sticker->isVisible());
    QCOMPARE(sticker->size(), QSize(60, 40));
    QCOMPARE(sticker->CropColor, VbBlack);
    // In sticker coordinates, yellow spans x 10 to 49 and y 10 to 29. (20, 15) is yellow, while
    // (5, 20) lies in the black frame.
    QCOMPARE(sticker->Picture1.Image().pixel(20, 15) & 0xFFFFFF, 0xFFFF00u);
    // Black lets the canvas show through; yellow does not.
    QVERIFY(sticker->mask().contains(QPoint(20, 15)));
    QVERIFY(!sticker->mask().contains(QPoint(5, 20)));
    // Turning the selection into a sticker hides the marquee and stops its blink timer.
    QVERIFY(!w.Shape10->Visible());
    QVERIFY(!w.marquee().Timer2->isActive());
    // Placed from the middle of the canvas, on whole pixels.
    QVERIFY(qAbs(sticker->Left() - pixelsToTwips(w.DrawingBox->width()) / 2) < 15);
    QVERIFY(qAbs(sticker->Top() - pixelsToTwips(w.DrawingBox->height()) / 2) < 15);
}

void TestCanvasMenu::jumpPageIsChosenWithItsDelay()
{
    MenuDesk d;
    FakeDialogs &dialogs = d.fakes().dialogs;
    dialogs.openAnswers.enqueue(QStringLiteral("/pages/NEXT.HTM"));
    // The first answer is blank and is asked again. The second starts with 10 and gives 10 seconds
    // despite the trailing words.
    dialogs.promptAnswers << QStringLiteral("   ") << QStringLiteral("10 seconds please");
    d.choose(QStringLiteral("Auto Load URL"));
    QCOMPARE(dialogs.openFilters, QStringList{QStringLiteral("Internet Files (*.htm)|*.htm")});
    // An empty answer is asked again.
    QCOMPARE(dialogs.prompts, (QStringList{"Time Duration in Second", "Time Duration in Second"}));
    // The path is kept whole, and the name is its last part with its letter case unchanged.
    QCOMPARE(d.w().State.AutoLoadPath, QStringLiteral("/pages/NEXT.HTM"));
    QCOMPARE(d.w().State.AutoLoadName, QStringLiteral("NEXT.HTM"));
    QCOMPARE(d.w().State.AutoLoadSeconds, std::int16_t(10));

    // A number beyond the range keeps the earlier delay, with the new page.
    dialogs.openAnswers.enqueue(QStringLiteral("/pages/other.htm"));
    dialogs.promptAnswers << QStringLiteral("99999");
    d.choose(QStringLiteral("Auto Load URL"));
    QCOMPARE(d.w().State.AutoLoadName, QStringLiteral("other.htm"));
    QCOMPARE(d.w().State.AutoLoadSeconds, std::int16_t(10));

    // Letters alone give no delay.
    dialogs.openAnswers.enqueue(QStringLiteral("/pages/other.htm"));
    dialogs.promptAnswers << QStringLiteral("soon");
    d.choose(QStringLiteral("Auto Load URL"));
    QCOMPARE(d.w().State.AutoLoadSeconds, std::int16_t(0));
}

void TestCanvasMenu::jumpPageDialogCancelledOrPromptCancelled()
{
    MenuDesk d;
    Form1 &w = d.w();
    w.State.AutoLoadPath = QStringLiteral("/pages/kept.htm");
    w.State.AutoLoadName = QStringLiteral("kept.htm");
    // With no answer queued, the file dialog counts as cancelled. The earlier page is kept, and no
    // prompt is shown.
    d.choose(QStringLiteral("Auto Load URL")); // the file dialog is cancelled
    QCOMPARE(w.State.AutoLoadName, QStringLiteral("kept.htm"));
    QVERIFY(d.fakes().dialogs.prompts.isEmpty());

    d.fakes().dialogs.openAnswers.enqueue(QStringLiteral("/pages/new.htm"));
    d.choose(QStringLiteral("Auto Load URL")); // the prompt is cancelled
    // A cancelled prompt clears both the path and the name instead of keeping the page chosen in
    // the dialog.
    QVERIFY(w.State.AutoLoadPath.isEmpty());
    QVERIFY(w.State.AutoLoadName.isEmpty());
}

void TestCanvasMenu::jumpPageMustBeAnHtmFile()
{
    MenuDesk d;
    // The extension must be .htm: ".html" is refused with one Ok message before any prompt, and no
    // page is set.
    d.fakes().dialogs.openAnswers.enqueue(QStringLiteral("/pages/next.html"));
    d.choose(QStringLiteral("Auto Load URL"));
    QCOMPARE(d.fakes().dialogs.messages.size(), 1);
    const MessageRequest &told = d.fakes().dialogs.messages.first();
    QCOMPARE(told.text, QStringLiteral("Invalid File"));
    QCOMPARE(told.buttons, MessageButtons::Ok);
    QCOMPARE(told.title, QStringLiteral("Brivo Paint"));
    QVERIFY(d.w().State.AutoLoadName.isEmpty());
    QVERIFY(d.fakes().dialogs.prompts.isEmpty());
}

// Every slot here needs a full application and widgets, so QTEST_MAIN is used instead of the
// GUI-less variant.
QTEST_MAIN(TestCanvasMenu)
#include "test_canvas_menu.moc"
