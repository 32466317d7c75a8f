#include "text/TextPanel.h"

#include "platform/PictureBox.h"
#include "platform/VbText.h"
#include "text/FontList.h"
#include "text/SelectionAttributes.h"
#include "text/TextBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QTextEdit>
#include <cmath>

namespace brivo {

TextPanel::TextPanel(const TextPanelControls &controls, TextBoxes &boxes, TextHost &host)
    : c_(controls), boxes_(boxes), host_(host)
{
    for (QAbstractButton *option : c_.Option1)
        option->setAutoExclusive(true);
    // The name and the size stand clear of their boxes' frames.
    c_.Label5->setIndent(6);
    c_.Label6->setIndent(4);
}

void TextPanel::Load(const QStringList &systemFamilies)
{
    SuppressBoldClick = SuppressItalicClick = SuppressUnderlineClick = false;
    List1 = fontListOf(systemFamilies);
    // The arrows start at the first entry, the friendliest family there is.
    FontIndex = 0;
    showFontAt(FontIndex);
    c_.Picture26[0]->setEnabled(false);
    c_.Picture26[1]->setEnabled(List1.size() > 1);
    c_.Label6->setText(QString::number(StartSize));
    enableSizeArrows(StartSize);
}

void TextPanel::showFontAt(int index)
{
    if (index >= 0 && index < List1.size())
        showFontName(List1[index]);
}

// The name is written in its own font, so the child sees what the font looks
// like; a font of symbols shows its name in the panel's usual font.
void TextPanel::showFontName(const QString &family)
{
    c_.Label5->setText(family);
    c_.Label5->setToolTip(family);
    QFont font = c_.Label5->font();
    const bool writesLetters = QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
    font.setFamilies({writesLetters ? family : QApplication::font().family()});
    c_.Label5->setFont(font);
}

QString TextPanel::fontName() const { return c_.Label5->text(); }

std::optional<double> TextPanel::fontSize() const
{
    const QString text = c_.Label6->text().trimmed();
    if (text.isEmpty() || !(text[0].isDigit() || text[0] == QLatin1Char('.')))
        return std::nullopt;
    return leadingNumber(text);
}

void TextPanel::focusTextBox()
{
    if (QTextEdit *box = boxes_.currentTextBox(); box && box->isVisible())
        box->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- font and size

void TextPanel::Picture26_Click(int Index)
{
    const int count = static_cast<int>(List1.size());
    if (Index == 0) {
        if (FontIndex <= 0)
            return;
        --FontIndex;
        if (FontIndex == 0)
            c_.Picture26[0]->setEnabled(false);
        showFontAt(FontIndex);
        if (FontIndex + 1 != count)
            c_.Picture26[1]->setEnabled(true);
    } else {
        if (FontIndex + 1 >= count)
            return;
        ++FontIndex;
        if (FontIndex != 0)
            c_.Picture26[0]->setEnabled(true);
        showFontAt(FontIndex);
        if (FontIndex + 1 == count)
            c_.Picture26[1]->setEnabled(false);
    }
    if (QTextEdit *box = boxes_.currentTextBox()) {
        box->setFontFamily(fontName());
        focusTextBox();
    }
}

void TextPanel::Picture27_MouseDown(int Index)
{
    const std::optional<double> current = fontSize();
    if (!current)
        return;
    const int size = static_cast<int>(std::lround(*current)) + (Index == 0 ? 1 : -1);
    c_.Label6->setText(QString::number(size));
    enableSizeArrows(size);
    if (QTextEdit *box = boxes_.currentTextBox()) {
        box->setFontPointSize(size);
        focusTextBox();
    }
}

// From the start size, the arrows reach 9 to 51.
void TextPanel::enableSizeArrows(double size)
{
    c_.Picture27[0]->setEnabled(size <= LargestSize - 1);
    c_.Picture27[1]->setEnabled(size >= SmallestSize + 1);
}

void TextPanel::arrowPressed(PictureBox *arrow) { arrow->setBorder(true); }

void TextPanel::arrowReleased(PictureBox *arrow) { arrow->setBorder(false); }

// ---------------------------------------------------------------- styles and alignment

bool &TextPanel::suppressFlag(int Index)
{
    switch (Index) {
    case 0: return SuppressBoldClick;
    case 1: return SuppressItalicClick;
    default: return SuppressUnderlineClick;
    }
}

void TextPanel::Check1_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    bool &suppressed = suppressFlag(Index);
    QTextEdit *box = boxes_.currentTextBox();
    if (!suppressed && box) {
        // True becomes false; false and mixed become true.
        const SelectionAttributes now = readSelection(box->textCursor(), box->document()->defaultFont(),
                                                      fromQColor(box->palette().color(QPalette::Text)));
        const std::optional<bool> value = Index == 0 ? now.bold : Index == 1 ? now.italic : now.underline;
        const bool on = !(value && *value);
        QTextCharFormat format;
        if (Index == 0)
            format.setFontWeight(on ? QFont::Bold : QFont::Normal);
        else if (Index == 1)
            format.setFontItalic(on);
        else
            format.setFontUnderline(on);
        box->mergeCurrentCharFormat(format);
        suppressed = false;
        // The toggle shows what the text now reads, even when it was out of
        // step before the click.
        RichTextBox1_SelChange(boxes_.TextBoxIndex());
    }
    suppressed = false;
    focusTextBox();
}

void TextPanel::Option1_Click(int Index)
{
    static constexpr EditorAlignment alignments[] = {EditorAlignment::Left, EditorAlignment::Centre,
                                                     EditorAlignment::Right};
    QTextEdit *box = boxes_.currentTextBox();
    if (!box)
        return;
    // The fourth button, drawn as justified lines, sets nothing.
    if (Index >= 0 && Index < 3)
        box->setAlignment(qtAlignmentOf(alignments[Index]));
    focusTextBox();
}

// ---------------------------------------------------------------- following the caret

void TextPanel::RichTextBox1_SelChange(int Index)
{
    QTextEdit *box = boxes_.RichTextBox1(Index);
    if (!box)
        return;
    const SelectionAttributes a = readSelection(box->textCursor(), box->document()->defaultFont(),
                                                fromQColor(box->palette().color(QPalette::Text)));
    if (a.family)
        showFontName(*a.family);
    if (a.pointSize) {
        c_.Label6->setText(QString::number(*a.pointSize));
        enableSizeArrows(*a.pointSize);
    }

    const std::optional<bool> styles[] = {a.bold, a.italic, a.underline};
    for (int k = 0; k < 3; ++k) {
        const bool reads = styles[k] && *styles[k];
        if (reads != c_.Check1[k]->isChecked()) {
            // Checking the toggle raises its click at once; the flag keeps
            // that click from changing the text.
            suppressFlag(k) = true;
            c_.Check1[k]->setChecked(reads);
        }
    }

    // A mixed alignment counts as left.
    const EditorAlignment alignment = a.alignment.value_or(EditorAlignment::Left);
    static constexpr int optionOf[] = {0, 2, 1, 3}; // left, right, centre, justified
    c_.Option1[optionOf[static_cast<int>(alignment)]]->setChecked(true);

    if (a.color)
        host_.setLineColor(*a.color);
}

void TextPanel::lineColorChosen(VbColor color)
{
    if (QTextEdit *box = boxes_.currentTextBox()) {
        box->setTextColor(toQColor(color));
        focusTextBox();
    }
}

} // namespace brivo
