#pragma once
// The fill-style window "FillStyle": eight swatches, one per fill style, in
// the fill colour. "&Ok" makes the clicked style the style of the filled
// shapes; "&Cancel" leaves it. The window is modal over the main window but
// opening it does not wait: the buttons' handlers finish the work.
#include "platform/PictureBox.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QPushButton;

namespace brivo {

class Form7 : public QDialog {
    Q_OBJECT
public:
    // `fillStyleInd` is the style clicked (1 to 8, 0 for none); the fill
    // style of `filledShapeStyle` is the style of the filled shapes.
    Form7(std::int16_t &fillStyleInd, Surface &filledShapeStyle, QWidget *owner);

    // Swatch size in twips.
    static constexpr double SwatchWidth = 1095;
    static constexpr double SwatchHeight = 975;

    std::array<PictureBox *, 9> Picture1{}; // swatches 1..8; [0] unused
    std::array<QPushButton *, 2> Command1{}; // "&Ok", "&Cancel"

    // Paints swatch k as a box in fill style k - 1 and `fillColor`.
    void prepare(VbColor fillColor);
    // Prepares the swatches and shows the window modally, without waiting.
    void prepareAndShow(VbColor fillColor);

    void Picture1_Click(int Index);
    void Command1_Click(int Index);

private:
    void layOut();

    std::int16_t &fillStyleInd_;
    Surface &filledShapeStyle_;
};

} // namespace brivo
