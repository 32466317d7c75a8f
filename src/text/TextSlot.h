#pragma once
// One text slot: the rich-text editor `RichTextBox1(n)` in which the child
// writes, and the text picture `TxtPictureBox(n)` that the closed box leaves
// on the canvas. Both are children of the canvas and so clipped by it; the
// slot is made when a box opens and destroyed when the box is found blank.
#include "text/TextPicture.h"

#include <QRect>
#include <QRegion>

class QTextEdit;
class QWidget;

namespace brivo {

class PictureBox;

class TextSlot {
public:
    // A new slot, both parts hidden, the editor at the template's size.
    TextSlot(QWidget *canvas, int n);
    ~TextSlot();
    TextSlot(const TextSlot &) = delete;
    TextSlot &operator=(const TextSlot &) = delete;

    // The template text box `RichTextBox1(0)`: 2415 x 855 twips.
    static constexpr double TemplateWidth = 2415;
    static constexpr double TemplateHeight = 855;
    // The canvas form of closing leaves this much off the picture's right and bottom.
    static constexpr int CanvasFormCut = 10;

    QTextEdit *RichTextBox1 = nullptr;
    PictureBox *TxtPictureBox = nullptr;

    // Nothing but blanks (spaces, tabs, line breaks) in the text box.
    bool isBlank() const;
    // Draws the text as the box shows it into the picture, at the box's place
    // and size (less `cut` pixels each way), see-through around the letters.
    void makePicture(int cut);
    // The picture as made and its see-through shape, for merging and saving.
    const TextPicture &picture() const { return picture_; }
    QRegion pictureShape() const { return shape_; }

private:
    TextPicture picture_;
    QRegion shape_;
};

} // namespace brivo
