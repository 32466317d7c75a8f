#pragma once
// The pencil of the Drawing category with its shape kinds: free-hand lines,
// straight lines, rectangles and ellipses with a rubber band, and polygons
// collected click by click. Coordinates are canvas pixels (the Drawing
// category measures the canvas in pixels).
#include "tools/CanvasChanges.h"
#include "tools/CanvasTool.h"
#include "tools/ToolState.h"

namespace brivo {

class Figure;

class Pencil final : public CanvasTool {
public:
    explicit Pencil(DrawingState &state) : state_(state) {}

    void press(CanvasContext &ctx, const CanvasEvent &e) override;
    void move(CanvasContext &ctx, const CanvasEvent &e) override;
    void release(CanvasContext &ctx, const CanvasEvent &e) override;
    // Closes an open polygon, plain or filled by its kind.
    void doubleClick(CanvasContext &ctx) override;
    // Closes an open polygon whatever the category: any kind but the plain
    // polygon counts as filled.
    void focusLost(CanvasContext &ctx) override;

    // Draws the polygon through all collected points, the last joined back to
    // the first, with the canvas's pen and fill; nothing when `draw` is false.
    void PolygonDraw(CanvasContext &ctx, bool draw);

private:
    bool isPolygonKind() const;
    bool isFilledKind() const;
    static void takePen(CanvasContext &ctx, Figure &preview);
    void startRubberBand(CanvasContext &ctx, Figure &band, double X, double Y);
    void rubberBand(Figure &band, double X, double Y) const;
    void addVertex(CanvasContext &ctx, double X, double Y);
    void trackPolygon(CanvasContext &ctx, int buttons, double X, double Y);
    void closePolygon(CanvasContext &ctx, bool filled);
    void finishShape(CanvasContext &ctx);

    DrawingState &state_;
    // The user action from press to release, or from a polygon's first vertex
    // to its closing.
    CanvasChange gesture_;
};

} // namespace brivo
