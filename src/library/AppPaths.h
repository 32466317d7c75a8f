#pragma once
// Where the program finds its picture library and where it may write.
//
// A build keeps the library tree "Source" beside the executable, in a folder
// the developer owns: the program reads it there and extends it there (the
// "User Files" albums of imported pictures, the wallpaper picture). An
// installed program finds the tree in <prefix>/share/brivo-paint, which is
// read-only for the user, and writes everything of its own into the user's
// data folder, $XDG_DATA_HOME/brivo-paint (normally ~/.local/share/brivo-paint).
// The "Source" folder there holds the user's own albums, which the listings
// show beside the installed ones. Nothing is ever written beside the
// executable of an installed program, not even when it runs as root.
#include <QString>
#include <QStringList>

namespace brivo {

class AppPaths {
public:
    AppPaths() = default;
    // `appPath` holds the library tree "Source"; `userData` is the user's data
    // folder; `libraryWritable` says that the program extends the library
    // itself (a build's or a test's tree) rather than the user's data folder.
    AppPaths(QString appPath, QString userData, bool libraryWritable);

    // The layout of a program whose executable lies in `executableFolder`:
    // the build's tree beside it when there is one, the installed tree in
    // <prefix>/share/brivo-paint otherwise.
    static AppPaths locate(const QString &executableFolder);
    // A library tree in `appPath` that the program may extend, as in a build.
    static AppPaths inFolder(const QString &appPath);
    // $XDG_DATA_HOME/brivo-paint, or ~/.local/share/brivo-paint.
    static QString userDataFolder();

    // The folder that holds "Source" (the application folder of a build).
    const QString &appPath() const { return appPath_; }
    const QString &userData() const { return userData_; }
    bool libraryWritable() const { return libraryWritable_; }
    QString libraryRoot() const;     // appPath/Source
    QString userLibraryRoot() const; // userData/Source

    // Every folder that holds a part of the library at `tail` ("Stickers",
    // "Stickers/User Files"): the program's own tree first, then the user's.
    QStringList libraryFolders(const QString &tail) const;
    // The file at `tail` from the first library folder that has it; the path
    // in the program's own tree when none has.
    QString libraryFile(const QString &tail) const;

    // Where the program writes files of its own: the application folder of
    // a build, the user's data folder of an installed program.
    QString writableFolder() const;
    // The path of the program's own file `name` (the wallpaper's
    // "Temp.bmp") in writableFolder(), which is made when it is missing.
    // Empty when the folder cannot be made.
    QString writableFile(const QString &name) const;
    // The "User Files" album of a library category ("Stickers"), where
    // imported pictures go: in the library itself when the program may
    // extend it, in the user's own library otherwise. The category folder
    // that holds the album is made when it is missing, so that the album can
    // be made with CreateFolder.
    QString userAlbum(const QString &category) const;

private:
    QString appPath_;
    QString userData_;
    bool libraryWritable_ = false;
};

} // namespace brivo
