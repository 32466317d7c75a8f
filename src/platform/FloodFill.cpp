#include "platform/FloodFill.h"

namespace brivo {

namespace {

// A row segment still to be scanned for runs of the target colour.
struct Segment {
    int y;
    int x0;
    int x1;
};

class RegionFinder {
public:
    RegionFinder(const QImage &image, QRgb target)
        : image_(image), width_(image.width()), height_(image.height()), target_(target & 0x00FFFFFF),
          visited_(static_cast<size_t>(width_) * height_, 0)
    {
    }

    std::vector<Span> run(QPoint seed)
    {
        pending_.push_back({seed.y(), seed.x(), seed.x()});
        while (!pending_.empty()) {
            const Segment s = pending_.back();
            pending_.pop_back();
            scanSegment(s);
        }
        return std::move(spans_);
    }

private:
    bool matches(int x, const QRgb *row, size_t rowBase) const
    {
        return !visited_[rowBase + x] && (row[x] & 0x00FFFFFF) == target_;
    }

    // Every unvisited run of the target colour that touches [x0, x1] on row y
    // is grown to its full extent, recorded, and its neighbours queued.
    void scanSegment(const Segment &s)
    {
        const auto *row = reinterpret_cast<const QRgb *>(image_.constScanLine(s.y));
        const size_t base = static_cast<size_t>(s.y) * width_;
        int x = s.x0;
        while (x <= s.x1) {
            if (!matches(x, row, base)) {
                ++x;
                continue;
            }
            int left = x;
            while (left > 0 && matches(left - 1, row, base))
                --left;
            int right = x;
            while (right + 1 < width_ && matches(right + 1, row, base))
                ++right;
            for (int i = left; i <= right; ++i)
                visited_[base + i] = 1;
            spans_.push_back({s.y, left, right});
            if (s.y > 0)
                pending_.push_back({s.y - 1, left, right});
            if (s.y + 1 < height_)
                pending_.push_back({s.y + 1, left, right});
            x = right + 1;
        }
    }

    const QImage &image_;
    int width_;
    int height_;
    QRgb target_;
    std::vector<quint8> visited_; // bytes, not bits: the scan reads them for every pixel
    std::vector<Segment> pending_;
    std::vector<Span> spans_;
};

bool inside(const QImage &image, QPoint p)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < image.width() && p.y() < image.height();
}

} // namespace

std::vector<Span> floodRegion(const QImage &image, QPoint seed)
{
    if (!inside(image, seed))
        return {};
    return floodRegion(image, seed, image.pixel(seed));
}

std::vector<Span> floodRegion(const QImage &image, QPoint seed, QRgb surfaceColor)
{
    if (!inside(image, seed) || (image.pixel(seed) & 0x00FFFFFF) != (surfaceColor & 0x00FFFFFF))
        return {};
    Q_ASSERT(image.depth() == 32);
    return RegionFinder(image, surfaceColor).run(seed);
}

} // namespace brivo
