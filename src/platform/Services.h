#pragma once
// The platform services the windows use, each behind a small interface so
// that tests can answer dialogs and listen to sounds without a desktop.
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/VbColor.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace brivo {

// ---------------------------------------------------------------- dialogs
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MessageAnswer messageBox(QWidget *parent, const QString &text, MessageButtons buttons, MessageIcon icon,
                                     const QString &title) = 0;
    // The text typed, or nothing when the prompt was cancelled.
    virtual std::optional<QString> prompt(QWidget *parent, const QString &text, const QString &title,
                                          const QString &defaultText) = 0;
    // The colour chosen, starting from `preset`; nothing when cancelled.
    virtual std::optional<VbColor> chooseColor(QWidget *parent, VbColor preset) = 0;
    // `filter` is written "Name (*.a)|*.a|Other (*.b;*.c)|*.b;*.c"; the result
    // is the full path chosen, or nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter,
                                            const QString &folder) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &filter,
                                            const QString &folder, int *chosenFilterIndex = nullptr) = 0;
};

// ---------------------------------------------------------------- sounds
// Short interface sounds: play() returns at once and cuts off the sound that
// is playing. A missing file or a machine without sound plays nothing.
class SoundService {
public:
    virtual ~SoundService() = default;
    virtual void play(const QString &wavPath) = 0;
};

// Background music: one tune at a time, repeated until stopped.
class MusicService {
public:
    virtual ~MusicService() = default;
    virtual void playLooping(const QString &path) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// ---------------------------------------------------------------- desktop
enum class WallpaperResult {
    Set,         // the desktop shows the picture and keeps it
    Unsupported, // this desktop has no way of being told from a program
    Failed,      // the desktop's own command refused or could not be run
};

class DesktopService {
public:
    virtual ~DesktopService() = default;
    // A full-screen window already covers any panel of the desktop, so hiding
    // and showing the taskbar may do nothing; they must never fail.
    virtual void hideTaskbar() = 0;
    virtual void showTaskbar() = 0;
    // Makes the bitmap at `path` the desktop wallpaper, kept after the next
    // log-in.
    virtual WallpaperResult setWallpaper(const QString &path) = 0;
};

// ---------------------------------------------------------------- menus
// A popup menu of the given items ("-" is a separator), shown at a global
// pixel position; returns the index of the item chosen, or -1 when dismissed.
class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    virtual int popup(QWidget *parent, const QStringList &items, QPoint globalPos) = 0;
};

// Everything a main window needs from the platform, handed in by main().
struct Services {
    DialogService &dialogs;
    SoundService &sounds;
    MusicService &music;
    DesktopService &desktop;
    PopupMenuService &popups;
    Clock &clock;         // elapsed time and timers
    RandomSource &random; // chance
};

} // namespace brivo
