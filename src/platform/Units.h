#pragma once
// Twips are the unit of the program's logic: 15 twips make one pixel.
// Widgets speak pixels; every crossing between the two goes through here.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cmath>

namespace brivo {

inline constexpr int TwipsPerPixel = 15;

inline constexpr double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }
inline constexpr double twipsToPixelsF(double twips) { return twips / TwipsPerPixel; }
// Nearest whole pixel, as a window system places a control given in twips.
inline int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

inline QRect twipsToPixels(const QRectF &twips)
{
    return QRect(twipsToPixels(twips.left()), twipsToPixels(twips.top()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}
inline QPoint twipsToPixels(const QPointF &twips) { return QPoint(twipsToPixels(twips.x()), twipsToPixels(twips.y())); }
inline QRectF pixelsToTwips(const QRect &pixels)
{
    return QRectF(pixelsToTwips(pixels.x()), pixelsToTwips(pixels.y()), pixelsToTwips(pixels.width()),
                  pixelsToTwips(pixels.height()));
}
inline QPointF pixelsToTwips(const QPointF &pixels) { return pixels * TwipsPerPixel; }

// The two scale units of a surface.
enum class ScaleMode { Twips = 1, Pixels = 3 };

// Converts a length given in `mode` into pixels (fractional, not rounded).
inline double toPixels(ScaleMode mode, double v) { return mode == ScaleMode::Twips ? v / TwipsPerPixel : v; }
// Converts a length in pixels into `mode`.
inline double fromPixels(ScaleMode mode, double px) { return mode == ScaleMode::Twips ? px * TwipsPerPixel : px; }

} // namespace brivo
