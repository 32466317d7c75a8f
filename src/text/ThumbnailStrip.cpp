/*
 * Places `count` thumbnails in two rows, 89 pixels apart (side plus gap), and works out whether
 * the strip scrolls and by how many steps. For example, 14 thumbnails put 7 in the first row, the
 * last at x 542, so the strip needs 631 pixels, 54 more than the viewport; this gives a scroll
 * maximum of 2.
 */
#include "text/ThumbnailStrip.h"

#include <algorithm>

namespace brivo {

ThumbnailStrip layOutThumbnails(int count)
{
    ThumbnailStrip strip;
    if (count <= 0)
        return strip;
    // The first row takes the larger half: 7 thumbnails give 4 and 3.
    const int firstRow = (count + 1) / 2;
    constexpr int pitch = ThumbnailStrip::Side + ThumbnailStrip::Gap;
    for (int i = 0; i < count; ++i) {
        if (i < firstRow)
            strip.places.emplace_back(ThumbnailStrip::Gap + i * pitch, ThumbnailStrip::Gap);
        else
            strip.places.emplace_back(strip.places[i - firstRow].x(), ThumbnailStrip::Gap + pitch);
    }
    // The first row is the widest, so its last thumbnail plus a pitch gives the strip's width,
    // including the trailing gap.
    const int needed = strip.places[firstRow - 1].x() + pitch;
    if (needed > ThumbnailStrip::ViewportWidth) {
        strip.width = needed;
        strip.scrolls = true;
        const int overflow = needed - ThumbnailStrip::ViewportWidth;
        // Rounded up, so the last step reaches the end: 54 pixels over need 2 steps of 50.
        strip.scrollMaximum = (overflow + ThumbnailStrip::ScrollStep - 1) / ThumbnailStrip::ScrollStep;
    }
    return strip;
}

int ThumbnailStrip::leftFor(int scrollValue) const
{
    const int overflow = std::max(0, width - ViewportWidth);
    // The step is capped at the overflow, so with 54 over, scroll value 2 gives -54 rather than
    // -100.
    return -std::clamp(scrollValue * ScrollStep, 0, overflow);
}

} // namespace brivo
