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

void MarqueeTool::press(double X, double Y)
{
    anchorX_ = X;
    anchorY_ = std::nearbyint(Y);
    Shape10.setBounds(X, Y, 1, 1);
    Shape10.setVisible(true);
}

void MarqueeTool::move(double X, double Y)
{
    const double left = std::min(X, anchorX_);
    const double top = std::min(Y, anchorY_);
    Shape10.setBounds(left, top, std::abs(X - anchorX_), std::abs(Y - anchorY_));
}

void MarqueeTool::release()
{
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
