/*
 * Builds a bare canvas with the four preview figures, a white background of the canvas's size and
 * a listener that collects every finished action. Gestures hand the tool events in the canvas's
 * unit and set the tool colours only on press.
 */
#include "doubles/ToolBench.h"

namespace brivo::test {

// The figure references are bound here, in declaration order, which needs the box declared before
// them.
ToolBench::ToolBench(QSize size, ScaleMode unit)
    : lineBand(box.addFigure(Figure::Kind::Line)), boxBand(box.addFigure(Figure::Kind::Rectangle)),
      ellipseBand(box.addFigure(Figure::Kind::Ellipse)), eraserSquare(box.addFigure(Figure::Kind::Rectangle))
{
    box.resize(size);
    box.surface().resize(size.width(), size.height());
    box.setScaleMode(unit);
    // The three rubber bands show their outline as drawn; the eraser square inverts what lies
    // under it instead.
    for (Figure *band : {&lineBand, &boxBand, &ellipseBand})
        band->setOutline(Figure::Outline::AsDrawn);
    eraserSquare.setInvert(true);
    backgroundPicture = QImage(size, QImage::Format_RGB32);
    backgroundPicture.fill(Qt::white);
    entry.addListener([this](const CanvasAction &action) { actions.push_back(action); });
}

// The grab includes the figures over the picture; converting to RGB32 lets tests compare it with
// pictures of any format.
QImage ToolBench::shown() { return box.grab().toImage().convertToFormat(QImage::Format_RGB32); }

Figure &ToolBench::preview(Preview which)
{
    switch (which) {
    case Preview::Line: return lineBand;
    case Preview::Rectangle: return boxBand;
    case Preview::Ellipse: return ellipseBand;
    // This case, like any value outside the enum, falls through to the eraser square.
    case Preview::EraserSquare: break;
    }
    return eraserSquare;
}

void ToolBench::press(CanvasTool &tool, QPointF at, int button)
{
    // Only a press copies the colours, so a test changing them mid-gesture affects the next press,
    // not the current drag.
    canvas().ForeColor = line;
    canvas().FillColor = fill;
    tool.press(*this, {button, 0, at.x(), at.y()});
}

void ToolBench::moveTo(CanvasTool &tool, QPointF at, int buttons) { tool.move(*this, {buttons, 0, at.x(), at.y()}); }

void ToolBench::release(CanvasTool &tool, QPointF at, int button)
{
    tool.release(*this, {button, 0, at.x(), at.y()});
}

void ToolBench::drag(CanvasTool &tool, QPointF from, QPointF to, int steps)
{
    press(tool, from);
    // Even steps: 8 steps from (0, 0) to (80, 0) move 10 each, the last landing on the end point;
    // with 0 steps the release follows the press directly.
    for (int i = 1; i <= steps; ++i)
        moveTo(tool, from + (to - from) * i / steps);
    release(tool, to);
}

// 600 ticks of 100 ms bound the run at one minute of manual time.
void ToolBench::runAnimation()
{
    // No canvas animation lasts a minute; the bound keeps a fault from hanging.
    for (int i = 0; i < 600 && entry.animating(); ++i)
        time.advance(Milliseconds(100));
}

} // namespace brivo::test
