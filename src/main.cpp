// Brivo Paint: a paint-and-animation program for children.
#include "library/AppPaths.h"
#include "library/LibraryAlbums.h"
#include "platform/QtServices.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Brivo Paint"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRIVO_VERSION));
}

brivo::AppPaths findPaths()
{
    const brivo::AppPaths paths = brivo::AppPaths::locate(QCoreApplication::applicationDirPath());
    if (!QFileInfo(paths.libraryRoot()).isDir())
        std::fprintf(stderr, "brivo-paint: the picture library is missing: %s\n", qPrintable(paths.libraryRoot()));
    return paths;
}

// The program itself takes no arguments: it is started from the desktop's
// menu and runs full screen. Anything given on the command line (--help,
// --version, --list-library, or a mistake) is answered on the terminal by a
// core application, which needs no display, before any window could exist.
int answerOnTerminal(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    nameProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A paint-and-animation program for children. It runs full screen; quit it with the close button or "
        "Ctrl+End."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listLibrary(QStringLiteral("list-library"),
                                         QStringLiteral("Print where the picture library is, the albums of each "
                                                        "category and the pictures of the first, then exit."));
    parser.addOption(listLibrary);
    // --help, --version and unknown options end the program here.
    parser.process(app);
    if (!parser.isSet(listLibrary)) {
        std::fprintf(stderr, "brivo-paint: unexpected argument \"%s\"; see brivo-paint --help\n",
                     qPrintable(parser.positionalArguments().value(0)));
        return 2;
    }
    const brivo::AppPaths paths = findPaths();
    std::fputs(qPrintable(brivo::describeLibrary(paths)), stdout);
    return QFileInfo(paths.libraryRoot()).isDir() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1)
        return answerOnTerminal(argc, argv);

    // Qt's ffmpeg media backend ignores looping and fails without a sound
    // device; the gstreamer backend does neither.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    nameProgram();
    // The desktop entry's name lets a Wayland desktop show the program's icon;
    // a build that is not installed has the icon in its own folder.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRIVO_APP_ID));
    const brivo::AppPaths paths = findPaths();
    QApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("brivo-paint"),
        QIcon(paths.appPath() + QStringLiteral("/icons/hicolor/256x256/apps/brivo-paint.png"))));

    brivo::QtDialogService dialogs;
    brivo::QtSoundService sounds;
    brivo::QtMusicService music;
    brivo::QtDesktopService desktop;
    brivo::QtPopupMenuService popups;
    brivo::SystemClock clock;
    brivo::SeededRandom random(std::random_device{}());
    brivo::Form1 form({dialogs, sounds, music, desktop, popups, clock, random}, paths);
    QObject::connect(&form, &brivo::Form1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // Full screen where a window manager honours it; the geometry already
    // covers the screen where none does.
    form.setWindowState(Qt::WindowFullScreen);
    form.show();
    return app.exec();
}
