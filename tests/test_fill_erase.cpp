// The Fill and Eraser categories on a real window with a small library of our
// own: tinted swatches, plain and pattern fills, the fill-style window, the
// standard eraser and the magic erasers' wipes.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/ImageCompare.h"
#include "doubles/LibraryFixture.h"
#include "doubles/PixelProbes.h"
#include "shell/CaptionBar.h"
#include "tools/EraserPatterns.h"
#include "tools/FillOperations.h"
#include "tools/Form7.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

using namespace brivo;
using namespace brivo::test;

namespace {

// The middle stripe's grey; with the blue line colour the bucket shows it as (128, 128, 255).
constexpr QRgb Grey = 0x808080u;

// Three upright stripes: black, mid grey and white.
QImage stripes()
{
    // 60 x 60 with three 20-pixel stripes; a swatch is sampled at 1/6, 1/2 and 5/6 of its width,
    // the centre of each stripe.
    QImage img(60, 60, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 20, 60, Qt::black);
    p.fillRect(20, 0, 20, 60, QColor(Grey));
    p.fillRect(40, 0, 20, 60, Qt::white);
    return img;
}

// A tile in which neighbouring pixels differ, so a misplaced tile shows.
QImage colourfulTile()
{
    // 13 x 9 is not a divisor of the canvas size, so a tile placed at the wrong origin breaks the
    // x % 13, y % 9 comparison.
    QImage img(13, 9, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(40 + 15 * x, 30 + 20 * y, 200 - 10 * x));
    return img;
}

// Two 20-pixel halves; saved as FillTile/Image001.jpg, the same name as the plain swatch in
// Fillstyle.
QImage halves(QColor left, QColor right)
{
    QImage img(40, 40, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, 20, 40, left);
    p.fillRect(20, 0, 20, 40, right);
    return img;
}

// The sky background's colour, counted over the whole canvas after a background is dropped.
const QColor BackgroundColour(90, 140, 220);

// White around a red square: the white becomes see-through. A sticker first
// shows at a fifth of its size, here 80 pixels with a red square of 40.
QImage redSquareSticker()
{
    // A 200-pixel red square in a 400-pixel white picture, shown at a fifth as 80 pixels with a
    // square of 40.
    QImage img(400, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(100, 100, 200, 200, Qt::red);
    return img;
}

QByteArray invisibleIcon()
{
    // A fully transparent 32 x 32 image, written as ICO into memory through Qt's image writer.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "ico").write(img);
    return bytes;
}

// Builds a library in a temporary folder and then a main window on it; `f` is built last, on the
// finished library.
struct Window {
    LibraryFixture library;
    std::unique_ptr<FormFixture> f;

    // `extraStyles` grey fill styles follow the two of every window; -1 leaves
    // the fill-style folder empty.
    explicit Window(bool withCursor = true, int extraStyles = 0)
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        // Without Supports/None.ico the canvas keeps the standard cursor, which the eraser-square
        // test checks.
        if (withCursor)
            library.addFile(QStringLiteral("Supports/None.ico"), invisibleIcon());
        // The Fillstyle folder is always made, so -1 leaves it present but empty.
        QDir().mkpath(library.path(QStringLiteral("Fillstyle")));
        if (extraStyles >= 0) {
            library.addPicture(QStringLiteral("Fillstyle/Image001.jpg"), QColor(30, 160, 60));
            stripes().save(library.path(QStringLiteral("Fillstyle/Stripes.bmp")));
        }
        // Names starting with "Zgrey" sort after "Image001" and "Stripes", so the extras fill
        // slots 3 onward: Zgrey1 at 3 and, with five extras, Zgrey5 as the seventh, on page 2.
        for (int i = 1; i <= extraStyles; ++i)
            library.addPicture(QStringLiteral("Fillstyle/Zgrey%1.bmp").arg(i), QColor(100, 100, 100));
        QDir().mkpath(library.path(QStringLiteral("FillTile")));
        // The JPEG halves only need to be told apart from the tile; the tests sample the swatches,
        // not exact JPEG pixels.
        halves(Qt::red, Qt::blue).save(library.path(QStringLiteral("FillTile/Image001.jpg")));
        colourfulTile().save(library.path(QStringLiteral("FillTile/Tile01.bmp")));
        library.addPicture(QStringLiteral("Backgrounds/Sky/sky.bmp"), BackgroundColour, QSize(64, 48));
        QDir().mkpath(library.path(QStringLiteral("Stickers/Toys")));
        redSquareSticker().save(library.path(QStringLiteral("Stickers/Toys/square.bmp")));
        // `appPath()` is the root the window reads its library from.
        f = std::make_unique<FormFixture>(library.appPath());
    }
    Form1 &w() { return *f->form; }
    Surface &canvas() { return w().DrawingBox->surface(); }
    QStringList sounds() const { return f->fakes.sounds.names(); }
    void forgetSounds() { f->fakes.sounds.played.clear(); }

    // Paints straight into the canvas image with antialiasing off, so the pixel checks can be
    // exact.
    void paintCanvas(const std::function<void(QPainter &)> &paint)
    {
        QPainter p(&canvas().mutableImage());
        p.setRenderHint(QPainter::Antialiasing, false);
        paint(p);
        // The painter is ended before `notifyChangedAll`, so the surface is told of a finished
        // image.
        p.end();
        canvas().notifyChangedAll();
    }
    void fillCanvas(QColor c)
    {
        // `p.window()` is the whole image, so every pixel takes colour `c`.
        paintCanvas([c](QPainter &p) { p.fillRect(p.window(), c); });
    }

    void chooseMagicPattern(int pattern)
    {
        w().SelectTools(Category::Eraser);
        // `Picture18[1]` selects the magic eraser; `Picture22[pattern]` then picks its wipe.
        click(w().Picture18[1], QPoint(3, 3));
        click(w().Picture22[pattern], QPoint(3, 3));
    }

    // Drags the first thumbnail of the browser onto the middle of the canvas.
    void dropFirstThumbnail()
    {
        PictureBox *thumb = w().Picture3[1];
        // The drop point is half the canvas width across and a third of its height down.
        const QPoint middle(w().DrawingBox->width() / 2, w().DrawingBox->height() / 3);
        // The canvas point is mapped into Picture1 and then into the thumbnail's own coordinates,
        // since the drag is given in the widget where it starts.
        drag(thumb, QPoint(10, 10), thumb->mapFrom(w().Picture1, w().DrawingBox->mapTo(w().Picture1, middle)), 10);
    }

    // Steps the window's clock until a running wipe or sweep has ended;
    // false when one is still running after a minute.
    bool runAnimation()
    {
        // At most 600 steps of 100 ms, which is one minute of fake time; the loop stops as soon as
        // nothing runs.
        for (int i = 0; i < 600 && w().canvasAnimationRunning(); ++i)
            f->fakes.clock.advance(Milliseconds(100));
        return !w().canvasAnimationRunning();
    }
};

} // namespace

