#pragma once
// Reads pictures from files: BMP, JPEG, GIF (its first frame), ICO and
// Windows metafiles. A file that cannot be read, or whose picture is larger
// than a sane bound, yields no picture and a reason; never a crash and never
// an endless allocation.
#include <QImage>
#include <QSize>
#include <QString>

namespace brivo {

// Largest side and largest decoded size accepted by the loader.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPictureBytes = 256LL * 1024 * 1024;

struct PictureResult {
    QImage image;  // null when nothing could be read
    QString error; // why, for the caller's message
    bool ok() const { return !image.isNull(); }
};

// Loads the picture of `path`; "" gives an empty picture without an error.
PictureResult loadPicture(const QString &path);

// Same, scaled down while decoding so that it fits `box` (JPEG readers decode
// at a fraction of their size, which keeps thumbnails of big photos quick).
// The result keeps the picture's proportions and is never larger than it.
PictureResult loadPictureScaled(const QString &path, QSize box);

// True when a picture of that size is within the loader's bounds.
bool pictureSizeAcceptable(QSize size);

} // namespace brivo
