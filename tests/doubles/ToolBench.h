#pragma once
// A canvas on its own with what a canvas tool is handed: preview figures,
// two colours, sounds, the canvas-change entry point, a manual clock and
// seeded chance. Tools are tested on it without the main window; its
// gestures first give the canvas the tool colours, as the window's canvas
// handler does before every press.
#include "doubles/ManualClock.h"
#include "platform/PictureBox.h"
#include "platform/Random.h"
#include "tools/CanvasChanges.h"
#include "tools/CanvasTool.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace brivo::test {

class ToolBench final : public CanvasContext {
public:
    explicit ToolBench(QSize size = QSize(320, 240), ScaleMode unit = ScaleMode::Pixels);

    PictureBox box{QStringLiteral("DrawingBox")};
    Figure &lineBand;
    Figure &boxBand;
    Figure &ellipseBand;
    Figure &eraserSquare;
    ManualClock time;
    SeededRandom chance{1};
    CanvasChanges entry{box.surface(), time};

    VbColor line = VbBlue;
    VbColor fill = VbRed;
    FillStyle filledStyle = FillStyle::Solid;
    QImage backgroundPicture; // white, the canvas's size, unless a test sets one
    QStringList sounds;
    bool enabled = true;
    CanvasCursor cursor = CanvasCursor::Arrow;
    int merges = 0;
    int backgroundRemovals = 0;
    std::vector<CanvasAction> actions; // every finished action, in order

    Surface &canvas() { return box.surface(); }
    const QImage &image() { return box.surface().Image(); }
    // The canvas as it shows now: the picture with the figures over it.
    QImage shown();

    // Gestures in the canvas's unit.
    void press(CanvasTool &tool, QPointF at, int button = LeftButton);
    void moveTo(CanvasTool &tool, QPointF at, int buttons = LeftButton);
    void release(CanvasTool &tool, QPointF at, int button = LeftButton);
    void drag(CanvasTool &tool, QPointF from, QPointF to, int steps = 8);
    // Runs a wipe or sweep to its end on the manual clock.
    void runAnimation();

    // CanvasContext
    Surface &picture() override { return box.surface(); }
    Figure &preview(Preview which) override;
    VbColor lineColor() const override { return line; }
    VbColor fillColor() const override { return fill; }
    FillStyle filledShapeStyle() const override { return filledStyle; }
    void playSound(const QString &fileName) override { sounds << fileName; }
    CanvasChanges &changes() override { return entry; }
    Clock &clock() override { return time; }
    RandomSource &random() override { return chance; }
    void setCanvasEnabled(bool on) override { enabled = on; }
    void showCursor(CanvasCursor which) override { cursor = which; }
    const QImage &background() const override { return backgroundPicture; }
    void removeBackground() override { ++backgroundRemovals; }
    void stickPlacedObjects() override { ++merges; }
};

} // namespace brivo::test
