#pragma once
// The main window as the text tools see it.
#include "text/TextHost.h"

namespace brivo {

class Form1;

class TextHostAdapter final : public TextHost {
public:
    explicit TextHostAdapter(Form1 &window) : window_(window) {}

    VbColor lineColor() const override;
    void setLineColor(VbColor color) override;
    bool textCategoryChosen() const override;
    void playSound(const QString &fileName) override;
    QStringList letterSheets() const override;
    void showInformation(const QString &text) override;

private:
    Form1 &window_;
};

} // namespace brivo
