// The generated library tree beside the program: every folder is there with
// enough albums and files for the browser's pages, every file passes the
// listing test of its folder, every picture decodes with an independent
// decoder, and each kind of file keeps the rules the program relies on
// (colour keys, see-through backgrounds, control extensions before every
// frame, letter-sheet backgrounds, PCM sound, seamless tiles).
#include "library/LibraryFolders.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace brivo;

namespace {

QString root() { return QStringLiteral(BRIVO_APP_DIR "/Source"); }
QString at(const QString &tail) { return root() + QLatin1Char('/') + tail; }

using ListingTest = bool (*)(const QString &);

// Files of `folder` (relative to the tree) that pass `test`, as paths
// relative to the tree; with `albums`, those of every sub-folder.
QStringList libraryFiles(const QString &folder, ListingTest test, bool albums)
{
    QStringList found;
    const QStringList places = albums ? listFolders(at(folder)) : QStringList{QString()};
    for (const QString &album : places) {
        const QString dir = album.isEmpty() ? folder : folder + QLatin1Char('/') + album;
        for (const QString &name : listFiles(at(dir), test))
            found << dir + QLatin1Char('/') + name;
    }
    return found;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool startsWith(const QByteArray &bytes, const char *magic, int length)
{
    return bytes.size() >= length && std::equal(magic, magic + length, bytes.constData());
}

bool isJpeg(const QByteArray &b) { return startsWith(b, "\xFF\xD8\xFF", 3); }
bool isGif(const QByteArray &b) { return startsWith(b, "GIF89a", 6) || startsWith(b, "GIF87a", 6); }
bool isBmp(const QByteArray &b) { return startsWith(b, "BM", 2); }
bool isMetafile(const QByteArray &b) { return startsWith(b, "\xD7\xCD\xC6\x9A", 4); }

// ---- GIF blocks, read here without any decoder ----------------------------

struct GifFrameInfo {
    QRect area;
    bool controlRightBefore = false; // a control extension immediately precedes the image
    int delay = 0;
    bool transparent = false;
};

struct GifInfo {
    QString error; // empty when the block structure is sound
    QSize screen;
    bool loops = false;
    std::vector<GifFrameInfo> frames;
};

GifInfo parseGif(const QByteArray &b)
{
    GifInfo info;
    auto fail = [&info](const QString &why) {
        info.error = why;
        return info;
    };
    // Both checks are needed: isGif only looks at the six signature bytes, and the descriptor read
    // below reaches byte 12, so anything shorter than 13 bytes is refused before any indexing.
    if (!isGif(b) || b.size() < 13)
        return fail(QStringLiteral("no GIF header"));
    // The two accessors read bytes as unsigned little-endian values; for example, bytes 0x40 0x01
    // give 0x0140 = 320.
    auto u8 = [&b](qsizetype i) { return static_cast<quint8>(b[i]); };
    auto u16 = [&](qsizetype i) { return u8(i) | (u8(i + 1) << 8); };
    // The logical screen width and height follow the six signature bytes; every frame must fit
    // inside this size.
    info.screen = QSize(u16(6), u16(8));
    // Blocks start after the 6-byte signature and the 7-byte logical screen descriptor.
    qsizetype pos = 13;
    // When bit 0x80 of the packed byte is set, a global colour table follows with 2 << (low three
    // bits) entries of 3 bytes each; low bits 7 give 256 entries, so 768 bytes are skipped.
    if (u8(10) & 0x80)
        pos += 3 * (2 << (u8(10) & 7));
    // Skips a run of data sub-blocks; false when it runs past the end.
    auto skipSubBlocks = [&](qsizetype &p) {
        // Each sub-block starts with its length byte, so the scan jumps length plus one until it
        // meets a zero length byte.
        while (p < b.size() && u8(p) != 0)
            p += 1 + u8(p);
        if (p >= b.size())
            return false;
        // Step over the zero terminator so p lands on the next block's first byte.
        ++p;
        return true;
    };
    // This state carries from a control extension to the image that follows it; the flag says
    // whether that pairing is still unbroken.
    bool controlPending = false;
    int delay = 0;
    bool transparent = false;
    while (pos < b.size()) {
        const quint8 block = u8(pos);
        // The trailer byte ends a sound file; the frames collected so far are returned with an
        // empty error.
        if (block == 0x3B)
            return info;
        if (block == 0x21 && pos + 1 < b.size()) {
            const quint8 label = u8(pos + 1);
            if (label == 0xF9) {
                // A graphic control extension is exactly 8 bytes: introducer, label, block size 4,
                // packed flags, two delay bytes, transparent index and zero terminator; any other
                // shape is rejected.
                if (pos + 8 > b.size() || u8(pos + 2) != 4 || u8(pos + 7) != 0)
                    return fail(QStringLiteral("bad control extension at %1").arg(pos));
                controlPending = true;
                // Bit 0 of the packed flags marks a transparent colour index.
                transparent = u8(pos + 3) & 1;
                // The delay is kept until the next control extension, so an image with no control
                // of its own still gets the last value read, but its transparent flag is masked at
                // the image.
                delay = u16(pos + 4);
                pos += 8;
                continue;
            }
            // An application extension whose 11-byte identifier at pos + 3 reads NETSCAPE2.0 marks
            // the file as looping; other extensions are only skipped.
            if (label == 0xFF && pos + 14 < b.size() && b.mid(pos + 3, 11) == "NETSCAPE2.0")
                info.loops = true;
            // Skip the introducer and label; the identifier and any data are sub-blocks and are
            // skipped with the rest.
            pos += 2;
            if (!skipSubBlocks(pos))
                return fail(QStringLiteral("extension runs past the end"));
            controlPending = false; // anything between a control and its image breaks the pair
            continue;
        }
        // An image descriptor is 10 bytes: separator, left, top, width and height as 16-bit
        // values, then a packed byte.
        if (block == 0x2C) {
            if (pos + 10 > b.size())
                return fail(QStringLiteral("image descriptor runs past the end"));
            GifFrameInfo frame;
            frame.area = QRect(u16(pos + 1), u16(pos + 3), u16(pos + 5), u16(pos + 7));
            frame.controlRightBefore = controlPending;
            frame.delay = delay;
            // Transparency counts only when the control extension sits right before this image.
            frame.transparent = controlPending && transparent;
            const quint8 packed = u8(pos + 9);
            pos += 10;
            // A local colour table is sized like the global one, from the low three bits of the
            // descriptor's packed byte.
            if (packed & 0x80)
                pos += 3 * (2 << (packed & 7));
            pos += 1; // the LZW code size
            // The bound check comes first so that reading the code size byte past the end fails
            // instead of indexing out of range.
            if (pos > b.size() || !skipSubBlocks(pos))
                return fail(QStringLiteral("image data runs past the end"));
            info.frames.push_back(frame);
            // Each image uses up its control, so the next frame needs its own control extension to
            // count as paired.
            controlPending = false;
            continue;
        }
        // Any other byte where a block should start means the structure is broken; the error names
        // the byte in two-digit hex and its offset.
        return fail(QStringLiteral("unknown block 0x%1 at %2").arg(block, 2, 16, QLatin1Char('0')).arg(pos));
    }
    // Running out of bytes without meeting the trailer is also an error.
    return fail(QStringLiteral("no trailer"));
}

// The program splits animations at every 00 21 F9 run.
int splitterBoundaries(const QByteArray &b)
{
    // The explicit length keeps the leading zero byte, which would otherwise end the C string at
    // once.
    static const QByteArray marker("\x00\x21\xF9", 3);
    int n = 0;
    // Each search restarts one byte after the last match, so every occurrence of the three bytes
    // is counted, including any inside image data; the animation test expects exactly one per
    // frame.
    for (qsizetype i = b.indexOf(marker); i >= 0; i = b.indexOf(marker, i + 1))
        ++n;
    return n;
}

// ---- pictures ------------------------------------------------------------

QImage firstFrame(const QString &path)
{
    // QImageReader::read returns only the first image of an animated file.
    QImageReader reader(path);
    // Converting to ARGB32 gives every caller alpha and colour in one pixel layout; a failed read
    // stays a null image, and callers check for that.
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// The difference is the sum of the absolute red, green and blue differences per row, averaged over
// the rows with integer division, so it lies between 0 and 765; columns that differ by 10 in red
// on every row give 10.
int meanColumnDifference(const QImage &img, int a, int b)
{
    long sum = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb p = img.pixel(a, y), q = img.pixel(b, y);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return int(sum / img.height());
}

} // namespace

// Each test slot with a _data partner runs once per row that the partner adds; initTestCase runs
// before all of them.
class TestLibraryTree : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void foldersHoldEnoughFiles_data();
    void foldersHoldEnoughFiles();
    void everyFilePassesItsFoldersListingTest_data();
    void everyFilePassesItsFoldersListingTest();
    void picturesDecodeWithAnIndependentDecoder_data();
    void picturesDecodeWithAnIndependentDecoder();
    void gifFramesEachFollowAControlExtension_data();
    void gifFramesEachFollowAControlExtension();
    void animationsUseDelaysOffsetsAndTransparency();
    void waveFilesArePcmWithThumbnails_data();
    void waveFilesArePcmWithThumbnails();
    void letterSheetCellsShareOneBackground_data();
    void letterSheetCellsShareOneBackground();
    void stickersLieOnTheirTopLeftColour_data();
    void stickersLieOnTheirTopLeftColour();
    void metafileStickersHaveAPlaceableHeader();
    void stampsAndBrushesAreSeeThrough_data();
    void stampsAndBrushesAreSeeThrough();
    void fillSwatchesAreGreysAndThePlainOneTakesTheLineColour();
    void fillTilesRepeatWithoutSeams_data();
    void fillTilesRepeatWithoutSeams();
    void helpPagesAreHtmlWithTheirPictures();
    void supportFilesAreThere();
};

void TestLibraryTree::initTestCase()
{
    // Without the generated tree every later test would fail on missing files, so the run stops
    // here with a hint about what to build.
    QVERIFY2(QFileInfo(root()).isDir(), qPrintable(root() + " is missing: build the library_tree target"));
}

// Folder, whether it holds albums, its listing test, the fewest albums, the
// fewest files of its largest album, and the fewest files in all.
void TestLibraryTree::foldersHoldEnoughFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("albums");
    // The listing test travels through the data table as a void pointer and is cast back to
    // ListingTest where it is fetched.
    QTest::addColumn<void *>("test");
    QTest::addColumn<int>("minAlbums");
    QTest::addColumn<int>("minLargestAlbum");
    QTest::addColumn<int>("minFiles");
    // Each row is named after its folder, so a failure message names the folder.
    auto row = [](const char *folder, bool albums, ListingTest test, int minAlbums, int largest, int files) {
        QTest::newRow(folder) << QString::fromLatin1(folder) << albums << reinterpret_cast<void *>(test) << minAlbums
                              << largest << files;
    };
    row("Backgrounds", true, passesPictureTest, 3, 7, 7);      // one album pages over
    row("Stickers", true, passesPictureTest, 3, 13, 13);       // three pages in one album
    row("Stamps", true, passesPictureTest, 2, 1, 2);
    row("Animations", true, passesPictureTest, 2, 1, 8);
    row("Magic Stamp", true, passesGifTest, 5, 8, 15);         // one set with more than seven
    row("Fillstyle", false, passesPictureTest, 0, 12, 12);
    row("FillTile", false, passesPictureTest, 0, 8, 8);
    row("Paint Styles", false, passesPictureTest, 0, 12, 12);  // two pages of ten brushes
    row("Music", true, passesWaveTest, 2, 1, 4);
    row("Text", false, passesLetterPictureTest, 0, 7, 7);
}

