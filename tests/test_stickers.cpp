// Stickers on the canvas: the drop, the see-through key, moving, resizing,
// the menu and its commands, flattening and deleting.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"
#include "doubles/TestPictures.h"
#include "objects/Dialog.h"
#include "objects/Form5.h"
#include "objects/clsPopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace brivo;
using namespace brivo::test;

namespace {

// Writes a template and one sticker picture into a library folder, then builds the form on that
// folder and switches to the sticker category. The template must be there before the fixture is
// built, or start-up reports it missing.
struct StickerDesk {
    LibraryFixture library;
    // The fixture is held by pointer so that it is built only after the library files exist. As
    // the later member, it is also destroyed before the library.
    std::unique_ptr<FormFixture> f;

    StickerDesk()
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        QDir().mkpath(library.path(QStringLiteral("Stickers/Toys")));
        blocksSticker().save(library.path(QStringLiteral("Stickers/Toys/blocks.bmp")));
        f = std::make_unique<FormFixture>(library.appPath());
        w().SelectTools(Category::Sticker);
    }
    Form1 &w() { return *f->form; }
    QString file() const { return library.path(QStringLiteral("Stickers/Toys/blocks.bmp")); }

    // Places a sticker in the next slot at window twips (left, top).
    Form5 *place(double left = 4000, double top = 2000)
    {
        // The counter is raised before loading, so the first sticker of a test lands in slot 1,
        // and place never uses slot 0.
        ++w().State.TransparentInd;
        w().LoadSticker(w().State.TransparentInd, file(), left, top);
        return w().StickerWindows[w().State.TransparentInd];
    }
};

QRgb shownAt(Form5 *s, double fx, double fy)
{
    const QImage &img = s->shownImage();
    // fx and fy run from 0 to 1 over the last pixel index: on a 40-pixel-wide picture, fx = 0.25
    // reads column int(0.25 * 39) = 9. The alpha byte is masked off so results compare as
    // 0xRRGGBB.
    return img.pixel(int(fx * (img.width() - 1)), int(fy * (img.height() - 1))) & 0xFFFFFF;
}

} // namespace

// Every test except the popup one builds its own StickerDesk, so the sticker slots start from zero
// in each.
class TestStickers : public QObject {
    Q_OBJECT
private slots:
    void popupRaisesTheKeyOfTheChosenItem();
    void dropShowsAFifthWithTheKeySeeThrough();
    void dropIsPulledBackAcrossRightAndBottomOnly();
    void dragMovesAndReportsPosition();
    void resizingKeepsTheHandlesApart();
    void flipsMirrorThePicture();
    void brightnessMovesTheKey();
    void menuDeletesAndDuplicates();
    void cropKeepsTheBandAfterYes();
    void formatDialogAppliesNumbers();
    void flattenLeavesThePixelsInTheCanvas();
    void deleteKeyHidesWithASound();
    void stickerCountIsBoundedAndStickersFollowTheCategory();
    void mergingSticksEveryStickerAndStartsSlotsAgain();
};

void TestStickers::popupRaisesTheKeyOfTheChosenItem()
{
    FakePopups popups;
    clsPopup menu(popups);
    menu.AddItem(QStringLiteral("Item1"), QStringLiteral("One"));
    menu.AddItem(QStringLiteral("Item2"), QStringLiteral("Two"));
    menu.AddItem(QStringLiteral("Divider1"), QString(), clsPopup::MFT_SEPARATOR);
    menu.AddItem(QStringLiteral("Item3"), QStringLiteral("Three"));
    QStringList raised;
    connect(&menu, &clsPopup::ItemClick, this, [&](const QString &key) { raised << key; });
    // Each queued choice answers one popup. Choice 3 picks the fourth entry, counting the
    // separator, so Item3 is raised; -1 dismisses the second popup without raising anything.
    popups.choices << 3 << -1;
    menu.PopupMenu(nullptr);
    menu.PopupMenu(nullptr); // dismissed: nothing
    QCOMPARE(raised, QStringList{"Item3"});
    QCOMPARE(popups.menus.first(), (QStringList{"One", "Two", "-", "Three"}));
}

