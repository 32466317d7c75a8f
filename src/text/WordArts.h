#pragma once
// The fancy-text word pictures on the canvas: `WordArt(n)`, each see-through
// outside its letters, and beside each the word at its composed size
// (`Picture4(n)`), from which a stretched word is always drawn again. A word
// picture is moved by dragging, stretched with the selection rectangle and
// deleted with the Delete key, all in the Text category.
#include "text/SelectionRectangle.h"
#include "text/TextBoxes.h"

#include <QImage>
#include <QObject>
#include <cstdint>
#include <vector>

namespace brivo {

class PictureBox;
class TextHost;

class WordArts : public QObject, public SelectionFollower {
    Q_OBJECT
public:
    WordArts(PictureBox &canvas, SelectionRectangle &selection, TextHost &host);
    ~WordArts() override;

    // New words appear 120 twips from the canvas's left and top edges.
    static constexpr double StartLeft = 120;
    static constexpr double StartTop = 120;
    static constexpr int MaxSlots = 32767;

    std::int16_t WordArtCount() const { return count_; }
    // The word last pressed or composed; -1 after a word was deleted.
    std::int16_t CurrentWordArt() const { return current_; }
    PictureBox *WordArt(int n) const;
    QImage Picture4(int n) const;

    // Puts a composed word into the next slot, see-through in the colour of
    // its top-left pixel, with the selection rectangle around it.
    void placeWord(const QImage &composed);

    void WordArt_MouseDown(int Index, int Button, double X, double Y);
    void WordArt_MouseMove(int Index, int Button, double X, double Y);
    void WordArt_KeyDown(int Index, int KeyCode);

    void TextEnable(bool on);
    // Merging took the words into the canvas: the slots go and numbering
    // starts again at 1. The kept pictures stay until their slots are reused.
    void unloadAll();
    std::vector<ShownPicture> shownPictures() const;

    // SelectionFollower
    void followSelection(const QRectF &rect) override;
    void selectionReleased() override;

private:
    void loadSlot(int n);
    // Draws the kept word stretched over the whole word picture and cuts its shape.
    void redraw(int n);

    PictureBox &canvas_;
    SelectionRectangle &selection_;
    TextHost &host_;
    std::vector<PictureBox *> words_; // index = slot; 0 stays empty
    std::vector<QImage> kept_;        // `Picture4`, index = slot
    std::int16_t count_ = 0;
    std::int16_t current_ = 0;
    bool enabled_ = false;
    double anchorX_ = 0;
    double anchorY_ = 0;
};

} // namespace brivo
