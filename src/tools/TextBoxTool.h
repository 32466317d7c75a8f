#pragma once
// The canvas tool of the Text category: a press with any button opens a
// text box at the pointer, or, while one is open, only closes it into its
// text picture.
namespace brivo {

class TextBoxes;

class TextBoxTool {
public:
    explicit TextBoxTool(TextBoxes &boxes) : boxes_(boxes) {}

    // A press at canvas point (X, Y), in twips. Answers whether it opened a
    // text box (the press then does nothing else).
    bool press(double X, double Y);

private:
    TextBoxes &boxes_;
};

} // namespace brivo