void TestStickers::dropShowsAFifthWithTheKeySeeThrough()
{
    StickerDesk d;
    Form1 &w = d.w();
    PictureBox *thumb = w.Picture3[1];
    // The canvas point (300, 200) is carried through Picture1 into the thumbnail's own
    // coordinates, the terms in which the drag starts.
    const QPoint target = thumb->mapFrom(w.Picture1, w.DrawingBox->mapTo(w.Picture1, QPoint(300, 200)));
    drag(thumb, QPoint(10, 10), target, 10);
    QCOMPARE(w.State.TransparentInd, std::int16_t(1));
    Form5 *s = w.StickerWindows[1];
    QVERIFY(s && s->isVisible());
    QCOMPARE(s->size(), QSize(40, 20));
    // White is the see-through key of the dropped picture.
    QCOMPARE(s->CropColor, VbWhite);
    // The white background lets the canvas show and the mouse through; the
    // red square does not.
    const QRegion mask = s->mask();
    QVERIFY(mask.contains(QPoint(10, 10)));
    QVERIFY(!mask.contains(QPoint(20, 2)));
    QVERIFY(s->selectionVisible());
    QCOMPARE(s->FName, d.file());
}

void TestStickers::dropIsPulledBackAcrossRightAndBottomOnly()
{
    StickerDesk d;
    const MainLayout &L = d.w().layout();
    Form5 *right = d.place(L.CanvasRight - 100, 2000);
    // A sticker dropped 100 twips inside the canvas's right edge is pulled left until its right
    // edge lies exactly on CanvasRight.
    QCOMPARE(right->Left() + right->Width(), L.CanvasRight);
    Form5 *bottom = d.place(4000, L.CanvasBottom);
    QVERIFY(qAbs(bottom->Top() + bottom->Height() - L.CanvasBottom) < 15); // within a pixel
    Form5 *left = d.place(L.DrawingArea.left() - 300, 100);
    // Neither edge is pulled in; the window lies on whole pixels.
    QVERIFY(qAbs(left->Left() - (L.DrawingArea.left() - 300)) < 15);
    QVERIFY(qAbs(left->Top() - 100) < 15);
}

void TestStickers::dragMovesAndReportsPosition()
{
    StickerDesk d;
    Form5 *s = d.place(4500, 3000);
    const QPoint before = s->pos();
    dragBy(s, QPoint(10, 10), QPoint(50, 30), 5);
    QCOMPARE(s->pos(), before + QPoint(50, 30));
    // Wd 600 and Ht 300 are the 40 x 20 pixel sticker given in twips, and the position is reported
    // rounded.
    QCOMPARE(d.w().Label3->text(),
             QStringLiteral("Lt: %1  Tp: %2  Wd: 600  Ht: 300").arg(std::lround(s->Left())).arg(std::lround(s->Top())));
    QCOMPARE(d.w().State.SelectedTransparentind, std::int16_t(1));
    // Dragging left of the canvas keeps the horizontal place but still moves down.
    const QPoint at = s->pos();
    // A 900-pixel pull to the left is refused in x, while the 20 pixels downward still apply.
    dragBy(s, QPoint(10, 10), QPoint(-900, 20), 1);
    QCOMPARE(s->pos(), QPoint(at.x(), at.y() + 20));
}

void TestStickers::resizingKeepsTheHandlesApart()
{
    StickerDesk d;
    Form5 *s = d.place(4500, 3000);
    const QSize before = s->size();
    // Picture4[1] is the bottom-right handle: dragging it by (60, 30) grows the window by the same
    // amount, and the handle follows the corner.
    dragBy(s->Picture4[1], QPoint(4, 4), QPoint(60, 30), 6);
    QCOMPARE(s->size(), before + QSize(60, 30));
    QCOMPARE(s->Picture4[1]->geometry().bottomRight(), QPoint(s->width() - 1, s->height() - 1));
    // Squeezing far past the other handle stops at a gap of 200 twips.
    dragBy(s->Picture4[1], QPoint(4, 4), QPoint(-400, -400), 40);
    // The gap is counted in pixels from the column after handle 0's right edge to handle 1's left
    // edge, then converted to twips.
    const double gap = pixelsToTwips(s->Picture4[1]->x() - s->Picture4[0]->geometry().right() - 1);
    QVERIFY2(gap >= 200, qPrintable(QString::number(gap)));
    QVERIFY(s->width() > 0 && s->height() > 0);
}

