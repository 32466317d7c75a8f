#pragma once
// Writing the library's pictures: JPEG for photographs of scenes, BMP and
// GIF where colours must stay exact (colour keys, letter sheets, patterns).
#include <QDir>
#include <QImage>
#include <QString>

namespace gen {

inline constexpr int JpegQuality = 90;

QByteArray jpegBytes(const QImage &image, int quality = JpegQuality);
// A 24-bit BMP; with `paletted`, an 8-bit BMP of the quantised picture.
QByteArray bmpBytes(const QImage &image, bool paletted = false);

void writeJpeg(const QDir &dir, const QString &name, const QImage &image, int quality = JpegQuality);
void writeBmp(const QDir &dir, const QString &name, const QImage &image, bool paletted = false);
void writeGif(const QDir &dir, const QString &name, const QImage &image, bool transparent);

} // namespace gen
