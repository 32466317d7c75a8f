#pragma once
// The marquee of the Sticker category: the user drags a dotted rectangle
// (`Shape10`) open on the canvas. One larger than 200 twips each way stays
// and blinks, its border switching between dotted and dash-dot every 100 ms
// (`Timer2`), until the canvas menu turns the marked part into a sticker; a
// smaller one is dropped at release.
#include "platform/Clock.h"

#include <QRectF>
#include <memory>

namespace brivo {

class Figure;

class MarqueeTool {
public:
    MarqueeTool(Figure &shape, Clock &clock);
    ~MarqueeTool();

    static constexpr double MinimumSide = 200; // twips, to be kept
    static constexpr Milliseconds BlinkInterval{100};

    Figure &Shape10;
    std::unique_ptr<Timer> Timer2;

    // The left button's press, moves and release on the canvas, in canvas
    // units (twips in the Sticker category).
    void press(double X, double Y);
    void move(double X, double Y);
    void release();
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
