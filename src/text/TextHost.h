#pragma once
// What the text tools ask of the main window. The main window implements it
// with an adapter; the text code never sees the window itself.
#include "platform/VbColor.h"

#include <QString>
#include <optional>
#include <QStringList>

namespace brivo {

class TextHost {
public:
    virtual ~TextHost() = default;
    // The line colour: new text takes it, and it follows the caret's colour.
    virtual VbColor lineColor() const = 0;
    virtual void setLineColor(VbColor color) = 0;
    // The Text category is chosen: only then do the selection handles
    // stretch a word picture.
    virtual bool textCategoryChosen() const = 0;
    // An interface sound from the support folder.
    virtual void playSound(const QString &fileName) = 0;
    // The letter sheets of fancy text, full paths, in the order of the styles.
    virtual QStringList letterSheets() const = 0;
    // An information message titled with the program's name, with an OK button.
    virtual void showInformation(const QString &text) = 0;
};

// The font a new text box starts with: what the text panel shows.
class NewTextStyle {
public:
    virtual ~NewTextStyle() = default;
    virtual QString fontName() const = 0;
    // Nothing when the size box holds no number.
    virtual std::optional<double> fontSize() const = 0;
};

} // namespace brivo
