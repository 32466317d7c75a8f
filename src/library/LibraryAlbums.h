#pragma once
// Albums of the four kinds that take the user's own pictures ("Backgrounds",
// "Stickers", "Stamps", "Animations"). The library tree beside the program
// may be read-only (a system-wide install); the user's own "User Files"
// album then lives in the user's data folder, under the same layout, and the
// listings show it beside the library's albums as if it were one of them.
#include <QString>
#include <QStringList>

namespace brivo {

inline const QString UserFilesAlbum = QStringLiteral("User Files");

// The user's own library tree: "brivo-paint/Source" in the user's data
// folder ($XDG_DATA_HOME, by default ~/.local/share), plus `tail`.
QString userLibraryPath(const QString &tail = QString());

// The albums of `kindFolder` (for example "Stickers"): the library's
// sub-folders, and "User Files" when only the user's data folder holds it.
// One stable order, as every listing.
QStringList listAlbums(const QString &appPath, const QString &kindFolder);

// The full path of album `album` of `kindFolder`. "User Files" is the album
// in the user's data folder once that exists, the library's otherwise.
QString albumFolder(const QString &appPath, const QString &kindFolder, const QString &album);

// Where an import of that kind is copied: first the album that listings show
// as "User Files", then, when that cannot be written, the user's own one.
QStringList userFilesCandidates(const QString &appPath, const QString &kindFolder);

} // namespace brivo