class TestFillErase : public QObject {
    Q_OBJECT
private slots:
    void bucketShowsFillStylesTintedInTheLineColour();
    void newLineColourRetintsTheBucketsPage();
    void plainSwatchFillsExactlyTheInside();
    void patternFillCoversTheAreaToTheEdges_data();
    void patternFillCoversTheAreaToTheEdges();
    void swatchChoiceAndHoverFrames();
    void swatchPagesTurnAndStayTinted();
    void emptyFillStyleFolderFillsNothing();
    void fillStyleWindow_data();
    void fillStyleWindow();

    void standardEraserTrailsOneMoveBehind();
    void rightDragBringsTheBackgroundBack_data();
    void rightDragBringsTheBackgroundBack();
    void sliderSizesTheSquare_data();
    void sliderSizesTheSquare();
    void squareFollowsThePointerAndHidesOffTheCanvas_data();
    void squareFollowsThePointerAndHidesOffTheCanvas();
    void magicWipesEndWithAWhiteCanvas_data();
    void magicWipesEndWithAWhiteCanvas();
    void outlineEraserLeavesTheBoundaries();
    void magicEraserWithoutPatternChangesNothing();
    void laterChangesStayOverARunningAnimation_data();
    void laterChangesStayOverARunningAnimation();
};

// ---------------------------------------------------------------- fill

void TestFillErase::bucketShowsFillStylesTintedInTheLineColour()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    // The bucket (tool 0) is active and framed when the category opens.
    QCOMPARE(w.State.CurrentFillTool, std::int16_t(0));
    QVERIFY(w.Picture11[0]->hasBorder() && !w.Picture11[1]->hasBorder());
    QCOMPARE(w.State.PageCount, std::int16_t(1));
    // Two styles fit on one page, so both page arrows are disabled.
    QVERIFY(!w.Picture13[0]->isEnabled() && !w.Picture13[1]->isEnabled());
    // Each swatch's Tag holds its file name, in sorted order.
    QCOMPARE(w.Picture14[1]->Tag, QStringLiteral("Image001.jpg"));
    QCOMPARE(w.Picture14[2]->Tag, QStringLiteral("Stripes.bmp"));
    QVERIFY(w.Picture14[2]->isVisible() && !w.Picture14[3]->isVisible());
    // Black and white stay; the grey takes the blue line colour.
    const QImage swatch = w.Picture14[2]->surface().Image();
    const int y = swatch.height() / 2;
    // Black and white keep their colours; only the grey stripe takes the tint.
    QCOMPARE(rgb(swatch.pixel(swatch.width() / 6, y)), Black);
    QCOMPARE(rgb(swatch.pixel(swatch.width() / 2, y)), rgb(qRgb(128, 128, 255)));
    QCOMPARE(rgb(swatch.pixel(5 * swatch.width() / 6, y)), White);

    // The tile shows its pictures as they are.
    click(w.Picture11[1], QPoint(3, 3));
    // Switching to the tile shows the FillTile pictures in the same slots.
    QCOMPARE(w.State.CurrentFillTool, std::int16_t(1));
    QVERIFY(!w.Picture11[0]->hasBorder() && w.Picture11[1]->hasBorder());
    QCOMPARE(w.Picture14[2]->Tag, QStringLiteral("Tile01.bmp"));
    const QImage tile = w.Picture14[2]->surface().Image();
    // The tile is shown untinted: its first pixel equals the source tile's.
    QCOMPARE(rgb(tile.pixel(0, 0)), rgb(colourfulTile().pixel(0, 0)));
}