void TestStickers::flipsMirrorThePicture()
{
    StickerDesk d;
    Form5 *s = d.place();
    QCOMPARE(shownAt(s, 0.25, 0.5), 0xFF0000u);
    s->cPopup2_ItemClick(QStringLiteral("Item5"));
    // Item5 mirrors left and right, so the blue half now sits at the quarter mark. Item6 keeps
    // that order when sampled at mid-height.
    QCOMPARE(shownAt(s, 0.25, 0.5), 0x0000FFu);
    QCOMPARE(shownAt(s, 0.75, 0.5), 0xFF0000u);
    s->cPopup2_ItemClick(QStringLiteral("Item6"));
    QCOMPARE(shownAt(s, 0.25, 0.5), 0x0000FFu);
}

void TestStickers::brightnessMovesTheKey()
{
    StickerDesk d;
    Form5 *s = d.place();
    // The blank first answer makes the prompt ask again. The -50 then darkens both the white key
    // and the red square, so each full channel falls to 128.
    d.f->fakes.dialogs.promptAnswers << QString() << QStringLiteral("-50");
    d.f->fakes.popups.choices << 11; // "Brightness"
    s->cPopup2->PopupMenu(s);
    QCOMPARE(d.f->fakes.dialogs.prompts.size(), 2); // a blank answer asks again
    QCOMPARE(s->CropColor, vbRgb(128, 128, 128));
    QCOMPARE(shownAt(s, 0.25, 0.5), qRgb(128, 0, 0) & 0xFFFFFFu);
}

void TestStickers::menuDeletesAndDuplicates()
{
    StickerDesk d;
    Form5 *s = d.place();
    // A right-button release opens the menu, and choice 4 fills slot 2 with a copy of the same
    // size and key.
    d.f->fakes.popups.choices << 4; // "Create Duplicate"
    release(s, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(d.w().State.TransparentInd, std::int16_t(2));
    Form5 *copy = d.w().StickerWindows[2];
    QVERIFY(copy->isVisible());
    QCOMPARE(copy->size(), s->size());
    QCOMPARE(copy->CropColor, s->CropColor);
    d.f->fakes.popups.choices << 3; // "Delete", 20 ms later
    release(s, QPoint(5, 5), Qt::RightButton);
    // Deleting is delayed, so QTRY_VERIFY waits for the window to hide.
    QTRY_VERIFY(!s->isVisible());
    QCOMPARE(d.f->fakes.sounds.names().last(), QStringLiteral("DeleteObject.wav"));
}

void TestStickers::cropKeepsTheBandAfterYes()
{
    StickerDesk d;
    Form5 *s = d.place(4500, 3000);
    // Move sets 3000 x 1500 twips, which is 200 x 100 pixels, so the red square fills the left 100
    // x 100.
    s->Move(s->Left(), s->Top(), 3000, 1500);
    s->startCrop();
    QVERIFY(s->CropMode);
    // A band of 150 twips is ignored without a question.
    drag(s, QPoint(10, 10), QPoint(20, 60), 3);
    QVERIFY(d.f->fakes.dialogs.messages.isEmpty());
    d.f->fakes.dialogs.messageAnswers << MessageAnswer::Yes;
    // With Yes queued, the 100-pixel band is cropped: crop mode ends and the window shrinks to the
    // band, which is red throughout.
    drag(s, QPoint(0, 0), QPoint(100, 100), 4); // the left half: the red square
    QCOMPARE(d.f->fakes.dialogs.messages.last().text, QStringLiteral("Do you want to crop the picture"));
    QVERIFY(!s->CropMode);
    QCOMPARE(s->size(), QSize(100, 100));
    QCOMPARE(shownAt(s, 0.5, 0.5), 0xFF0000u);
}

void TestStickers::formatDialogAppliesNumbers()
{
    StickerDesk d;
    Form5 *s = d.place(4500, 3000);
    s->cPopup2_ItemClick(QStringLiteral("Item11"));
    Dialog *dialog = d.w().StickerFormat;
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->Text1[2]->text(), QStringLiteral("600"));
    // The four boxes hold left, top, width and height in twips, so 1500 twips of width gives 100
    // pixels.
    dialog->Text1[0]->setText(QStringLiteral("3000"));
    dialog->Text1[1]->setText(QStringLiteral("1500"));
    dialog->Text1[2]->setText(QStringLiteral("1500"));
    dialog->Text1[3]->setText(QStringLiteral("abc"));
    dialog->OKButton->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(s->Left(), 3000.0);
    QCOMPARE(s->Top(), 1500.0);
    QCOMPARE(s->width(), 100);
    QCOMPARE(s->height(), 1); // "abc" reads as 0: the smallest window
}

