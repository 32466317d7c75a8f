// The pager's arithmetic and the paths of what each slot shows, and the
// user's own "User Files" album beside the library's albums; all without a
// window.
#include "library/AppPaths.h"
#include "library/LibraryFolders.h"
#include "library/LibraryPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;

namespace {

// Numbers start at 1 and are zero-padded to two digits, so entry k of the list is named p(k+1):
// entry 7 is "p08.bmp".
QStringList names(int count, const QString &pattern = QStringLiteral("p%1.bmp"))
{
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << pattern.arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

// Collects the 0-based list index of each slot, in page order.
QList<int> entries(const QList<PageSlot> &slotList)
{
    QList<int> list;
    for (const PageSlot &s : slotList)
        list << s.entry;
    return list;
}

// Unlike the folders test's helper, this one creates missing parent folders first, since library
// files sit several levels deep.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestLibraryPages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageCounts_data();
    void pageCounts();
    void pagesOfSixAndOfTen_data();
    void pagesOfSixAndOfTen();
    void picturePathsFollowTheGallery_data();
    void picturePathsFollowTheGallery();
    void stickersSkipNamelessEntriesBeforeTheLastPage();
    void metafileStickersKeepTheirOwnSize_data();
    void metafileStickersKeepTheirOwnSize();
    void musicShowsItsPictureAndHandsOnTheSound();
    void emptyOrUnknownGalleryShowsNothing();
    void userFilesComeFromTheTreeThatHoldsThem();

private:
    // Both folders live as long as the test object, so files touched in one test function are
    // still there in later ones.
    QTemporaryDir data_; // stands for the user's data folder
    QTemporaryDir app_;  // the folder holding "Source"
    // For example, "Stamps/x.bmp" becomes the app folder + "/Source/Stamps/x.bmp".
    QString source(const QString &tail) const { return libraryPath(app_.path(), tail); }
    // The program's tree in app_, the user's own in data_.
    AppPaths paths() const { return AppPaths(app_.path(), data_.path(), false); }
};

// Runs once before the first test function, so every AppPaths built afterwards sees the temporary
// folder.
void TestLibraryPages::initTestCase()
{
    // Nothing of the real user's data folder is read or written.
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
}

// Pages are the entry count divided by the page size, rounded up: 13 at 6 per page is 3 pages, and
// 0 entries give 0 pages.
void TestLibraryPages::pageCounts_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("pages");
    QTest::newRow("none") << 0 << 6 << 0;
    QTest::newRow("one") << 1 << 6 << 1;
    QTest::newRow("exactly six") << 6 << 6 << 1;
    QTest::newRow("seven") << 7 << 6 << 2;
    QTest::newRow("thirteen") << 13 << 6 << 3;
    QTest::newRow("ten brushes") << 10 << 10 << 1;
    QTest::newRow("eleven brushes") << 11 << 10 << 2;
}

void TestLibraryPages::pageCounts()
{
    QFETCH(int, entries);
    QFETCH(int, perPage);
    QFETCH(int, pages);
    QCOMPARE(int(pageCountOf(entries, perPage)), pages);
}

// Entries are 0-based indices into the whole list, while slot numbers restart at 1 on each page;
// brushes fill ten slots a page, the other galleries here fill six.
void TestLibraryPages::pagesOfSixAndOfTen_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QList<int>>("slotNumbers");
    QTest::newRow("13 backgrounds, page 1") << "Backgrounds" << 13 << 1 << QList<int>{0, 1, 2, 3, 4, 5}
                                            << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("13 backgrounds, page 2") << "Backgrounds" << 13 << 2 << QList<int>{6, 7, 8, 9, 10, 11}
                                            << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("13 backgrounds, page 3") << "Backgrounds" << 13 << 3 << QList<int>{12} << QList<int>{1};
    QTest::newRow("6 stamps, page 1") << "Stamps" << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5}
                                      << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("23 brushes, page 3") << "Paint Styles" << 23 << 3 << QList<int>{20, 21, 22}
                                        << QList<int>{1, 2, 3};
    QTest::newRow("12 brushes, page 1") << "Paint Styles" << 12 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}
                                        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("8 tiles, page 2") << "FillTile" << 8 << 2 << QList<int>{6, 7} << QList<int>{1, 2};
}

