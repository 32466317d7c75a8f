/*
 * Decodes a bitmap from a metafile record by putting a ".bmp" file header in front of it and
 * letting Qt's bmp reader decode it. readLayout reads the core or info header for the size, the
 * row order and where the pixels start after masks and colour table; decodeDib writes these into
 * the file header, checks the decoded size and converts to RGB32.
 */
#include "platform/MetafileBitmap.h"

#include "platform/MetafileRecordReader.h"
#include "platform/PictureLoader.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

namespace brivo {

namespace {

constexpr quint32 CoreHeaderBytes = 12;
constexpr quint32 InfoHeaderBytes = 40;
constexpr quint32 CompressionRgb = 0;
constexpr quint32 CompressionBitFields = 3;
constexpr int FileHeaderBytes = 14;

struct DibLayout {
    QSize size;
    bool bottomUp = true;
    qsizetype pixelOffset = 0; // where the pixels start, counted from the info header
};

bool supportedDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// Reads the header far enough to know the size and where the pixels begin.
bool readLayout(QByteArrayView dib, DibLayout &layout)
{
    MetafileRecordReader r(dib);
    const quint32 headerSize = r.u32();
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = CompressionRgb;
    quint32 colorsUsed = 0;
    // The 12-byte core header holds unsigned 16-bit sides, so its bitmaps are always bottom-up.
    if (headerSize == CoreHeaderBytes) {
        width = r.u16();
        height = r.u16();
        r.u16(); // planes
        bits = r.u16();
    } else if (headerSize >= InfoHeaderBytes && headerSize <= 1024) {
        // Info headers hold signed 32-bit sides; a negative height marks a top-down bitmap.
        width = static_cast<qint32>(r.u32());
        height = static_cast<qint32>(r.u32());
        r.u16();
        bits = r.u16();
        compression = r.u32();
        r.skip(12); // image size, resolution
        colorsUsed = r.u32();
    } else {
        return false;
    }
    if (!r.ok() || !supportedDepth(bits) || compression > CompressionBitFields)
        return false;
    layout.bottomUp = height > 0;
    // Sides are clamped to one past MaxPictureSide, so an oversized side stays oversized when
    // narrowed to int.
    layout.size = QSize(static_cast<int>(std::clamp<qint64>(width, 0, MaxPictureSide + 1)),
                        static_cast<int>(std::clamp<qint64>(height < 0 ? -height : height, 0, MaxPictureSide + 1)));
    if (!pictureSizeAcceptable(layout.size))
        return false;
    qint64 colors = colorsUsed;
    // Up to 8 bits the table has 2^bits entries unless a smaller count is given: 8 bits with none
    // given is 256 four-byte entries, pixels at 40 + 1024 = 1064.
    if (bits <= 8 && (colors == 0 || colors > (1 << bits)))
        colors = 1 << bits;
    const qint64 entryBytes = headerSize == CoreHeaderBytes ? 3 : 4;
    // Three 32-bit masks follow only a 40-byte header with bit fields.
    const qint64 masks = (headerSize == InfoHeaderBytes && compression == CompressionBitFields) ? 12 : 0;
    const qint64 offset = headerSize + masks + colors * entryBytes;
    if (offset > dib.size())
        return false;
    layout.pixelOffset = offset;
    return true;
}

} // namespace

QImage decodeDib(QByteArrayView dib, bool *bottomUp)
{
    DibLayout layout;
    if (!readLayout(dib, layout))
        return {};
    // Set once the header is read, even if decoding later fails.
    if (bottomUp)
        *bottomUp = layout.bottomUp;
    // Qt reads ".bmp" files; a file header in front turns the bitmap into one.
    QByteArray file;
    file.reserve(FileHeaderBytes + dib.size());
    file.append("BM", 2);
    const auto put32 = [&file](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        file.append(reinterpret_cast<const char *>(&le), 4);
    };
    put32(static_cast<quint32>(FileHeaderBytes + dib.size()));
    put32(0);
    // The pixel offset counts from the start of the file, so the file header's 14 bytes are added.
    put32(static_cast<quint32>(FileHeaderBytes + layout.pixelOffset));
    file.append(dib.data(), dib.size());

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    const QImage image = reader.read();
    if (image.isNull() || image.size() != layout.size)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace brivo
