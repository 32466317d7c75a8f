#pragma once
// The albums of the library's categories ("Stickers", "Music", ...), read
// from the program's own tree and from the user's own library together: a
// category shows the albums of both, each name once, in the one stable order
// of the listings, so the user's "User Files" album stands among the
// installed ones.
#include "library/AppPaths.h"

#include <QString>
#include <QStringList>

namespace brivo {

// The album names of `category`.
QStringList listAlbums(const AppPaths &paths, const QString &category);
// The entries of one album: wave files for "Music", pictures otherwise.
QStringList listAlbumFiles(const AppPaths &paths, const QString &category, const QString &album);
// The full path of one entry of an album, from the tree that holds it.
QString albumFile(const AppPaths &paths, const QString &category, const QString &album, const QString &name);

// The categories that hold albums, in the order of the tool palette.
QStringList albumCategories();
// What `brivo-paint --list-library` prints: the two library folders, then
// for each category its albums ("Stickers: Animals, Party, User Files") and
// the entries of the first ("Stickers/Animals: Bear.gif, Bunny.gif").
QString describeLibrary(const AppPaths &paths);

} // namespace brivo