void TestLibraryPages::pagesOfSixAndOfTen()
{
    QFETCH(QString, gallery);
    QFETCH(int, count);
    QFETCH(int, page);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, slotNumbers);
    // The listing has one album, "A", which is also its only folder, and `count` file names.
    const GalleryListing listing{paths(), gallery, QStringLiteral("A"), {QStringLiteral("A")}, names(count)};
    // The page count comes from the gallery's own page size, so pageSlots can tell whether the
    // page asked for is the last one.
    const QList<PageSlot> slotList = pageSlots(listing, page, pageCountOf(count, slotsPerPage(galleryNamed(gallery))));
    QCOMPARE(entries(slotList), shown);
    QList<int> numbers;
    for (const PageSlot &s : slotList)
        numbers << s.slot;
    QCOMPARE(numbers, slotNumbers);
}

void TestLibraryPages::picturePathsFollowTheGallery_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<QString>("picture"); // of slot 2 on page 2, relative to Source
    QTest::newRow("backgrounds") << "Backgrounds" << "Backgrounds/Album/p08.bmp";
    QTest::newRow("stamps") << "Stamps" << "Stamps/Album/p08.bmp";
    QTest::newRow("animations") << "Animations" << "Animations/Album/p08.bmp";
    QTest::newRow("stickers") << "Stickers" << "Stickers/Album/p08.bmp";
    QTest::newRow("magic stamps: folder and file of one entry") << "Magic Stamp" << "Magic Stamp/f08/p08.bmp";
    QTest::newRow("fill styles: flat") << "Fillstyle" << "Fillstyle/p08.bmp";
    QTest::newRow("tiles: flat") << "FillTile" << "FillTile/p08.bmp";
    QTest::newRow("brushes: flat, ten to a page") << "Paint Styles" << "Paint Styles/p12.bmp";
}

void TestLibraryPages::picturePathsFollowTheGallery()
{
    QFETCH(QString, gallery);
    QFETCH(QString, picture);
    // The album shown is entry 0 of the folders; magic stamps read entry k.
    QStringList folders = names(20, QStringLiteral("f%1"));
    // Album galleries read the shown album from folder entry 0, so only that entry is renamed.
    folders[0] = QStringLiteral("Album");
    const GalleryListing listing{paths(), gallery, QStringLiteral("Album"), folders, names(20)};
    const int perPage = slotsPerPage(galleryNamed(gallery));
    const QList<PageSlot> page2 = pageSlots(listing, 2, pageCountOf(20, perPage));
    QCOMPARE(page2.size(), perPage);
    // Slot 2 of page 2 is entry 7 at six per page ("p08.bmp") and entry 11 at ten per page
    // ("p12.bmp").
    const int k = entryOf(2, 2, perPage);
    QCOMPARE(page2.at(1).entry, k);
    QCOMPARE(page2.at(1).picture, source(picture));
    QCOMPARE(page2.at(1).name, QFileInfo(picture).fileName());
    // For these galleries the file handed on for an entry is the same path as its thumbnail.
    QCOMPARE(entryFile(listing, k), source(picture));
}

void TestLibraryPages::stickersSkipNamelessEntriesBeforeTheLastPage()
{
    QStringList files = names(8);
    files[2] = QString();
    files[7] = QString();
    const GalleryListing listing{paths(), QStringLiteral("Stickers"), QStringLiteral("A"), {}, files};
    // In this sticker gallery, page 1 skips nameless entry 2 without pulling entry 6 forward, so
    // it shows five entries; nameless entry 7 on the last page is still shown.
    QCOMPARE(entries(pageSlots(listing, 1, 2)), (QList<int>{0, 1, 3, 4, 5}));
    QCOMPARE(entries(pageSlots(listing, 2, 2)), (QList<int>{6, 7}));
    // Other galleries show every entry.
    const GalleryListing stamps{paths(), QStringLiteral("Stamps"), QStringLiteral("A"), {}, files};
    QCOMPARE(entries(pageSlots(stamps, 1, 2)), (QList<int>{0, 1, 2, 3, 4, 5}));
}

void TestLibraryPages::metafileStickersKeepTheirOwnSize_data()
{
    QTest::addColumn<QString>("gallery");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ownSize");
    // Only stickers keep their own size, when ".wmf" appears anywhere in the name in any case;
    // "cat.wmf.bmp" counts.
    QTest::newRow("sticker metafile") << "Stickers" << "cat.wmf" << true;
    QTest::newRow("sticker metafile in capitals") << "Stickers" << "CAT.WMF" << true;
    QTest::newRow("'.wmf' inside the name") << "Stickers" << "cat.wmf.bmp" << true;
    QTest::newRow("sticker bitmap") << "Stickers" << "cat.bmp" << false;
    QTest::newRow("stamp metafile is stretched") << "Stamps" << "cat.wmf" << false;
}

