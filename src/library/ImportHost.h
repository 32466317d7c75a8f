#pragma once
// What the import window needs of the main window: showing the category of
// the kind imported and putting the picture on the canvas. The main window
// implements it; the import window never sees more of it.
#include "library/ImportRules.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace brivo {

class ImportHost {
public:
    virtual ~ImportHost() = default;
    // Selects the tool category of `kind`, whose browser lists the library
    // afresh, turned to album `album` and the page that shows `fileName`.
    virtual void showImported(ImportKind kind, const QString &album, const QString &fileName) = 0;
    // Paints `picture` stretched over the whole canvas and its frame.
    virtual void paintBackground(const QImage &picture) = 0;
    // Lays the metafile over the canvas and its frame where it draws; the
    // rest of the canvas stays. False when the metafile could not be drawn.
    virtual bool layBackgroundMetafile(const QByteArray &metafile) = 0;
    // Places the picture of `path` at the centre of the canvas as a new
    // sticker, stamp or animation; false when nothing was placed.
    virtual bool placeObject(ImportKind kind, const QString &path) = 0;
};

} // namespace brivo
