#pragma once
// The rules of bringing a picture of the user's own into the library: which
// names count as pictures, when two files are the same picture, the free
// name a copy takes, and laying a metafile over a picture. Plain functions,
// usable without a window.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace brivo {

// The album of the user's own pictures in each of the kinds' folders.
inline const QString UserFilesAlbum = QStringLiteral("User Files");

// The kinds a picture can be imported as, in the order of the window's options.
enum class ImportKind { Background = 0, Sticker = 1, Stamp = 2, Animation = 3 };
inline constexpr int ImportKindCount = 4;

// The library folder of a kind: "Backgrounds", "Stickers", "Stamps", "Animations".
QString kindFolder(ImportKind kind);

// The extension of a file name: from its last "." to its end, in capitals
// (".JPG"); empty for a name without ".".
QString importExtension(const QString &fileName);

// True when an extension counts as a picture's: it occurs in the text
// "[.JPG,.JPEG,.BMP,.WMF,.GIF,]" (so ".JP" passes too). An empty one never does.
bool isImportPictureExtension(const QString &extension);

// True when both files exist and have the same length and, when
// `StringentCheck`, the same bytes. A file that cannot be read is never the
// same as another.
bool AreTheyTheSame(const QString &File1, const QString &File2, bool StringentCheck);

// `name` when no file of that name is in any of `folders`, otherwise the
// first "name (2).ext", "name (3).ext", ... that is free in all of them.
QString freeFileName(const QStringList &folders, const QString &name);

// Lays a metafile over `target`, stretched over all of it, covering it only
// where the metafile draws: drawn once on white and combined by AND, once on
// black and combined by OR, as stamps are laid. False when the metafile is
// damaged; `target` is then left as it was.
bool layMetafileOver(QImage &target, const QByteArray &metafile);

} // namespace brivo
