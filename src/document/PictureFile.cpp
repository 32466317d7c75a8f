#include "document/PictureFile.h"

#include <QImageWriter>
#include <QSaveFile>
#include <memory>
#include <turbojpeg.h>

namespace brivo {

namespace {

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

// JPEG through libjpeg-turbo, straight from the picture's own memory. Colour
// is kept at full resolution (4:4:4): a child's thin lines in pure colours
// would turn dark and dull with the usual halved colour resolution.
bool writeJpeg(const QImage &rgb, QIODevice &device, QString *reason)
{
    const std::unique_ptr<void, int (*)(tjhandle)> coder(tjInitCompress(), tjDestroy);
    if (!coder)
        return fail(reason, QString::fromLocal8Bit(tjGetErrorStr2(nullptr)));
    constexpr int pixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(coder.get(), rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                                   rgb.height(), pixelFormat, &jpeg, &size, TJSAMP_444, JpegQuality, 0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char *)> coded(jpeg, tjFree);
    if (failed != 0)
        return fail(reason, QString::fromLocal8Bit(tjGetErrorStr2(coder.get())));
    if (device.write(reinterpret_cast<const char *>(coded.get()), static_cast<qint64>(size)) != qint64(size))
        return fail(reason, device.errorString());
    return true;
}

bool writeBmp(const QImage &rgb, QIODevice &device, QString *reason)
{
    QImageWriter writer(&device, QByteArrayLiteral("bmp"));
    if (writer.write(rgb))
        return true;
    return fail(reason, device.errorString().isEmpty() || device.errorString() == QLatin1String("Unknown error")
                            ? writer.errorString()
                            : device.errorString());
}

} // namespace

bool writePicture(const QImage &picture, PictureFormat format, QIODevice &device, QString *reason)
{
    if (picture.isNull())
        return fail(reason, QStringLiteral("There is no picture to write."));
    // Saved pictures are opaque: an alpha channel would only grow the bitmap.
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    return format == PictureFormat::Jpeg ? writeJpeg(rgb, device, reason) : writeBmp(rgb, device, reason);
}

SaveResult savePicture(const QImage &picture, PictureFormat format, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::failure(path, file.errorString());
    QString reason;
    if (!writePicture(picture, format, file, &reason)) {
        // A device error says more than the coder's generic one.
        if (file.error() != QFileDevice::NoError)
            reason = file.errorString();
        file.cancelWriting();
        return SaveResult::failure(path, reason);
    }
    if (!file.commit())
        return SaveResult::failure(path, file.errorString());
    return SaveResult::success();
}

} // namespace brivo
