#include "objects/PictureTransforms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace brivo {

namespace {

// The constants the rotation has always used; keeping them keeps every
// sampled pixel where it was.
constexpr double RotationPi = 3.14159265359;
constexpr double QuarterTurn = 1.570796326795;

QImage asRgb32(const QImage &picture) { return picture.convertToFormat(QImage::Format_RGB32); }

// Reads pixels of a picture by fractional position, the nearest pixel
// answering; positions outside the picture have no pixel.
class NearestPixel {
public:
    explicit NearestPixel(const QImage &rgb32)
        : bits_(reinterpret_cast<const QRgb *>(rgb32.constBits())), stride_(rgb32.bytesPerLine() / 4),
          width_(rgb32.width()), height_(rgb32.height())
    {
    }
    // The pixel at a position already rounded to whole pixels.
    bool read(double px, double py, QRgb &out) const
    {
        if (px < 0 || py < 0 || px >= width_ || py >= height_)
            return false;
        out = bits_[static_cast<qsizetype>(py) * stride_ + static_cast<qsizetype>(px)];
        return true;
    }
    bool readRounded(double x, double y, QRgb &out) const
    {
        return read(std::floor(x + 0.5), std::floor(y + 0.5), out);
    }

private:
    const QRgb *bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

// The rotation's sampling. For every step (x, y) of the quarter square
// 0..r the rotation works out dx = cos(a + atan(y / x)) * rho and
// dy = sin(a + atan(y / x)) * rho once and reads the source at the four
// quarter turns of that offset: (x, y) takes (+dx, +dy), (-x, -y) takes
// (-dx, -dy), (y, -x) takes (+dy, -dx) and (-y, x) takes (-dy, +dx), each
// position rounded to the nearest pixel. Mathematically every destination
// offset (u, v) so samples (u cos a - v sin a, u sin a + v cos a) from the
// centre, and in floating point that rotation form gives bit for bit the same
// position whichever quarter turn writes the pixel. It differs from the
// angle-and-radius form only in the last bits, which matter only when a
// position lies within a hair of half a pixel: there the sampler works the
// position out from angle and radius, quarter turn by quarter turn, in the
// order the steps write them (on the axes two steps write the same pixel, and
// the later one wins).
class RotationSampler {
public:
    RotationSampler(const QImage &source, int side, int angle)
        : pixels_(source), width_(source.width()), height_(source.height()), cxS_(source.width() / 2),
          cyS_(source.height() / 2), r_(side / 2 - 1),
          a_(angle * RotationPi / 180.0), cosA_(std::cos(a_)), sinA_(std::sin(a_))
    {
        // Both forms err by a few units in the last place of rho times the
        // angle's size, and the quarter-turn constant of the steps on the
        // axis is 1e-13 off; anything further than that from half a pixel
        // rounds the same way in both.
        const double rhoMax = 2.0 * std::max(r_, 1);
        const double angleError = std::numeric_limits<double>::epsilon() * (32 + 4 * std::abs(a_));
        const double quarterTurnError = 2 * std::abs(QuarterTurn - std::numbers::pi / 2);
        tolerance_ = rhoMax * (angleError + quarterTurnError) + 1e-12;
    }

    int radius() const { return r_; }

    // The offsets u of row v whose positions can land inside the source; the
    // others write nothing. A pixel of margin keeps rounding out of it.
    void columnsThatCanHit(int v, int &first, int &last) const
    {
        double lo = -r_ - 1.0;
        double hi = r_ + 1.0;
        const auto keep = [&lo, &hi](double constant, double slope, double low, double high) {
            if (std::abs(slope) < 1e-9) { // the row runs along this axis
                if (constant < low || constant > high) {
                    lo = 1;
                    hi = 0;
                }
                return;
            }
            const double a = (low - constant) / slope;
            const double b = (high - constant) / slope;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        };
        keep(cxS_ - v * sinA_, cosA_, -1.0, width_);
        keep(cyS_ + v * cosA_, sinA_, -1.0, height_);
        first = lo > hi ? 1 : std::max(-r_, static_cast<int>(std::floor(lo)) - 1);
        last = lo > hi ? 0 : std::min(r_, static_cast<int>(std::ceil(hi)) + 1);
    }

