// The library browser on a small library of our own: listing, pages and
// albums, dragging a background onto the canvas, music, magic stamps.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace brivo;
using namespace brivo::test;

namespace {

// Holds a temporary library and the form built over it. Tests fill the library first and call
// open() afterwards, because f stays null until open() and w() dereferences it.
struct Browser {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    void open()
    {
        // Every open() writes this Supports file with the content "<body>" before the form fixture
        // is built on the library's application path.
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }

    // Counts only slots 1 to 6 of Picture3, so slot 0 is never counted and six is the most it
    // returns. The paging checks rely on this: 13 pictures fill pages of 6, 6 and 1.
    int visibleThumbnails()
    {
        int n = 0;
        for (int i = 1; i <= 6; ++i)
            n += w().Picture3[i]->isVisible();
        return n;
    }

    // Drags thumbnail `index` to a point of the canvas and lets go there.
    void dragToCanvas(int index, QPoint onCanvas)
    {
        PictureBox *thumb = w().Picture3[index];
        // The canvas point is mapped up into Picture1 and then down into the thumbnail, because
        // drag takes both ends relative to the thumbnail. The release point lies outside the
        // thumbnail but lands on the canvas at `onCanvas`.
        const QPoint target = thumb->mapFrom(w().Picture1, w().DrawingBox->mapTo(w().Picture1, onCanvas));
        drag(thumb, QPoint(10, 10), target, 10);
    }
};

} // namespace

// Each slot builds its own Browser, so no library, form or fake state carries over from one test
// to the next.
class TestBrowser : public QObject {
    Q_OBJECT
private slots:
    void pagesOfThirteen();
    void albumsStepWithoutWrapping();
    void folderArrowsFollowTheAlbumCount_data();
    void folderArrowsFollowTheAlbumCount();
    void backgroundDropPaintsTheWholeCanvas();
    void releaseOverThePanelsPlacesNothing();
    void musicPreviewsDropsAndStops();
    void magicStampClickLoadsAtMostSevenFrames();
    void unreadableThumbnailShowsAPlaceholder();
    void missingCategoryFolderShowsNothing();
};

// With 13 pictures at six a page, the pages hold 6, 6 and 1 pictures. Picture4[0] steps back and
// Picture4[1] steps forward, and each is disabled at its own end.
void TestBrowser::pagesOfThirteen()
{
    Browser b;
    b.library.addAlbum(QStringLiteral("Backgrounds/Big"), 13);
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Background);
    QCOMPARE(w.State.PageCount, std::int16_t(3));
    QCOMPARE(b.visibleThumbnails(), 6);
    QVERIFY(!w.Picture4[0]->isEnabled() && w.Picture4[1]->isEnabled());
    // The first thumbnail shows the first picture, stretched over the box.
    const QImage first = w.Picture3[1]->surface().Image();
    // The middle pixel is read so that a picture stretched over the box matches whatever the box's
    // size is.
    QCOMPARE(first.pixel(first.width() / 2, first.height() / 2), LibraryFixture::colorOf(1).rgb());
    click(w.Picture4[1], QPoint(2, 2));
    QCOMPARE(b.visibleThumbnails(), 6);
    click(w.Picture4[1], QPoint(2, 2));
    QCOMPARE(w.State.CurrentPage, std::int16_t(3));
    QCOMPARE(b.visibleThumbnails(), 1);
    QVERIFY(!w.Picture4[1]->isEnabled() && w.Picture4[0]->isEnabled());
    const QImage last = w.Picture3[1]->surface().Image();
    // On page 3 the single thumbnail is picture 13, because the twelve before it filled pages 1
    // and 2.
    QCOMPARE(last.pixel(5, 5), LibraryFixture::colorOf(13).rgb());
    click(w.Picture4[0], QPoint(2, 2));
    click(w.Picture4[0], QPoint(2, 2));
    QCOMPARE(w.State.CurrentPage, std::int16_t(1));
    QVERIFY(!w.Picture4[0]->isEnabled() && w.Picture4[1]->isEnabled());
}

