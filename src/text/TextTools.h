#pragma once
// Everything of the Text category behind the main window: the text boxes,
// the text panel's behaviour, the fancy-text window, the word pictures and
// the selection rectangle. The main window holds one of these and reaches
// it through the calls below; the text code reaches the main window only
// through a TextHost.
#include "text/Form2.h"
#include "text/SelectionRectangle.h"
#include "text/TextBoxes.h"
#include "text/TextPanel.h"
#include "text/WordArts.h"

#include <QPointer>

class QWidget;

namespace brivo {

class Figure;
class PictureBox;
class TextHost;

class TextTools {
public:
    // `canvas` is the canvas the text lives on, `selectionShape` its figure
    // for the selection rectangle, `window` the owner of the Fancy Text window.
    TextTools(PictureBox &canvas, Figure &selectionShape, const TextPanelControls &panel, TextHost &host,
              QWidget *window);
    ~TextTools();

    TextBoxes &boxes() { return boxes_; }
    TextPanel &panel() { return panel_; }
    WordArts &words() { return words_; }
    SelectionRectangle &selection() { return selection_; }
    // The Fancy Text window; null until it is first opened.
    Form2 *fancyTextWindow() const { return form2_; }

    // "Fancy Text" (`Picture28`): opens the Fancy Text window, or says that
    // there is no letter style.
    void Picture28_Click();
    // `TextEnable`: text and word pictures take input only in the Text category.
    void TextEnable(bool on);
    // A category was chosen: the text box being edited is closed.
    void closeForCategoryChange() { boxes_.closeFromOutside(); }
    // The line colour was chosen while the Text category is active.
    void lineColorChosen(VbColor color) { panel_.lineColorChosen(color); }
    // After merging: every text and word picture goes, numbering starts again.
    void unloadAll();
    // Every text and word picture the canvas shows, for merging and saving.
    std::vector<ShownPicture> shownPictures() const;
    // The handles and the move bar: they mark the canvas and are never part of its picture.
    std::vector<QWidget *> markWidgets();

private:
    TextHost &host_;
    QWidget *window_;
    SelectionRectangle selection_;
    TextBoxes boxes_;
    TextPanel panel_;
    WordArts words_;
    QPointer<Form2> form2_;
};

} // namespace brivo
