#pragma once
// Picture work of the fill tools: tinting the fill-style swatches with the
// line colour, and laying a pattern or tile over exactly the area a flood
// fill reached.
#include "platform/FloodFill.h"
#include "platform/VbColor.h"

#include <QImage>
#include <QRect>
#include <vector>

namespace brivo {

// The colour with which a pattern fill first floods its area, so the child
// sees at once which part is going to change (RGB 255, 224, 192).
inline constexpr VbColor FillMarkerColor = 12640511;

// The three components of a colour held in a number, split by the swatch
// tint's arithmetic: red = colour mod 256, green and blue from what is left.
struct ColourComponents {
    int red;
    int green;
    int blue;
};
ColourComponents splitColour(double colour);

// The tint of one pixel: pure white and pure black stay; any other shade
// becomes `tint` lightened by the shade's brightness (the mean of its three
// components), each component rounded and limited to 0..255.
QRgb recolourPixel(QRgb pixel, const ColourComponents &tint);

// Writes every pixel of `source`, tinted with `colour` as recolourPixel does,
// to the same place of `destination`. Pixels that fall outside the
// destination are left out; the destination becomes 32-bit if it was not.
void RecolorPicture(double colour, const QImage &source, QImage &destination);

// The smallest rectangle holding every run; empty for no runs.
QRect boundsOf(const std::vector<Span> &spans);

// Lays `pattern` over the pixels of `spans` whose column lies in
// [fromColumn, toColumn). The pattern repeats from the canvas's top-left
// corner: canvas pixel (x, y) takes pattern pixel (x mod width, y mod height).
// Pixels outside the runs are never touched. Returns the rectangle changed.
// Painting a region in column bands, left to right, gives the same picture
// as painting it at once.
QRect paintPatternInSpans(QImage &canvas, const std::vector<Span> &spans, const QImage &pattern, int fromColumn,
                          int toColumn);

} // namespace brivo
