#include "library/Form4.h"

#include "platform/Units.h"

#include <QPushButton>

namespace brivo {

Form4::Form4(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Import"));
    setFixedSize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    Command2 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    const QSize button(twipsToPixels(1215), twipsToPixels(375));
    const int bottom = height() - button.height() - twipsToPixels(240);
    Command1->setGeometry(width() - button.width() - twipsToPixels(240), bottom, button.width(), button.height());
    Command2->setGeometry(Command1->x() - button.width() - twipsToPixels(120), bottom, button.width(), button.height());
    connect(Command1, &QPushButton::clicked, this, &QDialog::hide);
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);
}

void Form4::showOver()
{
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    activateWindow();
}

} // namespace brivo