void TestLibraryTree::foldersHoldEnoughFiles()
{
    QFETCH(QString, folder);
    QFETCH(bool, albums);
    QFETCH(void *, test);
    QFETCH(int, minAlbums);
    QFETCH(int, minLargestAlbum);
    QFETCH(int, minFiles);
    const auto listing = reinterpret_cast<ListingTest>(test);
    QVERIFY2(FolderExists(at(folder)), qPrintable(folder));
    int largest = 0, total = 0;
    // A flat folder counts as one nameless album standing for the folder itself, which is why its
    // rows ask for zero albums.
    const QStringList places = albums ? listFolders(at(folder)) : QStringList{QString()};
    QVERIFY2(places.size() >= minAlbums, qPrintable(QStringLiteral("%1 albums").arg(places.size())));
    for (const QString &album : places) {
        // An empty album name means the folder itself.
        const int n = static_cast<int>(listFiles(at(album.isEmpty() ? folder : folder + '/' + album), listing).size());
        // Every magic stamp set must hold between 3 and 9 pictures, whatever the row's totals.
        if (folder == QLatin1String("Magic Stamp"))
            QVERIFY2(n >= 3 && n <= 9, qPrintable(album + QStringLiteral(": %1 pictures").arg(n)));
        largest = std::max(largest, n);
        total += n;
    }
    QVERIFY2(largest >= minLargestAlbum, qPrintable(QStringLiteral("largest album has %1").arg(largest)));
    QVERIFY2(total >= minFiles, qPrintable(QStringLiteral("%1 files").arg(total)));
}

