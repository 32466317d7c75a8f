// The Eraser category: the standard eraser, a square that paints white or
// brings the background back, and the magic erasers, which wipe the whole
// picture in one of five animated patterns.
#include "shell/Form1.h"

#include "platform/PictureLoader.h"
#include "shell/CaptionBar.h"
#include "tools/EraserPatterns.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QTransform>
#include <cmath>
#include <memory>

namespace brivo {

namespace {

constexpr std::int16_t StandardEraser = 0;
constexpr std::int16_t MagicEraser = 1;

enum MagicPattern : std::int16_t { ClockWipe = 0, Heart = 1, Star = 2, Fan = 3, Outline = 4 };

// The square's side is the slider's value times ten plus this, in twips.
constexpr double SmallestSquare = 255;

// Each wipe lasts the same time whatever the canvas and the machine.
constexpr std::chrono::milliseconds HandWipeDuration{1500};
constexpr std::chrono::milliseconds FigureWipeDuration{1300};
constexpr std::chrono::milliseconds OutlineDuration{1500};

} // namespace

void Form1::connectEraserHandlers()
{
    connect(EraserToolBox, &PictureBox::mouseMove, this, [this] { EraserToolBox_MouseMove(); });
    for (int i = 0; i < 2; ++i) {
        connect(Picture18[i], &PictureBox::clicked, this, [this, i] { Picture18_Click(i); });
        connect(Picture18[i], &PictureBox::mouseMove, this, [this, i] { Picture18_MouseMove(i); });
    }
    for (int i = 0; i < 5; ++i)
        connect(Picture22[i], &PictureBox::clicked, this, [this, i] { Picture22_Click(i); });
    connect(Slider1, &QSlider::valueChanged, this, &Form1::Slider1_Change);
    // The tooltip follows the value whenever the pointer moves over the slider.
    Slider1->setMouseTracking(true);
}

void Form1::watchEraserPointer(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return;
    if (watched == Slider1)
        Slider1_MouseMove();
    else if (watched == Caption && Shape8->Visible())
        Shape8->setVisible(false);
}

// ---------------------------------------------------------------- panel

void Form1::Picture18_Click(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    Picture18[StandardEraser]->setBorder(Index == StandardEraser);
    Picture18[MagicEraser]->setBorder(Index != StandardEraser);
    Picture21->setVisible(Index != StandardEraser);
    Slider1->setVisible(Index == StandardEraser);
    State.CurrentEraser = Index;
}

void Form1::Picture22_Click(int Index)
{
    if (Index < 0 || Index > 4)
        return;
    for (int i = 0; i < 5; ++i)
        Picture22[i]->setBorder(i == Index);
    State.CurrentMagicEraser = static_cast<std::int16_t>(Index);
}

void Form1::Picture18_MouseMove(int Index)
{
    if (Index < 0 || Index > 1 || State.HoveredEraser.toInt() == Index)
        return;
    Picture18[Index]->paintOwnPosition(MPicture2.Image());
    Picture18[1 - Index]->paintOwnPosition(MPicture1.Image());
    State.HoveredEraser = Index;
}

void Form1::EraserToolBox_MouseMove()
{
    const int hovered = State.HoveredEraser.toInt();
    if (hovered == 0 || hovered == 1) {
        Picture18[hovered]->paintOwnPosition(MPicture1.Image());
        State.HoveredEraser = -1;
    }
    if (Shape8->Visible())
        Shape8->setVisible(false);
}

void Form1::Slider1_Change()
{
    // The square keeps its top-left corner; the next pointer move centres it.
    const Surface &canvas = DrawingBox->surface();
    const double side = canvas.fromPx(twipsToPixelsF(Slider1->value() * 10 + SmallestSquare));
    Shape8->setBounds(Shape8->Left(), Shape8->Top(), side, side);
}

void Form1::Slider1_MouseMove()
{
    Slider1->setToolTip(QStringLiteral("Eraser Resizer [%1]").arg(Slider1->value()));
}

double Form1::eraserSideTwips() const { return pixelsToTwips(Shape8->pixelBounds().width()); }

QRectF Form1::eraserSquareRect() const
{
    return {Shape8->Left(), Shape8->Top(), Shape8->Width(), Shape8->Height()};
}

// ---------------------------------------------------------------- standard eraser

void Form1::showInvisibleCursor()
{
    // The file is read once; without it the canvas keeps the cursor it has.
    if (!noneCursorTried_) {
        noneCursorTried_ = true;
        const PictureResult icon = loadPicture(supportPath(QStringLiteral("None.ico")));
        if (icon.ok())
            noneCursor_ = QCursor(QPixmap::fromImage(icon.image));
    }
    if (noneCursor_)
        DrawingBox->setCustomCursor(&*noneCursor_);
}

void Form1::eraserSquareFollows(double X, double Y)
{
    showInvisibleCursor();
    const double w = Shape8->Width();
    const double h = Shape8->Height();
    Shape8->setBounds(X - w / 2, Y - h / 2, w, h);
    Shape8->setVisible(true);
}

// The square erases where it stands when the event arrives: on a move that is
// where the previous move left it, so the erased trail is one move behind.
void Form1::eraseUnderSquare(int Button, bool pressed)
{
    Surface &canvas = DrawingBox->surface();
    const QRectF square = eraserSquareRect();
    if (Button == LeftButton) {
        const VbColor white = pressed ? VbWhite : canvas.backColor();
        canvas.ForeColor = white;
        canvas.FillColor = white;
        const int width = canvas.drawWidth();
        canvas.setDrawWidth(1);
        if (pressed)
            canvas.FillStyle_ = FillStyle::Solid;
        canvas.LineBox(square.left(), square.top(), square.right(), square.bottom());
        canvas.setDrawWidth(width);
    } else if (Button == RightButton) {
        // The frame holds the background picture, or its plain colour.
        canvas.PaintPicture(DrawingArea->surface().Image(), square.left(), square.top(), square.width(),
                            square.height(), square.left(), square.top(), square.width(), square.height());
    }
}

void Form1::eraserMouseDown(int Button, double, double)
{
    const int eraser = State.CurrentEraser.toInt();
    if (eraser == MagicEraser && Button == LeftButton)
        startMagicEraser();
    if (eraser == StandardEraser && (Button == LeftButton || Button == RightButton)) {
        playSound(QStringLiteral("EraserMove.wav"));
        eraseUnderSquare(Button, true);
    }
}

void Form1::eraserMouseMove(int Button, double, double)
{
    if (State.CurrentEraser.toInt() == StandardEraser)
        eraseUnderSquare(Button, false);
}

void Form1::eraserMouseUp(int)
{
    if (State.CurrentEraser.toInt() == StandardEraser)
        playSound(QStringLiteral("Sticker.wav"));
}

// ---------------------------------------------------------------- magic erasers

bool Form1::canvasAnimationRunning() const { return canvasAnimation_.isRunning(); }

void Form1::finishCanvasAnimation() { canvasAnimation_.finishNow(); }

void Form1::startMagicEraser()
{
    const int pattern = State.CurrentMagicEraser;
    if (pattern < ClockWipe || pattern > Outline)
        return; // no pattern chosen yet
    // The canvas takes no input until the pattern has run to its end.
    DrawingBox->setEnabled(false);
    playSound(QStringLiteral("Eraser1.wav"));
    switch (pattern) {
    case ClockWipe:
        StickAnimationsAndStickers();
        runClockWipe();
        break;
    case Fan:
        StickAnimationsAndStickers();
        runFanWipe();
        break;
    case Heart:
    case Star:
        StickAnimationsAndStickers();
        runFigureWipe(pattern);
        break;
    case Outline: Pic_Outline(); break; // placed objects stay where they are
    }
}

// The hands are drawn into the canvas picture: the wipe's end clears it, so
// this shows exactly what drawing them on the screen alone would.
void Form1::runClockWipe()
{
    const Surface &canvas = DrawingBox->surface();
    const QSizeF size(canvas.ScaleWidth(), canvas.ScaleHeight());
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const int pen = canvas.drawWidth();
    auto reached = std::make_shared<double>(0.0);
    canvasAnimation_.start(
        HandWipeDuration,
        [this, size, toPx, pen, reached](double t) {
            Surface &c = DrawingBox->surface();
            const QLineF hand(QPointF(size.width() / 2, size.height() / 2), clockHandEnd(size, t));
            c.notifyChanged(paintSweep(c.mutableImage(), toPx.map(clockSweep(size, *reached, t)), toPx.map(hand), pen));
            *reached = t;
        },
        [this] { endMagicWipe(); });
}

void Form1::runFanWipe()
{
    const Surface &canvas = DrawingBox->surface();
    const QSizeF size(canvas.ScaleWidth(), canvas.ScaleHeight());
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const int pen = canvas.drawWidth();
    // The hands run on until they have travelled the width of the main panel.
    const double reach = canvas.fromPx(Picture1->width());
    auto reached = std::make_shared<double>(0.0);
    canvasAnimation_.start(
        HandWipeDuration,
        [this, size, toPx, pen, reach, reached](double t) {
            Surface &c = DrawingBox->surface();
            const double k = t * reach;
            const auto triangles = fanSweep(size, *reached, k);
            const auto hands = fanHands(size, k);
            QRect changed;
            for (size_t i = 0; i < 4; ++i)
                changed |= paintSweep(c.mutableImage(), toPx.map(triangles[i]), toPx.map(hands[i]), pen);
            c.notifyChanged(changed);
            *reached = k;
        },
        [this] { endMagicWipe(); });
}

void Form1::runFigureWipe(int pattern)
{
    const Surface &canvas = DrawingBox->surface();
    const QPointF centre(canvas.ScaleWidth() / 2, canvas.ScaleHeight() / 2);
    const QTransform toPx = QTransform::fromScale(canvas.toPx(1), canvas.toPx(1));
    const MagicFigure figure = pattern == Heart ? MagicFigure::Heart : MagicFigure::Star;
    const int growth = pattern == Heart ? HeartGrowth : StarGrowth;
    auto nextStep = std::make_shared<int>(0);
    canvasAnimation_.start(
        FigureWipeDuration,
        [this, centre, toPx, figure, growth, nextStep](double t) {
            Surface &c = DrawingBox->surface();
            const int upTo = std::min(MagicFigureSteps, static_cast<int>(std::ceil(t * MagicFigureSteps)));
            QRect changed;
            for (; *nextStep < upTo; ++*nextStep)
                changed |= paintMagicFigure(c.mutableImage(), figure,
                                            toPx.mapRect(magicFigureBox(centre, growth, *nextStep)));
            c.notifyChanged(changed);
        },
        [this] { endMagicWipe(); });
}

void Form1::endMagicWipe()
{
    // The canvas ends plain white, without background, and takes input again.
    DrawingBox->surface().setPicture(QImage());
    DrawingArea->surface().setPicture(QImage());
    State.TransparentInd = 0;
    DrawingBox->setEnabled(true);
}

void Form1::Pic_Outline()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Surface &canvas = DrawingBox->surface();
    Dup.setImage(canvas.Image());
    const QImage outline = outlinePicture(Dup.Image());
    canvas.Cls();
    // The top row and the left column are white from the start.
    {
        QPainter p(&canvas.mutableImage());
        p.setPen(Qt::white);
        p.drawLine(0, 0, outline.width(), 0);
        p.drawLine(0, 0, 0, outline.height());
    }
    canvas.notifyChangedAll();
    // The outline sweeps in from the left, column band by column band.
    auto nextColumn = std::make_shared<int>(1);
    canvasAnimation_.start(
        OutlineDuration,
        [this, outline, nextColumn](double t) {
            const int upTo = std::min(outline.width(), static_cast<int>(std::ceil(t * outline.width())));
            if (upTo <= *nextColumn)
                return;
            Surface &c = DrawingBox->surface();
            const QRect band(*nextColumn, 0, upTo - *nextColumn, outline.height());
            QPainter p(&c.mutableImage());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(band.topLeft(), outline, band);
            p.end();
            c.notifyChanged(band);
            *nextColumn = upTo;
        },
        [this] {
            QApplication::restoreOverrideCursor();
            DrawingBox->setEnabled(true);
        });
}

} // namespace brivo
