/*
 * Turns a metafile's bytes into a picture frame and plays its records into a painter. readFrame
 * reads the optional placeable header and the standard header, and takes the window and pixel size
 * from the placeable box or from the first window records; metafileSize, playMetafile and
 * renderMetafile all start with it. play then maps that window onto the target and hands the
 * records after the header to a MetafilePlayer, inside a save and restore of the painter.
 */
#include "platform/Metafile.h"

#include "platform/MetafileFormat.h"
#include "platform/MetafilePlayer.h"
#include "platform/MetafileRecordReader.h"
#include "platform/PictureLoader.h"

#include <QFile>
#include <QPainter>
#include <cmath>
#include <optional>

namespace brivo {

namespace {

constexpr double DevicePixelsPerInch = 96.0;

// Where and how large the metafile draws, from its headers.
struct MetafileFrame {
    QPoint windowOrg;  // logical
    QSize windowExt;   // logical, either sign
    QSize pixels;      // its own size on a 96 dpi device
    int objectCount = 0;
    qsizetype recordsStart = 0;
};

struct PlaceableBox {
    QPoint origin;
    QSize extent;
    int unitsPerInch = 0;
};

std::optional<PlaceableBox> readPlaceableHeader(MetafileRecordReader &r)
{
    // The 32-bit key is consumed even when it does not match, so the caller must rewind the
    // reader.
    if (r.remaining() < wmf::PlaceableHeaderBytes || r.u32() != wmf::PlaceableKey)
        return std::nullopt;
    r.u16(); // handle, always 0
    const int left = r.s16();
    const int top = r.s16();
    const int right = r.s16();
    const int bottom = r.s16();
    PlaceableBox box;
    box.origin = QPoint(left, top);
    // The extent is right minus left and bottom minus top, negative for a reversed box; pixelsOf
    // takes its absolute value.
    box.extent = QSize(right - left, bottom - top);
    box.unitsPerInch = r.u16();
    r.u32(); // reserved
    r.u16(); // checksum: files in the wild get it wrong, and the sizes are checked anyway
    return box;
}

// The first window origin and extent the records set: the frame of a
// metafile without placeable header. Damage is left for playback to report.
void findWindow(QByteArrayView records, QPoint &origin, QSize &extent)
{
    MetafileRecordReader file(records);
    bool extentFound = false;
    bool originFound = false;
    for (int count = 0; count < MetafilePlayer::MaxRecords && file.remaining() >= wmf::RecordHeaderBytes; ++count) {
        const qint64 sizeWords = file.u32();
        const quint16 function = file.u16();
        // Sizes count 16-bit words including the three-word header: a 5-word SetWindowExt record
        // has (5 - 3) * 2 = 4 parameter bytes, y then x.
        const qint64 parameterBytes = (sizeWords - wmf::RecordHeaderBytes / 2) * 2;
        // A size below the header's three words, or one running past the end, ends the search
        // quietly.
        if (sizeWords < wmf::RecordHeaderBytes / 2 || parameterBytes > file.remaining() || function == wmf::EndOfFile)
            return;
        MetafileRecordReader parameters(file.take(parameterBytes));
        const int y = parameters.s16();
        const int x = parameters.s16();
        // A record with fewer than four parameter bytes carries no point; the file reader has
        // already moved past it.
        if (!parameters.ok())
            continue;
        // A zero extent is passed over so that a later, usable one can still give the frame.
        if (function == wmf::SetWindowExt && !extentFound && x != 0 && y != 0) {
            extent = QSize(x, y);
            extentFound = true;
        } else if (function == wmf::SetWindowOrg && !originFound) {
            origin = QPoint(x, y);
            originFound = true;
        }
        if (extentFound && originFound)
            return;
    }
}

int pixelsOf(int logical, int unitsPerInch)
{
    // Zero stays zero so that readFrame refuses the empty frame; anything else is at least one
    // pixel: 1 unit at 1440 per inch becomes 1, 2880 units become 192.
    if (logical == 0)
        return 0;
    return std::max(1, static_cast<int>(std::lround(std::abs(logical) * DevicePixelsPerInch / unitsPerInch)));
}

std::optional<MetafileFrame> readFrame(QByteArrayView bytes, QString &error)
{
    MetafileRecordReader r(bytes);
    const std::optional<PlaceableBox> placeable = readPlaceableHeader(r);
    // Without the placeable key the standard header starts at the first byte, so reading restarts
    // there.
    if (!placeable)
        r = MetafileRecordReader(bytes);
    const qsizetype headerStart = r.position();
    const quint16 type = r.u16();
    const quint16 headerWords = r.u16();
    r.u16(); // version
    r.u32(); // size of the file: often wrong, and the records carry their own sizes
    const int objectCount = r.u16();
    // Only types 1 and 2 with a nine-word header pass; an empty input gets its own message.
    if (!r.ok() || (type != 1 && type != 2) || headerWords != wmf::StandardHeaderWords) {
        error = bytes.isEmpty() ? QStringLiteral("The metafile is empty.")
                                : QStringLiteral("This is not a metafile, or its header is damaged.");
        return std::nullopt;
    }
    MetafileFrame frame;
    frame.objectCount = objectCount;
    frame.recordsStart = headerStart + wmf::StandardHeaderBytes;
    // Only 12 of the header's 18 bytes were read, so a file ending within the other 6 is caught
    // here.
    if (frame.recordsStart > bytes.size()) {
        error = QStringLiteral("The metafile ends inside its header.");
        return std::nullopt;
    }
    if (placeable) {
        if (placeable->unitsPerInch == 0) {
            error = QStringLiteral("The metafile's placeable header gives no units per inch.");
            return std::nullopt;
        }
        frame.windowOrg = placeable->origin;
        frame.windowExt = placeable->extent;
        frame.pixels = QSize(pixelsOf(placeable->extent.width(), placeable->unitsPerInch),
                             pixelsOf(placeable->extent.height(), placeable->unitsPerInch));
    } else {
        // Without placeable header the window extent counts as pixels with its sign dropped: an
        // extent of -800 x 600 gives 800 x 600.
        findWindow(bytes.sliced(frame.recordsStart), frame.windowOrg, frame.windowExt);
        frame.pixels = QSize(std::abs(frame.windowExt.width()), std::abs(frame.windowExt.height()));
    }
    if (frame.pixels.isEmpty()) {
        error = QStringLiteral("The metafile gives no size to its picture.");
        return std::nullopt;
    }
    return frame;
}

bool play(QByteArrayView bytes, const MetafileFrame &frame, QPainter &painter, const QRect &target, QString &error)
{
    // The device context maps the frame's window onto `target`, so the picture stretches to fill
    // it.
    const MetafileDeviceContext dc(frame.windowOrg, frame.windowExt, target);
    MetafilePlayer player(painter, target, dc, frame.objectCount);
    // The caller's painter gets its pen, modes and clip back afterwards.
    painter.save();
    const bool played = player.play(bytes.sliced(frame.recordsStart), error);
    painter.restore();
    return played;
}

} // namespace

QSize metafileSize(const QByteArray &bytes, QString *error)
{
    QString why;
    const std::optional<MetafileFrame> frame = readFrame(bytes, why);
    if (error)
        *error = why;
    return frame ? frame->pixels : QSize();
}

bool playMetafile(const QByteArray &bytes, QPainter &painter, const QRect &target, QString *error)
{
    QString why;
    const std::optional<MetafileFrame> frame = readFrame(bytes, why);
    // An empty target fails without playing anything.
    const bool played = frame && !target.isEmpty() && play(bytes, *frame, painter, target, why);
    if (error)
        *error = why;
    return played;
}

MetafileResult renderMetafile(const QByteArray &bytes)
{
    QString why;
    const std::optional<MetafileFrame> frame = readFrame(bytes, why);
    if (!frame)
        return {QImage(), why};
    // The size is checked against the picture loader's bounds before any memory is asked for.
    if (!pictureSizeAcceptable(frame->pixels))
        return {QImage(), QStringLiteral("The metafile's picture is too large (%1 x %2).")
                              .arg(frame->pixels.width())
                              .arg(frame->pixels.height())};
    QImage image(frame->pixels, QImage::Format_RGB32);
    if (image.isNull())
        return {QImage(), QStringLiteral("There is not enough memory for the metafile's picture.")};
    image.fill(Qt::white);
    QPainter painter(&image);
    const bool played = play(bytes, *frame, painter, image.rect(), why);
    painter.end();
    if (!played)
        return {QImage(), why};
    return {std::move(image), QString()};
}

MetafileResult renderMetafile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QImage(), QStringLiteral("The metafile \"%1\" cannot be opened.").arg(path)};
    // The size is checked before readAll, so an oversized file is never loaded.
    if (file.size() > MaxMetafileBytes)
        return {QImage(), QStringLiteral("The metafile \"%1\" is too large.").arg(path)};
    MetafileResult result = renderMetafile(file.readAll());
    if (!result.ok())
        result.error = QStringLiteral("\"%1\": %2").arg(path, result.error);
    return result;
}

} // namespace brivo
