/*
 * Loads pictures through one of two paths. Paths ending in .wmf are rendered as metafiles, and
 * everything else goes through Qt's image reader with a size check before and after decoding. Both
 * paths can shrink the result to fit a box but never enlarge it. Each failure comes back as a null
 * image with a message.
 */
#include "platform/PictureLoader.h"

#include "platform/Metafile.h"

#include <QFileInfo>
#include <QImageReader>

namespace brivo {

namespace {

// Only the extension decides; the file's content is not examined.
bool isMetafile(const QString &path) { return path.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive); }

PictureResult fail(const QString &why) { return {QImage(), why}; }

PictureResult readWith(QImageReader &reader, const QString &path, QSize box)
{
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("The file \"%1\" does not exist.").arg(path));
    if (!reader.canRead())
        return fail(QStringLiteral("\"%1\" is not a picture that can be read.").arg(path));
    const QSize size = reader.size();
    if (size.isValid() && !pictureSizeAcceptable(size))
        return fail(QStringLiteral("The picture \"%1\" is too large (%2 x %3).").arg(path).arg(size.width()).arg(size.height()));
    // Only larger pictures are shrunk. expandedTo keeps a very thin picture, such as 4000 x 10
    // fitted into 100 x 100, from rounding to a zero side.
    if (box.isValid() && size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("\"%1\" could not be read: %2").arg(path, reader.errorString()));
    // Checked again because the reader may not have known the size before decoding.
    if (!pictureSizeAcceptable(image.size()))
        return fail(QStringLiteral("The picture \"%1\" is too large.").arg(path));
    return {std::move(image), QString()};
}

PictureResult load(const QString &path, QSize box)
{
    if (path.isEmpty())
        return {};
    if (isMetafile(path)) {
        MetafileResult m = renderMetafile(path);
        if (!m.ok())
            return fail(m.error);
        if (box.isValid() && (m.image.width() > box.width() || m.image.height() > box.height()))
            m.image = m.image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return {std::move(m.image), QString()};
    }
    // Never let a forged header make the reader allocate without bound.
    QImageReader::setAllocationLimit(static_cast<int>(MaxPictureBytes / (1024 * 1024)));
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return readWith(reader, path, box);
}

} // namespace

bool pictureSizeAcceptable(QSize size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return false;
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return false;
    // Four bytes per pixel in 64-bit arithmetic. 8192 x 8192 is exactly 256 MiB and passes, while
    // 16384 x 16384 fails.
    return qint64(size.width()) * size.height() * 4 <= MaxPictureBytes;
}

PictureResult loadPicture(const QString &path) { return load(path, QSize()); }

PictureResult loadPictureScaled(const QString &path, QSize box) { return load(path, box); }

} // namespace brivo
