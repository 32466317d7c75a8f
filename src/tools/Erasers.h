#pragma once
// The erasers of the Eraser category. The standard eraser is a square that
// follows the pointer: the left button paints it white, the right button
// brings back the background under it. The magic eraser wipes the whole
// picture with one press, in one of five animated patterns. The canvas
// measures in twips in this category.
#include "tools/CanvasChanges.h"
#include "tools/CanvasTool.h"
#include "tools/ToolState.h"

#include <QRectF>

namespace brivo {

class EraserTool : public CanvasTool {
public:
    // The pointer moved over the canvas, after every other tool had the move.
    virtual void follow(CanvasContext &ctx, const CanvasEvent &e) = 0;
    // Leaving the category puts the square away.
    void leave(CanvasContext &ctx) override;
};

class StandardEraser final : public EraserTool {
public:
    void press(CanvasContext &ctx, const CanvasEvent &e) override;
    void move(CanvasContext &ctx, const CanvasEvent &e) override;
    void release(CanvasContext &ctx, const CanvasEvent &e) override;
    // The square is centred on the pointer and the pointer itself hidden.
    void follow(CanvasContext &ctx, const CanvasEvent &e) override;

private:
    void eraseUnderSquare(CanvasContext &ctx, int button, bool pressed);

    CanvasChange rub_;
};

enum MagicPattern : std::int16_t { ClockWipe = 0, HeartWipe = 1, StarWipe = 2, FanWipe = 3, OutlineWipe = 4 };

class MagicEraser final : public EraserTool {
public:
    explicit MagicEraser(const EraserState &state) : state_(state) {}

    // Each wipe lasts the same time whatever the canvas and the machine.
    static constexpr Milliseconds HandWipeDuration{1500};
    static constexpr Milliseconds FigureWipeDuration{1300};
    static constexpr Milliseconds OutlineDuration{1500};

    // The left button starts the chosen pattern; without one, nothing.
    void press(CanvasContext &ctx, const CanvasEvent &e) override;
    // No square: the whole picture is the eraser, under the plain arrow.
    void follow(CanvasContext &ctx, const CanvasEvent &e) override;

    // The fan's hands run on past the canvas's corners until they have
    // travelled this far (the width of the window's panel), in pixels.
    void setFanReach(int pixels) { fanReachPixels_ = pixels; }

    // The outline pattern: the picture becomes black outlines on white,
    // sweeping in from the left. Placed objects stay where they are.
    void Pic_Outline(CanvasContext &ctx);

private:
    void runClockWipe(CanvasContext &ctx, CanvasChange wipe);
    void runFanWipe(CanvasContext &ctx, CanvasChange wipe);
    void runFigureWipe(CanvasContext &ctx, CanvasChange wipe, int pattern);
    static void endWipe(CanvasContext &ctx);

    const EraserState &state_;
    int fanReachPixels_ = 0;
};

} // namespace brivo
