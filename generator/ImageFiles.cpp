/*
 * Turns images into JPEG, BMP or GIF bytes and writes them into a folder. JPEG and BMP go through
 * Qt's image writer into an in-memory buffer, and GIF goes through GifWriter.
 */
#include "ImageFiles.h"
#include "Generator.h"
#include "GifWriter.h"
#include "Quantiser.h"

#include <QBuffer>
#include <QImageWriter>
#include <stdexcept>

namespace gen {

namespace {

// A negative quality leaves the writer's own default; any encoding failure throws with Qt's error
// text.
QByteArray encodeWithQt(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error(std::string("cannot encode ") + format + ": " + writer.errorString().toStdString());
    return bytes;
}

} // namespace

QByteArray jpegBytes(const QImage &image, int quality)
{
    // Converted to RGB32 first, so any alpha channel is dropped before encoding.
    return encodeWithQt(image.convertToFormat(QImage::Format_RGB32), "jpeg", quality);
}

QByteArray bmpBytes(const QImage &image, bool paletted)
{
    // The paletted form quantises without transparency and converts the result to an 8-bit indexed
    // image before writing.
    if (paletted)
        return encodeWithQt(toIndexed8(quantise(image, false)), "bmp", -1);
    return encodeWithQt(image.convertToFormat(QImage::Format_RGB32), "bmp", -1);
}

void writeJpeg(const QDir &dir, const QString &name, const QImage &image, int quality)
{
    writeFile(dir.filePath(name), jpegBytes(image, quality));
}

void writeBmp(const QDir &dir, const QString &name, const QImage &image, bool paletted)
{
    writeFile(dir.filePath(name), bmpBytes(image, paletted));
}

void writeGif(const QDir &dir, const QString &name, const QImage &image, bool transparent)
{
    writeFile(dir.filePath(name), GifWriter::still(image, transparent));
}

} // namespace gen
