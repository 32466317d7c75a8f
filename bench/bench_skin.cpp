// Start-up cost of the skin: reading the sixteen strips and stretching each
// into a look buffer of the screen's panel size, as the window does before
// its first frame. Reference: decoding one strip.
#include "platform/PictureLoader.h"
#include "platform/Units.h"
#include "shell/Layout.h"

#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

QString stripPath(int n)
{
    return QStringLiteral(BRIVO_APP_DIR "/Source/Skin/Strip%1.png").arg(n, 2, 10, QLatin1Char('0'));
}

void BM_ReferenceDecodeOneStrip(benchmark::State &state)
{
    for (auto _ : state) {
        const PictureResult strip = loadPicture(stripPath(1));
        benchmark::DoNotOptimize(strip.image.constBits());
    }
}
BENCHMARK(BM_ReferenceDecodeOneStrip)->Unit(benchmark::kMillisecond);

void BM_DecodeAllStrips(benchmark::State &state)
{
    for (auto _ : state)
        for (int n = 1; n <= 16; ++n) {
            const PictureResult strip = loadPicture(stripPath(n));
            benchmark::DoNotOptimize(strip.image.constBits());
        }
}
BENCHMARK(BM_DecodeAllStrips)->Unit(benchmark::kMillisecond);

// All strips read and stretched to the panels of a screen of the given size.
void BM_PrepareAllLooks(benchmark::State &state)
{
    const MainLayout L = computeMainLayout(QSizeF(pixelsToTwips(state.range(0)), pixelsToTwips(state.range(1))));
    const QSize toolPanel = twipsToPixels(L.ToolBox).size();
    const QSize subPanel = twipsToPixels(L.SubPanel).size();
    for (auto _ : state)
        for (int n = 1; n <= 16; ++n) {
            const QImage strip = loadPicture(stripPath(n)).image;
            const QSize target = n >= 4 && n <= 6 ? toolPanel : subPanel;
            const QImage look = strip.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            benchmark::DoNotOptimize(look.constBits());
        }
}
BENCHMARK(BM_PrepareAllLooks)->Args({1024, 768})->Args({1280, 1024})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace
