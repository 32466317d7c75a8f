#pragma once
// The frame around the text box being edited: the blue move bar `Picture29`
// above it and the four size handles `Picture30(0..3)` at its corners (0 top
// left, 1 top right, 2 bottom left, 3 bottom right). There is one frame for
// all text boxes; dragging its parts moves or sizes the box, which never
// gets narrower than a tenth of the canvas.
#include <QObject>
#include <QPointer>
#include <array>

class QWidget;

namespace brivo {

class PictureBox;

class EditingFrame : public QObject {
    Q_OBJECT
public:
    explicit EditingFrame(PictureBox &canvas);

    static constexpr double BarHeight = 375;  // twips
    static constexpr double HandleSide = 135; // twips

    PictureBox *Picture29 = nullptr;
    std::array<PictureBox *, 4> Picture30{};

    // `SelectTextboxControl`: lays the frame around `box` and brings the box
    // and the frame to the front.
    void surround(QWidget *box);
    void hide();
    bool isShown() const;

    // Events, in twips of the bar or handle.
    void Picture29_MouseDown(int Button, double X, double Y);
    void Picture29_MouseMove(int Button, double X, double Y);
    void Picture30_MouseDown(int Index, int Button, double X, double Y);
    void Picture30_MouseMove(int Index, int Button, double X, double Y);

private:
    double canvasWidth() const;
    double canvasHeight() const;

    PictureBox &canvas_;
    QPointer<QWidget> box_;
    double anchorX_ = 0;
    double anchorY_ = 0;
};

} // namespace brivo
