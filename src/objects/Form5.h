#pragma once
// A sticker: a picture floating over the canvas in a frameless child window
// of its own until it is merged into the picture. Pixels of its key colour
// are see-through and let the mouse through; it is moved by dragging, resized
// at its two green corner handles, and worked on through its menu.
#include "platform/PictureBox.h"
#include "platform/Surface.h"
#include "platform/VbColor.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

namespace brivo {

class Form1;
class clsPopup;

class Form5 : public QWidget {
    Q_OBJECT
public:
    Form5(Form1 &owner, int slot);
    ~Form5() override;

    // Default size before a picture sets it, in twips.
    static constexpr double DefaultWidth = 1425;
    static constexpr double DefaultHeight = 1470;
    static constexpr double HandleSide = 135;

    // ------------------------------------------------------------ parts
    Surface Picture1;                 // the picture at its natural size, in pixels
    Surface Picture3;                 // scratch for crop, rotation and flattening
    std::array<PictureBox *, 2> Picture4{}; // resize handles, top-left and bottom-right
    QTimer Timer1;                    // deferred delete
    clsPopup *cPopup2 = nullptr;      // the sticker's menu

    // ------------------------------------------------------------ values
    QString FName;       // the file the picture came from
    VbColor CropColor = VbWhite; // the see-through key colour
    double DragStartX = 0, DragStartY = 0;
    bool CropMode = false;
    double CropStartX = 0, CropStartY = 0;
    double HandleStartX = 0, HandleStartY = 0;
    // Box of the pixels the last rotation wrote, in its destination square.
    std::int32_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    int slot() const { return slot_; }

    // ------------------------------------------------------------ geometry, in screen twips
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void Move(double left, double top, double width, double height);

    // ------------------------------------------------------------ loading
    void LoadSticker(const QString &StickerFileName, double L, double T, double W, double H);
    void LoadDuplicateSticker(VbColor TransColor, const QImage &Img, const QString &StickerFileName, double L,
                              double T, double W, double H);
    void SetSelection();
    void showSelection(bool visible);
    bool selectionVisible() const { return selectionVisible_; }
    // The picture as shown, stretched to the window.
    const QImage &shownImage() const { return shown_; }
    // The crop band (Shape1), in window twips; empty when hidden.
    QRectF cropBand() const { return cropBandVisible_ ? cropBand_ : QRectF(); }

    // ------------------------------------------------------------ events, in window twips
    void Form_MouseDown(int Button, int Shift, double X, double Y);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_MouseUp(int Button, int Shift, double X, double Y);
    void Form_KeyDown(int KeyCode, int Shift);
    void Picture4_MouseDown(int Index, int Button, double X, double Y);
    void Picture4_MouseMove(int Index, int Button, double X, double Y);
    void cPopup2_ItemClick(const QString &ItemKey);
    void deleteSticker();
    // Writes the window's position and size into the main window's status line.
    void showStatus();

    // ------------------------------------------------------------ menu commands
    void FlipHorizontally();
    void FlipVertically();
    void Rotate(int degrees);
    void Brightness(double percent);
    void flattenIntoCanvas();
    void startCrop();
    // Crops to `band` (window twips), as the crop question's Yes does.
    void cropTo(const QRectF &band);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void buildMenu();
    void setPicture(const QImage &picture);
    void applyKey(VbColor key);
    void refreshShown();
    void updateMask();
    void endCropMode();
    QPointF twipsAt(const QPointF &pixels) const;
    std::optional<double> askNumber(const QString &text, const QString &title);

    Form1 &owner_;
    int slot_;
    QImage shown_;
    bool selectionVisible_ = false;
    bool keyed_ = true;
    QRectF cropBand_;
    bool cropBandVisible_ = false;
};

} // namespace brivo
