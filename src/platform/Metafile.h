#pragma once
// Windows metafiles (".wmf"), played back with QPainter: the vector pictures
// of the library's stickers and backgrounds.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace brivo {

// The largest metafile file that is read at all.
inline constexpr qint64 MaxMetafileBytes = 64LL * 1024 * 1024;

struct MetafileResult {
    QImage image;  // the metafile drawn at its own size, white where nothing was drawn
    QString error; // why nothing could be drawn
    bool ok() const { return !image.isNull(); }
};

// Draws the metafile at its own size: the placeable header's box at 96 pixels
// to the inch or, without that header, its window extent in pixels. The
// picture is RGB32, white where the metafile draws nothing, and never
// antialiased, so its colours stay exact (stickers key on them). A damaged or
// oversized metafile gives no picture and a reason.
MetafileResult renderMetafile(const QString &path);
MetafileResult renderMetafile(const QByteArray &bytes);

// The size renderMetafile would give, or an invalid size (and the reason).
QSize metafileSize(const QByteArray &bytes, QString *error = nullptr);

// Plays the metafile stretched over `target` of the painter's device, over
// whatever is there already. False (and the reason) for a damaged metafile,
// which may have drawn part of itself by then.
bool playMetafile(const QByteArray &bytes, QPainter &painter, const QRect &target, QString *error = nullptr);

} // namespace brivo
