/*
 * Holds the canvas's text slots in a vector indexed by slot number, along with the count of
 * numbers handed out, the slot last opened and whether a box is being edited. openTextBox loads a
 * new slot and starts editing it. CloseTextBox turns the edited box into its picture, or destroys
 * the slot when it is blank. Clicking a picture opens its box again. Each caret or selection
 * change, and each opening, is reported through SelChange with the slot number.
 */
#include "text/TextBoxes.h"

#include "platform/PictureBox.h"
#include "text/TextHost.h"
#include "text/WidgetTwips.h"

#include <QTextEdit>

namespace brivo {

TextBoxes::TextBoxes(PictureBox &canvas, TextHost &host)
    : canvas_(canvas), host_(host), frame_(std::make_unique<EditingFrame>(canvas))
{
    // Slot 0 is a placeholder so that slot n sits at slots_[n].
    slots_.resize(1);
}

TextBoxes::~TextBoxes() = default;

TextSlot *TextBoxes::slot(int n) const
{
    // Null for 0, negatives, numbers past the vector, and destroyed slots whose pointer was reset.
    return n >= 1 && n < static_cast<int>(slots_.size()) ? slots_[n].get() : nullptr;
}

QTextEdit *TextBoxes::RichTextBox1(int n) const
{
    TextSlot *s = slot(n);
    return s ? s->RichTextBox1 : nullptr;
}

PictureBox *TextBoxes::TxtPictureBox(int n) const
{
    TextSlot *s = slot(n);
    return s ? s->TxtPictureBox : nullptr;
}

void TextBoxes::loadSlot(int n)
{
    if (static_cast<int>(slots_.size()) <= n)
        slots_.resize(n + 1);
    // Replaces whatever was at n; the new picture takes the current enabled_ so it matches the
    // last TextEnable.
    slots_[n] = std::make_unique<TextSlot>(&canvas_, n);
    QTextEdit *box = slots_[n]->RichTextBox1;
    auto changed = [this, n] { emit SelChange(n); };
    connect(box, &QTextEdit::cursorPositionChanged, this, changed);
    connect(box, &QTextEdit::selectionChanged, this, changed);
    PictureBox *picture = slots_[n]->TxtPictureBox;
    picture->setEnabled(enabled_);
    connect(picture, &PictureBox::clicked, this, [this, n] { TxtPictureBox_Click(n); });
}

// ---------------------------------------------------------------- opening

void TextBoxes::openTextBox(QPointF at)
{
    // Stopping at MaxSlots keeps count_ within what the 16-bit index_ can hold.
    if (count_ >= MaxSlots)
        return;
    // Numbers only grow until unloadAll, so a destroyed slot's number is not reused.
    const int n = ++count_;
    loadSlot(n);
    QTextEdit *box = RichTextBox1(n);
    twips::move(box, at.x(), at.y());
    if (style_) {
        // An empty family or a missing or non-positive size leaves the box's default in place.
        if (const QString family = style_->fontName(); !family.isEmpty())
            box->setFont(QFont(family));
        if (const std::optional<double> size = style_->fontSize(); size && *size > 0)
            box->setFontPointSize(*size);
    }
    box->setTextColor(toQColor(host_.lineColor()));
    box->show();
    index_ = static_cast<std::int16_t>(n);
    box->setFocus(Qt::MouseFocusReason);
    SelectTextboxControl(box);
    open_ = true;
    // The panel shows what the new box will write, toggles included.
    emit SelChange(n);
}

void TextBoxes::SelectTextboxControl(QTextEdit *Txt) { frame_->surround(Txt); }

// ---------------------------------------------------------------- closing

void TextBoxes::CloseTextBox(CloseForm form)
{
    // When index_ names a destroyed or unloaded slot, no slot changes, but the frame still goes
    // and editing ends.
    if (TextSlot *s = slot(index_)) {
        if (s->isBlank()) {
            slots_[index_].reset();
        } else {
            // The Canvas form passes CanvasFormCut; the Plain form passes 0.
            s->makePicture(form == CloseForm::Canvas ? TextSlot::CanvasFormCut : 0);
            s->TxtPictureBox->setVisible(!s->pictureShape().isEmpty());
            s->TxtPictureBox->raise();
            s->RichTextBox1->hide();
        }
    }
    frame_->hide();
    open_ = false;
}

void TextBoxes::closeFromOutside()
{
    frame_->hide();
    open_ = false;
    // The frame and the open flag are cleared first; the box is closed only while it is visible.
    if (QTextEdit *box = currentTextBox(); box && box->isVisible())
        CloseTextBox(CloseForm::Plain);
}

void TextBoxes::TxtPictureBox_Click(int Index)
{
    // While a box is being edited, a click on any picture only closes that box; another click is
    // needed to open the clicked one.
    if (open_) {
        CloseTextBox(CloseForm::Plain);
        return;
    }
    TextSlot *s = slot(Index);
    if (!s)
        return;
    s->RichTextBox1->show();
    s->RichTextBox1->raise();
    s->TxtPictureBox->hide();
    SelectTextboxControl(s->RichTextBox1);
    open_ = true;
    index_ = static_cast<std::int16_t>(Index);
    s->RichTextBox1->setFocus(Qt::MouseFocusReason);
    emit SelChange(Index);
}

// ---------------------------------------------------------------- the group

void TextBoxes::TextEnable(bool on)
{
    enabled_ = on;
    for (const auto &s : slots_)
        if (s)
            s->TxtPictureBox->setEnabled(on);
}

void TextBoxes::unloadAll()
{
    frame_->hide();
    open_ = false;
    // Every slot is destroyed and slot 0 restored, so numbering starts again at 1.
    slots_.clear();
    slots_.resize(1);
    count_ = 0;
}

std::vector<ShownPicture> TextBoxes::shownPictures() const
{
    std::vector<ShownPicture> shown;
    // Only visible pictures, in slot order; geometry is the picture widget's own geometry.
    for (const auto &s : slots_)
        if (s && s->TxtPictureBox->isVisible())
            shown.push_back({s->TxtPictureBox->surface().Image(), s->pictureShape(), s->TxtPictureBox->geometry()});
    return shown;
}

} // namespace brivo
