#include "tools/FillOperations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace brivo {

namespace {

constexpr QRgb OpaqueWhite = 0xFFFFFFFFu;
constexpr QRgb OpaqueBlack = 0xFF000000u;

bool isThirtyTwoBit(const QImage &image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32;
}

// The picture as opaque 32-bit pixels, converted only when it is not already.
QImage asRgb32(const QImage &image)
{
    return image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ColourComponents splitColour(double colour)
{
    if (!std::isfinite(colour))
        colour = 0;
    // Only the low 24 bits count, for negative numbers as for positive ones;
    // taking them first keeps any number inside the integer range.
    const auto c = static_cast<long long>(std::nearbyint(std::fmod(colour, 16777216.0)));
    const long long red = c % 256;
    const long long green = static_cast<long long>(std::floor(static_cast<double>(c - red) / 256.0)) % 256;
    const long long blue = ((c - red - 256 * green) / 65536) % 256;
    return {static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
}

QRgb recolourPixel(QRgb pixel, const ColourComponents &tint)
{
    const QRgb rgb = pixel & 0x00FFFFFFu;
    if (rgb == 0x00FFFFFFu || rgb == 0)
        return pixel | 0xFF000000u;
    // The mean of three whole numbers ends in .0, .333 or .667, never in .5,
    // so rounding it is (sum + 1) / 3 in whole numbers.
    const int mean = (qRed(pixel) + qGreen(pixel) + qBlue(pixel) + 1) / 3;
    auto channel = [mean](int component) { return std::clamp(mean + component, 0, 255); };
    return qRgb(channel(tint.red), channel(tint.green), channel(tint.blue));
}

void RecolorPicture(double colour, const QImage &source, QImage &destination)
{
    if (source.isNull() || destination.isNull())
        return;
    if (!isThirtyTwoBit(destination))
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage src = asRgb32(source);
    // The tint depends only on the sum of a pixel's components: one table
    // of the 766 sums spares the arithmetic per pixel.
    const ColourComponents tint = splitColour(colour);
    std::array<QRgb, 766> tintOfSum;
    for (int sum = 0; sum < 766; ++sum) {
        const int third = sum / 3, rest = sum % 3; // a shade whose components add up to `sum`
        tintOfSum[static_cast<size_t>(sum)] = recolourPixel(qRgb(third, third + (rest > 1), third + (rest > 0)), tint);
    }
    const int width = std::min(src.width(), destination.width());
    const int height = std::min(src.height(), destination.height());
    for (int y = 0; y < height; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(destination.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            // Black and white stay as they are.
            out[x] = (p == OpaqueWhite || p == OpaqueBlack)
                         ? p
                         : tintOfSum[static_cast<size_t>(qRed(p) + qGreen(p) + qBlue(p))];
        }
    }
}

QRect boundsOf(const std::vector<Span> &spans)
{
    if (spans.empty())
        return {};
    int left = spans.front().x0, right = spans.front().x1;
    int top = spans.front().y, bottom = spans.front().y;
    for (const Span &s : spans) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect paintPatternInSpans(QImage &canvas, const std::vector<Span> &spans, const QImage &pattern, int fromColumn,
                          int toColumn)
{
    if (canvas.isNull() || pattern.isNull() || spans.empty() || fromColumn >= toColumn)
        return {};
    if (!isThirtyTwoBit(canvas))
        canvas = canvas.convertToFormat(QImage::Format_RGB32);
    const QImage tile = asRgb32(pattern);
    const int patternWidth = tile.width();
    const int patternHeight = tile.height();
    const int first = std::max(fromColumn, 0);
    const int last = std::min(toColumn, canvas.width()) - 1;
    int left = last + 1, right = first - 1, top = canvas.height(), bottom = -1;
    for (const Span &s : spans) {
        if (s.y < 0 || s.y >= canvas.height())
            continue;
        const int x0 = std::max(s.x0, first);
        const int x1 = std::min(s.x1, last);
        if (x0 > x1)
            continue;
        auto *row = reinterpret_cast<QRgb *>(canvas.scanLine(s.y));
        const auto *patternRow = reinterpret_cast<const QRgb *>(tile.constScanLine(s.y % patternHeight));
        // Whole stretches of the pattern row are copied at once.
        int x = x0;
        int px = x0 % patternWidth;
        while (x <= x1) {
            const int n = std::min(patternWidth - px, x1 - x + 1);
            std::memcpy(row + x, patternRow + px, static_cast<size_t>(n) * sizeof(QRgb));
            x += n;
            px = 0;
        }
        left = std::min(left, x0);
        right = std::max(right, x1);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace brivo
