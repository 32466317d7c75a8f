#include "document/PictureFile.h"

#include <QImageWriter>
#include <QSaveFile>

namespace brivo {

bool writePicture(const QImage &picture, PictureFormat format, QIODevice &device, QString *reason)
{
    if (picture.isNull()) {
        if (reason)
            *reason = QStringLiteral("There is no picture to write.");
        return false;
    }
    QImageWriter writer(&device, format == PictureFormat::Jpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("bmp"));
    if (format == PictureFormat::Jpeg)
        writer.setQuality(JpegQuality);
    // Saved pictures are opaque: an alpha channel would only grow the bitmap.
    const QImage opaque = picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_RGB32) : picture;
    if (writer.write(opaque))
        return true;
    if (reason)
        *reason = writer.errorString();
    return false;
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