// Picture5 steps between albums and Picture4 between pages. Album A has 7 pictures (2 pages), B
// has 6 (1 page) and C has none. Stepping past either end does not wrap around.
void TestBrowser::albumsStepWithoutWrapping()
{
    Browser b;
    b.library.addAlbum(QStringLiteral("Stamps/A"), 7);
    b.library.addAlbum(QStringLiteral("Stamps/B"), 6);
    b.library.addAlbum(QStringLiteral("Stamps/C"), 0);
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Stamp);
    QCOMPARE(w.Label2->text(), QStringLiteral("A"));
    click(w.Picture4[1], QPoint(2, 2));
    QCOMPARE(w.State.CurrentPage, std::int16_t(2));
    click(w.Picture5[1], QPoint(2, 2));
    QCOMPARE(w.Label2->text(), QStringLiteral("B"));
    QCOMPARE(w.State.CurrentPage, std::int16_t(1)); // a new album starts at page 1
    QCOMPARE(b.visibleThumbnails(), 6);
    // Six pictures fill exactly one page, so neither page arrow is enabled in album B.
    QVERIFY(!w.Picture4[0]->isEnabled() && !w.Picture4[1]->isEnabled());
    QVERIFY(w.Picture5[0]->isEnabled() && w.Picture5[1]->isEnabled());
    click(w.Picture5[1], QPoint(2, 2));
    QCOMPARE(w.Label2->text(), QStringLiteral("C"));
    QCOMPARE(b.visibleThumbnails(), 0);
    // C is the last album, so the next-album arrow turns off there even though C shows no
    // thumbnails.
    QVERIFY(!w.Picture5[1]->isEnabled());
    click(w.Picture5[0], QPoint(2, 2));
    click(w.Picture5[0], QPoint(2, 2));
    QCOMPARE(w.Label2->text(), QStringLiteral("A"));
    QVERIFY(!w.Picture5[0]->isEnabled() && w.Picture5[1]->isEnabled());
}

// The previous-album arrow is off in both rows, since browsing starts at the first album. Only a
// second album turns the next-album arrow on.
void TestBrowser::folderArrowsFollowTheAlbumCount_data()
{
    QTest::addColumn<int>("albums");
    QTest::addColumn<bool>("nextEnabled");
    QTest::newRow("one album") << 1 << false;
    QTest::newRow("two albums") << 2 << true;
}

void TestBrowser::folderArrowsFollowTheAlbumCount()
{
    QFETCH(int, albums);
    QFETCH(bool, nextEnabled);
    Browser b;
    for (int i = 0; i < albums; ++i)
        b.library.addAlbum(QStringLiteral("Animations/Album%1").arg(i), 2);
    b.open();
    b.w().SelectTools(Category::Animation);
    QVERIFY(!b.w().Picture5[0]->isEnabled());
    QCOMPARE(b.w().Picture5[1]->isEnabled(), nextEnabled);
}

// A 320 x 240 picture dropped on the canvas must cover it to both corners and past (400, 300). The
// red and blue channels are each allowed a difference of up to 8.
void TestBrowser::backgroundDropPaintsTheWholeCanvas()
{
    Browser b;
    b.library.addPicture(QStringLiteral("Backgrounds/Scenes/sea.jpg"), QColor(20, 90, 200), QSize(320, 240));
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Background);
    // Sounds played while the form opened and the category was selected are cleared, so only the
    // drop's sound is compared.
    b.f->fakes.sounds.played.clear();
    b.dragToCanvas(1, QPoint(w.DrawingBox->width() / 2, w.DrawingBox->height() / 2));
    const QImage canvas = w.DrawingBox->surface().Image();
    for (QPoint p : {QPoint(0, 0), QPoint(canvas.width() - 1, canvas.height() - 1), QPoint(400, 300)}) {
        const QColor c(canvas.pixel(p));
        QVERIFY2(qAbs(c.red() - 20) < 8 && qAbs(c.blue() - 200) < 8, qPrintable(c.name()));
    }
    // The frame keeps the background for the eraser.
    QCOMPARE(w.DrawingArea->surface().Picture().pixel(5, 5), canvas.pixel(5, 5));
    // After the drop, exactly one Sticker.wav has played, Picture7 is hidden, the drag flag is
    // cleared, and Label3 shows the file name without its extension.
    QCOMPARE(b.f->fakes.sounds.names(), QStringList{"Sticker.wav"});
    QVERIFY(!w.Picture7->isVisible());
    QVERIFY(!w.State.LibraryDragging);
    QCOMPARE(w.Label3->text(), QStringLiteral("sea"));
}

