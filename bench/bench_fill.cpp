// Costs of the fill tools and the outline eraser on a full-screen canvas,
// each beside a plain pass over the same pixels measured in the same run.
#include "platform/Surface.h"
#include "tools/EraserPatterns.h"
#include "tools/FillOperations.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

using namespace brivo;

namespace {

constexpr int W = 1920;
constexpr int H = 1080;

// A swatch as the fill panel shows it: greys, black and white in a pattern.
QImage swatchPicture(int w = 86, int h = 85)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = ((x / 6 + y / 6) % 3) * 127;
            img.setPixel(x, y, qRgb(v, v, v));
        }
    return img;
}

// A picture with edges everywhere: stripes crossing at an angle.
QImage busyPicture()
{
    QImage img(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < W; ++x)
            row[x] = ((x + 2 * y) / 23) % 2 ? 0xFF2040A0u : 0xFFFFFFFFu;
    }
    return img;
}

// Reference: one plain pass reading and writing every pixel of the canvas.
void BM_ReferenceOnePassOverCanvas(benchmark::State &state)
{
    const QImage in = busyPicture();
    QImage out(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 0; y < H; ++y) {
            const auto *src = reinterpret_cast<const std::uint32_t *>(in.constScanLine(y));
            auto *dst = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
            for (int x = 0; x < W; ++x)
                dst[x] = src[x] | 0xFF000000u;
        }
        benchmark::DoNotOptimize(out.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceOnePassOverCanvas)->Unit(benchmark::kMillisecond);

// Reference for the outline: the same two rows read and one written per
// pixel, with the least work per pixel.
void BM_ReferenceNeighbourPass(benchmark::State &state)
{
    const QImage in = busyPicture();
    QImage out(W, H, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 1; y < H; ++y) {
            const auto *above = reinterpret_cast<const std::uint32_t *>(in.constScanLine(y - 1));
            const auto *row = reinterpret_cast<const std::uint32_t *>(in.constScanLine(y));
            auto *dst = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
            for (int x = 1; x < W; ++x)
                dst[x] = row[x] ^ row[x - 1] ^ above[x];
        }
        benchmark::DoNotOptimize(out.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceNeighbourPass)->Unit(benchmark::kMillisecond);

// The pattern laid over a whole-canvas area in one go.
void BM_PatternOverWholeCanvas(benchmark::State &state)
{
    QImage canvas(W, H, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const std::vector<Span> spans = floodRegion(canvas, QPoint(W / 2, H / 2));
    const QImage pattern = swatchPicture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(paintPatternInSpans(canvas, spans, pattern, 0, W));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatternOverWholeCanvas)->Unit(benchmark::kMillisecond);

// The same area swept in the bands a 90-frame sweep paints.
void BM_PatternSweptInBands(benchmark::State &state)
{
    QImage canvas(W, H, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    const std::vector<Span> spans = floodRegion(canvas, QPoint(W / 2, H / 2));
    const QImage pattern = swatchPicture();
    constexpr int Bands = 90;
    for (auto _ : state) {
        for (int b = 0; b < Bands; ++b)
            benchmark::DoNotOptimize(paintPatternInSpans(canvas, spans, pattern, b * W / Bands, (b + 1) * W / Bands));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PatternSweptInBands)->Unit(benchmark::kMillisecond);

// The whole pattern fill: the marker flood that finds the exact area, then
// the pattern over it.
void BM_FloodThenPatternWholeCanvas(benchmark::State &state)
{
    Surface canvas(W, H);
    const QImage pattern = swatchPicture();
    for (auto _ : state) {
        state.PauseTiming();
        canvas.mutableImage().fill(Qt::white);
        state.ResumeTiming();
        canvas.FillStyle_ = FillStyle::Solid;
        canvas.FillColor = FillMarkerColor;
        const std::vector<Span> spans = canvas.ExtFloodFill(W / 2, H / 2, VbWhite);
        benchmark::DoNotOptimize(paintPatternInSpans(canvas.mutableImage(), spans, pattern, 0, W));
    }
}
BENCHMARK(BM_FloodThenPatternWholeCanvas)->Unit(benchmark::kMillisecond);

// Reference for a swatch: one plain pass over its pixels.
void BM_ReferenceOnePassOverSwatch(benchmark::State &state)
{
    const QImage in = swatchPicture();
    QImage out(in.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 0; y < in.height(); ++y) {
            const auto *src = reinterpret_cast<const std::uint32_t *>(in.constScanLine(y));
            auto *dst = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
            for (int x = 0; x < in.width(); ++x)
                dst[x] = src[x] | 0xFF000000u;
        }
        benchmark::DoNotOptimize(out.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReferenceOnePassOverSwatch)->Unit(benchmark::kMicrosecond);

void BM_RecolorSwatch(benchmark::State &state)
{
    const QImage in = swatchPicture();
    QImage out(in.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        RecolorPicture(0x00336699, in, out);
        benchmark::DoNotOptimize(out.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecolorSwatch)->Unit(benchmark::kMicrosecond);

void BM_Outline1920x1080(benchmark::State &state)
{
    const QImage in = busyPicture();
    for (auto _ : state) {
        QImage out = outlinePicture(in);
        benchmark::DoNotOptimize(out.constBits());
    }
}
BENCHMARK(BM_Outline1920x1080)->Unit(benchmark::kMillisecond);

} // namespace
