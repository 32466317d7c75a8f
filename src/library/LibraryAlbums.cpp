/*
 * Answers album questions for each library category by joining the category and album into one
 * tail and handing it to AppPaths and the merged listings of LibraryFolders. describeLibrary walks
 * albumCategories in order, writing for each its albums and the entries of the alphabetically
 * first.
 */
#include "library/LibraryAlbums.h"

#include "library/LibraryFolders.h"

namespace brivo {

namespace {

QString albumTail(const QString &category, const QString &album) { return category + QLatin1Char('/') + album; }

} // namespace

QStringList listAlbums(const AppPaths &paths, const QString &category)
{
    return listAllFolders(paths.libraryFolders(category));
}

QStringList listAlbumFiles(const AppPaths &paths, const QString &category, const QString &album)
{
    // No album name gives no entries, without reading any folder.
    if (album.isEmpty())
        return {};
    // Only "Music" takes the wave test; every other category name, known or not, takes the picture
    // test.
    const auto test = category == QLatin1String("Music") ? passesWaveTest : passesPictureTest;
    return listAllFiles(paths.libraryFolders(albumTail(category, album)), test);
}

QString albumFile(const AppPaths &paths, const QString &category, const QString &album, const QString &name)
{
    return paths.libraryFile(albumTail(category, album) + QLatin1Char('/') + name);
}

QStringList albumCategories()
{
    return {QStringLiteral("Stickers"), QStringLiteral("Music"), QStringLiteral("Stamps"),
            QStringLiteral("Animations"), QStringLiteral("Backgrounds")};
}

QString describeLibrary(const AppPaths &paths)
{
    // The header's two lines name the installed library root and the user's own root before any
    // category.
    QString text = QStringLiteral("Library: %1\nYour own pictures: %2\n").arg(paths.libraryRoot(), paths.userLibraryRoot());
    const QString comma = QStringLiteral(", ");
    for (const QString &category : albumCategories()) {
        const QStringList albums = listAlbums(paths, category);
        // A category without albums gets this single line and no entries line.
        if (albums.isEmpty()) {
            text += category + QStringLiteral(": no albums\n");
            continue;
        }
        text += category + QStringLiteral(": ") + albums.join(comma) + QLatin1Char('\n');
        // The first album in the merged sort order is opened, whichever of the two trees holds it.
        text += albumTail(category, albums.first()) + QStringLiteral(": ") +
                listAlbumFiles(paths, category, albums.first()).join(comma) + QLatin1Char('\n');
    }
    return text;
}

} // namespace brivo
