/*
 * Resolves where the library is read and where the program writes, from an executable folder or
 * from a given folder. locate tells a build from an install by a "Source" folder beside the
 * executable. The resulting object joins roots with tails, lists the program's library folder
 * before the user's, and chooses the folder to write into by libraryWritable_. writableFile and
 * userAlbum create the folders they rely on.
 */
#include "library/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

#ifndef BRIVO_DATA_FROM_BIN
// Relative to the executable's folder; it can be set when compiling to match another install
// layout.
#define BRIVO_DATA_FROM_BIN "../share/brivo-paint"
#endif

namespace brivo {

namespace {

const QString ProgramFolder = QStringLiteral("brivo-paint");

QString joined(const QString &folder, const QString &tail)
{
    // An empty tail gives the folder itself, with no trailing slash.
    return tail.isEmpty() ? folder : folder + QLatin1Char('/') + tail;
}

} // namespace

AppPaths::AppPaths(QString appPath, QString userData, bool libraryWritable)
    : appPath_(std::move(appPath)), userData_(std::move(userData)), libraryWritable_(libraryWritable)
{
}

AppPaths AppPaths::locate(const QString &executableFolder)
{
    // A build's library counts as writable only when the file system reports its folder writable.
    if (QFileInfo(executableFolder + QStringLiteral("/Source")).isDir())
        return AppPaths(executableFolder, userDataFolder(), QFileInfo(executableFolder).isWritable());
    // The install keeps the data folder where it lies relative to bin/, so an
    // installed tree can be moved to another prefix as a whole.
    const QString installed = QDir::cleanPath(executableFolder + QStringLiteral("/" BRIVO_DATA_FROM_BIN));
    return AppPaths(installed, userDataFolder(), false);
}

AppPaths AppPaths::inFolder(const QString &appPath) { return AppPaths(appPath, userDataFolder(), true); }

QString AppPaths::userDataFolder()
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When no data location is reported, the usual default under the home folder is used.
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QLatin1Char('/') + ProgramFolder;
}

QString AppPaths::libraryRoot() const { return appPath_ + QStringLiteral("/Source"); }

QString AppPaths::userLibraryRoot() const { return userData_ + QStringLiteral("/Source"); }

QStringList AppPaths::libraryFolders(const QString &tail) const
{
    QStringList folders{joined(libraryRoot(), tail)};
    // The user's tree is left out when there is no user folder, or when it is the same folder once
    // both paths are cleaned, so no folder is listed twice.
    if (!userData_.isEmpty() && QDir::cleanPath(userLibraryRoot()) != QDir::cleanPath(libraryRoot()))
        folders << joined(userLibraryRoot(), tail);
    return folders;
}

QString AppPaths::libraryFile(const QString &tail) const
{
    const QStringList folders = libraryFolders(tail);
    for (const QString &path : folders)
        if (QFileInfo::exists(path))
            return path;
    // When no folder has the file, the path in the program's own tree is returned even though
    // nothing exists there.
    return folders.first();
}

QString AppPaths::writableFolder() const { return libraryWritable_ ? appPath_ : userData_; }

QString AppPaths::writableFile(const QString &name) const
{
    const QString folder = writableFolder();
    // An empty result tells the caller that there is no folder to write into.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return QString();
    return folder + QLatin1Char('/') + name;
}

QString AppPaths::userAlbum(const QString &category) const
{
    const QString root = libraryWritable_ ? libraryRoot() : userLibraryRoot();
    const QString folder = root + QLatin1Char('/') + category;
    // Only the category folder is made; the album folder itself is left to the caller.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/User Files");
}

} // namespace brivo
