#pragma once
// The main window as the canvas tools see it: the canvas `DrawingBox`, its
// preview figures, the two colour buttons, the sounds of the support folder,
// the canvas-change entry point and the services' time and chance.
#include "tools/CanvasContext.h"

#include <QCursor>
#include <optional>

namespace brivo {

class Form1;

class Form1CanvasContext final : public CanvasContext {
public:
    explicit Form1CanvasContext(Form1 &window) : window_(window) {}

    Surface &picture() override;
    Figure &preview(Preview which) override;
    VbColor lineColor() const override;
    VbColor fillColor() const override;
    FillStyle filledShapeStyle() const override;
    void playSound(const QString &fileName) override;
    CanvasChanges &changes() override;
    Clock &clock() override;
    RandomSource &random() override;
    void setCanvasEnabled(bool on) override;
    void showCursor(CanvasCursor cursor) override;
    const QImage &background() const override;
    void removeBackground() override;
    void stickPlacedObjects() override;

private:
    Form1 &window_;
    std::optional<QCursor> invisible_; // read from "None.ico" on first use
    bool invisibleTried_ = false;
};

} // namespace brivo