    // The colour the rotation leaves at destination offset (u, v) from the
    // centre; false where it writes nothing.
    bool sample(int u, int v, QRgb &out) const
    {
        const double sx = cxS_ + (u * cosA_ - v * sinA_);
        const double sy = cyS_ + (u * sinA_ + v * cosA_);
        const double tx = sx + 0.5;
        const double ty = sy + 0.5;
        const double px = wholePart(tx);
        const double py = wholePart(ty);
        if (nearHalf(tx - px) || nearHalf(ty - py))
            return sampleFromAngleAndRadius(u, v, out);
        return pixels_.read(px, py, out);
    }

private:
    // std::floor for the small positions of a rotation, without a library
    // call per pixel.
    static double wholePart(double v)
    {
        const auto i = static_cast<double>(static_cast<long long>(v));
        return i > v ? i - 1 : i;
    }
    bool nearHalf(double fraction) const { return fraction < tolerance_ || fraction > 1.0 - tolerance_; }

    // The offset of step (x, y), from its angle and radius.
    void offsetOf(int x, int y, double &dx, double &dy) const
    {
        const double theta = x == 0 ? QuarterTurn : std::atan(static_cast<double>(y) / x);
        const double rho = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
        dx = std::cos(a_ + theta) * rho;
        dy = std::sin(a_ + theta) * rho;
    }

    // Quarter turn `turn` (0 to 3, in the order the steps write them) of step (x, y).
    bool read(int x, int y, int turn, QRgb &out) const
    {
        double dx = 0;
        double dy = 0;
        offsetOf(x, y, dx, dy);
        switch (turn) {
        case 0: return pixels_.readRounded(cxS_ + dx, cyS_ + dy, out);
        case 1: return pixels_.readRounded(cxS_ - dx, cyS_ - dy, out);
        case 2: return pixels_.readRounded(cxS_ + dy, cyS_ - dx, out);
        default: return pixels_.readRounded(cxS_ - dy, cyS_ + dx, out);
        }
    }

    struct Writer {
        int x, y, turn;
    };

    bool sampleFromAngleAndRadius(int u, int v, QRgb &out) const
    {
        // The steps that write offset (u, v), earliest first.
        Writer writers[4];
        int count = 0;
        if (u == 0 && v == 0) {
            for (int turn = 0; turn < 4; ++turn)
                writers[count++] = {0, 0, turn};
        } else if (v == 0 && u > 0) {
            writers[count++] = {0, u, 2};
            writers[count++] = {u, 0, 0};
        } else if (v == 0) {
            writers[count++] = {0, -u, 3};
            writers[count++] = {-u, 0, 1};
        } else if (u == 0 && v > 0) {
            writers[count++] = {0, v, 0};
            writers[count++] = {v, 0, 3};
        } else if (u == 0) {
            writers[count++] = {0, -v, 1};
            writers[count++] = {-v, 0, 2};
        } else if (u > 0 && v > 0) {
            writers[count++] = {u, v, 0};
        } else if (u < 0 && v < 0) {
            writers[count++] = {-u, -v, 1};
        } else if (u > 0) {
            writers[count++] = {-v, u, 2};
        } else {
            writers[count++] = {v, -u, 3};
        }
        bool written = false;
        for (int i = 0; i < count; ++i) {
            QRgb c;
            if (read(writers[i].x, writers[i].y, writers[i].turn, c)) {
                out = c;
                written = true;
            }
        }
        return written;
    }