void TestFillErase::newLineColourRetintsTheBucketsPage()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    // The fake dialog answers red to the line-colour press.
    win.f->fakes.dialogs.colorAnswers << VbRed;
    press(w.Picture15, QPoint(5, 5));
    // RecolorColor stores the colour as a double.
    QCOMPARE(w.State.RecolorColor, double(VbRed));
    // Tinted from the picture itself, not from the blue tint before.
    const QImage swatch = w.Picture14[2]->surface().Image();
    // Grey (128, 128, 128) now reads (255, 128, 128), the same grey tinted red, with no trace of
    // the earlier blue.
    QCOMPARE(rgb(swatch.pixel(swatch.width() / 2, swatch.height() / 2)), rgb(qRgb(255, 128, 128)));
}

void TestFillErase::plainSwatchFillsExactlyTheInside()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    // Slot 1 holds the plain green style.
    click(w.Picture14[1], QPoint(10, 10));
    const QRect frame(100, 80, 200, 120);
    win.paintCanvas([&](QPainter &p) {
        p.setPen(Qt::black);
        // The 1-pixel outline of the QRect (100, 80, 200, 120) covers columns 100 and 300 and rows
        // 80 and 200.
        p.drawRect(frame);
    });
    const QImage before = win.canvas().Image().copy();
    const QRgb plain = rgb(w.Picture14[1]->surface().Image().pixel(0, 0));
    // A white swatch would make the comparison below unable to tell filled from unfilled.
    QVERIFY(plain != White);
    win.forgetSounds();
    click(w.DrawingBox, frame.center());
    // A plain fill finishes at once, with no animation.
    QVERIFY(!w.canvasAnimationRunning());
    QCOMPARE(win.sounds(), (QStringList{"EraserMove.wav", "PencilTool.wav"}));
    const QImage &after = win.canvas().Image();
    // Interior x 101..299 and y 81..199: `adjusted(1, 1, 0, 0)` drops the outline's left and top,
    // and `QRect::right()` / `bottom()` already stop before 300 and 200.
    const QRect inside = frame.adjusted(1, 1, 0, 0);
    // Every pixel is compared: the interior must be the swatch colour, and everything else must
    // keep its earlier value.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = inside.contains(x, y) ? plain : rgb(before.pixel(x, y));
            QVERIFY2(rgb(after.pixel(x, y)) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestFillErase::patternFillCoversTheAreaToTheEdges_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("swatch");
    QTest::addColumn<Qt::MouseButton>("button");
    // The bucket's second swatch is the tinted stripes; the tile's slot 2 is Tile01.
    QTest::newRow("bucket pattern") << 0 << 2 << Qt::LeftButton;
    QTest::newRow("tile, right button") << 1 << 2 << Qt::RightButton;
    // In the tile tool, slot 1 is FillTile/Image001.jpg, which shares its name with the bucket's
    // plain swatch but is still tiled.
    QTest::newRow("a tile named like the plain swatch is tiled") << 1 << 1 << Qt::LeftButton;
}

