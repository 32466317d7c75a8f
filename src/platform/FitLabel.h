#pragma once
// A one-line label that shrinks its font, never below a readable size, so
// that its whole text fits its width (a sticker's position and size is a
// long line for a small status strip).
#include <QLabel>

namespace brivo {

class FitLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace brivo