void TestLibraryTree::everyFilePassesItsFoldersListingTest_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<void *>("test");
    auto row = [](const QString &folder, ListingTest test) {
        QTest::newRow(qPrintable(folder)) << folder << reinterpret_cast<void *>(test);
    };
    // One row for each album of each category, so a failure names the album.
    for (const char *category : {"Backgrounds", "Stickers", "Stamps", "Animations"})
        for (const QString &album : listFolders(at(QLatin1String(category))))
            row(QLatin1String(category) + '/' + album, passesPictureTest);
    for (const QString &set : listFolders(at(QStringLiteral("Magic Stamp"))))
        row(QStringLiteral("Magic Stamp/") + set, passesGifTest);
    for (const QString &album : listFolders(at(QStringLiteral("Music"))))
        row(QStringLiteral("Music/") + album, passesWaveTest);
    row(QStringLiteral("Fillstyle"), passesPictureTest);
    row(QStringLiteral("FillTile"), passesPictureTest);
    row(QStringLiteral("Paint Styles"), passesPictureTest);
    row(QStringLiteral("Text"), passesLetterPictureTest);
}

void TestLibraryTree::everyFilePassesItsFoldersListingTest()
{
    QFETCH(QString, folder);
    QFETCH(void *, test);
    const auto listing = reinterpret_cast<ListingTest>(test);
    // All plain files are listed, not only those the listing test picks, so a file the program
    // would skip makes this test fail.
    const QStringList all = QDir(at(folder)).entryList(QDir::Files, QDir::Name);
    QVERIFY(!all.isEmpty());
    for (const QString &name : all) {
        // A tune's thumbnail lies beside it and is found from the tune's name.
        const bool thumbnail = folder.startsWith(QLatin1String("Music/")) && name.endsWith(QLatin1String(".jpg")) &&
                               QFileInfo::exists(at(folder + '/' + name.chopped(3) + "wav"));
        QVERIFY2(listing(name) || thumbnail, qPrintable(folder + '/' + name + " is not listed by its folder"));
    }
}

