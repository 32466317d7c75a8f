// Brivo Paint: a paint-and-animation program for children.
#include "platform/QtServices.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QWindow>

int main(int argc, char **argv)
{
    // Qt's ffmpeg media backend ignores looping and fails without a sound
    // device; the gstreamer backend does neither.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brivo Paint"));

    brivo::QtDialogService dialogs;
    brivo::QtSoundService sounds;
    brivo::QtMusicService music;
    brivo::QtDesktopService desktop;
    brivo::QtPopupMenuService popups;
    brivo::SystemClock clock;
    brivo::SeededRandom random(std::random_device{}());
    brivo::Form1 form({dialogs, sounds, music, desktop, popups, clock, random},
                      QCoreApplication::applicationDirPath());
    QObject::connect(&form, &brivo::Form1::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // Full screen where a window manager honours it; the geometry already
    // covers the screen where none does.
    form.setWindowState(Qt::WindowFullScreen);
    form.show();
    return app.exec();
}
