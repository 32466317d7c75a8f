/*
 * Carries out the import rules that need no window: naming a kind's library folder, reading and
 * testing an extension, comparing two files, finding a free name for a copy and laying a metafile
 * over a picture. Each function stands alone and keeps no state between calls; only
 * layMetafileOver draws, through playMetafile.
 */
#include "library/ImportRules.h"

#include "platform/Metafile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace brivo {

QString kindFolder(ImportKind kind)
{
    switch (kind) {
    case ImportKind::Background: return QStringLiteral("Backgrounds");
    case ImportKind::Sticker: return QStringLiteral("Stickers");
    case ImportKind::Stamp: return QStringLiteral("Stamps");
    case ImportKind::Animation: return QStringLiteral("Animations");
    }
    // Reached only for a value outside the four enumerators, such as one cast from an int.
    return QString();
}

QString importExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the last dot counts: "photo.tar.jpg" gives ".JPG".
    return dot < 0 ? QString() : fileName.mid(dot).toUpper();
}

bool isImportPictureExtension(const QString &extension)
{
    return !extension.isEmpty() && QStringLiteral("[.JPG,.JPEG,.BMP,.WMF,.GIF,]").contains(extension);
}

bool AreTheyTheSame(const QString &File1, const QString &File2, bool StringentCheck)
{
    const QFileInfo a(File1), b(File2);
    // Length is compared first, so files of different sizes are told apart without opening them.
    if (!a.isFile() || !b.isFile() || a.size() != b.size())
        return false;
    if (!StringentCheck)
        return true;
    QFile first(File1), second(File2);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    // Compared piece by piece: a large photo never has to fit in memory twice.
    constexpr qint64 Piece = 1 << 20;
    while (true) {
        const QByteArray x = first.read(Piece);
        const QByteArray y = second.read(Piece);
        // A failed read returns no bytes, so checking error() after each piece keeps two failed
        // reads from passing as equal empty pieces.
        if (x != y || first.error() != QFileDevice::NoError || second.error() != QFileDevice::NoError)
            return false;
        // Two equal empty pieces mean both files ran out together; atEnd confirms neither stopped
        // short for another reason.
        if (x.isEmpty())
            return first.atEnd() && second.atEnd();
    }
}

QString freeFileName(const QStringList &folders, const QString &name)
{
    auto taken = [&](const QString &candidate) {
        return std::any_of(folders.begin(), folders.end(),
                           [&](const QString &folder) { return QFileInfo::exists(QDir(folder).filePath(candidate)); });
    };
    if (!taken(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    // "photo.jpg" taken in any folder tries "photo (2).jpg", then "photo (3).jpg"; a name without
    // a dot gets none: "scan" becomes "scan (2)". The loop ends only at the first free candidate.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(extension);
        if (!taken(candidate))
            return candidate;
    }
}

bool layMetafileOver(QImage &target, const QByteArray &metafile)
{
    if (target.isNull())
        return false;
    const QImage::Format format = target.format();
    // Each pass draws the metafile alone on a plain ground of the target's size, so only its drawn
    // pixels differ from the ground.
    auto drawnOn = [&](QColor ground) {
        QImage pass(target.size(), QImage::Format_RGB32);
        pass.fill(ground);
        QPainter p(&pass);
        const bool ok = playMetafile(metafile, p, pass.rect());
        p.end();
        return ok ? pass : QImage();
    };
    const QImage onWhite = drawnOn(Qt::white);
    const QImage onBlack = drawnOn(Qt::black);
    // Both passes are drawn before the target is touched, so a failing metafile leaves it
    // unchanged.
    if (onWhite.isNull() || onBlack.isNull())
        return false;
    QImage result = target.convertToFormat(QImage::Format_RGB32);
    QPainter p(&result);
    // Where nothing is drawn, white AND target and then black OR target give the target back;
    // where colour c is drawn, (c AND target) OR c gives c. A drawn 0x00FF0000 over 0x0000FF00
    // becomes 0 after AND and 0x00FF0000 after OR.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, onWhite);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawImage(0, 0, onBlack);
    p.end();
    // Converting back keeps the caller's image format.
    target = result.convertToFormat(format);
    return true;
}

} // namespace brivo