void TestLibraryTree::picturesDecodeWithAnIndependentDecoder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("animated");
    // Only Animations rows are marked animated; pictures in Music albums are whatever
    // passesPictureTest picks there.
    for (const char *category : {"Backgrounds", "Stickers", "Stamps", "Animations", "Music"})
        for (const QString &album : listFolders(at(QLatin1String(category))))
            for (const QString &name : listFiles(at(QLatin1String(category) + '/' + album), passesPictureTest))
                QTest::newRow(qPrintable(QLatin1String(category) + '/' + album + '/' + name))
                    << QString(QLatin1String(category) + '/' + album + '/' + name)
                    << (QLatin1String(category) == QLatin1String("Animations"));
    for (const QString &path : libraryFiles(QStringLiteral("Magic Stamp"), passesGifTest, true))
        QTest::newRow(qPrintable(path)) << path << false;
    for (const char *flat : {"Fillstyle", "FillTile", "Paint Styles", "Text", "Help/Pictures"})
        for (const QString &path : libraryFiles(QLatin1String(flat), passesPictureTest, false))
            QTest::newRow(qPrintable(path)) << path << false;
    // The icon is not found by any listing test, so its row is added by name.
    QTest::newRow("Supports/None.ico") << QStringLiteral("Supports/None.ico") << false;
}

void TestLibraryTree::picturesDecodeWithAnIndependentDecoder()
{
    QFETCH(QString, path);
    QFETCH(bool, animated);
    QProcess identify;
    // identify prints one line per frame with its format, width and height, which lets the test
    // count frames and check sizes.
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h\\n"), at(path)});
    QVERIFY2(identify.waitForStarted(), "ImageMagick's identify is missing (scripts/setup.sh installs it)");
    // Allow up to 60 seconds for large pictures.
    QVERIFY(identify.waitForFinished(60000));
    QCOMPARE(identify.exitStatus(), QProcess::NormalExit);
    // On a non-zero exit code, the decoder's own error text becomes the failure message.
    QVERIFY2(identify.exitCode() == 0, identify.readAllStandardError().constData());
    const QStringList frames = QString::fromLatin1(identify.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!frames.isEmpty());
    const QStringList first = frames.first().split(' ');
    QCOMPARE(first.size(), 3);
    // A width or height that fails to parse gives 0 and is rejected along with empty pictures.
    QVERIFY(first[1].toInt() > 0 && first[2].toInt() > 0);
    if (animated)
        QVERIFY2(frames.size() > 1, "an animation needs more than one frame");
    // Backgrounds must be JPEG or one of the BMP formats identify may report, and at least 1024 by
    // 768.
    if (path.startsWith(QLatin1String("Backgrounds/"))) {
        QVERIFY2(first[0] == QLatin1String("JPEG") || first[0] == QLatin1String("BMP") || first[0] == QLatin1String("BMP3"),
                 qPrintable(first[0]));
        QVERIFY2(first[1].toInt() >= 1024 && first[2].toInt() >= 768, qPrintable(frames.first()));
    }
}

