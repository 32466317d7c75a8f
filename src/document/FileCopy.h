#pragma once
// Copies of files and folders for the saved web page. A copy is written
// through a temporary file beside its destination, so a copy that fails half
// way leaves the old file as it was.
#include "document/SaveResult.h"

#include <QStringList>

namespace brivo {

// True when both names lead to the same existing file or folder.
bool sameFile(const QString &a, const QString &b);

// Copies the file `from` to `to`, replacing `to`. Copying a file onto itself
// does nothing.
SaveResult copyFile(const QString &from, const QString &to);

// The files under `to` (relative paths, "/"-separated) that copying the
// folder `from` there would replace.
QStringList filesReplacedByFolderCopy(const QString &from, const QString &to);

// Copies the folder `from` with everything in it to `to`, creating folders as
// needed and replacing files of the same names. A folder is never copied
// onto itself or into itself.
SaveResult copyFolder(const QString &from, const QString &to);

} // namespace brivo
