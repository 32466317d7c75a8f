#pragma once
// A tool of the canvas. The main window's canvas handlers keep their fixed
// order of branches; each branch hands its event to one tool with the
// context, and the tool does the rest.
#include "tools/CanvasContext.h"

namespace brivo {

class CanvasTool {
public:
    virtual ~CanvasTool() = default;
    virtual void press(CanvasContext &, const CanvasEvent &) {}
    virtual void move(CanvasContext &, const CanvasEvent &) {}
    virtual void release(CanvasContext &, const CanvasEvent &) {}
    // The click that ends a press inside the canvas, and the double-click.
    virtual void click(CanvasContext &) {}
    virtual void doubleClick(CanvasContext &) {}
    // The canvas lost the keyboard focus (a click on another control).
    virtual void focusLost(CanvasContext &) {}
    // Another category was chosen: the tool puts its figures away.
    virtual void leave(CanvasContext &) {}
};

} // namespace brivo
