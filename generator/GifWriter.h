#pragma once
// Writes GIF files with giflib: every frame has its own palette, a graphic
// control extension right before its image (delay, disposal, transparent
// colour) and its own offset; an animation loops for ever.
//
// The program splits an animation into frames at every byte run
// 00 21 F9 (the start of a control extension), so the writer makes sure
// that run occurs exactly once per frame: when the coded picture data
// happens to contain it, the palettes are reordered and the file is coded
// again.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

namespace gen {

// How the area of a frame is left before the next one is drawn.
enum class Disposal { Unspecified = 0, Keep = 1, RestoreBackground = 2, RestorePrevious = 3 };

struct GifFrame {
    QImage image;           // ARGB; with `transparent`, pixels under half alpha are see-through
    QPoint offset;          // top-left corner on the logical screen
    int delayCs = 10;       // hundredths of a second
    Disposal disposal = Disposal::Keep;
    bool transparent = false;
};

class GifWriter {
public:
    // `screen` is the logical screen size; `loop` adds the NETSCAPE2.0
    // extension that repeats the animation for ever.
    GifWriter(QSize screen, bool loop);

    void addFrame(const GifFrame &frame);
    // The coded file; throws std::runtime_error when giflib fails or no
    // palette order avoids a false frame boundary.
    QByteArray bytes() const;

    // A single picture: opaque, or see-through where its alpha is low.
    static QByteArray still(const QImage &image, bool transparent);
    // Offsets of every run 00 21 F9 in `gif` (the frame boundaries that the
    // program's frame splitter sees).
    static std::vector<qsizetype> frameMarkers(const QByteArray &gif);

private:
    QByteArray encode(int variant) const;

    QSize screen_;
    bool loop_;
    std::vector<GifFrame> frames_;
};

} // namespace gen
