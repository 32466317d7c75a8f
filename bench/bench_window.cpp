// Costs of the main window: start-up to the first painted frame, and turning
// to a page of six large JPEG thumbnails; each beside a reference measured
// in the same run.
#include "objects/Form5.h"
#include "platform/PictureLoader.h"
#include "platform/Services.h"
#include "shell/Form1.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

// Services that say nothing and answer nothing.
struct SilentServices final : DialogService, SoundService, MusicService, DesktopService, PopupMenuService {
    MessageAnswer messageBox(QWidget *, const QString &, MessageButtons, MessageIcon, const QString &) override
    {
        return MessageAnswer::Cancel;
    }
    std::optional<QString> prompt(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<VbColor> chooseColor(QWidget *, VbColor) override { return std::nullopt; }
    std::optional<QString> openFile(QWidget *, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget *, const QString &, const QString &, const QString &, int *) override
    {
        return std::nullopt;
    }
    void play(const QString &) override {}
    void playLooping(const QString &) override {}
    void stop() override {}
    bool isPlaying() const override { return false; }
    void hideTaskbar() override {}
    void showTaskbar() override {}
    WallpaperResult setWallpaper(const QString &) override { return WallpaperResult::Unsupported; }
    int popup(QWidget *, const QStringList &, QPoint) override { return -1; }
    SystemClock clock;
    SeededRandom random{1};
    Services services() { return {*this, *this, *this, *this, *this, clock, random}; }
};

// Shows `w` and runs events until its first paint has happened.
void showUntilPainted(QWidget &w)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *e) override
        {
            painted = painted || e->type() == QEvent::Paint;
            return false;
        }
    } watch;
    w.installEventFilter(&watch);
    w.show();
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    w.removeEventFilter(&watch);
}

void BM_ReferenceEmptyWindowFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QWidget w;
        w.setGeometry(0, 0, 1024, 768);
        showUntilPainted(w);
    }
}
BENCHMARK(BM_ReferenceEmptyWindowFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstFrame(benchmark::State &state)
{
    SilentServices silent;
    for (auto _ : state) {
        Form1 form(silent.services(), QStringLiteral(BRIVO_APP_DIR));
        showUntilPainted(form);
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// Six 1920 x 1080 photographs' worth of JPEG, with detail for the coder.
class LargeJpegAlbum {
public:
    LargeJpegAlbum()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("Source/Backgrounds/Big"));
        QDir(dir_.path()).mkpath(QStringLiteral("Source/Supports"));
        for (int i = 0; i < 6; ++i) {
            QImage img(1920, 1080, QImage::Format_RGB32);
            QPainter p(&img);
            QLinearGradient g(0, 0, 1920, 1080);
            g.setColorAt(0, QColor::fromHsv(i * 50, 200, 250));
            g.setColorAt(1, QColor::fromHsv((i * 50 + 120) % 360, 255, 120));
            p.fillRect(img.rect(), g);
            for (int k = 0; k < 200; ++k)
                p.fillRect((k * 97) % 1900, (k * 53) % 1060, 20 + k % 40, 20 + k % 30, QColor::fromHsv(k * 7 % 360, 255, 255));
            p.end();
            img.save(dir_.filePath(QStringLiteral("Source/Backgrounds/Big/photo%1.jpg").arg(i)), "JPEG", 90);
        }
    }
    QString appPath() const { return dir_.path(); }
    QStringList files() const
    {
        QStringList f;
        for (int i = 0; i < 6; ++i)
            f << dir_.filePath(QStringLiteral("Source/Backgrounds/Big/photo%1.jpg").arg(i));
        return f;
    }

private:
    QTemporaryDir dir_;
};

LargeJpegAlbum &album()
{
    static LargeJpegAlbum a;
    return a;
}

void BM_ReferenceDecodeSixLargeJpegs(benchmark::State &state)
{
    const QStringList files = album().files();
    for (auto _ : state)
        for (const QString &f : files)
            benchmark::DoNotOptimize(QImage(f).constBits());
}
BENCHMARK(BM_ReferenceDecodeSixLargeJpegs)->Unit(benchmark::kMillisecond);

void BM_ShowLibraryPageSixLargeJpegs(benchmark::State &state)
{
    SilentServices silent;
    Form1 form(silent.services(), album().appPath());
    form.SelectTools(Category::Background);
    for (auto _ : state)
        form.ShowLibraryPage(1, QStringLiteral("Backgrounds"));
}
BENCHMARK(BM_ShowLibraryPageSixLargeJpegs)->Unit(benchmark::kMillisecond);

// One move of a sticker and the repaint of what it uncovered and covers.
void moveAndRepaint(Form1 &form, Form5 &sticker, int step)
{
    const QRect before = sticker.geometry();
    sticker.Move(sticker.Left() + (step % 2 ? 15 : -15), sticker.Top(), sticker.Width(), sticker.Height());
    form.Picture1->repaint(before.united(sticker.geometry()));
}

QString firstSticker()
{
    const QString folder = QStringLiteral(BRIVO_APP_DIR "/Source/Stickers/Animals");
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.gif"), QStringLiteral("*.bmp")}, QDir::Files);
    return names.isEmpty() ? QString() : folder + QLatin1Char('/') + names.first();
}

// A hundred stickers spread over the canvas, in slots 1 to 100.
void placeHundredStickers(Form1 &form)
{
    form.SelectTools(Category::Sticker);
    const QString file = firstSticker();
    for (int slot = 1; slot <= Form1::MaxPlacedObjects; ++slot) {
        form.State.TransparentInd = static_cast<std::int16_t>(slot);
        form.LoadSticker(slot, file, 2200 + (slot % 10) * 1200, 600 + (slot / 10) * 750);
    }
}

// Reference: the same move and repaint with the sticker alone on the canvas.
void BM_ReferenceMoveStickerAlone(benchmark::State &state)
{
    SilentServices silent;
    Form1 form(silent.services(), QStringLiteral(BRIVO_APP_DIR));
    showUntilPainted(form);
    form.SelectTools(Category::Sticker);
    form.State.TransparentInd = 1;
    form.LoadSticker(1, firstSticker(), 6000, 3000);
    int step = 0;
    for (auto _ : state)
        moveAndRepaint(form, *form.StickerWindows[1], ++step);
}
BENCHMARK(BM_ReferenceMoveStickerAlone)->Unit(benchmark::kMicrosecond);

// The same move with 99 more stickers spread over the canvas.
void BM_MoveStickerAmong100(benchmark::State &state)
{
    SilentServices silent;
    Form1 form(silent.services(), QStringLiteral(BRIVO_APP_DIR));
    showUntilPainted(form);
    placeHundredStickers(form);
    form.LoadSticker(1, firstSticker(), 6000, 3000);
    int step = 0;
    for (auto _ : state)
        moveAndRepaint(form, *form.StickerWindows[1], ++step);
}
BENCHMARK(BM_MoveStickerAmong100)->Unit(benchmark::kMicrosecond);

// Reference: the picture of the canvas area with nothing over the canvas.
void BM_ReferenceComposeBareCanvas(benchmark::State &state)
{
    SilentServices silent;
    Form1 form(silent.services(), QStringLiteral(BRIVO_APP_DIR));
    showUntilPainted(form);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.renderCanvasArea().constBits());
}
BENCHMARK(BM_ReferenceComposeBareCanvas)->Unit(benchmark::kMillisecond);

// What a save composes: the canvas with 100 stickers over it, one of them
// selected (its handles are left out).
void BM_ComposeCanvasWith100Stickers(benchmark::State &state)
{
    SilentServices silent;
    Form1 form(silent.services(), QStringLiteral(BRIVO_APP_DIR));
    showUntilPainted(form);
    placeHundredStickers(form);
    // The one the child clicked last is selected; its handles stay out.
    for (int slot = 1; slot < Form1::MaxPlacedObjects; ++slot)
        form.StickerWindows[slot]->showSelection(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(form.renderCanvasArea().constBits());
}
BENCHMARK(BM_ComposeCanvasWith100Stickers)->Unit(benchmark::kMillisecond);

} // namespace