void TestLibraryTree::gifFramesEachFollowAControlExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("animated");
    // Only files that pass passesGifTest are taken, since the block walk reads GIF structure only.
    for (const char *category : {"Stickers", "Stamps", "Animations"})
        for (const QString &path : libraryFiles(QLatin1String(category), passesGifTest, true))
            QTest::newRow(qPrintable(path)) << path << (QLatin1String(category) == QLatin1String("Animations"));
    for (const QString &path : libraryFiles(QStringLiteral("Magic Stamp"), passesGifTest, true))
        QTest::newRow(qPrintable(path)) << path << false;
    for (const char *flat : {"Paint Styles", "Text"})
        for (const QString &path : libraryFiles(QLatin1String(flat), passesGifTest, false))
            QTest::newRow(qPrintable(path)) << path << false;
}

void TestLibraryTree::gifFramesEachFollowAControlExtension()
{
    QFETCH(QString, path);
    QFETCH(bool, animated);
    const QByteArray bytes = readAll(at(path));
    const GifInfo gif = parseGif(bytes);
    QVERIFY2(gif.error.isEmpty(), qPrintable(gif.error));
    QVERIFY(!gif.frames.empty());
    for (std::size_t i = 0; i < gif.frames.size(); ++i) {
        QVERIFY2(gif.frames[i].controlRightBefore, qPrintable(QStringLiteral("frame %1 has no control extension").arg(i)));
        // Each frame's rectangle must lie inside the logical screen rectangle that starts at the
        // origin.
        QVERIFY2(QRect(QPoint(0, 0), gif.screen).contains(gif.frames[i].area), "a frame lies outside the screen");
    }
    if (animated) {
        QVERIFY2(gif.frames.size() > 1, "an animation needs more than one frame");
        QVERIFY2(gif.loops, "an animation loops");
        // The program cuts frames at 00 21 F9: no such run may hide in picture data.
        QCOMPARE(splitterBoundaries(bytes), int(gif.frames.size()));
        // Delays are read from the block walk, so a frame counts as having no delay when the last
        // control read had 0.
        for (const GifFrameInfo &f : gif.frames)
            QVERIFY2(f.delay > 0, "a frame with no delay stops the animation");
    }
}

void TestLibraryTree::animationsUseDelaysOffsetsAndTransparency()
{
    // Each flag needs just one animation in the whole folder to show the feature; per-file checks
    // still run for every animation.
    bool variedDelays = false, offsetPatches = false, transparentColour = false;
    for (const QString &path : libraryFiles(QStringLiteral("Animations"), passesPictureTest, true)) {
        const GifInfo gif = parseGif(readAll(at(path)));
        QVERIFY2(gif.error.isEmpty(), qPrintable(path + ": " + gif.error));
        const auto delays = std::minmax_element(gif.frames.begin(), gif.frames.end(),
                                                [](const auto &a, const auto &b) { return a.delay < b.delay; });
        // The delays vary when the smallest and largest delays of a file differ.
        variedDelays |= delays.first->delay != delays.second->delay;
        // The search starts at the second frame and looks for a patch that is both smaller than
        // the screen and away from the origin.
        offsetPatches |= std::any_of(gif.frames.begin() + 1, gif.frames.end(), [&](const GifFrameInfo &f) {
            return f.area.size() != gif.screen && f.area.topLeft() != QPoint(0, 0);
        });
        transparentColour |= std::any_of(gif.frames.begin(), gif.frames.end(), [](const auto &f) { return f.transparent; });
        // White is see-through in the animation window: the first frame's corner shows it.
        const QImage first = firstFrame(at(path));
        const QRgb corner = first.pixel(0, 0);
        // The corner passes if it is fully transparent, or white once its alpha byte is ignored.
        QVERIFY2(qAlpha(corner) == 0 || (corner & 0xFFFFFF) == 0xFFFFFF, qPrintable(path + " has no white corner"));
    }
    QVERIFY2(variedDelays, "no animation changes its delay from frame to frame");
    QVERIFY2(offsetPatches, "no animation has smaller frames at an offset");
    QVERIFY2(transparentColour, "no animation uses a transparent colour");
}

void TestLibraryTree::waveFilesArePcmWithThumbnails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("tune");
    for (const QString &path : libraryFiles(QStringLiteral("Music"), passesWaveTest, true))
        QTest::newRow(qPrintable(path)) << path << true;
    for (const QString &path : libraryFiles(QStringLiteral("Supports"), passesWaveTest, false))
        QTest::newRow(qPrintable(path)) << path << false;
}