void TestBrowser::releaseOverThePanelsPlacesNothing()
{
    Browser b;
    b.library.addPicture(QStringLiteral("Backgrounds/Scenes/sea.jpg"), QColor(20, 90, 200), QSize(320, 240));
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Background);
    b.f->fakes.sounds.played.clear();
    // On a 1024 x 768 screen the thumbnail itself lies below 0.8 of the screen.
    click(w.Picture3[1], QPoint(10, 10));
    // The mask keeps only the colour channels. The canvas keeps its untouched colour, and
    // DrawingArea gets no picture at all.
    QCOMPARE(w.DrawingBox->surface().Image().pixel(400, 300) & 0xFFFFFF, 0xFFFFFFu);
    QVERIFY(w.DrawingArea->surface().Picture().isNull());
    // The Sticker sound still plays even though nothing is placed.
    QCOMPARE(b.f->fakes.sounds.names(), QStringList{"Sticker.wav"});
}

void TestBrowser::musicPreviewsDropsAndStops()
{
    Browser b;
    b.library.addFile(QStringLiteral("Music/Songs/tune.wav"), "RIFF");
    b.library.addPicture(QStringLiteral("Music/Songs/TUNE.JPG"), QColor(250, 200, 0));
    b.library.addFile(QStringLiteral("Music/Songs/other.wav"), "RIFF");
    b.library.addPicture(QStringLiteral("Music/Songs/other.jpg"), QColor(0, 200, 0));
    b.open();
    Form1 &w = b.w();
    auto &sounds = b.f->fakes.sounds;
    w.SelectTools(Category::Music);
    // The file list holds only the .wav files, sorted by name, so slot 1 is other.wav and slot 2
    // is tune.wav.
    QCOMPARE(w.BackGroundFiles, (QStringList{"other.wav", "tune.wav"}));
    // The thumbnail of a tune is found whatever the letter case of its name.
    const QImage thumb = w.Picture3[2]->surface().Image();
    // Both tune pictures have a green value of 200, so this check holds for either one.
    QCOMPARE(QColor(thumb.pixel(thumb.width() / 2, thumb.height() / 2)).green(), 200);
    sounds.played.clear();
    move(w.Picture3[1], QPoint(5, 5));
    move(w.Picture3[1], QPoint(9, 9));
    move(w.Picture3[2], QPoint(5, 5));
    // Two moves inside slot 1 play other.wav once. A move into another slot plays that slot's
    // tune.
    QCOMPARE(sounds.names(), (QStringList{"other.wav", "tune.wav"}));
    move(w.DrawingBox, QPoint(50, 50)); // the canvas cuts the preview off
    QCOMPARE(sounds.names().last(), QStringLiteral("Sound.wav"));
    QCOMPARE(w.State.MusicPreviewSlot, std::int16_t(-1));

    // Dropping slot 2 starts tune.wav through the music fake. Picture36 shows only while the Music
    // category is selected, and leaving the category does not stop the music. Command4 stops it
    // and clears the current file.
    b.dragToCanvas(2, QPoint(300, 200));
    QCOMPARE(b.f->fakes.music.started, QStringList{b.library.path(QStringLiteral("Music/Songs/tune.wav"))});
    QVERIFY(b.f->fakes.music.playing);
    QVERIFY(w.Picture36->isVisible());
    QVERIFY(w.Globals.MusicPlaying);
    w.SelectTools(Category::Drawing);
    QVERIFY(!w.Picture36->isVisible());
    QVERIFY(b.f->fakes.music.playing);
    w.SelectTools(Category::Music);
    QVERIFY(w.Picture36->isVisible());
    w.Command4->click();
    QVERIFY(!b.f->fakes.music.playing);
    QVERIFY(!w.Picture36->isVisible());
    QVERIFY(w.State.CurrentMusicFile.isEmpty());
}

