#pragma once
// Scanline flood fill: finds the 4-connected area of one exact colour around a
// seed. Its cost is linear in the area filled and it never recurses, so a
// full-screen area is as safe as a small one.
#include <QImage>
#include <QPoint>
#include <vector>

namespace brivo {

// One horizontal run of filled pixels, x0..x1 inclusive, on row y.
struct Span {
    int y;
    int x0;
    int x1;
    friend bool operator==(const Span &, const Span &) = default;
};

// The area of the seed's colour that is 4-connected to the seed, as runs
// ordered by discovery. Empty when the seed lies outside the image.
// `image` must be Format_RGB32 or Format_ARGB32(_Premultiplied).
std::vector<Span> floodRegion(const QImage &image, QPoint seed);

// Same, for the area of exactly `surfaceColor` (an RGB value without alpha);
// empty when the seed does not have that colour.
std::vector<Span> floodRegion(const QImage &image, QPoint seed, QRgb surfaceColor);

} // namespace brivo
