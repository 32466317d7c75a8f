#pragma once
// Colours travel through the program as 24-bit RGB values with red in the low
// byte (0x00BBGGRR); Qt keeps them as 0xAARRGGBB. These helpers cross over.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace brivo {

using VbColor = std::uint32_t;

// What reading a point outside a surface returns.
inline constexpr VbColor NoColor = 0xFFFFFFFFu;

inline constexpr VbColor vbRgb(int r, int g, int b)
{
    return static_cast<VbColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int vbRed(VbColor c) { return static_cast<int>(c & 0xFF); }
inline constexpr int vbGreen(VbColor c) { return static_cast<int>((c >> 8) & 0xFF); }
inline constexpr int vbBlue(VbColor c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr QRgb toQRgb(VbColor c) { return qRgb(vbRed(c), vbGreen(c), vbBlue(c)); }
inline constexpr VbColor fromQRgb(QRgb c) { return vbRgb(qRed(c), qGreen(c), qBlue(c)); }
inline QColor toQColor(VbColor c) { return QColor(toQRgb(c)); }
inline VbColor fromQColor(const QColor &c) { return vbRgb(c.red(), c.green(), c.blue()); }

inline constexpr VbColor VbWhite = 0x00FFFFFF;
inline constexpr VbColor VbBlack = 0x00000000;
inline constexpr VbColor VbRed = 0x000000FF;
inline constexpr VbColor VbGreen = 0x0000FF00;
inline constexpr VbColor VbBlue = 0x00FF0000;

} // namespace brivo