void TestLibraryTree::waveFilesArePcmWithThumbnails()
{
    QFETCH(QString, path);
    QFETCH(bool, tune);
    const QByteArray b = readAll(at(path));
    QVERIFY(b.size() >= 44);
    // The fixed offsets below assume the canonical header: the fmt chunk comes right after WAVE
    // and the data chunk right after a 16-byte fmt chunk, 44 bytes in all.
    QVERIFY(startsWith(b, "RIFF", 4) && b.mid(8, 8) == "WAVEfmt ");
    auto u16 = [&b](int i) { return qFromLittleEndian<quint16>(b.constData() + i); };
    auto u32 = [&b](int i) { return qFromLittleEndian<quint32>(b.constData() + i); };
    // The RIFF size counts everything after its own 8 bytes.
    QCOMPARE(u32(4), quint32(b.size() - 8));
    QCOMPARE(u16(20), quint16(1)); // PCM
    const int channels = u16(22), rate = int(u32(24)), bits = u16(34);
    QVERIFY(channels == 1 || channels == 2);
    QVERIFY(bits == 8 || bits == 16);
    // The byte rate must agree with the other fields; for example, 22050 Hz stereo at 16 bits
    // gives 22050 × 2 × 2 = 88200.
    QCOMPARE(u32(28), quint32(rate * channels * bits / 8));
    QCOMPARE(b.mid(36, 4), QByteArray("data"));
    // The data chunk must fill the rest of the file exactly, so no chunk may follow it.
    QCOMPARE(qsizetype(u32(40)), b.size() - 44);
    // Support sounds stop after the header checks; only tunes have a length, loop and thumbnail
    // rule.
    if (!tune)
        return;
    // Length is data bytes over byte rate; 1,764,000 bytes at 88200 per second gives 20 seconds,
    // inside the allowed 10 to 30.
    const double seconds = double(u32(40)) / (rate * channels * bits / 8);
    QVERIFY2(seconds >= 10 && seconds <= 30, qPrintable(QString::number(seconds)));
    // The tune ends where it starts again: its last sample meets its first.
    const auto first = qFromLittleEndian<qint16>(b.constData() + 44);
    const auto last = qFromLittleEndian<qint16>(b.constData() + b.size() - 2);
    QVERIFY2(std::abs(first - last) < 4000, "the loop would click");
    // The thumbnail path comes from the tune's path through withLastThreeReplaced with jpg, and
    // must hold JPEG bytes that QImage decodes.
    const QString thumbnail = withLastThreeReplaced(at(path), QStringLiteral("jpg"));
    QVERIFY2(isJpeg(readAll(thumbnail)), qPrintable(thumbnail + " is not a JPEG thumbnail"));
    QVERIFY(!QImage(thumbnail).isNull());
}

void TestLibraryTree::letterSheetCellsShareOneBackground_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : libraryFiles(QStringLiteral("Text"), passesLetterPictureTest, false))
        QTest::newRow(qPrintable(path)) << path;
}

void TestLibraryTree::letterSheetCellsShareOneBackground()
{
    QFETCH(QString, path);
    const QByteArray bytes = readAll(at(path));
    QVERIFY2(isBmp(bytes) || isGif(bytes), "letter sheets are BMP or GIF, never JPEG");
    const QImage sheet = firstFrame(at(path));
    QVERIFY(!sheet.isNull());
    // The sheet is a 10 by 10 grid, so both sides must divide by 10; a 400 by 500 sheet has 40 by
    // 50 cells.
    QVERIFY2(sheet.width() % 10 == 0 && sheet.height() % 10 == 0, "the cells must be equal");
    const int w = sheet.width() / 10, h = sheet.height() / 10;
    // Pixel (1, 1) of the first cell sets the background, and the same spot in every other cell
    // must match it.
    const QRgb background = sheet.pixel(1, 1);
    for (int i = 0; i < 100; ++i) {
        // Cell i sits at column i % 10 and row i / 10; with 40 by 50 cells, cell 37 starts at
        // (280, 150).
        const QPoint cell((i % 10) * w, (i / 10) * h);
        QCOMPARE(sheet.pixel(cell + QPoint(1, 1)), background);
        // Every printable character has ink, kept clear of the cell's sides so
        // that a crop's five blank columns stay inside the cell.
        int left = w, right = -1;
        // The scan starts at 1 in each direction, so the cell's first row and column are not
        // searched for ink.
        for (int y = 1; y < h; ++y)
            for (int x = 1; x < w; ++x)
                if (sheet.pixel(cell + QPoint(x, y)) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Cells hold character codes 32 to 131 in order; cell 37 holds code 69.
        const int code = 32 + i;
        // Codes 33 to 126 and 128 and up must have ink; 32 and 127 must be blank.
        if ((code >= 33 && code <= 126) || code >= 128) {
            QVERIFY2(right >= 0, qPrintable(QStringLiteral("character %1 has no ink").arg(code)));
            // Ink must stay at least 5 pixels from each side; in a 40-pixel cell it may only span
            // columns 5 to 35.
            QVERIFY2(left >= 5 && right <= w - 5, qPrintable(QStringLiteral("character %1 touches its cell's side").arg(code)));
        } else {
            QVERIFY2(right < 0, qPrintable(QStringLiteral("character %1 should be empty").arg(code)));
        }
    }
}

void TestLibraryTree::stickersLieOnTheirTopLeftColour_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : libraryFiles(QStringLiteral("Stickers"), passesPictureTest, true))
        if (!path.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive))
            QTest::newRow(qPrintable(path)) << path;
}

