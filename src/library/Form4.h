#pragma once
// The import window ("Import"): brings a picture of the user's own into the
// library. It is made once and only hidden afterwards, so its choices stay
// between openings. This is its frame: the "&Ok" and "&Cancel" buttons; the
// places, folders, files, preview and kinds join it with the import itself.
#include <QDialog>

class QPushButton;

namespace brivo {

class Form4 : public QDialog {
    Q_OBJECT
public:
    explicit Form4(QWidget *owner);

    static constexpr double WidthTwips = 9735;
    static constexpr double HeightTwips = 4575;

    QPushButton *Command2 = nullptr; // "&Ok": enabled once a file is chosen
    QPushButton *Command1 = nullptr; // "&Cancel"

    // Shows the window over its owner without blocking the caller.
    void showOver();
};

} // namespace brivo
