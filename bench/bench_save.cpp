// Saving a full-HD picture: as a bitmap beside writing the same number of
// bytes raw, and as a JPEG picture beside libjpeg-turbo's own cjpeg program
// coding the same pixels at the same quality and colour resolution. Times are
// wall-clock times: cjpeg works in a process of its own.
#include "document/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

// A 1920 x 1080 picture with detail for the coder: gradients, blocks and lines.
const QImage &picture()
{
    static const QImage img = [] {
        QImage i(1920, 1080, QImage::Format_RGB32);
        QPainter p(&i);
        QLinearGradient g(0, 0, 1920, 1080);
        g.setColorAt(0, QColor(250, 230, 180));
        g.setColorAt(1, QColor(30, 90, 160));
        p.fillRect(i.rect(), g);
        for (int k = 0; k < 300; ++k)
            p.fillRect((k * 97) % 1880, (k * 53) % 1040, 20 + k % 40, 20 + k % 30, QColor::fromHsv(k * 7 % 360, 255, 255));
        p.setPen(QPen(Qt::blue, 3));
        for (int k = 0; k < 60; ++k)
            p.drawLine(k * 32, 0, 1920 - k * 32, 1080);
        return i;
    }();
    return img;
}

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

QString scratchFile(const char *name) { return scratch().filePath(QString::fromLatin1(name)); }

// The same pixels as a PPM file, cjpeg's input.
QString ppmOfPicture()
{
    static const QString path = [] {
        const QString p = scratchFile("picture.ppm");
        picture().convertToFormat(QImage::Format_RGB888).save(p, "PPM");
        return p;
    }();
    return path;
}

// As many bytes as the bitmap's pixels take.
const QByteArray &bitmapBytes()
{
    static const QByteArray bytes(1920 * 1080 * 3, '\x7f');
    return bytes;
}

void BM_ReferenceWriteSameBytesRaw(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(scratchFile("raw.bin"));
        f.open(QIODevice::WriteOnly);
        f.write(bitmapBytes());
    }
}
BENCHMARK(BM_ReferenceWriteSameBytesRaw)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes through a temporary file that replaces the old one when
// complete (flushed to the disk first), as every save does.
void BM_ReferenceWriteSameBytesSafely(benchmark::State &state)
{
    for (auto _ : state) {
        QSaveFile f(scratchFile("raw-safe.bin"));
        f.open(QIODevice::WriteOnly);
        f.write(bitmapBytes());
        f.commit();
    }
}
BENCHMARK(BM_ReferenceWriteSameBytesSafely)->Unit(benchmark::kMillisecond)->UseRealTime();

void savePictureAs(benchmark::State &state, PictureFormat format, const char *name)
{
    const QString path = scratchFile(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(savePicture(picture(), format, path).ok);
}

void BM_SaveBmp(benchmark::State &state) { savePictureAs(state, PictureFormat::Bmp, "pic.bmp"); }
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

void runCjpeg(benchmark::State &state, const QStringList &sampling)
{
    const QString input = ppmOfPicture();
    const QString output = scratchFile("cjpeg.jpg");
    if (QStandardPaths::findExecutable(QStringLiteral("cjpeg")).isEmpty()) {
        state.SkipWithError("cjpeg is missing: scripts/setup.sh installs libjpeg-turbo-progs");
        return;
    }
    for (auto _ : state) {
        QProcess cjpeg;
        cjpeg.start(QStringLiteral("cjpeg"), QStringList{QStringLiteral("-quality"), QString::number(JpegQuality)} +
                                                 sampling + QStringList{QStringLiteral("-outfile"), output, input});
        cjpeg.waitForFinished(-1);
    }
}

// The same work as the save: quality 90, full colour resolution.
void BM_ReferenceCjpegSameSettings(benchmark::State &state) { runCjpeg(state, {QStringLiteral("-sample"), QStringLiteral("1x1")}); }
BENCHMARK(BM_ReferenceCjpegSameSettings)->Unit(benchmark::kMillisecond)->UseRealTime();

// cjpeg's own default halves the colour resolution: less work, for scale.
void BM_ReferenceCjpegHalvedColour(benchmark::State &state) { runCjpeg(state, {}); }
BENCHMARK(BM_ReferenceCjpegHalvedColour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SaveJpeg(benchmark::State &state) { savePictureAs(state, PictureFormat::Jpeg, "pic.jpg"); }
BENCHMARK(BM_SaveJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
