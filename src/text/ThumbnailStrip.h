#pragma once
// The strip of letter-style thumbnails in the Fancy Text window: two rows,
// the first holding the larger half, each thumbnail of the second row under
// one of the first. When the first row is wider than the viewport the strip
// scrolls sideways.
#include <QPoint>
#include <vector>

namespace brivo {

struct ThumbnailStrip {
    static constexpr int Side = 81;           // thumbnail, square
    static constexpr int Gap = 8;             // between thumbnails and at the strip's edges
    static constexpr int ViewportWidth = 577; // the part of the strip on show
    static constexpr int ViewportHeight = 193;
    static constexpr int ScrollStep = 50;     // pixels the strip moves per step of the scroll bar

    std::vector<QPoint> places; // top-left of thumbnail i in the strip
    int width = ViewportWidth;  // of the strip
    bool scrolls = false;
    int scrollMaximum = 0;      // in steps

    // The strip's left edge for a scroll value: it moves a step at a time
    // and stops where its right edge meets the viewport's.
    int leftFor(int scrollValue) const;
};

ThumbnailStrip layOutThumbnails(int count);

} // namespace brivo
