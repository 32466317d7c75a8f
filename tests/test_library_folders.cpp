// Listing the library: the extension tests, the stable order and the file
// and folder look-ups.
#include "library/LibraryFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;

namespace {
// Creates an empty file; a failed open is recorded, but QVERIFY only returns from this helper, so
// the calling test keeps running.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TestLibraryFolders : public QObject {
    Q_OBJECT
private slots:
    void extensionTests_data();
    void extensionTests();
    void listsFilesInOneStableOrder();
    void missingFolderListsNothing();
    void filesAndFoldersAreKeptApart();
    void lastThreeCharactersFindFilesOfAnyCase();
};

// Extension checks ignore letter case (JPG, GIF, WAV pass) but need the exact extension ("gifx"
// fails); letter pictures are the picture types without wmf and ico, and png and tif pass neither.
void TestLibraryFolders::extensionTests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("wave");
    QTest::addColumn<bool>("gif");
    QTest::newRow("a.JPG") << "a.JPG" << true << true << false << false;
    QTest::newRow("b.jpeg") << "b.jpeg" << true << true << false << false;
    QTest::newRow("c.Png") << "c.Png" << false << false << false << false;
    QTest::newRow("d.wmf") << "d.wmf" << true << false << false << false;
    QTest::newRow("e.mpeg") << "e.mpeg" << true << true << false << false;
    QTest::newRow("f.txt") << "f.txt" << false << false << false << false;
    QTest::newRow("i.ico") << "i.ico" << true << false << false << false;
    QTest::newRow("song.WAV") << "song.WAV" << false << false << true << false;
    QTest::newRow("frame1.gif") << "frame1.gif" << true << true << false << true;
    QTest::newRow("FRAME2.GIF") << "FRAME2.GIF" << true << true << false << true;
    QTest::newRow("frame.gifx") << "frame.gifx" << false << false << false << false;
    QTest::newRow("x.tif") << "x.tif" << false << false << false << false;
}

void TestLibraryFolders::extensionTests()
{
    QFETCH(QString, name);
    QFETCH(bool, picture);
    QFETCH(bool, letter);
    QFETCH(bool, wave);
    QFETCH(bool, gif);
    // Each of the four tests is applied to the same name independently, so one name may pass
    // several of them, as the gif rows do.
    QCOMPARE(passesPictureTest(name), picture);
    QCOMPARE(passesLetterPictureTest(name), letter);
    QCOMPARE(passesWaveTest(name), wave);
    QCOMPARE(passesGifTest(name), gif);
}

void TestLibraryFolders::listsFilesInOneStableOrder()
{
    QTemporaryDir dir;
    // Files are created out of order, so the expected list below can only come from sorting.
    for (const char *n : {"b.jpeg", "a.JPG", "e.mpeg", "c.Png", "D.wmf", "f.txt"})
        touch(dir.filePath(QString::fromLatin1(n)));
    // The order ignores case: "D.wmf" sorts between "b" and "e"; c.Png and f.txt drop out because
    // they fail the picture test.
    const QStringList expected{"a.JPG", "b.jpeg", "D.wmf", "e.mpeg"};
    QCOMPARE(listFiles(dir.path(), passesPictureTest), expected);
    // Listing twice must give the same order both times.
    QCOMPARE(listFiles(dir.path(), passesPictureTest), expected);
    QCOMPARE(listFiles(dir.path(), passesLetterPictureTest), (QStringList{"a.JPG", "b.jpeg", "e.mpeg"}));
}

void TestLibraryFolders::missingFolderListsNothing()
{
    // A folder that does not exist, or an empty path, gives an empty list instead of failing.
    QVERIFY(listFiles(QStringLiteral("/no/such/folder"), passesPictureTest).isEmpty());
    QVERIFY(listFolders(QStringLiteral("/no/such/folder")).isEmpty());
    QVERIFY(listFolders(QString()).isEmpty());
}

void TestLibraryFolders::filesAndFoldersAreKeptApart()
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("pic.bmp")));
    // The folder carries a picture extension, so the listings must tell files and folders apart by
    // kind rather than by name.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("album.bmp")));
    QCOMPARE(listFiles(dir.path(), passesPictureTest), QStringList{"pic.bmp"});
    QCOMPARE(listFolders(dir.path()), QStringList{"album.bmp"});
    QVERIFY(FileExists(dir.filePath(QStringLiteral("pic.bmp"))));
    QVERIFY(!FileExists(dir.filePath(QStringLiteral("album.bmp"))));
    QVERIFY(FolderExists(dir.filePath(QStringLiteral("album.bmp"))));
    // FolderExists is also true for a path that is a file, while FileExists is false for a folder.
    QVERIFY(FolderExists(dir.filePath(QStringLiteral("pic.bmp"))));
    QVERIFY(!FolderExists(dir.filePath(QStringLiteral("nothing"))));
    CreateFolder(dir.filePath(QStringLiteral("new")));
    CreateFolder(dir.filePath(QStringLiteral("new"))); // exists already: ignored
    // Only the last level is created: the missing parent "no" makes this call do nothing, which
    // the final check confirms.
    CreateFolder(dir.filePath(QStringLiteral("no/parent")));
    QVERIFY(FolderExists(dir.filePath(QStringLiteral("new"))));
    QVERIFY(!FolderExists(dir.filePath(QStringLiteral("no"))));
}

void TestLibraryFolders::lastThreeCharactersFindFilesOfAnyCase()
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("Tune.JPG")));
    touch(dir.filePath(QStringLiteral("Tune.wav")));
    // Replacing "wav" by "jpg" yields the file that exists on disk in its own case, "Tune.JPG";
    // "WAV" likewise resolves to the lower-case "Tune.wav".
    QCOMPARE(withLastThreeReplaced(dir.filePath(QStringLiteral("Tune.wav")), QStringLiteral("jpg")),
             dir.filePath(QStringLiteral("Tune.JPG")));
    QCOMPARE(withLastThreeReplaced(dir.filePath(QStringLiteral("Tune.wav")), QStringLiteral("WAV")),
             dir.filePath(QStringLiteral("Tune.wav")));
    // libraryPath puts "Source" between the program folder and the tail.
    QCOMPARE(libraryPath(QStringLiteral("/app"), QStringLiteral("Supports/None.ico")),
             QStringLiteral("/app/Source/Supports/None.ico"));
}

QTEST_MAIN(TestLibraryFolders)
#include "test_library_folders.moc"
