/*
 * Lists and tests the names in library folders. entries reads one folder unsorted and orders it
 * with sortLibraryNames, listFiles keeps only names passing one of the name tests, and
 * listAllFolders and listAllFiles join several folders' listings, sort them again and drop exact
 * duplicates. The name tests look only at a name's ending. The remaining helpers check, create and
 * find files and folders by path.
 */
#include "library/LibraryFolders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace brivo {

namespace {

// The last three characters of a name (the whole name when shorter), in
// upper case, must occur somewhere in the test text.
bool lastThreeIn(const QString &name, QLatin1String testText)
{
    // "Bear.gif" gives "GIF", found in the text; "photo.jpeg" gives "PEG", found in ".JPEG"; a
    // two-letter name is tested whole.
    return QLatin1String(testText).contains(name.right(3).toUpper(), Qt::CaseSensitive);
}

QStringList entries(const QString &folder, QDir::Filters filters)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return {};
    // Hidden entries are listed too; NoSort leaves the order to sortLibraryNames so every listing
    // shares one order.
    QStringList names = dir.entryList(filters | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
    sortLibraryNames(names);
    return names;
}

} // namespace

void sortLibraryNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        // Case is ignored first and used only to break ties, so "bear.gif" and "Bear.gif" both
        // stay, always as "Bear.gif" then "bear.gif".
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
}

QString libraryPath(const QString &appPath, const QString &tail)
{
    // appPath "/opt/app" with tail "Stickers" gives "/opt/app/Source/Stickers"; an empty tail
    // gives the Source folder itself.
    const QString root = appPath + QStringLiteral("/Source");
    return tail.isEmpty() ? root : root + QLatin1Char('/') + tail;
}

bool passesPictureTest(const QString &name) { return lastThreeIn(name, QLatin1String(".JPG .BMP .GIF,.JPEG,.WMF,.ICO")); }
bool passesLetterPictureTest(const QString &name) { return lastThreeIn(name, QLatin1String(".JPG .BMP .GIF,.JPEG")); }
bool passesWaveTest(const QString &name) { return lastThreeIn(name, QLatin1String(".WAV")); }
// The one test that needs the exact four-character ending rather than three characters found
// anywhere in a text.
bool passesGifTest(const QString &name) { return name.right(4).toUpper() == QLatin1String(".GIF"); }

QStringList listFolders(const QString &folder) { return entries(folder, QDir::Dirs); }

QStringList listFiles(const QString &folder, bool (*test)(const QString &))
{
    QStringList names = entries(folder, QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(), [test](const QString &n) { return !test(n); }),
                names.end());
    return names;
}

namespace {

QStringList mergedInOrder(QStringList names)
{
    sortLibraryNames(names);
    // unique drops only neighbouring equal names, so the sort must come first; names differing
    // only in case both stay.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

QStringList listAllFolders(const QStringList &folders)
{
    QStringList names;
    for (const QString &folder : folders)
        names += listFolders(folder);
    return mergedInOrder(names);
}

QStringList listAllFiles(const QStringList &folders, bool (*test)(const QString &))
{
    QStringList names;
    for (const QString &folder : folders)
        names += listFiles(folder, test);
    return mergedInOrder(names);
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A hidden file counts as missing, like a folder at that path.
    return info.isFile() && !info.isHidden();
}

bool FolderExists(const QString &path) { return !path.isEmpty() && QFileInfo::exists(path); }

void CreateFolder(const QString &path)
{
    // Only the last level is made, and a failure is not reported.
    if (!path.isEmpty())
        QDir().mkdir(path);
}

QString withLastThreeReplaced(const QString &path, const QString &ending)
{
    // "a/pic.gif" with "wav" gives "a/pic.wav"; a path shorter than three characters is replaced
    // whole by the ending.
    const QString wanted = path.left(std::max<qsizetype>(0, path.size() - 3)) + ending;
    if (QFileInfo::exists(wanted))
        return wanted;
    const QFileInfo info(wanted);
    const QStringList siblings = QDir(info.absolutePath()).entryList(QDir::Files);
    // On a case-sensitive file system the exact name may be missing while a differently cased one
    // exists, and "pic.WAV" is then returned; when none matches, the wanted path comes back even
    // though it does not exist.
    for (const QString &name : siblings)
        if (QString::compare(name, info.fileName(), Qt::CaseInsensitive) == 0)
            return info.absolutePath() + QLatin1Char('/') + name;
    return wanted;
}

} // namespace brivo
