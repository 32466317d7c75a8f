// The install: `cmake --install` into a temporary prefix lays out the
// program, its library tree, the desktop entry, the AppStream file and the
// icons the way desktops look for them, and the installed program, run
// without any display, finds its library there and lists its albums.
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// BRIVO_APP_ID comes from the build and names the installed desktop entry and metainfo file
// checked below.
const QString AppId = QStringLiteral(BRIVO_APP_ID);

// exitCode stays -1 unless the process exited normally. This lets a crash be told apart from a
// real exit code.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` with no display at all: neither X nor Wayland, and Qt's
// default platform, so that anything opening a window would fail.
Run run(const QString &program, const QStringList &arguments, const QString &dataHome = QString())
{
    // A copy of this test's own environment with the display variables removed. Everything else,
    // such as PATH, is inherited.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    // When given, dataHome becomes XDG_DATA_HOME, where the program is expected to find the user's
    // own library.
    if (!dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // 120000 ms is two minutes. A process still running after that is killed.
    if (!p.waitForFinished(120000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Lists every entry under root, hidden ones included, as paths relative to root. Sorting makes two
// listings of the same tree compare equal whatever order the iterator walked it in.
QStringList everythingUnder(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(root).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

// The sub-folders or files of `folder` in the listings' order, read here
// with QDir's own sorting.
QStringList sortedEntries(const QString &folder, QDir::Filters filters)
{
    // Sorted by name with case ignored, so "b" comes before "C".
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace

// All tests share one install, made once in initTestCase into prefix_ inside dir_. The temporary
// folder, and with it the installed tree, is removed when the test object is destroyed.
class TestInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void layoutIsWhereDesktopsLook_data();
    void layoutIsWhereDesktopsLook();
    void iconsHaveTheirSizes();
    void scalableIconDrawsLikeThePictures();
    void buildsOwnFilesStayOut();
    void metadataValidatesAsInstalled();
    void installedProgramListsItsLibrary();
    void missingLibraryIsReported();
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();

private:
    QTemporaryDir dir_;
    QString prefix_;
    QString program() const { return prefix_ + QStringLiteral("/bin/brivo-paint"); }
    QString tree() const { return prefix_ + QStringLiteral("/share/brivo-paint/Source"); }
};

// If this install fails, QtTest runs none of the test functions, since each of them reads the
// installed tree.
void TestInstall::initTestCase()
{
    QVERIFY(dir_.isValid());
    prefix_ = dir_.filePath(QStringLiteral("prefix"));
    QProcess install;
    install.start(QStringLiteral(BRIVO_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(BRIVO_BUILD_DIR), QStringLiteral("--prefix"), prefix_});
    // 300000 ms, five minutes, for the whole install; the error text of cmake is shown if it
    // fails.
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
}

// One row per expected path, named by the path itself, so a failure names the file that is absent.
void TestInstall::layoutIsWhereDesktopsLook_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : {QStringLiteral("bin/brivo-paint"),
                                QStringLiteral("share/brivo-paint/Source/Supports/HTMQuorl.txt"),
                                QStringLiteral("share/brivo-paint/Source/Supports/PencilTool.wav"),
                                QStringLiteral("share/brivo-paint/Source/Skin/Strip01.png"),
                                QStringLiteral("share/brivo-paint/Source/Text"),
                                QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop"),
                                QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml"),
                                QStringLiteral("share/icons/hicolor/scalable/apps/brivo-paint.svg")})
        QTest::newRow(qPrintable(path)) << path;
}

void TestInstall::layoutIsWhereDesktopsLook()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo::exists(prefix_ + QLatin1Char('/') + path), qPrintable(path));
    // Files under bin must also be executable, not merely present.
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(QFileInfo(prefix_ + QLatin1Char('/') + path).isExecutable());
}

void TestInstall::iconsHaveTheirSizes()
{
    // For size 16, the checks below read the corner (0, 0) and the middle (8, 8).
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path =
            prefix_ + QStringLiteral("/share/icons/hicolor/%1x%1/apps/brivo-paint.png").arg(size);
        const QImage icon(path);
        QVERIFY2(!icon.isNull(), qPrintable(path));
        QCOMPARE(icon.size(), QSize(size, size));
        // See-through corners around an opaque middle.
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
    QFile svg(prefix_ + QStringLiteral("/share/icons/hicolor/scalable/apps/brivo-paint.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    // A plain text check that the SVG has a 100 x 100 view box and at least one path.
    QVERIFY(text.contains("<svg") && text.contains("viewBox=\"0 0 100 100\"") && text.contains("<path"));
}

void TestInstall::scalableIconDrawsLikeThePictures()
{
    // Drawn by librsvg, as GNOME's menus draw it, the SVG icon matches the
    // largest PNG icon: nothing of the drawing was lost on the way.
    const QString icons = prefix_ + QStringLiteral("/share/icons/hicolor/");
    const QString drawn = dir_.filePath(QStringLiteral("svg256.png"));
    const Run r = run(QStringLiteral("rsvg-convert"), {QStringLiteral("-w"), QStringLiteral("256"), QStringLiteral("-h"),
                                                       QStringLiteral("256"), QStringLiteral("-o"), drawn,
                                                       icons + QStringLiteral("scalable/apps/brivo-paint.svg")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // Both images are brought to ARGB32, so pixel() returns colour and alpha in the same form for
    // each.
    const QImage svg = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
    const QImage png = QImage(icons + QStringLiteral("256x256/apps/brivo-paint.png")).convertToFormat(QImage::Format_ARGB32);
    // If the sizes differ, QCOMPARE returns here, so the loop never reads outside the drawn image.
    QCOMPARE(svg.size(), png.size());
    double difference = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    // The summed difference is averaged over every channel of every pixel: 256 * 256 * 4 = 262,144
    // values. The limit of 4 on the 0..255 scale therefore allows a total below 1,048,576.
    const double perChannel = difference / (4.0 * png.width() * png.height());
    QVERIFY2(perChannel < 4, qPrintable(QString::number(perChannel)));
}

// No installed path may contain ".generated" or "User Files", wherever it sits in the tree.
void TestInstall::buildsOwnFilesStayOut()
{
    for (const QString &path : everythingUnder(prefix_)) {
        QVERIFY2(!path.contains(QLatin1String(".generated")), qPrintable(path));
        QVERIFY2(!path.contains(QLatin1String("User Files")), qPrintable(path));
    }
}

void TestInstall::metadataValidatesAsInstalled()
{
    // The whole tree as a software centre reads it: the AppStream file, the
    // desktop entry it launches and the icon that entry names.
    const Run r = run(QStringLiteral(BRIVO_APPSTREAMCLI), {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), prefix_});
    QVERIFY2(r.exitCode == 0, qPrintable(r.out + r.err));
}

void TestInstall::installedProgramListsItsLibrary()
{
    // This folder is passed below as XDG_DATA_HOME, making it the user's data folder for the run.
    QTemporaryDir home;
    // A picture the user imported earlier, in the user's own library.
    const QString own = home.filePath(QStringLiteral("brivo-paint/Source/Stickers/User Files"));
    QVERIFY(QDir().mkpath(own));
    // QImage picks the format from the ".bmp" suffix.
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(own + QStringLiteral("/mine.bmp")));
    // A snapshot of the installed tree, to prove afterwards that running the program wrote nothing
    // into it.
    const QStringList before = everythingUnder(prefix_);

    const Run r = run(program(), {QStringLiteral("--list-library")}, home.path());
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // value(0) yields an empty string rather than reading out of range when the program printed
    // nothing.
    QCOMPARE(lines.value(0), QStringLiteral("Library: ") + QDir::cleanPath(tree()));
    for (const QString &category : {QStringLiteral("Stickers"), QStringLiteral("Music"), QStringLiteral("Stamps"),
                                    QStringLiteral("Animations"), QStringLiteral("Backgrounds")}) {
        QStringList albums = sortedEntries(tree() + QLatin1Char('/') + category, QDir::Dirs);
        QVERIFY2(!albums.isEmpty(), qPrintable(category));
        // The user's album comes from the data folder, not the installed tree, and is expected
        // after the installed albums.
        if (category == QLatin1String("Stickers"))
            albums << QStringLiteral("User Files");
        QVERIFY2(lines.contains(category + QStringLiteral(": ") + albums.join(QStringLiteral(", "))),
                 qPrintable(r.out));
        // The first album's entries, as the installed files are.
        const QString first = category + QLatin1Char('/') + albums.first();
        // Music lists only .wav files and the other categories only pictures, matched without
        // regard to case. Files with other suffixes in the album are not expected in the listing.
        const QStringList files = sortedEntries(tree() + QLatin1Char('/') + first, QDir::Files)
                                      .filter(QRegularExpression(category == QLatin1String("Music")
                                                                     ? QStringLiteral("\\.wav$")
                                                                     : QStringLiteral("\\.(gif|jpg|bmp|wmf)$"),
                                                                 QRegularExpression::CaseInsensitiveOption));
        QVERIFY(!files.isEmpty());
        QVERIFY2(lines.contains(first + QStringLiteral(": ") + files.join(QStringLiteral(", "))), qPrintable(r.out));
    }
    // Running wrote nothing into the installed tree.
    QCOMPARE(everythingUnder(prefix_), before);
}

void TestInstall::missingLibraryIsReported()
{
    // The executable alone, without the share folder beside its bin folder.
    const QString lonely = dir_.filePath(QStringLiteral("lonely/bin"));
    QVERIFY(QDir().mkpath(lonely));
    // The copy sits in lonely/bin with no lonely/share beside it. The expected message shows the
    // library is looked for at ../share/brivo-paint/Source from the program's folder.
    QVERIFY(QFile::copy(program(), lonely + QStringLiteral("/brivo-paint")));
    const Run r = run(lonely + QStringLiteral("/brivo-paint"), {QStringLiteral("--list-library")});
    // Exit code 1, with the message on standard error, yet standard output still reports each
    // category as having no albums.
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("the picture library is missing: ") +
                            dir_.filePath(QStringLiteral("lonely/share/brivo-paint/Source"))),
             qPrintable(r.err));
    QVERIFY(r.out.contains(QStringLiteral("Stickers: no albums")));
}

// Each row gives the exit code and a piece of text expected somewhere in standard output or
// standard error combined. The version must be printed exactly, newline included. An unknown
// option exits with 1 and a stray file name with 2.
void TestInstall::helpAndVersionNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("expected"); // found in what the program printed
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringLiteral("Brivo Paint " BRIVO_VERSION "\n");
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringLiteral("Brivo Paint " BRIVO_VERSION "\n");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("--list-library");
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QStringLiteral("Ctrl+End");
    QTest::newRow("unknown option") << QStringList{"--paint"} << 1 << QStringLiteral("Unknown option 'paint'");
    QTest::newRow("a file name") << QStringList{"picture.bmp"} << 2 << QStringLiteral("unexpected argument \"picture.bmp\"");
}

void TestInstall::helpAndVersionNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, expected);
    // run removes every display, so each of these answers must come without opening a window.
    const Run r = run(program(), arguments);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2((r.out + r.err).contains(expected), qPrintable(r.out + r.err));
}

QTEST_MAIN(TestInstall)
#include "test_install.moc"
