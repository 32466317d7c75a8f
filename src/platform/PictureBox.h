#pragma once
// A picture box: a widget that shows a persistent Surface, reports mouse
// events in its own scale unit with the design's button and shift codes,
// and carries light-weight figures (lines, rectangles, ellipses, images) that
// are painted over the picture but never become part of it.
#include "platform/Surface.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace brivo {

class PictureBox;

// Button codes of the mouse events: 1 left, 2 right, 4 middle (a mask on moves).
inline constexpr int LeftButton = 1;
inline constexpr int RightButton = 2;
inline constexpr int MiddleButton = 4;
// Shift codes: 1 Shift, 2 Ctrl, 4 Alt.
int shiftCode(Qt::KeyboardModifiers modifiers);
int buttonCode(Qt::MouseButton button);
int buttonMask(Qt::MouseButtons buttons);

// A light-weight figure over a picture box. Coordinates are set in the box's
// scale unit at the time of the call and kept in pixels.
class Figure {
public:
    enum class Kind { Line, Rectangle, Ellipse, Image };
    // Where the border lies: inside the bounds, as a frame or a swatch wants
    // it, or centred on the outline exactly as the surface draws a line, a
    // box or an ellipse, for the previews of the shapes about to be drawn.
    enum class Outline { Inside, AsDrawn };

    Kind kind() const { return kind_; }
    bool Visible() const { return visible_; }
    void setVisible(bool visible);
    // Line ends (lines only).
    void setEnds(double x1, double y1, double x2, double y2);
    void setEnd1(double x1, double y1);
    void setEnd2(double x2, double y2);
    QPointF end1() const; // in the box's unit
    QPointF end2() const;
    // Bounds (rectangles, ellipses and images).
    void setBounds(double left, double top, double width, double height);
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    QRectF pixelBounds() const { return rect_; }
    QLineF pixelLine() const { return line_; }

    VbColor BorderColor() const { return borderColor_; }
    void setBorderColor(VbColor c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int pixels);
    void setBorderVisible(bool visible);
    // Solid, dotted, dash-dot...
    Qt::PenStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(Qt::PenStyle style);
    // Fill of rectangles and ellipses (transparent when unset).
    void setFill(std::optional<VbColor> color);
    // A fill in one of the surface's hatch styles.
    void setFill(VbColor color, FillStyle style);
    VbColor fillColor() const { return fill_.value_or(VbBlack); }
    FillStyle fillStyle() const { return fill_ ? fillStyle_ : FillStyle::Transparent; }
    void setOutline(Outline outline);
    // Drawn by inverting what lies under the border (DrawMode 6).
    void setInvert(bool invert);
    void setImage(const QImage &image);
    const QImage &image() const { return image_; }

private:
    friend class PictureBox;
    Figure(PictureBox *box, Kind kind) : box_(box), kind_(kind) {}
    void paint(QPainter &p) const;
    void paintAsDrawn(QPainter &p) const;
    QRect dirtyPixels() const;
    void changed(const QRect &before);

    PictureBox *box_;
    Kind kind_;
    bool visible_ = false;
    QLineF line_;
    QRectF rect_;
    VbColor borderColor_ = VbBlack;
    int borderWidth_ = 1;
    bool borderVisible_ = true;
    Qt::PenStyle borderStyle_ = Qt::SolidLine;
    std::optional<VbColor> fill_;
    FillStyle fillStyle_ = FillStyle::Solid;
    Outline outline_ = Outline::Inside;
    bool invert_ = false;
    QImage image_;
};

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString &name, QWidget *parent = nullptr);

    // Free text a box carries for its handlers (the file name of a swatch).
    QString Tag;

    Surface &surface() { return surface_; }
    const Surface &surface() const { return surface_; }
    ScaleMode scaleMode() const { return surface_.scaleMode(); }
    void setScaleMode(ScaleMode mode) { surface_.setScaleMode(mode); }
    double ScaleWidth() const { return surface_.ScaleWidth(); }
    double ScaleHeight() const { return surface_.ScaleHeight(); }

    // A figure that lives as long as the box; drawn in the order created.
    Figure &addFigure(Figure::Kind kind);

    // Figures help the user on the screen only: while they are not shown, a
    // picture taken of the box (saving, merging) holds none of them.
    void setFiguresShown(bool shown) { figuresShown_ = shown; }

    // A single-line black border inside the box's edge.
    void setBorder(bool on);
    bool hasBorder() const { return border_; }
    // The cursor over the box; a null cursor restores the default arrow.
    void setCustomCursor(const QCursor *cursor);
    bool hasCustomCursor() const { return customCursor_; }

    // Draws `look` (a whole-panel picture) at this box's own position in its
    // parent: the rectangle at the box's geometry is copied to (0, 0).
    void paintOwnPosition(const QImage &look);

signals:
    void mouseDown(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void clicked();
    void doubleClicked();
    void lostFocus();
    void keyDown(int keyCode, int shift);
    // The pointer has left the box (hover looks go back to normal).
    void pointerLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    friend class Figure;
    QPointF unitsAt(const QPointF &pixelPos) const;

    Surface surface_;
    std::vector<std::unique_ptr<Figure>> figures_;
    bool border_ = false;
    bool figuresShown_ = true;
    bool customCursor_ = false;
    bool releaseEndsDoubleClick_ = false;
};

// The design's key code of a Qt key (letters, digits and the named keys the
// program uses), 0 for keys it does not know.
int vbKeyCode(int qtKey);
inline constexpr int VbKeyEnd = 35;
inline constexpr int VbKeyDelete = 46;

} // namespace brivo
