/*
 * The pencil's gestures, chosen by the shape kind in the shared DrawingState. Free-hand strokes
 * draw a segment from the stored anchor on each move. Lines, rectangles and ellipses show a
 * preview figure while moving and draw on the canvas at release. Polygons gain a vertex at each
 * press, have their last point follow the pointer, and are drawn when a double click or lost focus
 * closes them. gesture_ is begun at the press, or at a polygon's first vertex, and committed at
 * release or at closing.
 */
#include "tools/Pencil.h"

#include "platform/PictureBox.h"

#include <QString>
#include <cmath>

namespace brivo {

namespace {

// Stored coordinates are whole numbers, rounded half to even.
std::int32_t roundStored(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

const QString PressSound = QStringLiteral("EraserMove.wav");
const QString DoneSound = QStringLiteral("Sticker.wav");

} // namespace

bool Pencil::isPolygonKind() const
{
    return state_.CurrentShapeKind == Shape::Polygon || state_.CurrentShapeKind == Shape::FilledPolygon;
}

// Filled kinds draw with the filled-shape style; all others with a transparent fill.
bool Pencil::isFilledKind() const
{
    return state_.CurrentShapeKind == Shape::FilledRectangle || state_.CurrentShapeKind == Shape::FilledCircle ||
           state_.CurrentShapeKind == Shape::FilledPolygon;
}

// ---------------------------------------------------------------- press

void Pencil::press(CanvasContext &ctx, const CanvasEvent &e)
{
    // Kinds not listed do nothing at a press and begin no change.
    switch (state_.CurrentShapeKind) {
    case Shape::FreeHand:
        gesture_ = ctx.changes().begin();
        state_.AnchorX = static_cast<float>(e.x);
        // AnchorY keeps the rounded value, so 10.5 is stored as 10 and 11.5 as 12. AnchorX keeps
        // the float.
        state_.AnchorY = roundStored(e.y);
        ctx.playSound(PressSound);
        break;
    case Shape::Line: {
        gesture_ = ctx.changes().begin();
        Figure &line = ctx.preview(Preview::Line);
        takePen(ctx, line);
        // A zero-length preview that moves stretch by setting its second end.
        line.setEnds(e.x, e.y, e.x, e.y);
        line.setVisible(true);
        ctx.playSound(PressSound);
        break;
    }
    case Shape::Rectangle:
    case Shape::FilledRectangle: startRubberBand(ctx, ctx.preview(Preview::Rectangle), e.x, e.y); break;
    case Shape::Circle:
    case Shape::FilledCircle: startRubberBand(ctx, ctx.preview(Preview::Ellipse), e.x, e.y); break;
    case Shape::Polygon:
    case Shape::FilledPolygon: addVertex(ctx, e.x, e.y); break;
    default: break;
    }
}

// A preview draws with the pen the canvas will draw with.
void Pencil::takePen(CanvasContext &ctx, Figure &preview)
{
    preview.setBorderColor(ctx.picture().ForeColor);
    preview.setBorderWidth(ctx.picture().drawWidth());
}

// The band shows exactly the shape the release will draw: the same pen, and
// for the filled kinds the same fill in the same hatch.
void Pencil::startRubberBand(CanvasContext &ctx, Figure &band, double X, double Y)
{
    gesture_ = ctx.changes().begin();
    takePen(ctx, band);
    band.setFill(ctx.fillColor(), isFilledKind() ? ctx.filledShapeStyle() : FillStyle::Transparent);
    band.setBounds(X, Y, 0, 0);
    band.setVisible(true);
    state_.AnchorX = static_cast<float>(X);
    state_.AnchorY = roundStored(Y);
    ctx.playSound(PressSound);
}

void Pencil::addVertex(CanvasContext &ctx, double X, double Y)
{
    Figure &edge = ctx.preview(Preview::Line);
    const QPoint vertex(roundStored(X), roundStored(Y));
    // The first vertex begins the change, starts the point list with that one point, and shows a
    // zero-length edge at it.
    if (!state_.PolygonOpen) {
        gesture_ = ctx.changes().begin();
        state_.PolygonPoints.assign(1, vertex);
        state_.PolygonOpen = true;
        state_.PolygonTracking = true;
        takePen(ctx, edge);
        edge.setEnds(X, Y, X, Y);
        edge.setVisible(true);
        ctx.playSound(PressSound);
        return;
    }
    // Tracking has already moved the list's last point to the pointer. Pushing the pressed point
    // keeps that one fixed and adds a new last point for tracking to move.
    state_.PolygonPoints.push_back(vertex);
    const QPointF a = edge.end1();
    const QPointF b = edge.end2();
    // The edge shown so far becomes a real line in the line colour, and the preview restarts at
    // the new vertex.
    ctx.picture().Line(a.x(), a.y(), b.x(), b.y(), ctx.lineColor());
    edge.setEnds(X, Y, X, Y);
}

// ---------------------------------------------------------------- move

void Pencil::move(CanvasContext &ctx, const CanvasEvent &e)
{
    // Tracking runs with or without a button held; the shape kinds below need the left button.
    if (state_.PolygonTracking && isPolygonKind())
        trackPolygon(ctx, e.button, e.x, e.y);
    if (!(e.button & LeftButton))
        return;
    switch (state_.CurrentShapeKind) {
    case Shape::FreeHand:
        // Each move draws from the previous point with the canvas's own pen, then makes the
        // pointer the next starting point.
        ctx.picture().Line(state_.AnchorX, state_.AnchorY, e.x, e.y);
        state_.AnchorX = static_cast<float>(e.x);
        state_.AnchorY = roundStored(e.y);
        break;
    case Shape::Line: ctx.preview(Preview::Line).setEnd2(e.x, e.y); break;
    case Shape::Rectangle:
    case Shape::FilledRectangle: rubberBand(ctx.preview(Preview::Rectangle), e.x, e.y); break;
    case Shape::Circle:
    case Shape::FilledCircle: rubberBand(ctx.preview(Preview::Ellipse), e.x, e.y); break;
    default: break;
    }
}

void Pencil::rubberBand(Figure &band, double X, double Y) const
{
    // Example: anchor (50, 40) and pointer (20, 70) give left 20, width 30, top 40, height 30.
    double left = state_.AnchorX;
    double width = X - state_.AnchorX;
    if (X < state_.AnchorX) {
        left = X;
        width = state_.AnchorX - X;
    }
    double top = state_.AnchorY;
    double height = Y - state_.AnchorY;
    if (Y < state_.AnchorY) {
        top = Y;
        height = state_.AnchorY - Y;
    }
    band.setBounds(left, top, width, height);
}

// The last vertex follows the pointer, even after the polygon was closed.
void Pencil::trackPolygon(CanvasContext &ctx, int buttons, double X, double Y)
{
    Figure &edge = ctx.preview(Preview::Line);
    if (state_.PolygonPoints.size() == 1) {
        // The single first point is duplicated so that the second copy can follow the pointer
        // while the first stays put.
        state_.PolygonPoints.push_back(state_.PolygonPoints.front());
        if (buttons & LeftButton)
            edge.setEnd1(X, Y);
    }
    state_.PolygonPoints.back() = QPoint(roundStored(X), roundStored(Y));
    edge.setEnd2(X, Y);
}

// ---------------------------------------------------------------- release

void Pencil::release(CanvasContext &ctx, const CanvasEvent &)
{
    switch (state_.CurrentShapeKind) {
    case Shape::FreeHand: ctx.playSound(DoneSound); break;
    case Shape::Line: {
        Figure &line = ctx.preview(Preview::Line);
        const QPointF a = line.end1();
        const QPointF b = line.end2();
        ctx.picture().Line(a.x(), a.y(), b.x(), b.y());
        line.setVisible(false);
        ctx.playSound(DoneSound);
        break;
    }
    case Shape::Rectangle:
    case Shape::FilledRectangle:
    case Shape::Circle:
    case Shape::FilledCircle: finishShape(ctx); break;
    // Leaving here skips the commit, so a polygon's change stays open until closePolygon commits
    // it.
    default: return; // a polygon goes on until it is closed
    }
    gesture_.commit();
}

void Pencil::finishShape(CanvasContext &ctx)
{
    Surface &canvas = ctx.picture();
    // The canvas takes the fill style before drawing, so the shape matches its rubber band.
    canvas.FillStyle_ = isFilledKind() ? ctx.filledShapeStyle() : FillStyle::Transparent;
    const bool box = state_.CurrentShapeKind == Shape::Rectangle || state_.CurrentShapeKind == Shape::FilledRectangle;
    Figure &band = ctx.preview(box ? Preview::Rectangle : Preview::Ellipse);
    const double L = band.Left();
    const double T = band.Top();
    const double W = band.Width();
    const double H = band.Height();
    if (box) {
        canvas.LineBox(L, T, L + W, T + H);
    } else if (W > 0) {
        // The ellipse inscribed in the band; one without width has no
        // proportions, and nothing is drawn.
        const double radius = H >= W ? H / 2 : W / 2;
        // Example: a band 100 wide and 40 tall gives radius 50, aspect 40 / 100 = 0.4, and a
        // centre 50 right of and 20 below the band's corner.
        canvas.Circle(L + W / 2, T + H / 2, radius, (H / 2) / (W / 2));
    }
    band.setVisible(false);
    ctx.playSound(DoneSound);
}

// ---------------------------------------------------------------- polygons

void Pencil::doubleClick(CanvasContext &ctx)
{
    // Under a polygon kind, anything but the plain polygon is the filled polygon.
    if (isPolygonKind() && state_.PolygonOpen)
        closePolygon(ctx, state_.CurrentShapeKind != Shape::Polygon);
}

void Pencil::focusLost(CanvasContext &ctx)
{
    // No kind check here, so whatever kind is current when focus goes decides the fill.
    if (state_.PolygonOpen)
        closePolygon(ctx, state_.CurrentShapeKind != Shape::Polygon);
}

void Pencil::closePolygon(CanvasContext &ctx, bool filled)
{
    ctx.picture().FillStyle_ = filled ? ctx.filledShapeStyle() : FillStyle::Transparent;
    // The polygon goes through every stored point, including the last one that was following the
    // pointer.
    PolygonDraw(ctx, true);
    state_.PolygonOpen = false;
    ctx.preview(Preview::Line).setVisible(false);
    ctx.playSound(DoneSound);
    gesture_.commit();
}

void Pencil::PolygonDraw(CanvasContext &ctx, bool draw)
{
    if (draw)
        ctx.picture().Polygon(state_.PolygonPoints);
}

} // namespace brivo