// The area reaches the canvas's right and bottom edges; a block elsewhere
// already has the marker colour.
void TestFillErase::patternFillCoversTheAreaToTheEdges()
{
    QFETCH(int, tool);
    QFETCH(int, swatch);
    QFETCH(Qt::MouseButton, button);
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    click(w.Picture11[tool], QPoint(3, 3));
    click(w.Picture14[swatch], QPoint(10, 10));
    const QSize size = win.canvas().pixelSize();
    // Lines from (500, 250) to the right and bottom edges close off the region x > 500, y > 250
    // against the canvas's edges.
    const QPoint corner(500, 250);
    const QRect marked(40, 40, 12, 12);
    win.paintCanvas([&](QPainter &p) {
        p.setPen(Qt::black);
        p.drawLine(corner, QPoint(size.width() - 1, corner.y()));
        p.drawLine(corner, QPoint(corner.x(), size.height() - 1));
        // The block has FillMarkerColor before the fill, elsewhere on the canvas.
        p.fillRect(marked, QColor(toQRgb(FillMarkerColor)));
    });
    const QImage before = win.canvas().Image().copy();
    const QImage pattern = w.Picture14[swatch]->surface().Image().copy();

    // The press lands two pixels inside the bottom-right corner, within the closed region.
    press(w.DrawingBox, QPoint(size.width() - 2, size.height() - 2), button);
    release(w.DrawingBox, QPoint(size.width() - 2, size.height() - 2), button);
    // Pattern fills animate, so the clock is stepped until the fill has ended.
    QVERIFY(win.runAnimation());

    const QImage &after = win.canvas().Image();
    // Exactly 12 x 12 = 144 pixels have the marker colour afterwards: the block keeps all of them
    // and the fill leaves none of its own.
    QCOMPARE(countOf(after, rgb(toQRgb(FillMarkerColor))), marked.width() * marked.height());
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const bool inside = x > corner.x() && y > corner.y();
            const QRgb expected =
                rgb(inside ? pattern.pixel(x % pattern.width(), y % pattern.height()) : before.pixel(x, y));
            QVERIFY2(rgb(after.pixel(x, y)) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestFillErase::swatchChoiceAndHoverFrames()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    click(w.Picture14[1], QPoint(10, 10));
    QCOMPARE(w.State.CurrentFillSwatch, std::int16_t(1));
    // The chosen swatch gets a blue frame and is disabled, so it cannot be chosen twice.
    QCOMPARE(w.Shape7[1]->BorderColor(), VbBlue);
    QVERIFY(!w.Picture14[1]->isEnabled());

    move(w.Picture14[2], QPoint(10, 10));
    // Hovering another swatch frames it red and records its index.
    QCOMPARE(w.Shape7[2]->BorderColor(), VbRed);
    QCOMPARE(w.State.HoveredThumbnail, std::int16_t(2));
    // The panel's own surface turns the hover frame back; the chosen stays blue.
    move(w.FillColour, QPoint(2, 2));
    QCOMPARE(w.Shape7[2]->BorderColor(), VbBlack);
    QCOMPARE(w.Shape7[1]->BorderColor(), VbBlue);
    QCOMPARE(w.State.HoveredThumbnail, std::int16_t(-1));

    click(w.Picture14[2], QPoint(10, 10));
    // Choosing slot 2 gives slot 1 back its black frame and re-enables it.
    QCOMPARE(w.Shape7[1]->BorderColor(), VbBlack);
    QVERIFY(w.Picture14[1]->isEnabled());
    QCOMPARE(w.Shape7[2]->BorderColor(), VbBlue);
    QCOMPARE(w.State.CurrentFillSwatch, std::int16_t(2));

    // The instruments have hover looks too, reset by the panel's surface.
    move(w.Picture11[1], QPoint(3, 3));
    QCOMPARE(w.State.HoveredPanelButton, std::int16_t(1));
    move(w.FillColour, QPoint(2, 2));
    QCOMPARE(w.State.HoveredPanelButton, std::int16_t(-1));
}

// Seven fill styles make two pages; the second shows the seventh, tinted.
void TestFillErase::swatchPagesTurnAndStayTinted()
{
    // Five extras plus the two standard styles make seven, and a page holds six.
    Window win(true, 5);
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    QCOMPARE(w.State.PageCount, std::int16_t(2));
    QVERIFY(!w.Picture13[0]->isEnabled() && w.Picture13[1]->isEnabled());
    // Slot 3 on page 1 is Zgrey1.
    click(w.Picture14[3], QPoint(10, 10));

    click(w.Picture13[1], QPoint(3, 3));
    QCOMPARE(w.State.CurrentPage, std::int16_t(2));
    QVERIFY(w.Picture13[0]->isEnabled() && !w.Picture13[1]->isEnabled());
    QCOMPARE(w.Picture14[1]->Tag, QStringLiteral("Zgrey5.bmp"));
    // Page 2 shows only slot 1, holding the seventh style, Zgrey5.
    QVERIFY(w.Picture14[1]->isVisible() && !w.Picture14[2]->isVisible());
    // Grey (100, 100, 100) is tinted to (100, 100, 255) by the blue line colour, on the second
    // page too.
    QCOMPARE(rgb(w.Picture14[1]->surface().Image().pixel(20, 20)), rgb(qRgb(100, 100, 255)));
    QCOMPARE(w.State.CurrentFillSwatch, std::int16_t(3)); // the choice stays

    click(w.Picture13[0], QPoint(3, 3));
    QCOMPARE(w.State.CurrentPage, std::int16_t(1));
    QVERIFY(!w.Picture13[0]->isEnabled() && w.Picture13[1]->isEnabled());
    // Back on page 1, slot 3 shows Zgrey1 again, still tinted.
    QCOMPARE(w.Picture14[3]->Tag, QStringLiteral("Zgrey1.bmp"));
    QCOMPARE(rgb(w.Picture14[3]->surface().Image().pixel(20, 20)), rgb(qRgb(100, 100, 255)));
}

void TestFillErase::emptyFillStyleFolderFillsNothing()
{
    Window win(true, -1);
    Form1 &w = win.w();
    w.SelectTools(Category::Fill);
    // With no styles there is no swatch to choose, so the index stays 0.
    QCOMPARE(w.State.CurrentFillSwatch, std::int16_t(0));
    QVERIFY(!w.Picture14[1]->isVisible());
    const QImage before = win.canvas().Image().copy();
    win.forgetSounds();
    click(w.DrawingBox, QPoint(200, 200));
    QCOMPARE(win.canvas().Image(), before);
    // A click with no swatch changes nothing and plays no sound.
    QVERIFY(win.sounds().isEmpty());
}

void TestFillErase::fillStyleWindow_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("button");
    QTest::addColumn<FillStyle>("style");
    // Button 0 is Ok and 1 is Cancel; a clicked value of 0 means no swatch is clicked, and Solid
    // is the style a window starts with.
    QTest::newRow("Ok takes the clicked style") << 5 << 0 << FillStyle::UpwardDiagonal;
    QTest::newRow("Ok takes the transparent style") << 2 << 0 << FillStyle::Transparent;
    // The click on 6 still changes FillStyleInd, but Cancel keeps the shape's style at Solid.
    QTest::newRow("Cancel keeps the style") << 6 << 1 << FillStyle::Solid;
    QTest::newRow("Ok without a style keeps it") << 0 << 0 << FillStyle::Solid;
}

