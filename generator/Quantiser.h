#pragma once
// Turns a picture into at most 256 palette colours for GIF and 8-bit BMP
// files. The library's pictures are flat cartoon colours, so a plain median
// cut without dithering keeps them crisp; a picture with few colours keeps
// them exactly.
#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace gen {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;       // opaque colours, at most 256 entries
    std::vector<std::uint8_t> pixels; // row-major palette indices
    int transparentIndex = -1;       // -1 when every pixel is opaque
};

// Pixels whose alpha is below half count as transparent when
// `keepTransparency` is set (they get an index of their own); otherwise the
// picture is taken as opaque. Colours of half-covered edge pixels are
// un-premultiplied, so an outline keeps its own colour up to its edge.
// `variant` rotates the palette order, which changes the coded bytes but not
// the picture.
IndexedPicture quantise(const QImage &image, bool keepTransparency, int variant = 0);

// The same picture as a QImage of format Indexed8 (opaque pictures only).
QImage toIndexed8(const IndexedPicture &picture);

} // namespace gen
