#pragma once
// Windows metafiles (".wmf"), played back with QPainter.
#include <QImage>
#include <QString>

namespace brivo {

struct MetafileResult {
    QImage image;  // the metafile drawn at its own size, white where nothing was drawn
    QString error; // why nothing could be drawn
    bool ok() const { return !image.isNull(); }
};

MetafileResult renderMetafile(const QString &path);

} // namespace brivo