void TestFillErase::fillStyleWindow()
{
    QFETCH(int, clicked);
    QFETCH(int, button);
    QFETCH(FillStyle, style);
    Window win;
    Form1 &w = win.w();
    // The right button on Picture17 opens the fill-style window instead of the colour dialog.
    press(w.Picture17, QPoint(5, 5), Qt::RightButton);
    Form7 *form7 = w.fillStyleWindow();
    QVERIFY(form7 && form7->isVisible());
    QVERIFY(form7->isModal());
    QCOMPARE(form7->windowTitle(), QStringLiteral("FillStyle"));
    // Each swatch shows its style in the fill colour.
    const QImage solid = form7->Picture1[1]->surface().Image();
    QCOMPARE(rgb(solid.pixel(solid.width() / 2, solid.height() / 2)), rgb(toQRgb(w.FillColor())));
    const QImage clear = form7->Picture1[2]->surface().Image();
    QCOMPARE(rgb(clear.pixel(clear.width() / 2, clear.height() / 2)), White);
    const QImage cross = form7->Picture1[7]->surface().Image();
    // Swatch 7 shows a hatch: both red fill-colour pixels and white ones.
    QVERIFY(countOf(cross, rgb(toQRgb(VbRed))) > 0 && countOf(cross, White) > 0);

    if (clicked) {
        click(form7->Picture1[clicked], QPoint(5, 5));
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(form7->Picture1[k]->hasBorder(), k == clicked);
        QCOMPARE(w.State.FillStyleInd, std::int16_t(clicked));
    }
    form7->Command1[button]->click();
    QVERIFY(!form7->isVisible());
    QCOMPARE(w.FilledShapeStyle(), style);
    // Choosing the filled rectangle passes the chosen style on to the canvas's FillStyle_.
    click(w.MDrawingControl[Shape::FilledRectangle], QPoint(3, 3));
    QCOMPARE(win.canvas().FillStyle_, style);
}

// ---------------------------------------------------------------- standard eraser

void TestFillErase::standardEraserTrailsOneMoveBehind()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Eraser);
    QCOMPARE(w.State.CurrentEraser.toInt(), 0);
    // A black canvas makes every erased box show up as white.
    win.fillCanvas(Qt::black);
    const QPoint p1(100, 100), p2(160, 100), p3(220, 100);
    win.forgetSounds();
    move(w.DrawingBox, p1);
    press(w.DrawingBox, p1);
    // The press erases a white box under the square of 17 pixels.
    QCOMPARE(rgb(win.canvas().Image().pixel(p1)), White);
    QCOMPARE(rgb(win.canvas().Image().pixel(p1 + QPoint(7, 7))), White);
    // The square spans offsets -8..8, so (7, 7) is erased and (11, 0) is not.
    QCOMPARE(rgb(win.canvas().Image().pixel(p1 + QPoint(11, 0))), Black);
    move(w.DrawingBox, p2, Qt::LeftButton);
    // A move erases at the previous position, so the box at p2 comes only with the next move or
    // the release.
    QCOMPARE(rgb(win.canvas().Image().pixel(p2)), Black); // the square only got there
    move(w.DrawingBox, p3, Qt::LeftButton);
    release(w.DrawingBox, p3);
    const QImage &after = win.canvas().Image();
    QCOMPARE(rgb(after.pixel(p2)), White);
    // The release at p3 erases nothing there.
    QCOMPARE(rgb(after.pixel(p3)), Black);
    // (130, 100) lies between p1 and p2 and stays black, since only boxes at the pointer's
    // positions are erased.
    QCOMPARE(rgb(after.pixel((p1 + p2) / 2)), Black); // boxes, not a stroke
    QCOMPARE(win.sounds(), (QStringList{"EraserMove.wav", "Sticker.wav"}));
}

void TestFillErase::rightDragBringsTheBackgroundBack_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("chosen background") << true;
    QTest::newRow("no background: the frame's white") << false;
}

