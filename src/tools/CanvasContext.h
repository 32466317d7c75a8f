#pragma once
// What a canvas tool is handed with every press, move and release: the
// canvas picture, the preview figures over it, the colours and the pen, the
// sounds, the one entry point for canvas changes, and the injected time and
// chance. The main window implements it in an adapter of its own; a tool
// never sees the window, and tests hand a tool a small context over a bare
// picture box.
//
// A tool's own choices (the brush picture, a magic stamp's frames, the chosen
// fill swatch) are not in the context: the tool is given them when it is
// made, or keeps them itself.
#include "platform/Surface.h"
#include "platform/VbColor.h"

class QImage;
class QString;

namespace brivo {

class CanvasChanges;
class Clock;
class Figure;
class RandomSource;

// The preview figures over the canvas, by the part they play. They lie over
// the picture and never become part of it.
enum class Preview {
    Line,         // line and polygon-edge rubber band (`Line1`)
    Rectangle,    // rectangle rubber band (`Shape1`)
    Ellipse,      // ellipse rubber band (`Shape2`)
    EraserSquare, // the standard eraser's square (`Shape8`)
};

// The pointers a tool may show over the canvas.
enum class CanvasCursor {
    Arrow,     // the default arrow
    Invisible, // nothing: the eraser's square is the pointer
};

// One mouse event on the canvas, in the canvas's current scale unit. On a
// press or release `button` is the button (1 left, 2 right, 4 middle); on a
// move it is the mask of the buttons held. `shift`: 1 Shift, 2 Ctrl, 4 Alt.
struct CanvasEvent {
    int button = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
};

class CanvasContext {
public:
    virtual ~CanvasContext() = default;

    // The canvas's persistent picture, with its pen (line colour and width),
    // fill and scale unit. Changes to it go through changes().
    virtual Surface &picture() = 0;
    virtual Figure &preview(Preview which) = 0;
    // The two colour buttons and the hatch of the filled shapes.
    virtual VbColor lineColor() const = 0;
    virtual VbColor fillColor() const = 0;
    virtual FillStyle filledShapeStyle() const = 0;
    // An interface sound of the support folder, by file name.
    virtual void playSound(const QString &fileName) = 0;

    // The one entry point for changes to the picture.
    virtual CanvasChanges &changes() = 0;
    // Time and chance, for the tools that need them (the marquee's blink,
    // the magic stamps' choice of picture).
    virtual Clock &clock() = 0;
    virtual RandomSource &random() = 0;

    // Whether the canvas takes mouse input (a wipe keeps it off to its end).
    virtual void setCanvasEnabled(bool on) = 0;
    virtual void showCursor(CanvasCursor cursor) = 0;

    // The background picture under the canvas (the frame's picture, or its
    // plain colour), which the eraser's right button brings back.
    virtual const QImage &background() const = 0;
    // Takes the background away (the wipes end with a clean page).
    virtual void removeBackground() = 0;
    // Sticks every placed object into the picture and takes them away.
    virtual void stickPlacedObjects() = 0;
};

} // namespace brivo
