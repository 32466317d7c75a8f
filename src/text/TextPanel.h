#pragma once
// What the text panel `TextToolBox` does: the font and size with their
// arrows, the bold, italic and underline toggles, the alignment buttons,
// and keeping all of them in step with the caret of the text box being
// edited. The panel's controls belong to the main window; this class gets
// them and the font list `List1`, and acts on the text box of
// `TextBoxIndex`.
#include "text/TextHost.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <cstdint>

class QAbstractButton;
class QLabel;
class QTextEdit;

namespace brivo {

class PictureBox;
class TextBoxes;

struct TextPanelControls {
    QLabel *Label5 = nullptr;                     // the font name
    QLabel *Label6 = nullptr;                     // the size
    std::array<PictureBox *, 2> Picture26{};      // previous and next font
    std::array<PictureBox *, 2> Picture27{};      // size up and down
    std::array<QAbstractButton *, 3> Check1{};    // bold, italic, underline
    std::array<QAbstractButton *, 4> Option1{};   // left, centre, right, justified
};

class TextPanel : public QObject, public NewTextStyle {
    Q_OBJECT
public:
    TextPanel(const TextPanelControls &controls, TextBoxes &boxes, TextHost &host);

    static constexpr int StartSize = 14;
    static constexpr int LargestSize = 51;
    static constexpr int SmallestSize = 9;

    // The system's font families, friendly ones first (see FontList.h).
    QStringList List1;
    std::int16_t FontIndex = 0;
    bool SuppressBoldClick = false;
    bool SuppressItalicClick = false;
    bool SuppressUnderlineClick = false;

    // Start-up: fills the font list and shows the first font and the start size.
    void Load(const QStringList &systemFamilies);

    // NewTextStyle
    QString fontName() const override;
    std::optional<double> fontSize() const override;

    void Picture26_Click(int Index);
    void Picture27_MouseDown(int Index);
    // A pressed arrow looks sunken until it is released.
    void arrowPressed(PictureBox *arrow);
    void arrowReleased(PictureBox *arrow);
    void Check1_Click(int Index);
    void Option1_Click(int Index);
    void RichTextBox1_SelChange(int Index);
    // The line colour was chosen in the Text category.
    void lineColorChosen(VbColor color);

private:
    bool &suppressFlag(int Index);
    void enableSizeArrows(double size);
    void showFontAt(int index);
    void showFontName(const QString &family);
    void focusTextBox();

    TextPanelControls c_;
    TextBoxes &boxes_;
    TextHost &host_;
};

} // namespace brivo