void TestFillErase::rightDragBringsTheBackgroundBack()
{
    QFETCH(bool, background);
    Window win;
    Form1 &w = win.w();
    if (background) {
        // Each position gets its own colour from (x % 256, y % 256, 90), so a wrong restored pixel
        // is detected.
        QImage picture(w.DrawingBox->size(), QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
        // The picture is set on DrawingArea, the frame behind the canvas, which the right button
        // restores from.
        w.DrawingArea->surface().setPicture(picture);
    }
    w.SelectTools(Category::Eraser);
    win.fillCanvas(Qt::black);
    const QPoint p1(150, 120), p2(150, 200);
    move(w.DrawingBox, p1);
    press(w.DrawingBox, p1, Qt::RightButton);
    move(w.DrawingBox, p2, Qt::RightButton);
    move(w.DrawingBox, p2 + QPoint(0, 60), Qt::RightButton);
    release(w.DrawingBox, p2 + QPoint(0, 60), Qt::RightButton);
    const QImage &frame = w.DrawingArea->surface().Image();
    const QImage &after = win.canvas().Image();
    // The offsets (-6, 5) and (6, -6) lie within the square around p1 and p2.
    for (QPoint p : {p1, p1 + QPoint(-6, 5), p2, p2 + QPoint(6, -6)}) {
        const QRgb expected = background ? rgb(frame.pixel(p)) : White;
        QCOMPARE(rgb(after.pixel(p)), expected);
    }
    // Twenty pixels right of p1 lies outside the square and stays black.
    QCOMPARE(rgb(after.pixel(p1 + QPoint(20, 0))), Black);
}

void TestFillErase::sliderSizesTheSquare_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("twips");
    // Each slider step adds 10 twips to a 255-twip base: 0 gives 255, 50 gives 755 and 100 gives
    // 1255.
    QTest::newRow("smallest") << 0 << 255.0;
    QTest::newRow("middle") << 50 << 755.0;
    QTest::newRow("largest") << 100 << 1255.0;
}

void TestFillErase::sliderSizesTheSquare()
{
    QFETCH(int, value);
    QFETCH(double, twips);
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Eraser);
    QVERIFY(w.Slider1->isVisible());
    w.Slider1->setValue(value);
    QCOMPARE(w.eraserSideTwips(), twips);
    // The tooltip carrying the slider value is set on hover.
    move(w.Slider1, QPoint(5, 5));
    QCOMPARE(w.Slider1->toolTip(), QStringLiteral("Eraser Resizer [%1]").arg(value));
    // The white box has the square's size.
    win.fillCanvas(Qt::black);
    const QPoint at(300, 200);
    move(w.DrawingBox, at);
    click(w.DrawingBox, at);
    // 15 twips make a pixel, so 755 twips give a half side of 25 (from 25.17); the checks leave
    // two or three pixels of margin on either side of that edge.
    const int half = static_cast<int>(twips / 15 / 2);
    QCOMPARE(rgb(win.canvas().Image().pixel(at + QPoint(half - 2, 0))), White);
    QCOMPARE(rgb(win.canvas().Image().pixel(at + QPoint(half + 3, 0))), Black);
}

void TestFillErase::squareFollowsThePointerAndHidesOffTheCanvas_data()
{
    QTest::addColumn<bool>("cursorFile");
    QTest::newRow("invisible cursor") << true;
    // The square is shown either way; only the canvas's custom cursor depends on the icon file.
    QTest::newRow("cursor file missing") << false;
}

void TestFillErase::squareFollowsThePointerAndHidesOffTheCanvas()
{
    QFETCH(bool, cursorFile);
    Window win(cursorFile);
    Form1 &w = win.w();
    w.SelectTools(Category::Eraser);
    QVERIFY(!w.Shape8->Visible());
    move(w.DrawingBox, QPoint(200, 150));
    QVERIFY(w.Shape8->Visible());
    // The square's bounds are centred on the pointer.
    QCOMPARE(w.Shape8->pixelBounds().center(), QPointF(200, 150));
    QCOMPARE(w.DrawingBox->hasCustomCursor(), cursorFile);

    move(w.Picture18[1], QPoint(3, 3));
    QCOMPARE(w.State.HoveredEraser.toInt(), 1);
    // The eraser toolbox's own surface both resets the hover and hides the square.
    move(w.EraserToolBox, QPoint(2, 2));
    QVERIFY(!w.Shape8->Visible());
    QCOMPARE(w.State.HoveredEraser.toInt(), -1);

    move(w.DrawingBox, QPoint(210, 150));
    QVERIFY(w.Shape8->Visible());
    // Moving onto the caption bar or the toolbox also hides the square.
    move(w.Caption, QPoint(300, 5));
    QVERIFY(!w.Shape8->Visible());
    move(w.DrawingBox, QPoint(210, 150));
    move(w.ToolBox, QPoint(2, 2));
    QVERIFY(!w.Shape8->Visible());
}