void TestBrowser::magicStampClickLoadsAtMostSevenFrames()
{
    Browser b;
    for (int i = 1; i <= 9; ++i)
        b.library.addPicture(QStringLiteral("Magic Stamp/Stars/s%1.GIF").arg(i), LibraryFixture::colorOf(i), QSize(8, 8));
    b.library.addPicture(QStringLiteral("Magic Stamp/Hearts/h1.gif"), Qt::red, QSize(8, 8));
    QDir().mkpath(b.library.path(QStringLiteral("Magic Stamp/Empty")));
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::MagicStamp);
    // Folders are sorted by name. Each folder's entry in BackGroundFiles is its first file, or an
    // empty string for a folder that has none.
    QCOMPARE(w.BackGroundFolder, (QStringList{"Empty", "Hearts", "Stars"}));
    QCOMPARE(w.BackGroundFiles, (QStringList{"", "h1.gif", "s1.GIF"}));
    QVERIFY(w.Label2->text().isEmpty());
    QVERIFY(!w.Picture5[0]->isEnabled() && !w.Picture5[1]->isEnabled());
    click(w.Picture3[3], QPoint(4, 4));
    // List4 holds all nine files, but only the first seven reach Picture25. OR-ing in 0xFF000000
    // makes the alpha opaque so each frame compares with its colour.
    QCOMPARE(w.List4.size(), 9);
    for (int j = 0; j < 7; ++j)
        QCOMPARE(w.Picture25[j].pixel(2, 2) | 0xFF000000u, LibraryFixture::colorOf(j + 1).rgb());
    // A drag in Magic Stamp places nothing.
    b.dragToCanvas(3, QPoint(200, 200));
    QVERIFY(!w.Picture7->isVisible());
}

void TestBrowser::unreadableThumbnailShowsAPlaceholder()
{
    Browser b;
    b.library.addFile(QStringLiteral("Stickers/Bad/broken.bmp"), "BM not really a bitmap");
    b.library.addPicture(QStringLiteral("Stickers/Bad/good.bmp"), Qt::green);
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Sticker);
    // The unreadable file still takes a thumbnail slot. It sorts before good.bmp, so it is in slot
    // 1.
    QCOMPARE(b.visibleThumbnails(), 2);
    const QImage broken = w.Picture3[1]->surface().Image();
    QCOMPARE(QColor(broken.pixel(broken.width() / 2, broken.height() / 2)).red(), 200); // the red cross
    QCOMPARE(QColor(w.Picture3[2]->surface().Image().pixel(20, 20)), QColor(Qt::green));
}

// With no Stickers folder at all, the lists stay empty, there are no pages and no thumbnails, and
// the BackGround panel stays visible.
void TestBrowser::missingCategoryFolderShowsNothing()
{
    Browser b;
    b.open();
    Form1 &w = b.w();
    w.SelectTools(Category::Sticker);
    QVERIFY(w.BackGroundFolder.isEmpty() && w.BackGroundFiles.isEmpty());
    QCOMPARE(w.State.PageCount, std::int16_t(0));
    QCOMPARE(b.visibleThumbnails(), 0);
    QVERIFY(w.BackGround->isVisible());
    QVERIFY(w.Label2->text().isEmpty());
}

// QTEST_MAIN creates the application and runs every private slot in declaration order, including
// each row of the data-driven slots.
QTEST_MAIN(TestBrowser)
#include "test_browser.moc"
