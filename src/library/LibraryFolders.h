#pragma once
// The library tree beside the program and the routines that list it.
// Lists hold bare names; their users compose full paths from the folder they
// listed. Every listing uses one stable order: names compared without regard
// to letter case (ties broken by case), folders and files alike.
#include <QString>
#include <QStringList>

namespace brivo {

// AppPath + "/Source" + "/" + tail, with "/" between the parts; `tail` is
// written with "/" (for example "Supports/MouseMove.wav").
QString libraryPath(const QString &appPath, const QString &tail = QString());

// The extension tests of the listings.
bool passesPictureTest(const QString &name);       // jpg, jpeg, bmp, gif, wmf, ico and the like
bool passesLetterPictureTest(const QString &name); // jpg, jpeg, bmp, gif and the like
bool passesWaveTest(const QString &name);          // wav
bool passesGifTest(const QString &name);           // exactly ".GIF" at the end, any case

// Puts names into the one order of every listing.
void sortLibraryNames(QStringList &names);

// Sub-folder names of `folder`; empty when it cannot be read.
QStringList listFolders(const QString &folder);
// Names of the plain files of `folder` that pass `test`.
QStringList listFiles(const QString &folder, bool (*test)(const QString &));
// The same for several folders read as one (the program's library and the
// user's own): every name once, in the one stable order.
QStringList listAllFolders(const QStringList &folders);
QStringList listAllFiles(const QStringList &folders, bool (*test)(const QString &));

bool FileExists(const QString &path);   // a plain file
bool FolderExists(const QString &path); // a folder or a file
void CreateFolder(const QString &path); // failures are ignored

// The path of a file whose name's last three characters are replaced by
// `ending` ("jpg" for a tune's thumbnail, "WAV" for its preview). On a file
// system that tells letter case apart, an existing file of that name in any
// letter case is found.
QString withLastThreeReplaced(const QString &path, const QString &ending);

} // namespace brivo
