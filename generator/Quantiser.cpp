/*
 * Reduces a picture to at most 256 opaque palette colours plus an optional transparent slot.
 * quantise builds a histogram of visible colours, which are un-premultiplied and forced opaque.
 * choosePalette then either keeps every colour exactly or sets aside the most frequent one and
 * median-cuts the rest, using measure and splitWidest over runs of one shared colour list. The
 * palette is then rotated by `variant`, and each pixel is mapped to its nearest allowed slot
 * through a per-colour cache. toIndexed8 copies the result into a QImage.
 */
#include "Quantiser.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace gen {

namespace {

// The palette size limit of the GIF format. One slot is taken from it when the picture has
// transparent pixels.
constexpr int MaxColours = 256;

// One distinct colour from the histogram and how many pixels use it. Every count is at least 1.
struct ColourCount {
    QRgb colour;
    std::uint32_t count;
};

// Channel 0 is red, 1 is green, and any other value is blue.
int channel(QRgb c, int which) { return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c); }

// A box of the median cut: a run of the colour list.
struct Box {
    // A box covers the half-open range [begin, end) of the colour list. Boxes never overlap, so
    // sorting inside one leaves the others intact.
    std::size_t begin;
    std::size_t end;
    // Both of these are filled in by measure, not at construction.
    int widestChannel = 0;
    int range = 0;
};

// Finds the per-channel minimum and maximum over the box. It keeps the channel with the largest
// spread, and on a tie the earlier one, red before green before blue.
void measure(Box &box, const std::vector<ColourCount> &colours)
{
    std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i)
        for (int ch = 0; ch < 3; ++ch) {
            lo[ch] = std::min(lo[ch], channel(colours[i].colour, ch));
            hi[ch] = std::max(hi[ch], channel(colours[i].colour, ch));
        }
    // Starting below zero lets a channel with a spread of 0 still win, so widestChannel is always
    // set when the box holds at least one colour.
    box.range = -1;
    for (int ch = 0; ch < 3; ++ch)
        if (hi[ch] - lo[ch] > box.range) {
            box.range = hi[ch] - lo[ch];
            box.widestChannel = ch;
        }
}

// Splits the box with the widest colour range at the median of its pixels.
bool splitWidest(std::vector<Box> &boxes, std::vector<ColourCount> &colours)
{
    // On a tie in range, max_element returns the first such box.
    auto widest = std::max_element(boxes.begin(), boxes.end(),
                                   [](const Box &a, const Box &b) { return a.range < b.range; });
    // Colours in the list are distinct, so a range of 0 means the box holds one colour. Such a
    // box, or one with fewer than two entries, cannot be split.
    if (widest == boxes.end() || widest->range <= 0 || widest->end - widest->begin < 2)
        return false;
    // The copy keeps the old bounds, because *widest is overwritten below.
    Box box = *widest;
    const int ch = box.widestChannel;
    std::stable_sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                     colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                     [ch](const ColourCount &a, const ColourCount &b) {
                         return channel(a.colour, ch) < channel(b.colour, ch);
                     });
    // The split point is the pixel median, not the colour median. It is the first point where the
    // running count reaches half of the total. For counts 1, 1, 6, 2 (total 10), the running sum
    // reaches 8 at the third colour, so the first three colours form the low box.
    std::uint64_t total = 0;
    for (std::size_t i = box.begin; i < box.end; ++i)
        total += colours[i].count;
    std::uint64_t running = 0;
    std::size_t cut = box.begin + 1;
    // Stopping one short of the end, with cut starting at begin + 1, makes both halves non-empty.
    for (std::size_t i = box.begin; i < box.end - 1; ++i) {
        running += colours[i].count;
        cut = i + 1;
        if (running * 2 >= total)
            break;
    }
    Box low{box.begin, cut}, high{cut, box.end};
    measure(low, colours);
    measure(high, colours);
    *widest = low;
    boxes.push_back(high);
    return true;
}

// Returns the mean colour weighted by pixel count, rounded to the nearest value by adding n/2
// before dividing. For example, value 10 × 1 and 13 × 2 gives (10 + 26 + 1) / 3 = 12. The count n
// is never zero because every box is non-empty.
QRgb average(const Box &box, const std::vector<ColourCount> &colours)
{
    std::uint64_t r = 0, g = 0, b = 0, n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        r += std::uint64_t(qRed(colours[i].colour)) * colours[i].count;
        g += std::uint64_t(qGreen(colours[i].colour)) * colours[i].count;
        b += std::uint64_t(qBlue(colours[i].colour)) * colours[i].count;
        n += colours[i].count;
    }
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// Squared channel differences weighted 3, 4 and 2. The largest result, 9 × 255², is 585225, which
// fits in an int.
int distance(QRgb a, QRgb b)
{
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db; // green counts most to the eye
}

// The palette for `histogram`: its exact colours when they fit, otherwise
// the most frequent colour exactly (the background or colour key) followed
// by a median cut of the rest.
std::vector<QRgb> choosePalette(const std::map<QRgb, std::uint32_t> &histogram, int size, QRgb &reserved)
{
    std::vector<ColourCount> colours;
    colours.reserve(histogram.size());
    for (const auto &[colour, count] : histogram)
        colours.push_back({colour, count});
    if (static_cast<int>(colours.size()) <= size) {
        std::vector<QRgb> exact;
        for (const auto &c : colours)
            exact.push_back(c.colour);
        return exact;
    }
    // On a tie in count, the first entry, which has the lowest colour value, becomes the reserved
    // colour.
    auto dominant = std::max_element(colours.begin(), colours.end(),
                                     [](const ColourCount &a, const ColourCount &b) { return a.count < b.count; });
    reserved = dominant->colour;
    colours.erase(dominant);
    std::vector<Box> boxes{{0, colours.size()}};
    measure(boxes.front(), colours);
    // Stops at size - 1 boxes, leaving one slot for the reserved colour, or earlier when no box
    // can be split further. The loop body is empty because all of the work happens in the
    // condition.
    while (static_cast<int>(boxes.size()) < size - 1 && splitWidest(boxes, colours)) {
    }
    std::vector<QRgb> palette;
    for (const Box &box : boxes)
        palette.push_back(average(box, colours));
    // Two boxes can average to the same colour. Sorting and then calling unique drops those
    // duplicates.
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    // An average that happens to equal the reserved colour is removed, so the reserved colour
    // appears once, at index 0.
    palette.erase(std::remove(palette.begin(), palette.end(), reserved), palette.end());
    palette.insert(palette.begin(), reserved);
    return palette;
}

