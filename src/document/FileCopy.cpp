/*
 * Copies files and folders for saving, and refuses copies onto or into the source. copyFile
 * streams through a QSaveFile, so the destination changes only when it commits. copyFolder walks
 * the sorted list from filesUnder(), creates each file's folder and calls copyFile per file; it
 * stops at the first failure, leaving any files already copied in place. filesReplacedByFolderCopy
 * uses the same list to tell beforehand which destination files already exist.
 */
#include "document/FileCopy.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace brivo {

namespace {

// Reads at most 256 KiB at a time, so a large file never sits whole in memory.
constexpr qint64 CopyChunk = 256 * 1024;

// The files under `folder`, relative to it, in a stable order.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden files are included and subfolders are walked, but only files are listed, never the
    // folders themselves.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    // A path that does not exist has an empty canonical path, so two missing paths never count as
    // the same file.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

SaveResult copyFile(const QString &from, const QString &to)
{
    if (sameFile(from, to))
        return SaveResult::success();
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return SaveResult::failure(from, source.errorString());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return SaveResult::failure(to, target.errorString());
    QByteArray chunk;
    // read() returns empty both at the end of the file and on an error, so the error check after
    // the loop tells the two apart. An early return leaves the save file uncommitted, and the
    // destination is not replaced.
    while (!(chunk = source.read(CopyChunk)).isEmpty()) {
        if (target.write(chunk) != chunk.size())
            return SaveResult::failure(to, target.errorString());
    }
    if (source.error() != QFileDevice::NoError)
        return SaveResult::failure(from, source.errorString());
    if (!target.commit())
        return SaveResult::failure(to, target.errorString());
    return SaveResult::success();
}

QStringList filesReplacedByFolderCopy(const QString &from, const QString &to)
{
    QStringList replaced;
    if (sameFile(from, to))
        return replaced;
    const QDir target(to);
    for (const QString &file : filesUnder(from))
        if (QFileInfo(target.filePath(file)).isFile())
            replaced << file;
    return replaced;
}

SaveResult copyFolder(const QString &from, const QString &to)
{
    if (!QFileInfo(from).isDir())
        return SaveResult::failure(from, QStringLiteral("The folder does not exist."));
    if (sameFile(from, to))
        return SaveResult::success();
    const QString source = QFileInfo(from).canonicalFilePath() + QLatin1Char('/');
    // The target may not exist yet, so it can only be made absolute. The trailing slashes stop
    // "pics2" from counting as inside "pics".
    const QString target = QFileInfo(to).absoluteFilePath() + QLatin1Char('/');
    if (target.startsWith(source))
        return SaveResult::failure(to, QStringLiteral("A folder cannot be copied into itself."));
    const QDir destination(to);
    if (!destination.mkpath(QStringLiteral(".")))
        return SaveResult::failure(to, QStringLiteral("The folder could not be created."));
    const QDir origin(from);
    for (const QString &file : filesUnder(from)) {
        const QString copy = destination.filePath(file);
        // Files in subfolders need their own folders created before they can be copied.
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()))
            return SaveResult::failure(QFileInfo(copy).absolutePath(), QStringLiteral("The folder could not be created."));
        if (SaveResult r = copyFile(origin.filePath(file), copy); !r)
            return r;
    }
    return SaveResult::success();
}

} // namespace brivo
