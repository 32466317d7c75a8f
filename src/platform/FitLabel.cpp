/*
 * Draws the text with the label's font shrunk in half-point steps, to no less than 6 points, until
 * it fits the width minus two pixels.
 */
#include "platform/FitLabel.h"

#include <QPainter>

namespace brivo {

void FitLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont f = font();
    constexpr qreal smallest = 6.0;
    while (f.pointSizeF() > smallest && QFontMetricsF(f).horizontalAdvance(text()) > width() - 2)
        f.setPointSizeF(std::max(smallest, f.pointSizeF() - 0.5));
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(rect(), static_cast<int>(alignment()), text());
}

} // namespace brivo
