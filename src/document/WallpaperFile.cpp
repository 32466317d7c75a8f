#include "document/WallpaperFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace brivo {

namespace {

// Tried rather than judged from permission bits: read-only mounts and access
// lists answer too.
bool canWriteInto(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-test-XXXXXX")));
    return probe.open();
}

} // namespace

QString wallpaperFilePath(const QString &appPath, const QString &userDataFolder)
{
    const QString folder = canWriteInto(appPath) ? appPath : userDataFolder;
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Temp.bmp"));
}

QString wallpaperFilePath(const QString &appPath)
{
    return wallpaperFilePath(appPath, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

} // namespace brivo
