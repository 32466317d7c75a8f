/*
 * Drags a dotted rectangle open from the press point and resizes it from the anchor to the pointer
 * on each move. At release it is kept, with its blink timer running, only if both sides exceed
 * MinimumSide. isKept reads those two conditions until done hides the rectangle.
 */
#include "tools/MarqueeTool.h"

#include "platform/PictureBox.h"

#include <cmath>

namespace brivo {

MarqueeTool::MarqueeTool(Figure &shape, Clock &clock) : Shape10(shape), Timer2(clock.makeTimer())
{
    Shape10.setBorderStyle(Qt::DotLine);
    Timer2->onTimeout([this] { Timer2_Timer(); });
}

MarqueeTool::~MarqueeTool() = default;

void MarqueeTool::press(CanvasContext &, const CanvasEvent &e)
{
    anchorX_ = e.x;
    anchorY_ = std::nearbyint(e.y);
    Shape10.setBounds(e.x, e.y, 1, 1);
    Shape10.setVisible(true);
}

void MarqueeTool::move(CanvasContext &, const CanvasEvent &e)
{
    const double left = std::min(e.x, anchorX_);
    const double top = std::min(e.y, anchorY_);
    // The minimum and the absolute difference let the drag go any way from the anchor.
    Shape10.setBounds(left, top, std::abs(e.x - anchorX_), std::abs(e.y - anchorY_));
}

void MarqueeTool::release(CanvasContext &, const CanvasEvent &)
{
    // A 300 by 150 marquee is dropped, because both sides must exceed the minimum.
    if (Shape10.Width() > MinimumSide && Shape10.Height() > MinimumSide) {
        Timer2->start(BlinkInterval);
    } else {
        Shape10.setVisible(false);
        Timer2->stop();
    }
}

void MarqueeTool::Timer2_Timer()
{
    Shape10.setBorderStyle(Shape10.BorderStyle() == Qt::DotLine ? Qt::DashDotLine : Qt::DotLine);
}

bool MarqueeTool::isKept() const { return Shape10.Visible() && Timer2->isActive(); }

QRectF MarqueeTool::marked() const
{
    return QRectF(Shape10.Left(), Shape10.Top(), Shape10.Width(), Shape10.Height());
}

void MarqueeTool::done()
{
    Shape10.setVisible(false);
    Timer2->stop();
}

} // namespace brivo
