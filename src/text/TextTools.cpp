/*
 * Builds and wires the Text category's parts so that the main window can reach them all through
 * one object. The constructor hands the text panel to the text boxes as their style source and
 * routes the boxes' caret changes to the panel; the remaining methods pass each main-window
 * request on to the boxes, the word pictures, the selection rectangle or the Fancy Text window.
 */
#include "text/TextTools.h"

#include "platform/PictureBox.h"
#include "text/Form2.h"
#include "text/TextHost.h"

namespace brivo {

// Members are built in their declared order, which this list must respect: the panel needs
// `boxes_` and the word pictures need `selection_`, both made earlier.
TextTools::TextTools(PictureBox &canvas, Figure &selectionShape, const TextPanelControls &panel, TextHost &host,
                     QWidget *window)
    : host_(host), window_(window), selection_(canvas, selectionShape, host), boxes_(canvas, host),
      panel_(panel, boxes_, host), words_(canvas, selection_, host)
{
    boxes_.setNewTextStyle(&panel_);
    // Each caret move in a text box reaches the panel, which sets its font, size and toggles to
    // match.
    QObject::connect(&boxes_, &TextBoxes::SelChange, &panel_, &TextPanel::RichTextBox1_SelChange);
}

// `form2_` is a QPointer, so it reads null if the window was already destroyed elsewhere, and
// deleting null does nothing.
TextTools::~TextTools() { delete form2_; }

void TextTools::Picture28_Click()
{
    if (host_.letterSheets().isEmpty()) {
        host_.showInformation(QStringLiteral("Fancy Text is not installed in your system"));
        return;
    }
    // The box being edited is closed before the window opens, whether or not the window already
    // exists.
    boxes_.closeFromOutside();
    // The window is made on the first click and reused after that.
    if (!form2_)
        form2_ = new Form2(host_, words_, window_);
    form2_->showFancyText();
}

void TextTools::TextEnable(bool on)
{
    boxes_.TextEnable(on);
    words_.TextEnable(on);
}

void TextTools::unloadAll()
{
    selection_.hide();
    boxes_.unloadAll();
    words_.unloadAll();
}

std::vector<ShownPicture> TextTools::shownPictures() const
{
    std::vector<ShownPicture> shown = boxes_.shownPictures();
    const std::vector<ShownPicture> wordPictures = words_.shownPictures();
    shown.insert(shown.end(), wordPictures.begin(), wordPictures.end());
    return shown;
}

std::vector<QWidget *> TextTools::markWidgets()
{
    EditingFrame &frame = boxes_.frame();
    return {selection_.Image2[0], selection_.Image2[1], frame.Picture29,   frame.Picture30[0],
            frame.Picture30[1],   frame.Picture30[2],   frame.Picture30[3]};
}

} // namespace brivo