// ---------------------------------------------------------------- magic erasers

void TestFillErase::magicWipesEndWithAWhiteCanvas_data()
{
    QTest::addColumn<int>("pattern");
    // The four wipe patterns, clock to fan; pattern 4 is the outline eraser, tested on its own.
    QTest::newRow("clock") << 0;
    QTest::newRow("heart") << 1;
    QTest::newRow("star") << 2;
    QTest::newRow("fan") << 3;
}

void TestFillErase::magicWipesEndWithAWhiteCanvas()
{
    QFETCH(int, pattern);
    Window win;
    Form1 &w = win.w();
    QImage background(w.DrawingBox->size(), QImage::Format_RGB32);
    background.fill(Qt::darkGreen);
    // A dark green picture behind the canvas, which the finished wipe must clear.
    w.DrawingArea->surface().setPicture(background);
    // Set to 3 so that its reset to 0 at the wipe's end can be seen.
    w.State.TransparentInd = 3;
    win.chooseMagicPattern(pattern);
    QCOMPARE(w.State.CurrentEraser.toInt(), 1);
    // The magic eraser shows its pattern panel, Picture21, in place of the size slider.
    QVERIFY(w.Picture21->isVisible() && !w.Slider1->isVisible());
    QVERIFY(w.Picture22[pattern]->hasBorder());
    win.fillCanvas(Qt::black);
    win.forgetSounds();

    press(w.DrawingBox, QPoint(300, 200));
    release(w.DrawingBox, QPoint(300, 200));
    // The canvas is disabled while the wipe runs, so it takes no other input.
    QVERIFY(!w.DrawingBox->isEnabled());
    QVERIFY(w.canvasAnimationRunning());
    QCOMPARE(win.sounds(), QStringList{"Eraser1.wav"});
    // Half-way the wipe is seen on its way: part of the picture gone, part
    // still there.
    win.f->fakes.clock.advance(Milliseconds(600));
    QVERIFY(w.canvasAnimationRunning());
    const int blackLeft = countOf(win.canvas().Image(), Black);
    QVERIFY2(blackLeft > 0 && blackLeft < win.canvas().pixelWidth() * win.canvas().pixelHeight(),
             qPrintable(QString::number(blackLeft)));
    QVERIFY(win.runAnimation());

    // At the end every pixel is white.
    QCOMPARE(countOf(win.canvas().Image(), White), win.canvas().pixelWidth() * win.canvas().pixelHeight());
    QVERIFY(w.DrawingBox->isEnabled());
    // Both the canvas picture and the picture behind it are cleared.
    QVERIFY(win.canvas().Picture().isNull());
    QVERIFY(w.DrawingArea->surface().Picture().isNull());
    QCOMPARE(rgb(w.DrawingArea->surface().Image().pixel(10, 10)), White);
    QCOMPARE(w.State.TransparentInd, std::int16_t(0));
}

void TestFillErase::outlineEraserLeavesTheBoundaries()
{
    Window win;
    Form1 &w = win.w();
    // Stays 2 through the outline erase, as the last check shows.
    w.State.TransparentInd = 2;
    win.chooseMagicPattern(4);
    const QPoint centre(300, 200);
    win.paintCanvas([&](QPainter &p) {
        p.fillRect(p.window(), Qt::white);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        // A filled black disc of radius 60 on white.
        p.drawEllipse(centre, 60, 60);
    });
    const QImage before = win.canvas().Image().copy();
    press(w.DrawingBox, centre);
    // Unlike the wipes, a press alone starts the outline eraser.
    QVERIFY(!w.DrawingBox->isEnabled());
    QVERIFY(win.runAnimation());

    // The result equals `outlinePicture` applied to the picture as it was before.
    QCOMPARE_PICTURES(win.canvas().Image(), outlinePicture(before));
    QCOMPARE(rgb(win.canvas().Image().pixel(centre)), White);
    // x - 60 and x + 61 lie on the disc's boundary, which stays black, while the inside at the
    // centre turns white.
    QCOMPARE(rgb(win.canvas().Image().pixel(centre.x() - 60, centre.y())), Black);
    QCOMPARE(rgb(win.canvas().Image().pixel(centre.x() + 61, centre.y())), Black);
    QVERIFY(w.DrawingBox->isEnabled());
    // No override cursor is left set after the animation.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(w.State.TransparentInd, std::int16_t(2)); // nothing was merged
}

void TestFillErase::magicEraserWithoutPatternChangesNothing()
{
    Window win;
    Form1 &w = win.w();
    w.SelectTools(Category::Eraser);
    click(w.Picture18[1], QPoint(3, 3));
    // Choosing the magic eraser without a pattern leaves CurrentMagicEraser at -1.
    QCOMPARE(w.State.CurrentMagicEraser, std::int16_t(-1));
    win.fillCanvas(Qt::black);
    const QImage before = win.canvas().Image().copy();
    win.forgetSounds();
    click(w.DrawingBox, QPoint(200, 200));
    QVERIFY(!w.canvasAnimationRunning());
    QVERIFY(w.DrawingBox->isEnabled());
    QCOMPARE(win.canvas().Image(), before);
    // A click then changes nothing, starts nothing and plays no sound.
    QVERIFY(win.sounds().isEmpty());
}

