/*
 * Carries out the platform service interfaces on Qt Widgets, Qt Multimedia and external desktop
 * commands. Dialogs are shown modally and their Qt results mapped back to the service's own
 * answers, with a cancel becoming an empty optional or MessageAnswer::Cancel. The sound and music
 * services create their Qt players on first use and only when a file exists and an audio output is
 * present. The wallpaper is set by running commands picked for the current desktop family, without
 * a shell. Popup menus keep one action per item, separators included, so the chosen action maps
 * back to its item index.
 */
#include "platform/QtServices.h"

#include "platform/DesktopWallpaper.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace brivo {

// ---------------------------------------------------------------- dialogs

MessageAnswer QtDialogService::messageBox(QWidget *parent, const QString &text, MessageButtons buttons,
                                          MessageIcon icon, const QString &title)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Every other result, including Cancel, is reported as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    default: return MessageAnswer::Cancel;
    }
}

std::optional<QString> QtDialogService::prompt(QWidget *parent, const QString &text, const QString &title,
                                               const QString &defaultText)
{
    bool ok = false;
    // ok is false only when the dialog was cancelled, so an accepted empty text still comes back
    // as an empty string rather than nothing.
    const QString answer = QInputDialog::getText(parent, title, text, QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

std::optional<VbColor> QtDialogService::chooseColor(QWidget *parent, VbColor preset)
{
    // An invalid colour is what the dialog returns when cancelled.
    const QColor chosen = QColorDialog::getColor(toQColor(preset), parent);
    if (!chosen.isValid())
        return std::nullopt;
    return fromQColor(chosen);
}

QString qtFilterFromPipes(const QString &filter)
{
    // Parts come in name/pattern pairs. For "Pictures (*.bmp)|*.bmp;*.png" the result is "Pictures
    // (*.bmp *.png)". An unpaired last part is dropped, and an empty filter gives an empty string.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString name = parts[i];
        // The name's own parenthesised pattern list is cut off so that it is not written twice
        // next to the patterns added below.
        const int paren = name.indexOf(QLatin1Char('('));
        if (paren >= 0)
            name = name.left(paren).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialogService::openFile(QWidget *parent, const QString &title, const QString &filter,
                                                 const QString &folder)
{
    const QString path = QFileDialog::getOpenFileName(parent, title, folder, qtFilterFromPipes(filter));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtDialogService::saveFile(QWidget *parent, const QString &title, const QString &filter,
                                                 const QString &folder, int *chosenFilterIndex)
{
    const QString qtFilter = qtFilterFromPipes(filter);
    QString selected;
    const QString path = QFileDialog::getSaveFileName(parent, title, folder, qtFilter, &selected);
    if (path.isEmpty())
        return std::nullopt;
    if (chosenFilterIndex)
        *chosenFilterIndex = std::max(0, static_cast<int>(qtFilter.split(QStringLiteral(";;")).indexOf(selected)));
    return path;
}

// ---------------------------------------------------------------- sounds

bool audioOutputAvailable() { return !QMediaDevices::audioOutputs().isEmpty(); }

QtSoundService::QtSoundService() = default;
QtSoundService::~QtSoundService() = default;

void QtSoundService::play(const QString &wavPath)
{
    // Stopping first means that a missing file or a machine without sound still silences the
    // previous sound.
    if (effect_)
        effect_->stop();
    if (!QFileInfo(wavPath).isFile() || !audioOutputAvailable())
        return;
    if (!effect_)
        effect_ = std::make_unique<QSoundEffect>();
    const QUrl url = QUrl::fromLocalFile(wavPath);
    // The source is set only when it changes, so the same sound played again is not loaded again.
    if (effect_->source() != url)
        effect_->setSource(url);
    effect_->play();
}

QtMusicService::QtMusicService() = default;

QtMusicService::~QtMusicService()
{
    if (player_)
        player_->stop();
}

void QtMusicService::playLooping(const QString &path)
{
    // isPlaying reports what was asked for, so this is set even when nothing can actually be
    // heard.
    playing_ = true;
    if (!QFileInfo(path).isFile() || !audioOutputAvailable()) {
        if (player_)
            player_->stop();
        return;
    }
    if (!player_) {
        // The output is created before the player and handed to it. Being declared first, it is
        // destroyed after the player.
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
    }
    // Stopping before the new source is set ends the old tune before the new one starts.
    player_->stop();
    player_->setLoops(QMediaPlayer::Infinite);
    player_->setSource(QUrl::fromLocalFile(path));
    player_->play();
}

void QtMusicService::stop()
{
    playing_ = false;
    if (player_)
        player_->stop();
}

bool QtMusicService::isPlaying() const { return playing_; }

// ---------------------------------------------------------------- desktop

void QtDesktopService::hideTaskbar()
{
    // The main window covers the whole screen, panels included; there is
    // nothing further to hide.
}

void QtDesktopService::showTaskbar() {}

namespace {

// How long a desktop's own command may take before it counts as failed.
constexpr int DesktopCommandMilliseconds = 10000;

// Runs a command without a shell; its standard output, or nothing when it
// could not be started, did not finish in time or failed.
std::optional<QString> runDesktopCommand(const DesktopCommand &command)
{
    // The program is searched for on PATH. An empty result means it is not installed.
    const QString program = QStandardPaths::findExecutable(command.program);
    if (program.isEmpty())
        return std::nullopt;
    QProcess process;
    process.setProgram(program);
    process.setArguments(command.arguments);
    // With no input, a command that reads standard input gets end-of-file at once instead of
    // waiting until the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForFinished(DesktopCommandMilliseconds)) {
        // A command that overruns is killed and briefly waited for, so that it does not linger.
        process.kill();
        process.waitForFinished(1000);
        return std::nullopt;
    }
    // A crash or a non-zero exit code counts as failure, even if the command printed something.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

} // namespace

WallpaperResult QtDesktopService::setWallpaper(const QString &path)
{
    const DesktopFamily family =
        desktopFamily(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("DESKTOP_SESSION"));
    // An unknown desktop is reported as Unsupported before the file is checked, so a missing file
    // still gives Unsupported there.
    if (family == DesktopFamily::Unknown)
        return WallpaperResult::Unsupported;
    if (!QFileInfo(path).isFile())
        return WallpaperResult::Failed;
    // The desktop gets an absolute path, so the stored setting does not depend on this program's
    // working directory.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList xfceProperties;
    if (family == DesktopFamily::Xfce) {
        // Xfce needs its list of existing image properties before the commands can be built. If
        // the listing cannot be read, the whole call fails.
        const std::optional<QString> listing = runDesktopCommand(xfceListCommand());
        if (!listing)
            return WallpaperResult::Failed;
        xfceProperties = xfceImageProperties(*listing);
    }
    const QList<DesktopCommand> commands = wallpaperCommands(family, absolute, xfceProperties);
    if (commands.isEmpty())
        return WallpaperResult::Failed;
    bool ok = true;
    // Every command is run even after one has failed. Only a failed command marked required turns
    // the result into Failed; the others are ignored.
    for (const DesktopCommand &command : commands)
        if (!runDesktopCommand(command) && command.required)
            ok = false;
    return ok ? WallpaperResult::Set : WallpaperResult::Failed;
}

// ---------------------------------------------------------------- menus

int QtPopupMenuService::popup(QWidget *parent, const QStringList &items, QPoint globalPos)
{
    QMenu menu(parent);
    QList<QAction *> actions;
    for (const QString &item : items) {
        // A separator still gets an entry in actions, so each action's index matches its item's
        // index in items.
        if (item == QLatin1String("-"))
            actions << menu.addSeparator();
        else
            actions << menu.addAction(item);
    }
    QAction *chosen = menu.exec(globalPos);
    // exec returns no action when the menu is dismissed, which becomes -1.
    return chosen ? static_cast<int>(actions.indexOf(chosen)) : -1;
}

} // namespace brivo
