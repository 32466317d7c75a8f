#pragma once
// The arithmetic of the library's pages and the paths of what each slot of a
// page shows: the browser's six thumbnails, the fill panel's six swatches and
// the paint brush's ten slots share one pager. Plain functions of a listing,
// so that they can be used and checked without a window.
#include "library/AppPaths.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace brivo {

enum class Gallery { None, Backgrounds, Stamps, Animations, Stickers, Music, MagicStamp, Fillstyle, FillTile, PaintStyles };

// The gallery of a gallery name ("Stickers", "Magic Stamp", "Paint Styles",
// ...); any other text is Gallery::None.
Gallery galleryNamed(const QString &name);

// Slots of one page: ten brushes, six of everything else.
int slotsPerPage(Gallery gallery);

// Pages of `entries` entries, `perPage` to a page; 0 for none.
std::int16_t pageCountOf(qsizetype entries, int perPage = 6);

// The entry shown in slot `slot` (from 1) of page `page` (from 1).
int entryOf(int page, int slot, int perPage = 6);

// What a gallery lists at the moment.
struct GalleryListing {
    AppPaths paths;      // the library's folders, the user's own among them
    QString name;        // the gallery name
    QString album;       // the album shown (the browser's galleries)
    QStringList folders; // BackGroundFolder: albums, or one folder per magic stamp
    QStringList files;   // BackGroundFiles: the entries
};

// One slot of a page to fill.
struct PageSlot {
    int slot = 0;     // from 1
    int entry = 0;    // index into the listing's files
    QString name;     // the entry's name
    QString picture;  // the picture the slot shows
    bool ownSize = false; // a sticker metafile: drawn at its own size, not stretched
};

// The slots page `page` fills, in order. On the last page (`page` equal to
// `pageCount`) only the entries left are shown; an empty listing shows
// nothing; on the stickers' other pages an entry without a name is skipped.
QList<PageSlot> pageSlots(const GalleryListing &listing, int page, int pageCount);

// The file entry `entry` stands for: what a drop hands on (for music the
// sound, not its thumbnail); empty when there is no such entry.
QString entryFile(const GalleryListing &listing, int entry);

} // namespace brivo
