#pragma once
// Where the picture handed to the desktop as its wallpaper is kept.
#include <QString>

namespace brivo {

// "Temp.bmp" in the folder where the program writes its own files (the
// application folder of a build), or in the user's data folder when that
// folder cannot be written after all. The folder chosen is created when
// missing.
QString wallpaperFilePath(const QString &writableFolder, const QString &userDataFolder);

} // namespace brivo
