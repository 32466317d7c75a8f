#pragma once
// The tools' parts of the main window's state record. Each tool is handed
// its own part and nothing else; the window's record is made of them, so the
// fields keep their names there (`State.PolygonOpen`).
// Numbers keep the widths the tools were designed with (16-bit unless noted).
#include <QPoint>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace brivo {

// The nine shape kinds of the pencil (`ShapeKind`); -1 before the first choice.
namespace Shape {
inline constexpr std::int16_t NotChosen = -1;
inline constexpr std::int16_t FreeHand = 0;
inline constexpr std::int16_t Line = 1;
inline constexpr std::int16_t Rectangle = 2;
inline constexpr std::int16_t Circle = 3;
inline constexpr std::int16_t Polygon = 4;
inline constexpr std::int16_t Curve = 5;
inline constexpr std::int16_t FilledRectangle = 6;
inline constexpr std::int16_t FilledCircle = 7;
inline constexpr std::int16_t FilledPolygon = 8;
inline constexpr int Count = 9;
} // namespace Shape

// Instruments of the Drawing panel.
inline constexpr std::int16_t PencilTool = 0;
inline constexpr std::int16_t PaintBrushTool = 1;

// The Drawing category: pencil, shapes, curve and paint brush.
struct DrawingState {
    std::int16_t CurrentPickTool = -1;
    std::int16_t CurrentShapeKind = Shape::NotChosen;
    std::int16_t CurrentWidthButton = -1;
    std::int16_t PenWidth = 2;
    // Where a gesture started (the marquee of the Sticker category shares it).
    float AnchorX = 0;
    std::int32_t AnchorY = 0;
    std::vector<QPoint> PolygonPoints{QPoint(0, 0)};
    bool PolygonOpen = false;
    bool PolygonTracking = false;
    double CurveX[4] = {0, 0, 0, 0};
    double CurveY[4] = {0, 0, 0, 0};
    std::int16_t CurveHandleInd = 0;
    bool CurveDragging = false;
    std::int16_t CurveStage = 0;
    std::int16_t CurrentBrush = 0;
    // The brush page on which the chosen brush lies (0 before any choice):
    // only there does its slot look chosen.
    std::int16_t CurrentBrushPage = 0;
};

// The Fill category.
struct FillState {
    std::int16_t CurrentFillTool = 0;
    // The chosen swatch: its slot (1..6, 0 for none) and the page that holds
    // it. Only on that page does the slot look chosen; the fill uses the
    // chosen picture whichever page is shown.
    std::int16_t CurrentFillSwatch = 0;
    std::int16_t CurrentFillSwatchPage = 0;
    double RecolorColor = 16711680;
    std::int16_t FillStyleInd = 0;
};

// The two erasers (`CurrentEraser`).
namespace EraserKind {
inline constexpr std::int16_t Standard = 0;
inline constexpr std::int16_t Magic = 1;
} // namespace EraserKind

// The Eraser category.
struct EraserState {
    QVariant CurrentEraser = 0;
    std::int16_t CurrentMagicEraser = -1;
};

} // namespace brivo
