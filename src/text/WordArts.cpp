/*
 * Keeps the fancy-text word pictures, one canvas child per slot numbered from 1, each paired with
 * its unscaled composed image. `placeWord` fills the next slot and selects it. Mouse presses and
 * moves drag the current word; the selection rectangle resizes it through `followSelection` and,
 * on release, `selectionReleased` draws it again from the kept image. Every index lookup goes
 * through `WordArt`, which returns null for any slot out of range, so the current index of -1 left
 * by a deletion turns later moves and stretches into no-ops.
 */
#include "text/WordArts.h"

#include "objects/PictureTransforms.h"
#include "platform/PictureBox.h"
#include "text/TextHost.h"
#include "text/WidgetTwips.h"

namespace brivo {

WordArts::WordArts(PictureBox &canvas, SelectionRectangle &selection, TextHost &host)
    : canvas_(canvas), selection_(selection), host_(host)
{
    // Slot 0 is never used, so slot numbers and vector indices match.
    words_.resize(1, nullptr);
    kept_.resize(1);
    // From here on, dragging the selection rectangle resizes the current word.
    selection_.setFollower(this);
}

WordArts::~WordArts()
{
    // Unregistered so that the rectangle does not call into a destroyed object.
    selection_.setFollower(nullptr);
}

PictureBox *WordArts::WordArt(int n) const
{
    // Slot 0, -1 and any number past the last slot give null.
    return n >= 1 && n < static_cast<int>(words_.size()) ? words_[n] : nullptr;
}

QImage WordArts::Picture4(int n) const
{
    return n >= 1 && n < static_cast<int>(kept_.size()) ? kept_[n] : QImage();
}

void WordArts::loadSlot(int n)
{
    // Both vectors grow to hold index `n`; a kept image of a reused slot is simply overwritten.
    if (static_cast<int>(words_.size()) <= n)
        words_.resize(n + 1, nullptr);
    if (static_cast<int>(kept_.size()) <= n)
        kept_.resize(n + 1);
    auto *word = new PictureBox(QStringLiteral("WordArt_%1").arg(n), &canvas_);
    word->setCursor(Qt::SizeAllCursor);
    word->setFocusPolicy(Qt::ClickFocus);
    word->setEnabled(enabled_);
    // Each lambda captures its slot number, so the handlers know which word sent the event.
    connect(word, &PictureBox::mouseDown, this,
            [this, n](int b, int, double x, double y) { WordArt_MouseDown(n, b, x, y); });
    connect(word, &PictureBox::mouseMove, this,
            [this, n](int b, int, double x, double y) { WordArt_MouseMove(n, b, x, y); });
    connect(word, &PictureBox::keyDown, this, [this, n](int key, int) { WordArt_KeyDown(n, key); });
    words_[n] = word;
}

void WordArts::placeWord(const QImage &composed)
{
    // `count_` is 16-bit; stopping at 32767 keeps the increment below in range.
    if (composed.isNull() || count_ >= MaxSlots)
        return;
    const int n = ++count_;
    current_ = static_cast<std::int16_t>(n);
    loadSlot(n);
    // The composed image is kept unscaled; each stretch is drawn again from it, so repeated
    // resizing does not pile up scaling loss.
    kept_[n] = composed.convertToFormat(QImage::Format_RGB32);
    PictureBox *word = words_[n];
    // The word starts at its composed size, 120 twips in from the canvas's top-left.
    word->setGeometry(QRect(twipsToPixels(QPointF(StartLeft, StartTop)), kept_[n].size()));
    redraw(n);
    word->show();
    word->raise();
    word->setFocus(Qt::OtherFocusReason);
    selection_.TextSelection(word);
}

void WordArts::redraw(int n)
{
    PictureBox *word = WordArt(n);
    if (!word || kept_[n].isNull())
        return;
    // The see-through colour is read from the scaled picture's top-left pixel, the colour that
    // `TrimPicture` cuts away.
    const QImage shown = kept_[n].scaled(word->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const VbColor background = fromQRgb(shown.pixel(0, 0));
    word->surface().setBackColor(background);
    word->surface().setImage(shown);
    const QRegion shape = TrimPicture(shown, background);
    // An empty shape would hide the word entirely, so the whole box is shown instead.
    if (shape.isEmpty())
        word->clearMask();
    else
        word->setMask(shape);
}

// ---------------------------------------------------------------- moving

void WordArts::WordArt_MouseDown(int Index, int, double X, double Y)
{
    anchorX_ = X;
    anchorY_ = Y;
    current_ = static_cast<std::int16_t>(Index);
    selection_.TextSelection(WordArt(Index));
}

// The word follows the pointer, so the offset from the press point is the
// whole move of this step. It may go past the canvas's right edge, but not
// past its left, top or bottom.
void WordArts::WordArt_MouseMove(int, int Button, double X, double Y)
{
    PictureBox *word = WordArt(current_);
    if (!(Button & LeftButton) || !word)
        return;
    // Each axis is checked on its own, so a word stopped at the top edge can still slide sideways.
    // For example, with the word's left at 200, the press at X 100 and the pointer now at 40, L is
    // 140.
    const double L = twips::left(word) + (X - anchorX_);
    if (L >= 0) {
        twips::move(word, L, twips::top(word));
        selection_.TextSelection(word);
    }
    const double T = twips::top(word) + (Y - anchorY_);
    if (T >= 0 && T <= twips::height(&canvas_) - twips::height(word)) {
        twips::move(word, twips::left(word), T);
        selection_.TextSelection(word);
    }
}

void WordArts::WordArt_KeyDown(int Index, int KeyCode)
{
    PictureBox *word = WordArt(Index);
    // Any other key, or a slot that has no word, is ignored.
    if (KeyCode != VbKeyDelete || !word)
        return;
    host_.playSound(QStringLiteral("DeleteObject.wav"));
    // The word is only hidden, not destroyed; `shownPictures` then leaves it out because it is no
    // longer visible.
    word->hide();
    // With -1, later stretches and releases find no word and do nothing.
    current_ = -1;
    selection_.hide();
}

// ---------------------------------------------------------------- stretching

void WordArts::followSelection(const QRectF &rect)
{
    if (PictureBox *word = WordArt(current_))
        twips::setGeometry(word, rect);
}

// Drawing happens once the drag ends, not on every resize step.
void WordArts::selectionReleased() { redraw(current_); }

// ---------------------------------------------------------------- the group

void WordArts::TextEnable(bool on)
{
    // Stored so that slots made later start in the same enabled state.
    enabled_ = on;
    for (PictureBox *word : words_)
        if (word)
            word->setEnabled(on);
}

void WordArts::unloadAll()
{
    for (PictureBox *&word : words_) {
        delete word;
        word = nullptr;
    }
    // Only the empty slot 0 is left; `kept_` keeps its size and its images.
    words_.resize(1);
    count_ = 0;
}

std::vector<ShownPicture> WordArts::shownPictures() const
{
    std::vector<ShownPicture> shown;
    for (PictureBox *word : words_)
        if (word && word->isVisible())
            shown.push_back({word->surface().Image(), word->mask(), word->geometry()});
    return shown;
}

} // namespace brivo