void TestLibraryTree::stickersLieOnTheirTopLeftColour()
{
    QFETCH(QString, path);
    const QByteArray bytes = readAll(at(path));
    QVERIFY2(isBmp(bytes) || isGif(bytes), "a sticker's colour key needs exact colours: BMP or GIF, never JPEG");
    const QImage sticker = firstFrame(at(path));
    QVERIFY(!sticker.isNull());
    const QRgb key = sticker.pixel(0, 0);
    // A colour key that was fully transparent would not be a colour the program can match.
    QCOMPARE(qAlpha(key), 255); // the key is a colour, not a hole
    // The key colour surrounds the motif: the whole frame of the picture has it.
    for (int x = 0; x < sticker.width(); ++x) {
        QCOMPARE(sticker.pixel(x, 0), key);
        QCOMPARE(sticker.pixel(x, sticker.height() - 1), key);
    }
    for (int y = 0; y < sticker.height(); ++y) {
        QCOMPARE(sticker.pixel(0, y), key);
        QCOMPARE(sticker.pixel(sticker.width() - 1, y), key);
    }
    // Every pixel that differs from the key counts as motif, and more than a tenth must differ; a
    // 100 by 80 sticker needs more than 800.
    int motif = 0;
    for (int y = 0; y < sticker.height(); ++y)
        for (int x = 0; x < sticker.width(); ++x)
            motif += sticker.pixel(x, y) != key;
    QVERIFY2(motif > sticker.width() * sticker.height() / 10, "the sticker shows almost nothing");
}

void TestLibraryTree::metafileStickersHaveAPlaceableHeader()
{
    QStringList metafiles;
    for (const QString &path : libraryFiles(QStringLiteral("Stickers"), passesPictureTest, true))
        if (path.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive))
            metafiles << path;
    // The folder must hold two or more .wmf stickers, matched by extension whatever its case.
    QVERIFY2(metafiles.size() >= 2, "at least two metafile stickers");
    for (const QString &path : metafiles)
        QVERIFY2(isMetafile(readAll(at(path))), qPrintable(path + " has no placeable header"));
}

void TestLibraryTree::stampsAndBrushesAreSeeThrough_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : libraryFiles(QStringLiteral("Stamps"), passesPictureTest, true))
        QTest::newRow(qPrintable(path)) << path;
    for (const QString &path : libraryFiles(QStringLiteral("Magic Stamp"), passesGifTest, true))
        QTest::newRow(qPrintable(path)) << path;
    for (const QString &path : libraryFiles(QStringLiteral("Paint Styles"), passesPictureTest, false))
        QTest::newRow(qPrintable(path)) << path;
}

void TestLibraryTree::stampsAndBrushesAreSeeThrough()
{
    QFETCH(QString, path);
    // Every stamp, magic stamp and brush must be a GIF whose first frame has a fully transparent
    // top-left pixel and more than a tenth fully opaque pixels.
    QVERIFY(isGif(readAll(at(path))));
    const QImage picture = firstFrame(at(path));
    QVERIFY(!picture.isNull());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            opaque += qAlpha(picture.pixel(x, y)) == 255;
    QVERIFY2(opaque > picture.width() * picture.height() / 10, "the picture shows almost nothing");
}

