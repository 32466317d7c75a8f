#pragma once
// Test doubles of the platform services: they answer from queues filled by
// the test and record everything they were asked.
#include "doubles/ManualClock.h"
#include "platform/Services.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace brivo::test {

struct MessageRequest {
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
    QString title;
};

class FakeDialogs final : public DialogService {
public:
    // Replies, used in order; an empty queue answers Cancel / nothing.
    QQueue<MessageAnswer> messageAnswers;
    QQueue<std::optional<QString>> promptAnswers;
    QQueue<std::optional<VbColor>> colorAnswers;
    QQueue<std::optional<QString>> openAnswers;
    QQueue<std::optional<QString>> saveAnswers;
    QQueue<int> saveFilterIndexes;

    QList<MessageRequest> messages;
    QStringList prompts;
    QList<VbColor> colorPresets;
    QStringList openFilters;
    QStringList saveFilters;
    QStringList saveFolders; // the folder each save dialog started in

    MessageAnswer messageBox(QWidget *, const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    std::optional<QString> prompt(QWidget *, const QString &text, const QString &title,
                                  const QString &defaultText) override;
    std::optional<VbColor> chooseColor(QWidget *, VbColor preset) override;
    std::optional<QString> openFile(QWidget *, const QString &title, const QString &filter,
                                    const QString &folder) override;
    std::optional<QString> saveFile(QWidget *, const QString &title, const QString &filter, const QString &folder,
                                    int *chosenFilterIndex) override;
};

class FakeSounds final : public SoundService {
public:
    QStringList played; // full paths, in order
    void play(const QString &wavPath) override { played << wavPath; }
    // The file names played, without their folders.
    QStringList names() const;
};

class FakeMusic final : public MusicService {
public:
    QStringList started;
    int stops = 0;
    bool playing = false;
    void playLooping(const QString &path) override
    {
        started << path;
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }
    bool isPlaying() const override { return playing; }
};

class FakeDesktop final : public DesktopService {
public:
    QStringList calls; // "hide", "show", "wallpaper:PATH"
    WallpaperResult wallpaperResult = WallpaperResult::Set;
    void hideTaskbar() override { calls << QStringLiteral("hide"); }
    void showTaskbar() override { calls << QStringLiteral("show"); }
    WallpaperResult setWallpaper(const QString &path) override
    {
        calls << QStringLiteral("wallpaper:") + path;
        return wallpaperResult;
    }
};

class FakePopups final : public PopupMenuService {
public:
    QQueue<int> choices; // an empty queue dismisses the menu
    QList<QStringList> menus;
    int popup(QWidget *, const QStringList &items, QPoint) override
    {
        menus << items;
        return choices.isEmpty() ? -1 : choices.dequeue();
    }
};

// All the doubles, ready to hand to a window. Time stands still until the
// test advances the clock; chance is seeded, so every run draws the same.
struct FakeServices {
    FakeDialogs dialogs;
    FakeSounds sounds;
    FakeMusic music;
    FakeDesktop desktop;
    FakePopups popups;
    ManualClock clock;
    SeededRandom random{1};
    Services services() { return {dialogs, sounds, music, desktop, popups, clock, random}; }
};

} // namespace brivo::test
