#pragma once
// The selection rectangle `Shape5` around a fancy-text word picture, with
// its two handles `Image2(0)` (outside the top-left corner) and `Image2(1)`
// (outside the bottom-right corner). Dragging a handle stretches the
// rectangle, and in the Text category the word picture with it; the handles
// never come closer than 200 twips and never leave the canvas at the top,
// the left or the bottom.
#include <QObject>
#include <QRectF>
#include <array>

class QWidget;

namespace brivo {

class Figure;
class PictureBox;
class TextHost;

// The word picture that follows the rectangle.
class SelectionFollower {
public:
    virtual ~SelectionFollower() = default;
    // The rectangle moved or changed size; canvas twips.
    virtual void followSelection(const QRectF &rect) = 0;
    // A handle was let go: the picture is drawn again at its new size.
    virtual void selectionReleased() = 0;
};

class SelectionRectangle : public QObject {
    Q_OBJECT
public:
    SelectionRectangle(PictureBox &canvas, Figure &shape, TextHost &host);

    static constexpr double HandleSide = 135; // twips
    static constexpr double MinimumGap = 200; // twips between the handles

    Figure &Shape5;
    std::array<PictureBox *, 2> Image2{};

    void setFollower(SelectionFollower *follower) { follower_ = follower; }

    // `TextSelection`: the rectangle takes the place and size of `pic` and is
    // shown with its handles.
    void TextSelection(const QWidget *pic);
    void hide();
    bool isShown() const;
    // The rectangle in canvas twips.
    QRectF rect() const;

    // Events, in twips of the handle.
    void Image2_MouseDown(int Index, int Button, double X, double Y);
    void Image2_MouseMove(int Index, int Button, double X, double Y);
    void Image2_MouseUp(int Index, int Button, double X, double Y);

private:
    void setRect(const QRectF &twips);

    PictureBox &canvas_;
    TextHost &host_;
    SelectionFollower *follower_ = nullptr;
    double anchorX_ = 0;
    double anchorY_ = 0;
};

} // namespace brivo