// Forces alpha to 255. Partly transparent premultiplied pixels are un-premultiplied first, so a
// half-covered red edge pixel of (128, 0, 0, 128) becomes about (255, 0, 0) rather than a darker
// red.
QRgb opaqueColour(QRgb premultipliedOrPlain, bool premultiplied)
{
    if (!premultiplied || qAlpha(premultipliedOrPlain) == 255)
        return premultipliedOrPlain | 0xFF000000u;
    return qUnpremultiply(premultipliedOrPlain) | 0xFF000000u;
}

} // namespace

// Throws std::runtime_error for a null image. Converting to premultiplied ARGB32 gives every input
// format the same 32-bit pixel layout for the scanline reads below.
IndexedPicture quantise(const QImage &image, bool keepTransparency, int variant)
{
    if (image.isNull())
        throw std::runtime_error("cannot quantise an empty picture");
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    IndexedPicture out;
    out.width = argb.width();
    out.height = argb.height();

    // Pixels with alpha under 128 count as transparent only when `keepTransparency` is set.
    // Otherwise every pixel is coded by its colour.
    auto isTransparent = [&](QRgb px) { return keepTransparency && qAlpha(px) < 128; };
    std::map<QRgb, std::uint32_t> histogram;
    bool anyTransparent = false;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (isTransparent(row[x]))
                anyTransparent = true;
            else
                ++histogram[opaqueColour(row[x], true)];
        }
    }
    // When any pixel is transparent, one palette slot is held back for it.
    const int opaqueSlots = anyTransparent ? MaxColours - 1 : MaxColours;
    // A colour kept exactly that only its own pixels may use, so no motif
    // pixel is ever coded as the background or key colour.
    QRgb reserved = 0;
    std::vector<QRgb> palette = choosePalette(histogram, opaqueSlots, reserved);
    // A reserved colour comes from the histogram and always has alpha 0xFF, so it is nonzero.
    // `reserved` keeps its initial value only on the exact path.
    const bool hasReserved = reserved != 0;
    // An empty histogram arises only when every pixel is transparent.
    if (palette.empty())
        palette.push_back(qRgb(255, 255, 255)); // a fully transparent picture still needs a colour
    // Before the rotation, the transparent slot is always the last entry and the reserved colour,
    // when present, is the first.
    if (anyTransparent)
        palette.push_back(qRgb(255, 255, 255)); // placeholder colour of the transparent index
    const int size = static_cast<int>(palette.size());
    // Wraps `variant` into the range 0 to size - 1, negatives included. For example, variant -1
    // with size 5 gives ((-1 % 5) + 5) % 5 = 4.
    const int shift = ((variant % size) + size) % size;
    // Rotates left by `shift`: the entry at index j moves to (j - shift + size) % size.
    std::rotate(palette.begin(), palette.begin() + shift, palette.end());
    if (anyTransparent)
        out.transparentIndex = (size - 1 - shift + size) % size;
    // Index 0 moves to (size - shift) % size. With shift 0 it stays at 0.
    const int reservedIndex = hasReserved ? (size - shift) % size : -1;

    // Caches the chosen index per distinct colour, so the nearest-colour search runs once per
    // colour rather than once per pixel.
    std::map<QRgb, std::uint8_t> nearest; // looked up only, never iterated
    auto indexOf = [&](QRgb colour) {
        auto it = nearest.find(colour);
        if (it != nearest.end())
            return it->second;
        // Only the reserved colour itself may map to the reserved slot.
        if (colour == reserved && hasReserved) {
            nearest.emplace(colour, static_cast<std::uint8_t>(reservedIndex));
            return static_cast<std::uint8_t>(reservedIndex);
        }
        int best = -1, bestDistance = 0;
        for (int i = 0; i < size; ++i) {
            // Every other colour skips the transparent and reserved slots, so no visible pixel is
            // coded as either of them.
            if (i == out.transparentIndex || i == reservedIndex)
                continue;
            const int d = distance(colour, palette[i]);
            // The strict less-than keeps the lower index when two palette entries are equally
            // near.
            if (best < 0 || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        nearest.emplace(colour, static_cast<std::uint8_t>(best));
        return static_cast<std::uint8_t>(best);
    };
    // The pixel indices are stored row-major at y × width + x, with no padding between rows.
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            out.pixels[static_cast<std::size_t>(y) * out.width + x] =
                isTransparent(row[x]) ? static_cast<std::uint8_t>(out.transparentIndex)
                                      : indexOf(opaqueColour(row[x], true));
    }
    out.palette = std::move(palette);
    return out;
}

// Copies the palette into the colour table, then copies each row of indices. The copy goes row by
// row, exactly `width` bytes each, because QImage scan lines are padded to a 32-bit boundary.
QImage toIndexed8(const IndexedPicture &picture)
{
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table(picture.palette.begin(), picture.palette.end());
    image.setColorTable(table);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, picture.width,
                    image.scanLine(y));
    return image;
}

} // namespace gen
