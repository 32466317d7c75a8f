#pragma once
// Pixel operations shared by the placed objects and the text pictures:
// mirrors, rotation by any angle, a brightness change, the shape of a
// picture's non-transparent pixels and the channels of a colour. They take
// pictures and numbers and return new ones; the windows apply the results.
#include "platform/VbColor.h"

#include <QImage>
#include <QRegion>
#include <QSize>

namespace brivo {

// Mirrors the picture left to right.
QImage FlipHorizontally(const QImage &picture);
// Mirrors the picture top to bottom.
QImage FlipVertically(const QImage &picture);

// The bounding box, in pixels of the destination square, of the pixels a
// rotation wrote. It is symmetric about the square's centre: every step that
// writes a pixel widens it to all four turns of its position.
struct RotationBox {
    int MinX = 0;
    int MaxX = 0;
    int MinY = 0;
    int MaxY = 0;
};

struct RotationResult {
    QImage picture; // (MaxX - MinX) x (MaxY - MinY), white where the source does not reach; null when empty
    RotationBox box;
    int side = 0;   // side of the destination square the rotation ran on
};

// The destination square never gets larger than this, so that rotating the
// same sticker again and again (each turn adds white corners to the picture)
// cannot make the work grow without limit. A source whose corners lie
// further out than half this side loses them.
inline constexpr int MaxRotationSide = 4096;

// Side of the destination square for a source of `size`: large enough to
// hold the source turned by any angle (at least its diagonal), computed from
// the source alone, so that it never grows from one rotation to the next.
int rotationSquareSide(QSize size);

// Turns the picture by `angle` whole degrees about its centre; a positive
// angle turns it anticlockwise on the screen. Each destination pixel takes
// the source pixel nearest to its own position turned back by the angle, and
// the result is cut to the box of the written pixels.
RotationResult RotatePicture(const QImage &source, int angle);

// Multiplies every channel by (100 + percent) / 100, taken in single
// precision, rounds halves to even and clamps to 0..255. The result is RGB32.
QImage AdjustBrightness(const QImage &picture, double percent);

// The shape of the picture's pixels that differ from `colour`, as a window
// mask: per row, the runs of other pixels from column 1 on, a run that
// reaches the row's end stopping before the last column. An empty region
// means no shape at all: the whole window stays visible.
QRegion TrimPicture(const QImage &picture, VbColor colour);

struct ColorChannels {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The three channel bytes of a colour (red in the low byte).
ColorChannels SplitColor(VbColor colour);

} // namespace brivo
