/*
 * Builds a fixed-size grid dialog with four labelled number boxes, a 96×96 preview that stretches
 * the picture, and OK and Cancel buttons. The caller fills the boxes and the preview through fill.
 * OK reads the boxes back through values, emits applied with the four numbers and hides the
 * dialog. Cancel only hides it, so nothing is emitted.
 */
#include "objects/Dialog.h"

#include "platform/VbText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace brivo {

Dialog::Dialog(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Format"));
    auto *grid = new QGridLayout(this);
    const char *const labels[4] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 0);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        grid->addWidget(Text1[i], i, 1);
    }
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(96, 96);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    grid->addWidget(Image1, 0, 2, 4, 1);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    OKButton->setDefault(true);
    grid->addWidget(OKButton, 4, 1);
    grid->addWidget(CancelButton, 4, 2);
    // The boxes are read before the dialog hides, and the numbers go out in the order left, top,
    // width, height.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        const auto v = values();
        emit applied(v[0], v[1], v[2], v[3]);
        hide();
    });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::hide);
}

void Dialog::fill(double left, double top, double width, double height, const QImage &picture)
{
    const double v[4] = {left, top, width, height};
    for (int i = 0; i < 4; ++i)
        Text1[i]->setText(QString::number(std::lround(v[i])));
    Image1->setPixmap(QPixmap::fromImage(picture));
}

std::array<double, 4> Dialog::values() const
{
    std::array<double, 4> v{};
    for (int i = 0; i < 4; ++i)
        v[i] = leadingNumber(Text1[i]->text());
    return v;
}

} // namespace brivo