void TestLibraryPages::metafileStickersKeepTheirOwnSize()
{
    QFETCH(QString, gallery);
    QFETCH(QString, name);
    QFETCH(bool, ownSize);
    const GalleryListing listing{paths(), gallery, QStringLiteral("A"), {}, {name}};
    // One entry, one page, so the page holds exactly that entry.
    const QList<PageSlot> page = pageSlots(listing, 1, 1);
    QCOMPARE(page.size(), 1);
    QCOMPARE(page.first().ownSize, ownSize);
}

void TestLibraryPages::musicShowsItsPictureAndHandsOnTheSound()
{
    touch(source(QStringLiteral("Music/Songs/Drum.wav")));
    // The picture is found by swapping the sound's last three characters, matching any letter case
    // on disk.
    touch(source(QStringLiteral("Music/Songs/Drum.JPG"))); // its picture, in another letter case
    touch(source(QStringLiteral("Music/Songs/Bell.wav")));
    const GalleryListing listing{paths(), QStringLiteral("Music"), QStringLiteral("Songs"),
                                 {QStringLiteral("Songs")}, {QStringLiteral("Bell.wav"), QStringLiteral("Drum.wav")}};
    const QList<PageSlot> page = pageSlots(listing, 1, 1);
    QCOMPARE(page.size(), 2);
    // With no picture file on disk, the path still follows the swap, with lower-case "jpg".
    QCOMPARE(page.at(0).picture, source(QStringLiteral("Music/Songs/Bell.jpg"))); // missing: the plain rule
    QCOMPARE(page.at(1).picture, source(QStringLiteral("Music/Songs/Drum.JPG")));
    // The entry itself hands on the sound, not its picture.
    QCOMPARE(entryFile(listing, 1), source(QStringLiteral("Music/Songs/Drum.wav")));
}

void TestLibraryPages::emptyOrUnknownGalleryShowsNothing()
{
    const GalleryListing empty{paths(), QStringLiteral("Backgrounds"), QStringLiteral("A"), {}, {}};
    // Zero entries make zero pages, and asking for page 1 of them gives no slots.
    QVERIFY(pageSlots(empty, 1, 0).isEmpty());
    const GalleryListing unknown{paths(), QStringLiteral("Wallpapers"), QStringLiteral("A"), {}, names(3)};
    // A gallery name that is not recognised gives no slots and no entry file.
    QVERIFY(pageSlots(unknown, 1, 1).isEmpty());
    QVERIFY(entryFile(unknown, 0).isEmpty());
    const GalleryListing three{paths(), QStringLiteral("Stamps"), QStringLiteral("A"), {}, names(3)};
    // Indices past the end or below zero give an empty path.
    QVERIFY(entryFile(three, 3).isEmpty());
    QVERIFY(entryFile(three, -1).isEmpty());
}

void TestLibraryPages::userFilesComeFromTheTreeThatHoldsThem()
{
    touch(source(QStringLiteral("Stamps/User Files/old.bmp")));
    // The user's tree comes from data_, because AppPaths was built with that folder as the user's
    // data folder.
    const QString own = paths().userLibraryRoot() + QStringLiteral("/Stamps/User Files");
    touch(own + QStringLiteral("/mine.bmp"));
    // The album's list mixes a file from the user's tree with one from the program's tree.
    const GalleryListing listing{paths(), QStringLiteral("Stamps"), QStringLiteral("User Files"), {},
                                 {QStringLiteral("mine.bmp"), QStringLiteral("old.bmp")}};
    // Thumbnails and drops of the album come from wherever each file lies.
    const QList<PageSlot> page = pageSlots(listing, 1, 1);
    QCOMPARE(page.size(), 2);
    QCOMPARE(page.at(0).picture, own + QStringLiteral("/mine.bmp"));
    QCOMPARE(page.at(1).picture, source(QStringLiteral("Stamps/User Files/old.bmp")));
    QCOMPARE(entryFile(listing, 0), own + QStringLiteral("/mine.bmp"));
    // The flat galleries are the program's own.
    const GalleryListing tiles{paths(), QStringLiteral("FillTile"), QString(), {}, {QStringLiteral("t.bmp")}};
    // Even with the same paths, this flat gallery resolves into the program's Source tree.
    QCOMPARE(entryFile(tiles, 0), source(QStringLiteral("FillTile/t.bmp")));
}

QTEST_MAIN(TestLibraryPages)
#include "test_library_pages.moc"
