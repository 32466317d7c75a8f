// Where the program finds its library and where it writes: a build's tree
// beside the executable, an installed read-only tree with the user's own
// library in the user's data folder, and the listings that read both.
#include "library/AppPaths.h"
#include "library/LibraryAlbums.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Every path under `root`, for checking that nothing was written there.
QStringList everythingUnder(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    return paths;
}

// An installed prefix (bin/ and share/brivo-paint/Source) and a user's data
// folder, both in a temporary folder.
struct Installed {
    QTemporaryDir dir;
    QString prefix() const { return dir.filePath(QStringLiteral("usr")); }
    QString bin() const { return prefix() + QStringLiteral("/bin"); }
    QString tree() const { return prefix() + QStringLiteral("/share/brivo-paint/Source"); }
    QString userData() const { return dir.filePath(QStringLiteral("home/.local/share/brivo-paint")); }

    Installed()
    {
        QDir().mkpath(bin());
        touch(tree() + QStringLiteral("/Supports/HTMQuorl.txt"));
    }
    AppPaths paths() const { return AppPaths(prefix() + QStringLiteral("/share/brivo-paint"), userData(), false); }
};

} // namespace

class TestAppPaths : public QObject {
    Q_OBJECT
private slots:
    void buildKeepsItsTreeBesideTheExecutable();
    void installedProgramReadsShareAndWritesUserData();
    void userDataFolderFollowsXdgDataHome();
    void listingsShowTheUsersAlbumsAmongTheInstalledOnes();
    void albumFilesComeFromTheTreeThatHoldsThem();
    void libraryReportNamesEachCategorysFirstAlbum();
};

void TestAppPaths::buildKeepsItsTreeBesideTheExecutable()
{
    QTemporaryDir build;
    QVERIFY(QDir(build.path()).mkdir(QStringLiteral("Source")));
    const AppPaths paths = AppPaths::locate(build.path());
    QCOMPARE(paths.appPath(), build.path());
    QCOMPARE(paths.libraryRoot(), build.filePath(QStringLiteral("Source")));
    QVERIFY(paths.libraryWritable());
    QCOMPARE(paths.writableFolder(), build.path());
    QCOMPARE(paths.writableFile(QStringLiteral("Temp.bmp")), build.filePath(QStringLiteral("Temp.bmp")));
    // A build's imports extend its own tree.
    QCOMPARE(paths.userAlbum(QStringLiteral("Stickers")), build.filePath(QStringLiteral("Source/Stickers/User Files")));
    QVERIFY(QFileInfo(build.filePath(QStringLiteral("Source/Stickers"))).isDir());
}

void TestAppPaths::installedProgramReadsShareAndWritesUserData()
{
    Installed t;
    qputenv("XDG_DATA_HOME", t.dir.filePath(QStringLiteral("home/.local/share")).toUtf8());
    const QStringList before = everythingUnder(t.prefix());
    const AppPaths paths = AppPaths::locate(t.bin());
    QCOMPARE(QDir(paths.libraryRoot()).canonicalPath(), QDir(t.tree()).canonicalPath());
    QVERIFY(!paths.libraryWritable());
    QCOMPARE(paths.userData(), t.userData());
    QCOMPARE(paths.writableFolder(), t.userData());
    // Files of the program's own go to the user's data folder, made on demand.
    QVERIFY(!QFileInfo::exists(t.userData()));
    QCOMPARE(paths.writableFile(QStringLiteral("Temp.bmp")), t.userData() + QStringLiteral("/Temp.bmp"));
    QVERIFY(QFileInfo(t.userData()).isDir());
    // So do imported pictures: the user's own library gets the album, and its
    // category folder is there for the album to be made in.
    const QString album = paths.userAlbum(QStringLiteral("Backgrounds"));
    QCOMPARE(album, t.userData() + QStringLiteral("/Source/Backgrounds/User Files"));
    QVERIFY(QDir().mkdir(album));
    // The installed tree and the folder of the executable are untouched.
    QCOMPARE(everythingUnder(t.prefix()), before);
    qunsetenv("XDG_DATA_HOME");
}