void TestLibraryTree::fillSwatchesAreGreysAndThePlainOneTakesTheLineColour()
{
    const QStringList swatches = listFiles(at(QStringLiteral("Fillstyle")), passesPictureTest);
    // The plain swatch must be present by this exact name; it gets the extra checks below.
    QVERIFY(swatches.contains(QStringLiteral("Image001.jpg")));
    for (const QString &name : swatches) {
        const QImage swatch = firstFrame(at(QStringLiteral("Fillstyle/") + name));
        QVERIFY2(!swatch.isNull(), qPrintable(name));
        bool tinted = false;
        for (int y = 0; y < swatch.height(); ++y)
            for (int x = 0; x < swatch.width(); ++x) {
                const QRgb p = swatch.pixel(x, y);
                // A spread of up to 2 between the largest and smallest channel still counts as
                // grey, allowing for small JPEG colour errors.
                const int spread = std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
                QVERIFY2(spread <= 2, qPrintable(name + " has a colour that is not grey"));
                // A pixel that is neither pure black nor pure white is one that takes the line
                // colour, and each swatch needs at least one.
                tinted |= (p & 0xFFFFFF) != 0 && (p & 0xFFFFFF) != 0xFFFFFF;
            }
        QVERIFY2(tinted, qPrintable(name + " has nothing that takes the line colour"));
        if (name == QLatin1String("Image001.jpg")) {
            // One very dark grey: tinted, it is the line colour within a few steps.
            const QRgb corner = swatch.pixel(0, 0);
            // The corner's red level must be between 1 and 6, and every pixel must stay within 1
            // of it.
            QVERIFY(qRed(corner) > 0 && qRed(corner) <= 6);
            for (int y = 0; y < swatch.height(); ++y)
                for (int x = 0; x < swatch.width(); ++x)
                    QVERIFY(std::abs(qRed(swatch.pixel(x, y)) - qRed(corner)) <= 1);
        }
    }
}

void TestLibraryTree::fillTilesRepeatWithoutSeams_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &path : libraryFiles(QStringLiteral("FillTile"), passesPictureTest, false))
        QTest::newRow(qPrintable(path)) << path;
    for (const QString &path : libraryFiles(QStringLiteral("Fillstyle"), passesPictureTest, false))
        QTest::newRow(qPrintable(path)) << path;
}

void TestLibraryTree::fillTilesRepeatWithoutSeams()
{
    QFETCH(QString, path);
    const QImage tile = firstFrame(at(path));
    QVERIFY(!tile.isNull());
    // Turning the tile by 90 degrees makes its rows into columns, so the same column check also
    // covers the top-to-bottom seam.
    const QImage turned = tile.transformed(QTransform().rotate(90));
    // Across the seam (last column to first) a tile changes no more than
    // between its own neighbouring columns, across and down.
    for (const QImage &img : {tile, turned}) {
        int inside = 0;
        // inside is the largest difference between neighbouring columns within the tile.
        for (int x = 0; x + 1 < img.width(); ++x)
            inside = std::max(inside, meanColumnDifference(img, x, x + 1));
        // The seam compares the last column with the first, as they meet when tiles repeat; for
        // example, a seam of 9 against an inside peak of 12 passes.
        const int seam = meanColumnDifference(img, img.width() - 1, 0);
        QVERIFY2(seam <= inside, qPrintable(QStringLiteral("seam %1, inside at most %2").arg(seam).arg(inside)));
    }
}

void TestLibraryTree::helpPagesAreHtmlWithTheirPictures()
{
    // At least three pages are required; every file in Help must be an .htm page starting with
    // <html> and containing <h1>.
    const QStringList pages = QDir(at(QStringLiteral("Help"))).entryList(QDir::Files, QDir::Name);
    QVERIFY(pages.size() >= 3);
    // Captures the double-quoted src value of each img tag.
    static const QRegularExpression image(QStringLiteral("<img[^>]*src=\"([^\"]+)\""));
    for (const QString &name : pages) {
        QVERIFY2(name.endsWith(QLatin1String(".htm")), qPrintable(name));
        const QString html = QString::fromUtf8(readAll(at(QStringLiteral("Help/") + name)));
        QVERIFY(html.startsWith(QLatin1String("<html>")));
        QVERIFY(html.contains(QLatin1String("<h1>")));
        for (auto it = image.globalMatch(html); it.hasNext();) {
            const QString source = it.next().captured(1);
            // Each picture path is taken relative to the Help folder and must decode with QImage.
            QVERIFY2(!QImage(at(QStringLiteral("Help/") + source)).isNull(), qPrintable(name + ": " + source));
        }
    }
}

void TestLibraryTree::supportFilesAreThere()
{
    // Every named support file must exist, and HTMQuorl.txt must begin with <body.
    for (const char *name : {"MouseMove.wav", "PencilTool.wav", "Sticker.wav", "Animation.wav", "Eraser1.wav",
                             "EraserMove.wav", "Sound.wav", "DeleteObject.wav", "None.ico", "HTMQuorl.txt"})
        QVERIFY2(FileExists(at(QStringLiteral("Supports/") + QLatin1String(name))), name);
    QVERIFY(readAll(at(QStringLiteral("Supports/HTMQuorl.txt"))).startsWith("<body"));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(TestLibraryTree)
#include "test_library_tree.moc"
