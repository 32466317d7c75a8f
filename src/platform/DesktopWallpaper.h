#pragma once
// Which command sets the desktop wallpaper on which Linux desktop. Each
// command is a program with a list of arguments, started without a shell, so
// no file name can change what is run.
#include <QList>
#include <QString>
#include <QStringList>

namespace brivo {

enum class DesktopFamily { Gnome, Cinnamon, Mate, Kde, Xfce, Lxqt, Lxde, Unknown };

// The desktop named by XDG_CURRENT_DESKTOP (a ":"-separated list, the first
// known name wins) or, failing that, DESKTOP_SESSION.
DesktopFamily desktopFamily(const QString &currentDesktop, const QString &desktopSession);

struct DesktopCommand {
    QString program;
    QStringList arguments;
    bool required = true; // false: a failure does not count (a key older desktops lack)
    bool operator==(const DesktopCommand &) const = default;
};

// The commands that make the picture at `path` (absolute) the wallpaper of
// `family`, stored so that it stays after the next log-in. XFCE needs the
// names of its "last-image" properties (`xfceProperties`, one per monitor
// and workspace, as listed by `xfceListCommand()`). Empty when the family
// has no such command.
QList<DesktopCommand> wallpaperCommands(DesktopFamily family, const QString &path,
                                        const QStringList &xfceProperties = {});

// Lists XFCE's desktop properties; its output goes to `xfceImageProperties`.
DesktopCommand xfceListCommand();
QStringList xfceImageProperties(const QString &listing);

} // namespace brivo
