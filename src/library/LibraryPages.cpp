/*
 * Turns a gallery name and a listing into page arithmetic and slot contents. pageSlots picks the
 * page size from the gallery, maps each slot to an index into listing.files with entryOf, and gets
 * each slot's picture through picturePath, which calls entryFile. entryFile builds a path in one
 * of three ways: album galleries go through albumFile, magic stamps add the entry's own folder
 * from listing.folders, and every other named gallery lies directly under the gallery's folder.
 */
#include "library/LibraryPages.h"

#include "library/LibraryAlbums.h"
#include "library/LibraryFolders.h"

namespace brivo {

namespace {

struct NamedGallery {
    const char *name;
    Gallery gallery;
};

// Names are matched exactly and with letter case by galleryNamed, so "stickers" or "MagicStamp"
// give Gallery::None.
constexpr NamedGallery Galleries[] = {
    {"Backgrounds", Gallery::Backgrounds}, {"Stamps", Gallery::Stamps},
    {"Animations", Gallery::Animations},   {"Stickers", Gallery::Stickers},
    {"Music", Gallery::Music},             {"Magic Stamp", Gallery::MagicStamp},
    {"Fillstyle", Gallery::Fillstyle},     {"FillTile", Gallery::FillTile},
    {"Paint Styles", Gallery::PaintStyles},
};

// Galleries whose entries are files of an album of the category's folder.
bool listsAnAlbum(Gallery g)
{
    return g == Gallery::Backgrounds || g == Gallery::Stamps || g == Gallery::Animations || g == Gallery::Stickers ||
           g == Gallery::Music;
}

// A music entry is a sound, so its slot shows the file beside it whose last three characters are
// "jpg"; every other gallery shows the entry file itself.
QString picturePath(const GalleryListing &listing, Gallery gallery, int entry)
{
    const QString file = entryFile(listing, entry);
    if (gallery == Gallery::Music)
        return withLastThreeReplaced(file, QStringLiteral("jpg"));
    return file;
}

} // namespace

Gallery galleryNamed(const QString &name)
{
    for (const NamedGallery &g : Galleries)
        if (name == QLatin1String(g.name))
            return g.gallery;
    return Gallery::None;
}

int slotsPerPage(Gallery gallery) { return gallery == Gallery::PaintStyles ? 10 : 6; }

std::int16_t pageCountOf(qsizetype entries, int perPage)
{
    if (entries <= 0 || perPage <= 0)
        return 0;
    // Rounds up. For example, 13 entries at 6 a page give (13 + 5) / 6 = 3 pages.
    return static_cast<std::int16_t>((entries + perPage - 1) / perPage);
}

// Both page and slot count from 1. For example, page 2, slot 1 at 6 a page is entry 6.
int entryOf(int page, int slot, int perPage) { return (page - 1) * perPage + slot - 1; }

QList<PageSlot> pageSlots(const GalleryListing &listing, int page, int pageCount)
{
    const Gallery gallery = galleryNamed(listing.name);
    const auto count = static_cast<int>(listing.files.size());
    if (gallery == Gallery::None || count == 0)
        return {};
    const int perPage = slotsPerPage(gallery);
    const bool last = page == pageCount;
    // The last page holds what is left; the others are full.
    const int n = last ? count - entryOf(page, 1, perPage) : perPage;
    QList<PageSlot> filled;
    // The i <= perPage bound caps n when a wrong pageCount makes it too large. k is negative when
    // page is below 1, so those slots are skipped.
    for (int i = 1; i <= n && i <= perPage; ++i) {
        const int k = entryOf(page, i, perPage);
        if (k < 0 || k >= count)
            continue;
        const QString &name = listing.files[k];
        // An unnamed sticker entry leaves its slot empty on full pages but still fills a slot on
        // the last page.
        if (gallery == Gallery::Stickers && name.isEmpty() && !last)
            continue;
        PageSlot slot;
        slot.slot = i;
        slot.entry = k;
        slot.name = name;
        slot.picture = picturePath(listing, gallery, k);
        // ".WMF" may appear anywhere in the name, in any letter case.
        slot.ownSize = gallery == Gallery::Stickers && name.toUpper().contains(QLatin1String(".WMF"));
        filled << slot;
    }
    return filled;
}

QString entryFile(const GalleryListing &listing, int entry)
{
    if (entry < 0 || entry >= listing.files.size())
        return QString();
    const Gallery gallery = galleryNamed(listing.name);
    const QString &name = listing.files[entry];
    const QString appPath = listing.paths.appPath();
    // An album's file may lie in the user's own library ("User Files").
    if (listsAnAlbum(gallery))
        return albumFile(listing.paths, listing.name, listing.album, name);
    // The entry's own folder comes from folders at the same index as the entry.
    if (gallery == Gallery::MagicStamp)
        return libraryPath(appPath, listing.name + QLatin1Char('/') + listing.folders.value(entry) + QLatin1Char('/') +
                                        name);
    // Checked after the album test, because an unknown name must not produce a path under the
    // library.
    if (gallery == Gallery::None)
        return QString();
    return libraryPath(appPath, listing.name + QLatin1Char('/') + name);
}

} // namespace brivo
