#include "library/LibraryAlbums.h"

#include "library/LibraryFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace brivo {

namespace {

QString userAlbum(const QString &kindFolder) { return userLibraryPath(kindFolder + QLatin1Char('/') + UserFilesAlbum); }

bool isFolder(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

} // namespace

QString userLibraryPath(const QString &tail)
{
    // The generic data folder follows $XDG_DATA_HOME on every call, so tests
    // can point it at a folder of their own.
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    const QString root = data + QStringLiteral("/brivo-paint/Source");
    return tail.isEmpty() ? root : root + QLatin1Char('/') + tail;
}

QStringList listAlbums(const QString &appPath, const QString &kindFolder)
{
    QStringList albums = listFolders(libraryPath(appPath, kindFolder));
    if (!albums.contains(UserFilesAlbum) && isFolder(userAlbum(kindFolder))) {
        albums << UserFilesAlbum;
        // The same order as a listing of one folder holding them all.
        sortLibraryNames(albums);
    }
    return albums;
}

QString albumFolder(const QString &appPath, const QString &kindFolder, const QString &album)
{
    if (album == UserFilesAlbum && isFolder(userAlbum(kindFolder)))
        return userAlbum(kindFolder);
    return libraryPath(appPath, kindFolder + QLatin1Char('/') + album);
}

QStringList userFilesCandidates(const QString &appPath, const QString &kindFolder)
{
    const QString shown = albumFolder(appPath, kindFolder, UserFilesAlbum);
    const QString own = userAlbum(kindFolder);
    return shown == own ? QStringList{own} : QStringList{shown, own};
}

} // namespace brivo
