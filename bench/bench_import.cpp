// The import's duplicate test: the picture is compared with every file of
// every album of its kind, lengths first and bytes only for equal lengths.
// References: listing the same albums without comparing, and reading two
// large files whole.
#include "library/ImportRules.h"
#include "library/AppPaths.h"
#include "library/LibraryFolders.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

// Built once from the build-time app folder; every listing below reads the sticker library folders
// through it.
const AppPaths Paths = AppPaths::inFolder(QStringLiteral(BRIVO_APP_DIR));

// Filter handed to listFiles so that no file name in an album is dropped.
bool acceptEveryFile(const QString &) { return true; }

// Gathers full paths as root/album/name, ordered by library root, then by album as listFolders
// gives them, then by file as listFiles gives them.
QStringList allStickerFiles()
{
    QStringList files;
    for (const QString &root : Paths.libraryFolders(QStringLiteral("Stickers")))
        for (const QString &album : listFolders(root))
            for (const QString &name : listFiles(root + QLatin1Char('/') + album, acceptEveryFile))
                files << root + QLatin1Char('/') + album + QLatin1Char('/') + name;
    return files;
}

void BM_ReferenceListStickerAlbums(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList files = allStickerFiles();
        benchmark::DoNotOptimize(files.size());
    }
}
BENCHMARK(BM_ReferenceListStickerAlbums)->Unit(benchmark::kMicrosecond);

// The worst case of a refused import: the picture is the last file listed.
void BM_DuplicateTestOverStickers(benchmark::State &state)
{
    // Taking the last listed file means the loop below reaches the picture itself only after
    // comparing it with every other sticker.
    const QString picture = allStickerFiles().constLast();
    for (auto _ : state) {
        bool found = false;
        // The listing is redone on each iteration, so its cost is inside this time;
        // BM_ReferenceListStickerAlbums measures it alone.
        for (const QString &other : allStickerFiles())
            if (AreTheyTheSame(picture, other, false) && AreTheyTheSame(picture, other, true)) {
                found = true;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_DuplicateTestOverStickers)->Unit(benchmark::kMicrosecond);

struct TwoLargeFiles {
    // Declared before a and b so the folder exists when their initializers call filePath.
    QTemporaryDir dir;
    QString a = dir.filePath(QStringLiteral("a.bmp"));
    QString b = dir.filePath(QStringLiteral("b.bmp"));
    explicit TwoLargeFiles(qint64 bytes)
    {
        // Both files get identical bytes, so a full comparison has to read each one to its end.
        const QByteArray data(bytes, 'p');
        for (const QString &path : {a, b}) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(data);
        }
    }
};

void BM_ReferenceReadTwoFilesWhole(benchmark::State &state)
{
    const TwoLargeFiles files(state.range(0));
    for (auto _ : state) {
        QFile a(files.a), b(files.b);
        a.open(QIODevice::ReadOnly);
        b.open(QIODevice::ReadOnly);
        const bool same = a.readAll() == b.readAll();
        benchmark::DoNotOptimize(same);
    }
    // Counts both files: with the argument 16 << 20, each iteration accounts for 32 MiB.
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_ReferenceReadTwoFilesWhole)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_CompareTwoEqualFiles(benchmark::State &state)
{
    const TwoLargeFiles files(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(AreTheyTheSame(files.a, files.b, true));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_CompareTwoEqualFiles)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

} // namespace
