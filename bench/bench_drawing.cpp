// Drawing costs, each beside a plain copy of the same canvas as reference.
#include "platform/Surface.h"

#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

constexpr int W = 1920;
constexpr int H = 1080;

// Reference: one copy of the full canvas, the least any full-canvas pass costs.
void BM_ReferenceCopyCanvas(benchmark::State &state)
{
    Surface s(W, H);
    for (auto _ : state) {
        QImage copy = s.Image().copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_ReferenceCopyCanvas)->Unit(benchmark::kMillisecond);

void BM_FloodFillFullCanvas(benchmark::State &state)
{
    Surface s(W, H);
    s.FillStyle_ = FillStyle::Solid;
    bool red = false;
    for (auto _ : state) {
        s.FillColor = red ? VbWhite : VbRed;
        s.ExtFloodFill(W / 2, H / 2, red ? VbRed : VbWhite);
        red = !red;
    }
}
BENCHMARK(BM_FloodFillFullCanvas)->Unit(benchmark::kMillisecond);

// A free-hand stroke of 1000 short segments, as pointer moves deliver them.
void BM_FreeHandStroke1000(benchmark::State &state)
{
    Surface s(W, H);
    s.setScaleMode(ScaleMode::Pixels);
    s.setDrawWidth(5);
    for (auto _ : state) {
        double x = 100, y = 100;
        for (int i = 0; i < 1000; ++i) {
            const double nx = 100 + (i * 7) % 1700;
            const double ny = 100 + (i * 13) % 900;
            s.Line(x, y, nx, ny);
            x = nx;
            y = ny;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FreeHandStroke1000)->Unit(benchmark::kMillisecond);

} // namespace
