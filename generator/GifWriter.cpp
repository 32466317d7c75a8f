/*
 * Encodes a list of frames as a looping or still GIF into memory through giflib. A GifWriter
 * collects frames, each checked against the logical screen by addFrame. bytes() codes the whole
 * file once per palette variant through encode(). Each pass writes the screen descriptor, the
 * optional loop extension, and then for every frame a control extension followed by its image with
 * its own palette. Each pass is checked with frameMarkers, and the first file in which the
 * boundary run occurs exactly once per frame is kept.
 */
#include "GifWriter.h"
#include "Quantiser.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace gen {

namespace {

// Upper bound on palette variants passed to quantise before bytes() gives up; every try
// re-quantises and re-codes every frame.
constexpr int PaletteVariantsTried = 32;

// giflib output callback: UserData is the QByteArray that encode handed to EGifOpen, so the whole
// file builds up in memory; returning length reports that every byte was taken.
int writeToByteArray(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// Adds the step that failed and giflib's text for the error code to the exception; being noreturn
// lets callers skip any value after it.
[[noreturn]] void fail(const char *what, int code)
{
    throw std::runtime_error(std::string("GIF writer: ") + what + ": " + GifErrorString(code));
}

// unique_ptr deleter that closes a giflib handle and ignores the error; encode relies on it only
// when an exception leaves early, since the normal path releases the handle and closes it itself.
struct GifCloser {
    void operator()(GifFileType *gif) const
    {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

// Smallest table exponent, at least 1, whose power of two holds the colours: for 5 colours 2 < 5
// and 4 < 5, so it returns 3 (an 8-entry table); for 0, 1 or 2 colours it returns 1.
int paletteBits(std::size_t colours)
{
    int bits = 1;
    while ((std::size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

void putLoopExtension(GifFileType *gif)
{
    // Eleven bytes are written from this array, leaving out its terminating zero.
    static const GifByteType appName[] = "NETSCAPE2.0";
    static const GifByteType loopCount[] = {1, 0, 0}; // sub-block 1, repeat count 0: for ever
    // The leader, the two sub-blocks and the trailer must go out in this order; any giflib failure
    // stops the encode.
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 11, appName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif, 3, loopCount) == GIF_ERROR || EGifPutExtensionTrailer(gif) == GIF_ERROR)
        fail("loop extension", gif->Error);
}

void putControlExtension(GifFileType *gif, const GifFrame &frame, int transparentIndex)
{
    // Negative transparentIndex means the picture has no see-through colour. EGifGCBToExtension
    // packs the block and returns its length, and this extension has to precede the image it
    // governs.
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = static_cast<int>(frame.disposal);
    gcb.UserInputFlag = false;
    gcb.DelayTime = frame.delayCs;
    gcb.TransparentColor = transparentIndex < 0 ? NO_TRANSPARENT_COLOR : transparentIndex;
    GifByteType block[4];
    const size_t length = EGifGCBToExtension(&gcb, block);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), block) == GIF_ERROR)
        fail("control extension", gif->Error);
}

void putImage(GifFileType *gif, const GifFrame &frame, const IndexedPicture &picture)
{
    // GIF colour tables hold a power of two entries, so the palette is padded with black up to 1
    // << bits; the padding indices are never used by the pixels.
    const int bits = paletteBits(picture.palette.size());
    std::vector<GifColorType> colours(std::size_t(1) << bits, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < picture.palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(picture.palette[i])), GifByteType(qGreen(picture.palette[i])),
                                  GifByteType(qBlue(picture.palette[i]))};
    // The map is freed with GifFreeMapObject when this function returns or throws.
    std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(
        GifMakeMapObject(1 << bits, colours.data()), GifFreeMapObject);
    if (!map)
        throw std::runtime_error("GIF writer: out of memory for a palette");
    // The descriptor places the picture at the frame's offset, non-interlaced, with its own local
    // map.
    if (EGifPutImageDesc(gif, frame.offset.x(), frame.offset.y(), picture.width, picture.height, false,
                         map.get()) == GIF_ERROR)
        fail("image descriptor", gif->Error);
    // Pixels are stored row-major with a stride of width; each row is copied into a mutable buffer
    // because EGifPutLine takes a non-const pointer.
    std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, picture.width, row.data());
        if (EGifPutLine(gif, row.data(), picture.width) == GIF_ERROR)
            fail("image data", gif->Error);
    }
}

} // namespace

GifWriter::GifWriter(QSize screen, bool loop) : screen_(screen), loop_(loop) {}

// The frame's whole rectangle must lie inside the screen and the image must not be null; the frame
// is stored as a copy.
void GifWriter::addFrame(const GifFrame &frame)
{
    const QRect area(frame.offset, frame.image.size());
    if (frame.image.isNull() || !QRect(QPoint(0, 0), screen_).contains(area))
        throw std::runtime_error("GIF writer: a frame lies outside the logical screen");
    frames_.push_back(frame);
}

QByteArray GifWriter::encode(int variant) const
{
    // The screen descriptor has no global colour map, so every image relies on its own local map.
    QByteArray out;
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, writeToByteArray, &error));
    if (!gif)
        fail("open", error);
    // Asks for GIF89, which the control and application extensions need.
    EGifSetGifVersion(gif.get(), true);
    if (EGifPutScreenDesc(gif.get(), screen_.width(), screen_.height(), 8, 0, nullptr) == GIF_ERROR)
        fail("screen descriptor", gif->Error);
    if (loop_)
        putLoopExtension(gif.get());
    for (const GifFrame &frame : frames_) {
        const IndexedPicture picture = quantise(frame.image, frame.transparent, variant);
        putControlExtension(gif.get(), frame, picture.transparentIndex);
        putImage(gif.get(), frame, picture);
    }
    // Released first, so the deleter cannot close it a second time and a failing close is reported
    // rather than ignored; closing also flushes the remaining bytes into out.
    GifFileType *raw = gif.release();
    if (EGifCloseFile(raw, &error) == GIF_ERROR)
        fail("close", error);
    return out;
}

QByteArray GifWriter::bytes() const
{
    if (frames_.empty())
        throw std::runtime_error("GIF writer: no frames");
    // Variants are tried from 0 upward, and the first file whose marker count equals the frame
    // count is returned.
    for (int variant = 0; variant < PaletteVariantsTried; ++variant) {
        QByteArray coded = encode(variant);
        if (frameMarkers(coded).size() == frames_.size())
            return coded;
    }
    throw std::runtime_error("GIF writer: every palette order leaves a false frame boundary");
}

QByteArray GifWriter::still(const QImage &image, bool transparent)
{
    // The screen matches the image, there is no loop extension, and the single frame sits at the
    // origin with zero delay.
    GifWriter writer(image.size(), false);
    writer.addFrame(GifFrame{image, QPoint(0, 0), 0, Disposal::Unspecified, transparent});
    return writer.bytes();
}

std::vector<qsizetype> GifWriter::frameMarkers(const QByteArray &gif)
{
    static const QByteArray marker("\x00\x21\xF9", 3);
    std::vector<qsizetype> at;
    // Searches again from one past each hit, so the offsets come out in ascending order.
    for (qsizetype i = gif.indexOf(marker); i >= 0; i = gif.indexOf(marker, i + 1))
        at.push_back(i);
    return at;
}

} // namespace gen
