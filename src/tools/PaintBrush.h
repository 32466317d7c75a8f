#pragma once
// The paint brush of the Drawing category: stamps the chosen brush picture,
// centred on the pointer, at the press and at every move with the left
// button held.
#include "tools/CanvasChanges.h"
#include "tools/CanvasTool.h"
#include "tools/ToolState.h"

#include <QImage>

namespace brivo {

class PaintBrush final : public CanvasTool {
public:
    // `brush` is the chosen brush picture, kept by whoever chooses it.
    PaintBrush(const DrawingState &state, const QImage &brush) : state_(state), brush_(brush) {}

    void press(CanvasContext &ctx, const CanvasEvent &e) override;
    void move(CanvasContext &ctx, const CanvasEvent &e) override;
    void release(CanvasContext &ctx, const CanvasEvent &e) override;
    void click(CanvasContext &ctx) override;

private:
    bool hasBrush() const { return state_.CurrentBrush != 0 && !brush_.isNull(); }
    void stamp(CanvasContext &ctx, double X, double Y);

    const DrawingState &state_;
    const QImage &brush_;
    CanvasChange stroke_;
};

} // namespace brivo
