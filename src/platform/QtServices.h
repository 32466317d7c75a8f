#pragma once
// The real platform services, on Qt Widgets and Qt Multimedia.
#include "platform/Services.h"

#include <QObject>
#include <memory>

class QSoundEffect;
class QMediaPlayer;
class QAudioOutput;

namespace brivo {

class QtDialogService final : public DialogService {
public:
    MessageAnswer messageBox(QWidget *parent, const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    std::optional<QString> prompt(QWidget *parent, const QString &text, const QString &title,
                                  const QString &defaultText) override;
    std::optional<VbColor> chooseColor(QWidget *parent, VbColor preset) override;
    std::optional<QString> openFile(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &folder) override;
    std::optional<QString> saveFile(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &folder, int *chosenFilterIndex) override;
};

// Turns "Name (*.a)|*.a|Other (*.b)|*.b" into Qt's ";;"-separated filters.
QString qtFilterFromPipes(const QString &filter);

// True when the machine has at least one audio output. Without one the
// players are never started: Qt's backends may crash or hang there.
bool audioOutputAvailable();

class QtSoundService final : public SoundService {
public:
    QtSoundService();
    ~QtSoundService() override;
    void play(const QString &wavPath) override;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

class QtMusicService final : public MusicService {
public:
    QtMusicService();
    ~QtMusicService() override;
    void playLooping(const QString &path) override;
    void stop() override;
    bool isPlaying() const override;

private:
    // Made on first use: the media player is costly to create.
    std::unique_ptr<QAudioOutput> output_;
    std::unique_ptr<QMediaPlayer> player_;
    bool playing_ = false;
};

class QtDesktopService final : public DesktopService {
public:
    void hideTaskbar() override;
    void showTaskbar() override;
    WallpaperResult setWallpaper(const QString &path) override;
};

class QtPopupMenuService final : public PopupMenuService {
public:
    int popup(QWidget *parent, const QStringList &items, QPoint globalPos) override;
};

} // namespace brivo
