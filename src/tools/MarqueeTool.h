#pragma once
// The marquee of the Sticker category: the user drags a dotted rectangle
// (`Shape10`) open on the canvas. One larger than 200 twips each way stays
// and blinks, its border switching between dotted and dash-dot every 100 ms
// (`Timer2`), until the canvas menu turns the marked part into a sticker; a
// smaller one is dropped at release. It is made with its figure and a timer
// of the clock; the left button's press, moves and release come to it, in
// canvas units (twips in the Sticker category), as to every canvas tool.
#include "platform/Clock.h"
#include "tools/CanvasTool.h"

#include <QRectF>
#include <memory>

namespace brivo {

class Figure;

class MarqueeTool final : public CanvasTool {
public:
    MarqueeTool(Figure &shape, Clock &clock);
    ~MarqueeTool() override;

    static constexpr double MinimumSide = 200; // twips, to be kept
    static constexpr Milliseconds BlinkInterval{100};

    Figure &Shape10;
    std::unique_ptr<Timer> Timer2;

    void press(CanvasContext &ctx, const CanvasEvent &e) override;
    void move(CanvasContext &ctx, const CanvasEvent &e) override;
    void release(CanvasContext &ctx, const CanvasEvent &e) override;
    void Timer2_Timer();

    // A marquee is kept and blinking: the part of the canvas it marks.
    bool isKept() const;
    QRectF marked() const;
    // The marked part was used: the marquee goes.
    void done();

private:
    double anchorX_ = 0;
    double anchorY_ = 0;
};

} // namespace brivo