// ---------------------------------------------------------------- a wipe or sweep and what follows it

enum class Animation { Wipe, Sweep };
// The change made while an animation runs: a background dropped on the canvas, a merge, or a
// stroke after switching category.
enum class LaterChange { BackgroundDrop, Merge, CategoryChangeAndStroke };

void TestFillErase::laterChangesStayOverARunningAnimation_data()
{
    QTest::addColumn<Animation>("animation");
    QTest::addColumn<LaterChange>("later");
    // Each animation is paired with each change, making six rows.
    for (auto [a, aName] : {std::pair{Animation::Wipe, "wipe"}, std::pair{Animation::Sweep, "sweep"}}) {
        QTest::addRow("%s, then a background dropped", aName) << a << LaterChange::BackgroundDrop;
        QTest::addRow("%s, then a merge", aName) << a << LaterChange::Merge;
        QTest::addRow("%s, then another category and a stroke", aName) << a << LaterChange::CategoryChangeAndStroke;
    }
}

// Whatever happens on the canvas while a wipe or a pattern sweep runs stays
// visible: the animation is completed first, and no later frame (nor the
// wipe's end) paints over it.
void TestFillErase::laterChangesStayOverARunningAnimation()
{
    QFETCH(Animation, animation);
    QFETCH(LaterChange, later);
    Window win;
    Form1 &w = win.w();
    // A sticker floats over the canvas, for the merge to stick.
    w.SelectTools(Category::Sticker);
    // The sticker is loaded at the next index, so TransparentInd counts it.
    ++w.State.TransparentInd;
    w.LoadSticker(w.State.TransparentInd, win.library.path(QStringLiteral("Stickers/Toys/square.bmp")),
                  w.layout().DrawingArea.left() + 3000, 3000);

    if (animation == Animation::Wipe) {
        win.chooseMagicPattern(ClockWipe);
        win.fillCanvas(Qt::black);
        w.State.TransparentInd = 0; // the wipe's own merge leaves the sticker floating
        // The click starts the clock wipe over the black canvas.
        click(w.DrawingBox, QPoint(300, 200));
    } else {
        w.SelectTools(Category::Fill);
        // The tile tool with Tile01 (slot 2) makes a pattern sweep, which animates like the
        // pattern fills above.
        click(w.Picture11[1], QPoint(3, 3));
        click(w.Picture14[2], QPoint(10, 10));
        click(w.DrawingBox, QPoint(300, 200));
    }
    win.f->fakes.clock.advance(Milliseconds(200));
    // 200 ms into the animation it must still be running when the change comes.
    QVERIFY(w.canvasAnimationRunning());

    const QRgb red = rgb(qRgb(255, 0, 0));
    const QRgb blue = rgb(toQRgb(VbBlue));
    switch (later) {
    case LaterChange::BackgroundDrop:
        w.SelectTools(Category::Background);
        win.dropFirstThumbnail();
        break;
    // Command3_Click merges the floating sticker into the canvas.
    case LaterChange::Merge: w.Command3_Click(); break;
    case LaterChange::CategoryChangeAndStroke:
        w.SelectTools(Category::Drawing);
        // Switching to Drawing re-enables the canvas that the wipe had disabled.
        QVERIFY(w.DrawingBox->isEnabled());
        drag(w.DrawingBox, QPoint(40, 60), QPoint(400, 60));
        break;
    }
    const QImage afterChange = win.canvas().Image().copy();
    // 5000 ms is far past the end of the animation; each frame still due would paint over the
    // change.
    win.f->fakes.clock.advance(Milliseconds(5000));

    // The canvas must stay exactly as it was right after the change.
    QCOMPARE_PICTURES(win.canvas().Image(), afterChange);
    const QImage &end = win.canvas().Image();
    switch (later) {
    case LaterChange::BackgroundDrop:
        // The dropped sky fills the canvas, and the picture behind it is kept.
        QCOMPARE(countOf(end, rgb(BackgroundColour.rgb())), end.width() * end.height());
        QVERIFY(!w.DrawingArea->surface().Picture().isNull()); // the eraser can bring it back
        break;
    // The sticker's red square shows at 40 x 40; 38 x 38 leaves a pixel of margin on each side.
    case LaterChange::Merge: QVERIFY(countOf(end, red) >= 38 * 38); break;
    // (200, 60) lies on the stroke from (40, 60) to (400, 60), drawn in the blue line colour.
    case LaterChange::CategoryChangeAndStroke: QCOMPARE(rgb(end.pixel(200, 60)), blue); break;
    }
}

// Creates the application object and runs every test slot of TestFillErase.
QTEST_MAIN(TestFillErase)
#include "test_fill_erase.moc"
