#pragma once
// The main window's own caption strip: the title and the minimise and close
// buttons, drawn in the skin's style. The window has no frame of its own.
#include <QWidget>

namespace brivo {

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    CaptionBar(const QString &title, QWidget *parent);

    QRect minimiseButtonRect() const;
    QRect closeButtonRect() const;

signals:
    void minimiseClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    enum class Part { None, Minimise, Close };
    Part partAt(const QPoint &p) const;

    QString title_;
    Part hovered_ = Part::None;
    Part pressed_ = Part::None;
};

} // namespace brivo
