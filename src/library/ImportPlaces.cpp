/*
 * Builds the list of starting places for the import window and finds which place holds a given
 * folder. Each candidate folder goes through add, which drops missing folders and any path already
 * listed, comparing cleaned absolute paths, so the first name given to a folder is the one shown.
 * placeHolding compares cleaned paths by prefix, so it expects places as importPlaces returns
 * them.
 */
#include "library/ImportPlaces.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

namespace brivo {

namespace {

bool isUnder(const QString &folder, const QString &parent)
{
    // Every absolute path lies under the root; the general test would look for "//", which no
    // cleaned path starts with.
    if (parent == QLatin1String("/"))
        return folder.startsWith(QLatin1Char('/'));
    // The slash after the parent stops "/home/ann" from counting as holding "/home/anna".
    return folder == parent || folder.startsWith(parent + QLatin1Char('/'));
}

// Where desktops mount removable media and other disks.
bool isUserVolume(const QString &root)
{
    static const char *const mountPoints[] = {"/media/", "/mnt/", "/run/media/"};
    for (const char *m : mountPoints)
        if (root.startsWith(QLatin1String(m)))
            return true;
    return false;
}

void add(QList<ImportPlace> &places, const QString &name, const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    // Cleaning makes "/home/u/" and "/home/u/./" the same path, so Home and Pictures resolving to
    // one folder are listed once.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const ImportPlace &p : places)
        if (p.path == clean)
            return;
    places << ImportPlace{name, clean};
}

} // namespace

QList<ImportPlace> importPlaces()
{
    QList<ImportPlace> places;
    add(places, QStringLiteral("Home"), QDir::homePath());
    add(places, QStringLiteral("Pictures"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    add(places, QStringLiteral("Downloads"), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    add(places, QStringLiteral("Computer (/)"), QStringLiteral("/"));
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !isUserVolume(volume.rootPath()))
            continue;
        // A volume without a display name shows the last part of its mount path: "/media/stick"
        // becomes "stick".
        const QString label = volume.displayName().isEmpty() ? QFileInfo(volume.rootPath()).fileName()
                                                              : volume.displayName();
        add(places, label, volume.rootPath());
    }
    return places;
}

int placeHolding(const QList<ImportPlace> &places, const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    int best = -1;
    for (int i = 0; i < places.size(); ++i)
        if (isUnder(clean, places[i].path) && (best < 0 || places[i].path.size() > places[best].path.size()))
            best = i;
    return best;
}

} // namespace brivo