void TestStickers::flattenLeavesThePixelsInTheCanvas()
{
    StickerDesk d;
    Form1 &w = d.w();
    Form5 *s = d.place(6000, 3000);
    s->Move(6000, 3000, 3000, 1500); // 200 x 100 pixels: 1:1
    // onCanvas is the sticker's top-left in canvas pixels, taken before flattening hides the
    // sticker.
    const QPoint onCanvas = w.DrawingBox->mapFrom(w.Picture1, s->pos());
    // Item8 flattens after a delay, hence QTRY_VERIFY. Afterwards the red half and the blue half
    // show in the canvas, and the white corner stays white.
    s->cPopup2_ItemClick(QStringLiteral("Item8"));
    QTRY_VERIFY(!s->isVisible());
    const QImage canvas = w.DrawingBox->surface().Image();
    QCOMPARE(canvas.pixel(onCanvas + QPoint(50, 50)) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(canvas.pixel(onCanvas + QPoint(150, 50)) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(canvas.pixel(onCanvas + QPoint(5, 5)) & 0xFFFFFF, 0xFFFFFFu);
}

void TestStickers::deleteKeyHidesWithASound()
{
    StickerDesk d;
    Form5 *s = d.place();
    // The Delete key hides the window at once, without the delay of the menu command.
    QTest::keyClick(s, Qt::Key_Delete);
    QVERIFY(!s->isVisible());
    QCOMPARE(d.f->fakes.sounds.names().last(), QStringLiteral("DeleteObject.wav"));
}

void TestStickers::stickerCountIsBoundedAndStickersFollowTheCategory()
{
    StickerDesk d;
    Form1 &w = d.w();
    Form5 *first = d.place();
    // Setting the counter to MaxPlacedObjects fills every slot without placing stickers, so the
    // duplicate is refused with one message.
    w.State.TransparentInd = Form1::MaxPlacedObjects;
    d.f->fakes.popups.choices << 4; // "Create Duplicate" with no slot left
    release(first, QPoint(5, 5), Qt::RightButton);
    QCOMPARE(w.State.TransparentInd, std::int16_t(Form1::MaxPlacedObjects));
    QCOMPARE(d.f->fakes.dialogs.messages.size(), 1);
    QVERIFY(d.f->fakes.dialogs.messages.first().text.contains(QStringLiteral("full")));
    // The counter goes back to the one sticker actually placed before the category changes.
    // Leaving for drawing disables that sticker, and returning enables it again.
    w.State.TransparentInd = 1;
    w.SelectTools(Category::Drawing);
    QVERIFY(!first->isEnabled());
    w.SelectTools(Category::Sticker);
    QVERIFY(first->isEnabled());
}

void TestStickers::mergingSticksEveryStickerAndStartsSlotsAgain()
{
    StickerDesk d;
    Form1 &w = d.w();
    Form5 *a = d.place(6000, 3000);
    a->Move(6000, 3000, 3000, 1500);
    Form5 *hidden = d.place(3000, 3000);
    // A hidden sticker counts as deleted: merging draws only the visible one and resets the
    // counter to 0.
    hidden->hide();
    const QPoint onCanvas = w.DrawingBox->mapFrom(w.Picture1, a->pos());
    w.StickAnimationsAndStickers();
    QVERIFY(!a->isVisible());
    QCOMPARE(w.State.TransparentInd, std::int16_t(0));
    const QImage canvas = w.DrawingBox->surface().Image();
    QCOMPARE(canvas.pixel(onCanvas + QPoint(50, 50)) & 0xFFFFFF, 0xFF0000u);
    // A deleted sticker leaves nothing behind.
    const QPoint hiddenAt = w.DrawingBox->mapFrom(w.Picture1, hidden->pos());
    QCOMPARE(canvas.pixel(hiddenAt + QPoint(5, 10)) & 0xFFFFFF, 0xFFFFFFu);
    // The next sticker takes slot 1 again, reusing its window.
    Form5 *again = d.place();
    // With the counter back at 0, place uses slot 1 again and gets the same window object, shown
    // anew.
    QCOMPARE(again, a);
    QVERIFY(again->isVisible());
}

QTEST_MAIN(TestStickers)
#include "test_stickers.moc"
