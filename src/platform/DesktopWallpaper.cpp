/*
 * Works out which desktop family is running from the desktop-name strings, and builds the external
 * commands that set a picture as wallpaper there. For Xfce the caller first runs xfceListCommand,
 * passes its output to xfceImageProperties, and hands the resulting properties to
 * wallpaperCommands. The functions only build commands and never run them.
 */
#include "platform/DesktopWallpaper.h"

#include <QUrl>

namespace brivo {

DesktopFamily desktopFamily(const QString &currentDesktop, const QString &desktopSession)
{
    // The colon-separated desktop names are tried first, in order, and the session name last; the
    // first recognised name decides, so "X-Cinnamon:GNOME" gives Cinnamon.
    QStringList names = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    names << desktopSession;
    for (const QString &raw : names) {
        // Case and surrounding spaces are ignored, so " KDE " matches kde.
        const QString name = raw.trimmed().toLower();
        if (name == QLatin1String("x-cinnamon") || name == QLatin1String("cinnamon"))
            return DesktopFamily::Cinnamon;
        if (name == QLatin1String("mate"))
            return DesktopFamily::Mate;
        if (name == QLatin1String("gnome") || name == QLatin1String("unity") || name == QLatin1String("budgie") ||
            name == QLatin1String("pantheon") || name == QLatin1String("gnome-classic") ||
            name == QLatin1String("gnome-flashback") || name == QLatin1String("ubuntu"))
            return DesktopFamily::Gnome;
        if (name == QLatin1String("kde") || name == QLatin1String("plasma") || name == QLatin1String("plasmawayland"))
            return DesktopFamily::Kde;
        if (name == QLatin1String("xfce") || name == QLatin1String("xfce4") || name == QLatin1String("xubuntu"))
            return DesktopFamily::Xfce;
        if (name == QLatin1String("lxqt"))
            return DesktopFamily::Lxqt;
        if (name == QLatin1String("lxde"))
            return DesktopFamily::Lxde;
    }
    return DesktopFamily::Unknown;
}

QList<DesktopCommand> wallpaperCommands(DesktopFamily family, const QString &path, const QStringList &xfceProperties)
{
    // The GNOME and Cinnamon picture keys take a file URI, so characters such as spaces are
    // percent-encoded; MATE, KDE, Xfce and the pcmanfm tools get the plain path.
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    const QString gsettings = QStringLiteral("gsettings");
    switch (family) {
    case DesktopFamily::Gnome:
        // The dark style has a picture of its own since GNOME 42; older
        // releases lack the key.
        return {{gsettings, {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"),
                             QStringLiteral("picture-uri"), uri}},
                {gsettings,
                 {QStringLiteral("set"), QStringLiteral("org.gnome.desktop.background"),
                  QStringLiteral("picture-uri-dark"), uri},
                 false}};
    case DesktopFamily::Cinnamon:
        return {{gsettings, {QStringLiteral("set"), QStringLiteral("org.cinnamon.desktop.background"),
                             QStringLiteral("picture-uri"), uri}}};
    case DesktopFamily::Mate:
        return {{gsettings, {QStringLiteral("set"), QStringLiteral("org.mate.background"),
                             QStringLiteral("picture-filename"), path}}};
    case DesktopFamily::Kde: return {{QStringLiteral("plasma-apply-wallpaperimage"), {path}}};
    case DesktopFamily::Xfce: {
        QList<DesktopCommand> commands;
        // One command is built per property, so an empty property list yields no commands at all.
        for (const QString &property : xfceProperties)
            commands.append({QStringLiteral("xfconf-query"),
                             {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"), property,
                              QStringLiteral("-s"), path}});
        return commands;
    }
    case DesktopFamily::Lxqt:
        return {{QStringLiteral("pcmanfm-qt"), {QStringLiteral("--set-wallpaper=") + path}}};
    case DesktopFamily::Lxde:
        return {{QStringLiteral("pcmanfm"), {QStringLiteral("--set-wallpaper=") + path}}};
    // Unknown gets an empty command list, so there is nothing to run.
    case DesktopFamily::Unknown: break;
    }
    return {};
}

DesktopCommand xfceListCommand()
{
    return {QStringLiteral("xfconf-query"), {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-l")}};
}

QStringList xfceImageProperties(const QString &listing)
{
    QStringList properties;
    // Only lines starting with a slash and ending in /last-image are kept, e.g.
    // /backdrop/screen0/monitor0/workspace0/last-image; every other line of the listing is
    // dropped.
    for (const QString &line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString property = line.trimmed();
        if (property.startsWith(QLatin1Char('/')) && property.endsWith(QLatin1String("/last-image")))
            properties << property;
    }
    return properties;
}

} // namespace brivo
