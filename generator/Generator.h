#pragma once
// The generator writes the whole library tree ("Source") that the program
// reads beside its executable. Every writer is deterministic: the same
// sources always give byte-identical files.
#include <QDir>
#include <QString>

namespace gen {

// Creates `dir` (and its parents); throws std::runtime_error when it cannot.
QDir ensureDir(const QDir &root, const QString &relative);
// Writes bytes to a file, replacing it; throws std::runtime_error on failure.
void writeFile(const QString &path, const QByteArray &bytes);

// Each part of the library has one writer.
void writeSupports(const QDir &source); // interface sounds, None.ico, HTMQuorl.txt
void writeMetafileStickers(const QDir &source); // "Stickers/Party": vector stickers

} // namespace gen
