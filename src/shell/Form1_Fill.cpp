// The Fill panel: the fill bucket with its fill styles tinted in the line
// colour, the fill tile, the pages of swatches and the chosen swatch, and the
// fill-style window of the filled shapes. Filling itself is the fill tool's
// (tools/FillTool.h).
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "tools/FillOperations.h"
#include "tools/Form7.h"

#include <algorithm>

namespace brivo {

namespace {

constexpr std::int16_t FillBucket = FillTool::Bucket;
constexpr std::int16_t FillTile = FillTool::Tile;

const QString PlainColourSwatch = QStringLiteral("Image001.jpg");

} // namespace

void Form1::connectFillHandlers()
{
    connect(FillColour, &PictureBox::mouseMove, this, [this] { FillColour_MouseMove(); });
    for (int i = 0; i < 2; ++i) {
        connect(Picture11[i], &PictureBox::clicked, this, [this, i] { Picture11_Click(i); });
        connect(Picture11[i], &PictureBox::mouseMove, this, [this, i] { Picture11_MouseMove(i); });
        connect(Picture13[i], &PictureBox::clicked, this, [this, i] { Picture13_Click(i); });
        connect(Picture13[i], &PictureBox::mouseMove, this, [this, i] { Picture13_MouseMove(i); });
    }
    for (int i = 1; i <= 6; ++i) {
        Shape7[i]->setBorderWidth(2);
        connect(Picture14[i], &PictureBox::clicked, this, [this, i] { Picture14_Click(i); });
        connect(Picture14[i], &PictureBox::mouseMove, this, [this, i] { Picture14_MouseMove(i); });
    }
    // A hover look goes back to normal when the pointer leaves its button.
    auto resetOnLeave = [this](PictureBox *button) {
        connect(button, &PictureBox::pointerLeft, this, [this] { FillColour_MouseMove(); });
    };
    std::ranges::for_each(Picture11, resetOnLeave);
    std::ranges::for_each(Picture13, resetOnLeave);
    std::for_each(Picture14.begin() + 1, Picture14.end(), resetOnLeave);
}

QString Form1::fillGalleryName() const
{
    return State.CurrentFillTool == FillTile ? QStringLiteral("FillTile") : QStringLiteral("Fillstyle");
}

// ---------------------------------------------------------------- instruments and pages

void Form1::Picture11_Click(int Index)
{
    if (Index != FillBucket && Index != FillTile)
        return;
    // A swatch of the other instrument cannot stay chosen: the look would
    // show none of this one's as chosen while it filled with that one.
    const bool otherInstrument = Index != State.CurrentFillTool;
    State.RecolorColor = LineColor();
    State.CurrentPage = 1;
    State.CurrentFillTool = static_cast<std::int16_t>(Index);
    Picture11[FillBucket]->setBorder(Index == FillBucket);
    Picture11[FillTile]->setBorder(Index == FillTile);
    GetFileList(libraryPath(Globals.AppPath, fillGalleryName()));
    State.PageCount = pagesOf(BackGroundFiles.size());
    Picture13[0]->setEnabled(false);
    // An empty folder has no next page either.
    Picture13[1]->setEnabled(State.PageCount > 1);
    if (otherInstrument) {
        State.CurrentFillSwatch = 0;
        fill_.choose({});
    }
    showFillPage();
    // Like every other group, the fill starts with its first swatch chosen.
    if (!fill_.hasSwatch())
        Picture14_Click(1);
}

void Form1::Picture13_Click(int Index)
{
    stepPage(Picture13.data(), Index);
    showFillPage();
}

void Form1::showFillPage()
{
    ShowLibraryPage(State.CurrentPage, fillGalleryName());
    for (int s = 1; s <= 6; ++s)
        swatchPictures_[s] = Picture14[s]->Tag.isEmpty() ? QImage() : Picture14[s]->surface().Image();
    if (State.CurrentFillTool == FillBucket)
        recolourFillSwatches();
    showChosenSwatch();
}

// Each swatch is tinted from its own picture: Dup holds the untinted copy
// while the swatch is cleared and drawn again.
void Form1::recolourFillSwatches()
{
    for (int s = 1; s <= 6; ++s) {
        Surface &swatch = Picture14[s]->surface();
        Dup.setImage(swatch.Image());
        swatch.Cls();
        RecolorPicture(State.RecolorColor, Dup.Image(), swatch.mutableImage());
        swatch.notifyChangedAll();
    }
}

void Form1::retintFillSwatches() { showFillPage(); }

// ---------------------------------------------------------------- swatches

// The swatch chosen is a picture: it stays the one that fills whichever page
// is shown, and looks chosen only where it lies.
void Form1::Picture14_Click(int Index)
{
    if (Index < 1 || Index > 6 || swatchPictures_[Index].isNull())
        return;
    State.CurrentFillSwatch = static_cast<std::int16_t>(Index);
    State.CurrentFillSwatchPage = State.CurrentPage;
    const bool plain = Picture14[Index]->Tag.compare(PlainColourSwatch, Qt::CaseInsensitive) == 0;
    fill_.choose({swatchPictures_[Index], plain && State.CurrentFillTool == FillBucket});
    showChosenSwatch();
}

// The chosen swatch's frame is blue and the swatch takes no clicks; every
// other frame is black.
void Form1::showChosenSwatch()
{
    for (int s = 1; s <= 6; ++s) {
        const bool chosen = s == State.CurrentFillSwatch && State.CurrentPage == State.CurrentFillSwatchPage;
        Shape7[s]->setBorderColor(chosen ? VbBlue : VbBlack);
        Picture14[s]->setEnabled(!chosen);
    }
}

void Form1::Picture14_MouseMove(int Index)
{
    if (Index < 1 || Index > 6 || Index == State.HoveredThumbnail)
        return;
    const int hovered = State.HoveredThumbnail;
    // The chosen swatch keeps its blue frame.
    if (hovered >= 0 && hovered <= 6 && Picture14[hovered]->isEnabled())
        Shape7[hovered]->setBorderColor(VbBlack);
    Shape7[Index]->setBorderColor(VbRed);
    State.HoveredThumbnail = static_cast<std::int16_t>(Index);
}

// ---------------------------------------------------------------- hover looks

void Form1::Picture11_MouseMove(int Index)
{
    hoverInGroup(Picture11.data(), 2, State.HoveredPanelButton, Index, MPicture1, MPicture2);
}

void Form1::Picture13_MouseMove(int Index)
{
    FillColour_MouseMove();
    if (State.HoveredPageArrow == Index)
        return;
    if (State.HoveredPageArrow == 0 || State.HoveredPageArrow == 1)
        Picture13[State.HoveredPageArrow]->paintOwnPosition(MPicture1.Image());
    Picture13[Index]->paintOwnPosition(MPicture2.Image());
    State.HoveredPageArrow = static_cast<std::int16_t>(Index);
}

void Form1::FillColour_MouseMove()
{
    const int button = State.HoveredPanelButton;
    if (button == 0 || button == 1)
        Picture11[button]->paintOwnPosition(MPicture1.Image());
    State.HoveredPanelButton = -1;
    const int arrow = State.HoveredPageArrow;
    if (arrow == 0 || arrow == 1)
        Picture13[arrow]->paintOwnPosition(MPicture1.Image());
    State.HoveredPageArrow = -1;
    const int swatch = State.HoveredThumbnail;
    if (swatch >= 0 && swatch <= 6 && Picture14[swatch]->isEnabled())
        Shape7[swatch]->setBorderColor(VbBlack);
    State.HoveredThumbnail = -1;
}

// ---------------------------------------------------------------- fill-style window

Form7 *Form1::openFillStyleWindow()
{
    if (!form7_)
        form7_ = new Form7(State.FillStyleInd, Picture17->surface(), this);
    form7_->prepareAndShow(FillColor());
    return form7_;
}

} // namespace brivo
