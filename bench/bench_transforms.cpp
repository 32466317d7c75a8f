// Picture transforms, each beside a reference measured in the same run: a
// plain copy of the same picture (the least any pass over it costs) and, for
// the rotation, Qt's own rotation of the same picture.
#include "objects/PictureTransforms.h"

#include <QPainter>
#include <QTransform>
#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

// A sticker-like picture: a white see-through ground with round coloured blobs.
QImage stickerPicture(int width, int height)
{
    // Format_RGB32 carries no alpha, so the white fill is the ground; BM_TrimPicture1024x768
    // passes VbWhite to TrimPicture as that colour.
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        p.setBrush(QColor::fromHsv(i * 30, 220, 230));
        // The radius is a sixth of the shorter side, and each centre is taken modulo the side
        // minus 2r, then shifted by r, so every blob lies inside. For 512: r = 85 and x = (i*97) %
        // 342 + 85, which falls between 85 and 426.
        const int r = std::min(width, height) / 6;
        p.drawEllipse(QPoint((i * 97) % (width - 2 * r) + r, (i * 61) % (height - 2 * r) + r), r, r);
    }
    return img;
}

void BM_ReferenceCopySticker512(benchmark::State &state)
{
    const QImage sticker = stickerPicture(512, 512);
    for (auto _ : state) {
        // copy() makes a full copy of the pixels, so each iteration pays for one pass over them.
        QImage copy = sticker.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_ReferenceCopySticker512)->Unit(benchmark::kMillisecond);

void BM_ReferenceQtRotateSticker512(benchmark::State &state)
{
    const QImage sticker = stickerPicture(512, 512);
    for (auto _ : state) {
        // Qt's rotation by -30 degrees, with nearest-pixel sampling, is the reference for
        // RotatePicture(sticker, 30) below.
        QImage turned = sticker.transformed(QTransform().rotate(-30), Qt::FastTransformation);
        benchmark::DoNotOptimize(turned.constBits());
    }
}
BENCHMARK(BM_ReferenceQtRotateSticker512)->Unit(benchmark::kMillisecond);

void BM_RotatePictureSticker512(benchmark::State &state)
{
    const QImage sticker = stickerPicture(512, 512);
    for (auto _ : state) {
        // The result's picture is kept alive through DoNotOptimize so the rotation cannot be
        // dropped.
        RotationResult r = RotatePicture(sticker, 30);
        benchmark::DoNotOptimize(r.picture.constBits());
    }
}
BENCHMARK(BM_RotatePictureSticker512)->Unit(benchmark::kMillisecond);

void BM_ReferenceCopyPicture1024x768(benchmark::State &state)
{
    const QImage picture = stickerPicture(1024, 768);
    for (auto _ : state) {
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_ReferenceCopyPicture1024x768)->Unit(benchmark::kMillisecond);

void BM_AdjustBrightness1024x768(benchmark::State &state)
{
    const QImage picture = stickerPicture(1024, 768);
    for (auto _ : state) {
        // A step of 5 runs over all 1024 x 768 pixels, which BM_ReferenceCopyPicture1024x768 sets
        // beside a plain copy.
        QImage brighter = AdjustBrightness(picture, 5);
        benchmark::DoNotOptimize(brighter.constBits());
    }
}
BENCHMARK(BM_AdjustBrightness1024x768)->Unit(benchmark::kMillisecond);

void BM_TrimPicture1024x768(benchmark::State &state)
{
    const QImage picture = stickerPicture(1024, 768);
    for (auto _ : state) {
        QRegion shape = TrimPicture(picture, VbWhite);
        // rectCount is used so that building the region is not optimised away.
        benchmark::DoNotOptimize(shape.rectCount());
    }
}
BENCHMARK(BM_TrimPicture1024x768)->Unit(benchmark::kMillisecond);

} // namespace