    NearestPixel pixels_;
    int width_;
    int height_;
    int cxS_;
    int cyS_;
    int r_;
    double a_;
    double cosA_;
    double sinA_;
    double tolerance_ = 0;
};

// Runs of one row that belong to a trimmed shape, as [start, end) pairs.
using Runs = std::vector<std::pair<int, int>>;

void findRuns(const QRgb *row, int width, QRgb key, Runs &runs)
{
    runs.clear();
    int x = 1; // column 0 never belongs to the shape
    while (x < width) {
        while (x < width && (row[x] & 0xFFFFFFu) == key)
            ++x;
        const int start = x;
        while (x < width && (row[x] & 0xFFFFFFu) != key)
            ++x;
        const int end = x >= width ? width - 1 : x; // nor does the last column
        if (end > start)
            runs.emplace_back(start, end);
    }
}

} // namespace

QImage FlipHorizontally(const QImage &picture) { return picture.mirrored(true, false); }

QImage FlipVertically(const QImage &picture) { return picture.mirrored(false, true); }

int rotationSquareSide(QSize size)
{
    // Every source pixel lies within the distance from the centre pixel to
    // the top-left corner; one more pixel covers the rounding of positions,
    // one the ring the sampling loop never reaches.
    const double reach = std::hypot(size.width() / 2, size.height() / 2);
    const double side = 2.0 * (std::ceil(reach) + 2);
    return static_cast<int>(std::min<double>(side, MaxRotationSide));
}

RotationResult RotatePicture(const QImage &source, int angle)
{
    RotationResult result;
    if (source.isNull())
        return result;
    const QImage src = asRgb32(source);
    const int side = rotationSquareSide(src.size());
    QImage dest(side, side, QImage::Format_RGB32);
    if (dest.isNull())
        return result;
    dest.fill(Qt::white);
    const RotationSampler sampler(src, side, angle);
    const int r = sampler.radius();
    const int centre = side / 2;
    int reach = -1; // the furthest written offset from the centre, along x or y
    for (int v = -r; v <= r; ++v) {
        auto *line = reinterpret_cast<QRgb *>(dest.scanLine(centre + v));
        int first = 0;
        int last = 0;
        sampler.columnsThatCanHit(v, first, last);
        for (int u = first; u <= last; ++u) {
            QRgb c;
            if (sampler.sample(u, v, c)) {
                line[centre + u] = c;
                reach = std::max({reach, std::abs(u), std::abs(v)});
            }
        }
    }
    result.side = side;
    if (reach < 0) {
        result.box = RotationBox{side, 0, side, 0};
        return result;
    }
    result.box = RotationBox{centre - reach, centre + reach, centre - reach, centre + reach};
    if (reach > 0)
        result.picture = dest.copy(centre - reach, centre - reach, 2 * reach, 2 * reach);
    return result;
}

QImage AdjustBrightness(const QImage &picture, double percent)
{
    QImage out = asRgb32(picture);
    const float factor = static_cast<float>((100.0 + percent) / 100.0);
    if (out.isNull() || std::isnan(factor))
        return out;
    // A channel's new value depends only on its old one: work it out once
    // for each of the 256 values.
    std::array<quint8, 256> scaled{};
    for (int v = 1; v < 256; ++v) {
        const double product = v * static_cast<double>(factor);
        scaled[static_cast<size_t>(v)] = static_cast<quint8>(std::clamp(std::nearbyint(product), 0.0, 255.0));
    }
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgb(scaled[qRed(p)], scaled[qGreen(p)], scaled[qBlue(p)]);
        }
    }
    return out;
}

QRegion TrimPicture(const QImage &picture, VbColor colour)
{
    const QImage img = (picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32)
                           ? picture
                           : asRgb32(picture);
    const QRgb key = toQRgb(colour) & 0xFFFFFFu;
    std::vector<QRect> rects;
    Runs previous;
    Runs runs;
    size_t bandStart = 0; // first rectangle of the band the previous row belongs to
    for (int y = 0; y < img.height(); ++y) {
        findRuns(reinterpret_cast<const QRgb *>(img.constScanLine(y)), img.width(), key, runs);
        if (y > 0 && !runs.empty() && runs == previous) {
            // The same runs as the row above: that band grows one row taller.
            for (size_t i = bandStart; i < rects.size(); ++i)
                rects[i].setBottom(y);
            continue;
        }
        bandStart = rects.size();
        for (const auto &[start, end] : runs)
            rects.emplace_back(start, y, end - start, 1);
        previous.swap(runs);
    }
    QRegion shape;
    if (!rects.empty())
        shape.setRects(rects.data(), static_cast<int>(rects.size()));
    return shape;
}

ColorChannels SplitColor(VbColor colour) { return {vbRed(colour), vbGreen(colour), vbBlue(colour)}; }

} // namespace brivo