void TestAppPaths::userDataFolderFollowsXdgDataHome()
{
    qputenv("XDG_DATA_HOME", "/data/of/someone");
    QCOMPARE(AppPaths::userDataFolder(), QStringLiteral("/data/of/someone/brivo-paint"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(AppPaths::userDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/brivo-paint"));
}

void TestAppPaths::listingsShowTheUsersAlbumsAmongTheInstalledOnes()
{
    Installed t;
    const AppPaths paths = t.paths();
    for (const char *album : {"Animals", "space", "Party"})
        QVERIFY(QDir().mkpath(t.tree() + QStringLiteral("/Stickers/") + QLatin1String(album)));
    for (const char *album : {"User Files", "animals", "Party"})
        QVERIFY(QDir().mkpath(t.userData() + QStringLiteral("/Source/Stickers/") + QLatin1String(album)));
    // Names sorted without regard to case (ties by case), each name once.
    QCOMPARE(listAlbums(paths, QStringLiteral("Stickers")),
             (QStringList{"Animals", "animals", "Party", "space", "User Files"}));
    // A category only the user has, and one nobody has.
    QVERIFY(QDir().mkpath(t.userData() + QStringLiteral("/Source/Stamps/User Files")));
    QCOMPARE(listAlbums(paths, QStringLiteral("Stamps")), QStringList{"User Files"});
    QVERIFY(listAlbums(paths, QStringLiteral("Animations")).isEmpty());
}

void TestAppPaths::albumFilesComeFromTheTreeThatHoldsThem()
{
    Installed t;
    const AppPaths paths = t.paths();
    const QString installed = t.tree() + QStringLiteral("/Music/Songs/");
    const QString own = t.userData() + QStringLiteral("/Source/Music/Songs/");
    for (const char *name : {"b.wav", "b.jpg", "same.wav"})
        touch(installed + QLatin1String(name));
    for (const char *name : {"A.WAV", "A.jpg", "same.wav", "notes.txt"})
        touch(own + QLatin1String(name));
    // Music albums list wave files only; pictures elsewhere.
    QCOMPARE(listAlbumFiles(paths, QStringLiteral("Music"), QStringLiteral("Songs")),
             (QStringList{"A.WAV", "b.wav", "same.wav"}));
    QVERIFY(listAlbumFiles(paths, QStringLiteral("Music"), QString()).isEmpty());
    QCOMPARE(albumFile(paths, QStringLiteral("Music"), QStringLiteral("Songs"), QStringLiteral("A.WAV")),
             own + QStringLiteral("A.WAV"));
    QCOMPARE(albumFile(paths, QStringLiteral("Music"), QStringLiteral("Songs"), QStringLiteral("b.wav")),
             installed + QStringLiteral("b.wav"));
    // A name in both trees is the installed one; a name in neither points
    // into the installed tree, where a reader finds nothing.
    QCOMPARE(albumFile(paths, QStringLiteral("Music"), QStringLiteral("Songs"), QStringLiteral("same.wav")),
             installed + QStringLiteral("same.wav"));
    QCOMPARE(albumFile(paths, QStringLiteral("Music"), QStringLiteral("Songs"), QStringLiteral("gone.wav")),
             installed + QStringLiteral("gone.wav"));
    touch(t.tree() + QStringLiteral("/Stickers/Pets/dog.gif"));
    touch(t.tree() + QStringLiteral("/Stickers/Pets/dog.wav"));
    QCOMPARE(listAlbumFiles(paths, QStringLiteral("Stickers"), QStringLiteral("Pets")), QStringList{"dog.gif"});
}

void TestAppPaths::libraryReportNamesEachCategorysFirstAlbum()
{
    Installed t;
    const AppPaths paths = t.paths();
    touch(t.tree() + QStringLiteral("/Stickers/Zoo/lion.gif"));
    touch(t.tree() + QStringLiteral("/Stickers/Animals/dog.gif"));
    touch(t.tree() + QStringLiteral("/Stickers/Animals/Cat.bmp"));
    touch(t.userData() + QStringLiteral("/Source/Backgrounds/User Files/garden.jpg"));
    const QStringList lines = describeLibrary(paths).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("Library: ") + paths.libraryRoot(),
                        QStringLiteral("Your own pictures: ") + t.userData() + QStringLiteral("/Source"),
                        QStringLiteral("Stickers: Animals, Zoo"),
                        QStringLiteral("Stickers/Animals: Cat.bmp, dog.gif"),
                        QStringLiteral("Music: no albums"),
                        QStringLiteral("Stamps: no albums"),
                        QStringLiteral("Animations: no albums"),
                        QStringLiteral("Backgrounds: User Files"),
                        QStringLiteral("Backgrounds/User Files: garden.jpg"),
                    }));
}

QTEST_MAIN(TestAppPaths)
#include "test_app_paths.moc"
