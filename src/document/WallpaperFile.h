#pragma once
// Where the picture handed to the desktop as its wallpaper is kept.
#include <QString>

namespace brivo {

// "Temp.bmp" in the application folder, or in `userDataFolder` when the
// application folder cannot be written (a system-wide installation). The
// folder chosen is created when missing.
QString wallpaperFilePath(const QString &appPath, const QString &userDataFolder);

// The same, with the user's own data folder of the program (XDG).
QString wallpaperFilePath(const QString &appPath);

} // namespace brivo
