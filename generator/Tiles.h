#pragma once
// Square pictures that repeat without a seam: whatever is drawn across one
// edge comes back in at the opposite edge.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace gen {

// The fill swatches and tiles are this size: about the size of a swatch box
// on a 1024 x 768 screen, so showing them hardly rescales them.
inline constexpr int TileSide = 84;

enum class Wrap {
    // The motif is drawn nine times, shifted by a whole tile in every
    // direction, so anything across an edge comes back at the other side.
    NineCopies,
    // The motif draws its own overlapping rows beyond the edges (scales
    // that overlap in one order), where nine copies would stack wrongly.
    Itself
};

// A named seamless picture: its background, its motif and how it wraps.
struct TileRecipe {
    const char *name;
    QColor background;
    std::function<void(QPainter &)> draw;
    Wrap wrap = Wrap::NineCopies;
};

// One wavy band across a tile: its upper edge a sine wave at y0, its lower
// edge the same wave `thickness` lower; two waves to a tile's width, so that
// bands repeat without a seam.
QPainterPath waveBand(double y0, double thickness);

QImage seamlessTile(const QColor &background, const std::function<void(QPainter &)> &motif,
                    Wrap wrap = Wrap::NineCopies);

} // namespace gen
