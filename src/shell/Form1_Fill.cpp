// The Fill category: the fill bucket with its fill styles tinted in the line
// colour, the fill tile, the pages of swatches, filling an area of the
// canvas, and the fill-style window of the filled shapes.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "tools/FillOperations.h"
#include "tools/Form7.h"

#include <cmath>

namespace brivo {

namespace {

constexpr std::int16_t FillBucket = 0;
constexpr std::int16_t FillTile = 1;

// A pattern sweeps across the whole width of the canvas in this time; a
// narrower area takes its share of it, and a small one fills at once.
constexpr std::chrono::milliseconds FullWidthSweep{600};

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
    State.RecolorColor = LineColor();
    State.CurrentPage = 1;
    State.CurrentFillTool = static_cast<std::int16_t>(Index);
    Picture11[FillBucket]->setBorder(Index == FillBucket);
    Picture11[FillTile]->setBorder(Index == FillTile);
    const QString gallery = fillGalleryName();
    GetFileList(libraryPath(Globals.AppPath, gallery));
    State.PageCount = pagesOf(BackGroundFiles.size());
    Picture13[0]->setEnabled(false);
    // An empty folder has no next page either.
    Picture13[1]->setEnabled(State.PageCount > 1);
    ShowLibraryPage(State.CurrentPage, gallery);
    if (Index == FillBucket)
        recolourFillSwatches();
}

void Form1::Picture13_Click(int Index)
{
    stepPage(Picture13.data(), Index);
    ShowLibraryPage(State.CurrentPage, fillGalleryName());
    if (State.CurrentFillTool == FillBucket)
        recolourFillSwatches();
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

void Form1::retintFillSwatches()
{
    ShowLibraryPage(State.CurrentPage, QStringLiteral("Fillstyle"));
    recolourFillSwatches();
}

// ---------------------------------------------------------------- swatches

void Form1::Picture14_Click(int Index)
{
    if (Index < 1 || Index > 6)
        return;
    const int old = State.CurrentFillSwatch;
    if (Index != old && old >= 0 && old <= 6) {
        Shape7[old]->setBorderColor(VbBlack);
        Picture14[old]->setEnabled(true);
    }
    Shape7[Index]->setBorderColor(VbBlue);
    State.CurrentFillSwatch = static_cast<std::int16_t>(Index);
    Picture14[Index]->setEnabled(false);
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

// ---------------------------------------------------------------- filling

void Form1::Pic_Flood(std::int16_t, int X, int Y, PictureBox *pic)
{
    if (!pic)
        return;
    Surface &canvas = DrawingBox->surface();
    const int x = static_cast<int>(std::floor(canvas.toPx(X)));
    const int y = static_cast<int>(std::floor(canvas.toPx(Y)));
    const VbColor clicked = canvas.GetPixel(x, y);
    if (clicked == NoColor)
        return;
    const QImage swatch = pic->surface().Image();
    canvas.FillStyle_ = FillStyle::Solid;

    // The bucket's plain swatch fills with the one colour it shows.
    const bool plain = State.CurrentFillTool == FillBucket &&
                       pic->Tag.compare(PlainColourSwatch, Qt::CaseInsensitive) == 0;
    if (plain) {
        canvas.FillColor = fromQRgb(swatch.pixel(0, 0));
        canvas.ExtFloodFill(x, y, clicked);
        return;
    }

    // A pattern first floods the area in the marker colour, then sweeps over
    // exactly the pixels the flood reached: the canvas's edges included, and
    // pixels elsewhere that happen to have the marker colour left alone.
    canvas.FillColor = FillMarkerColor;
    sweepPattern(canvas.ExtFloodFill(x, y, clicked), swatch);
}

void Form1::sweepPattern(std::vector<Span> spans, const QImage &pattern)
{
    const QRect area = boundsOf(spans);
    if (area.isEmpty() || pattern.isNull())
        return;
    const int canvasWidth = std::max(DrawingBox->surface().pixelWidth(), 1);
    const auto duration = FullWidthSweep * area.width() / canvasWidth;
    auto nextColumn = std::make_shared<int>(area.left());
    auto paintUpTo = [this, spans = std::move(spans), tile = pattern.convertToFormat(QImage::Format_RGB32), area,
                      nextColumn](double progress) {
        const int upTo = area.left() + static_cast<int>(std::ceil(progress * area.width()));
        if (upTo <= *nextColumn)
            return;
        Surface &canvas = DrawingBox->surface();
        canvas.notifyChanged(paintPatternInSpans(canvas.mutableImage(), spans, tile, *nextColumn, upTo));
        *nextColumn = upTo;
    };
    if (duration < 2 * CanvasAnimation::FrameInterval) {
        paintUpTo(1.0);
        return;
    }
    canvasAnimation_.start(duration, std::move(paintUpTo));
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
