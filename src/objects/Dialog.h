#pragma once
// The sticker's "Format" dialog: exact left, top, width and height in twips,
// with a preview of the picture.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace brivo {

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent);

    std::array<QLineEdit *, 4> Text1{}; // left, top, width, height
    QLabel *Image1 = nullptr;           // preview, stretched
    QPushButton *OKButton = nullptr;
    QPushButton *CancelButton = nullptr;

    // Fills the boxes and the preview.
    void fill(double left, double top, double width, double height, const QImage &picture);
    // The four numbers typed; text that is not a number reads as 0.
    std::array<double, 4> values() const;

signals:
    void applied(double left, double top, double width, double height);
};

} // namespace brivo
