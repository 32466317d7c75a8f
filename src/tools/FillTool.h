#pragma once
// The fill tools of the Fill category: the bucket, whose swatches are fill
// styles tinted with the line colour (one of them a plain colour), and the
// tile, whose swatches are used as they are. A press with any button fills
// the area around the pointer that has the pressed pixel's colour; a pattern
// first floods the area in the marker colour and then sweeps across it.
#include "tools/CanvasChanges.h"
#include "tools/CanvasTool.h"
#include "tools/ToolState.h"

#include <QImage>

namespace brivo {

// The swatch a fill uses: the picture the child chose, as read (the bucket
// tints it with the line colour when it fills), and whether it is the
// bucket's plain-colour swatch.
struct FillSwatch {
    QImage picture;
    bool plain = false;
};

class FillTool final : public CanvasTool {
public:
    explicit FillTool(FillState &state) : state_(state) {}

    static constexpr std::int16_t Bucket = 0;
    static constexpr std::int16_t Tile = 1;
    // A pattern sweeps across the whole width of the canvas in this time; a
    // narrower area takes its share of it, and a small one fills at once.
    static constexpr Milliseconds FullWidthSweep{600};

    void choose(FillSwatch swatch) { swatch_ = std::move(swatch); }
    bool hasSwatch() const { return !swatch_.picture.isNull(); }

    // Any button fills, when a swatch is chosen.
    void press(CanvasContext &ctx, const CanvasEvent &e) override;

    // Fills the area around the canvas point (X, Y), in the canvas's unit,
    // with the chosen swatch: one colour for the bucket's plain swatch, the
    // swatch repeated from the canvas's top-left corner otherwise.
    void Pic_Flood(CanvasContext &ctx, int X, int Y);

private:
    // The swatch as it shows in the panel: tinted with the line colour for
    // the bucket.
    QImage shownSwatch() const;
    void sweepPattern(CanvasContext &ctx, CanvasChange fill, std::vector<Span> spans, const QImage &pattern);

    FillState &state_;
    FillSwatch swatch_;
};

} // namespace brivo
