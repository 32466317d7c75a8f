#pragma once
// The text boxes on the canvas: their slots, the one being edited, and how
// a box is opened, closed into its text picture and opened again.
//
// Slots are numbered from 1 (`TextBoxCount` is the highest loaded since the
// last merge); a slot found blank at closing is destroyed and its number is
// not used again. `TextBoxIndex` keeps the slot last opened, even after it
// was closed or destroyed.
#include "text/EditingFrame.h"
#include "text/TextSlot.h"

#include <QObject>
#include <QPointF>
#include <cstdint>
#include <memory>
#include <vector>

class QTextEdit;

namespace brivo {

class PictureBox;
class TextHost;
class NewTextStyle;

// A text picture or word picture as the canvas shows it, for merging and saving.
struct ShownPicture {
    QImage picture; // at the size shown
    QRegion shape;  // its visible part; empty when the whole picture shows
    QRect geometry; // in canvas pixels
};

class TextBoxes : public QObject {
    Q_OBJECT
public:
    TextBoxes(PictureBox &canvas, TextHost &host);
    // Where new text boxes take their font and size from.
    void setNewTextStyle(const NewTextStyle *style) { style_ = style; }
    ~TextBoxes() override;

    // Slots beyond this are never opened (the counters are 16-bit).
    static constexpr int MaxSlots = 32767;

    enum class CloseForm { Plain, Canvas };

    int TextBoxCount() const { return count_; }
    std::int16_t TextBoxIndex() const { return index_; }
    bool TextBoxOpen() const { return open_; }
    EditingFrame &frame() { return *frame_; }

    // The parts of slot n; null when the slot is not loaded.
    QTextEdit *RichTextBox1(int n) const;
    PictureBox *TxtPictureBox(int n) const;
    // The text box of `TextBoxIndex`, which the text panel acts on; null
    // when that slot was destroyed.
    QTextEdit *currentTextBox() const { return RichTextBox1(index_); }

    // Opens a new text box at canvas point `at` (twips), in the panel's font
    // and size and the line colour.
    void openTextBox(QPointF at);
    void SelectTextboxControl(QTextEdit *Txt);
    void CloseTextBox(CloseForm form);
    void TxtPictureBox_Click(int Index);
    // A category change or the fancy-text button: the frame goes, and the
    // box being edited is closed into its picture.
    void closeFromOutside();

    // Text pictures take clicks only in the Text category.
    void TextEnable(bool on);
    // Merging took every text picture into the canvas: all slots go and
    // numbering starts again at 1.
    void unloadAll();
    std::vector<ShownPicture> shownPictures() const;

signals:
    // The caret or the selection moved in text box n (`SelChange`).
    void SelChange(int n);

private:
    TextSlot *slot(int n) const;
    void loadSlot(int n);

    PictureBox &canvas_;
    TextHost &host_;
    const NewTextStyle *style_ = nullptr;
    std::unique_ptr<EditingFrame> frame_;
    std::vector<std::unique_ptr<TextSlot>> slots_; // index = slot number; 0 stays empty
    int count_ = 0;
    std::int16_t index_ = 0;
    bool open_ = false;
    bool enabled_ = false;
};

} // namespace brivo
