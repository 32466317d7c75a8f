#include "document/WallpaperFile.h"

#include <QDir>
#include <QFileInfo>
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

QString wallpaperFilePath(const QString &writableFolder, const QString &userDataFolder)
{
    const QString folder = canWriteInto(writableFolder) ? writableFolder : userDataFolder;
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("Temp.bmp"));
}

} // namespace brivo
