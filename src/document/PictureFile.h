#pragma once
// Writing a finished picture as a BMP or JPEG file. Files are written through
// a temporary file in the same folder that replaces the old one only when it
// is complete, so a save that fails half way never destroys an earlier file.
#include "document/SaveResult.h"

#include <QImage>

class QIODevice;

namespace brivo {

enum class PictureFormat { Bmp, Jpeg };

// Quality of saved JPEG pictures: hardly any visible loss at a third of the
// size of a bitmap.
inline constexpr int JpegQuality = 90;

// Writes `picture` to a device open for writing; false and a reason when the
// coder or the device fails.
bool writePicture(const QImage &picture, PictureFormat format, QIODevice &device, QString *reason = nullptr);

// Writes `picture` to `path`, replacing any file of that name only when the
// new one is complete.
SaveResult savePicture(const QImage &picture, PictureFormat format, const QString &path);

} // namespace brivo
