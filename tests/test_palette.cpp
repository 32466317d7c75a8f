// The ten category buttons: which panel each shows, the button looks, the
// hover rule with its sound, the canvas's unit and cursor.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"

using namespace brivo;
using namespace brivo::test;

namespace {

// A button matches a look when its own image equals the part of that look's sheet lying under the
// button's geometry, which is in parent coordinates; both sides are compared as RGB32, so a format
// difference alone cannot fail it.
bool sameLook(PictureBox *button, const Surface &look)
{
    return button->surface().Image() == look.Image().copy(button->geometry()).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPalette : public QObject {
    Q_OBJECT
private slots:
    void eachCategoryShowsExactlyOnePanel_data();
    void eachCategoryShowsExactlyOnePanel();
    void selectedButtonIgnoresClicksAndMoves();
    void hoverPlaysOncePerButtonEntered();
    void toolPanelSurfaceResetsTheHoveredButton();
    void shapeButtonsFollowTheHoverRule();
    void selectingAgainRunsTheWholeSelection();
};

void TestPalette::eachCategoryShowsExactlyOnePanel_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<bool>("fillCursor");
    // Indexed by category number. BackGround is the expected panel for categories 1, 4 to 7 and 9.
    // The strings must equal the panels' object names, because the test matches panels by
    // objectName.
    const char *panels[] = {"MBottomPencilTool", "BackGround", "EraserToolBox", "FillColour", "BackGround",
                            "BackGround",        "BackGround", "BackGround",    "TextToolBox", "BackGround"};
    for (int c = 0; c < 10; ++c)
        QTest::addRow("%d", c) << c << QString::fromLatin1(panels[c]) << (c == Category::Fill);
}

void TestPalette::eachCategoryShowsExactlyOnePanel()
{
    QFETCH(int, category);
    QFETCH(QString, panel);
    QFETCH(bool, fillCursor);
    FormFixture f;
    Form1 &w = *f.form;
    // Start from another category so that every row changes something.
    const int from = category == Category::Eraser ? Category::Text : Category::Eraser;
    // The first click selects and disables the from button. If from were the same as category, the
    // second click would land on a disabled button and the row would test nothing.
    click(w.ToolBoxInsideBox[from], QPoint(3, 3));
    click(w.ToolBoxInsideBox[category], QPoint(3, 3));
    QCOMPARE(w.State.CurrentCategory, std::int16_t(category));
    int visible = 0;
    // A table name that matches no panel leaves all five hidden, and the count of visible panels
    // then fails.
    for (PictureBox *p : {w.MBottomPencilTool, w.BackGround, w.EraserToolBox, w.FillColour, w.TextToolBox}) {
        visible += p->isVisible();
        QCOMPARE(p->isVisible(), p->objectName() == panel);
    }
    QCOMPARE(visible, 1);
    // The selected button is disabled and shows DupToolBox3. The button left behind is enabled
    // again and back to the resting look DupToolBox1.
    QVERIFY(!w.ToolBoxInsideBox[category]->isEnabled());
    QVERIFY(w.ToolBoxInsideBox[from]->isEnabled());
    QVERIFY(sameLook(w.ToolBoxInsideBox[category], w.DupToolBox3));
    QVERIFY(sameLook(w.ToolBoxInsideBox[from], w.DupToolBox1));
    // Only Drawing puts the canvas in pixels; every other category sets twips. The Drawing row
    // checks no cursor at all.
    QCOMPARE(w.DrawingBox->scaleMode(), category == Category::Drawing ? ScaleMode::Pixels : ScaleMode::Twips);
    if (fillCursor)
        QCOMPARE(w.DrawingBox->cursor().pixmap().toImage(), w.Image6.pixmap().toImage());
    else if (category != Category::Drawing)
        QVERIFY(!w.DrawingBox->hasCustomCursor());
}

void TestPalette::selectedButtonIgnoresClicksAndMoves()
{
    FormFixture f;
    Form1 &w = *f.form;
    // Sounds played while the fixture started are dropped, so only this move and click are
    // counted.
    f.fakes.sounds.played.clear();
    // Button 0 is the category selected at start. These calls use QTest directly, and on that
    // button neither call may play a sound, set a hover or change the category.
    QTest::mouseMove(w.ToolBoxInsideBox[0], QPoint(4, 4));
    QTest::mouseClick(w.ToolBoxInsideBox[0], Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(f.fakes.sounds.played.isEmpty());
    QCOMPARE(w.State.HoveredCategory, std::int16_t(-1));
    QCOMPARE(w.State.CurrentCategory, Category::Drawing);
}

void TestPalette::hoverPlaysOncePerButtonEntered()
{
    FormFixture f;
    Form1 &w = *f.form;
    f.fakes.sounds.played.clear();
    move(w.ToolBoxInsideBox[3], QPoint(2, 2));
    move(w.ToolBoxInsideBox[3], QPoint(8, 5)); // within the same button: nothing
    move(w.ToolBoxInsideBox[4], QPoint(2, 2));
    // Entering button 3 plays one sound, moving within it plays none, and entering button 4 plays
    // a second, which makes two sounds for two buttons entered.
    QCOMPARE(f.fakes.sounds.names(), (QStringList{"MouseMove.wav", "MouseMove.wav"}));
    QCOMPARE(w.State.HoveredCategory, std::int16_t(4));
    QVERIFY(sameLook(w.ToolBoxInsideBox[4], w.DupToolBox2));
    QVERIFY(sameLook(w.ToolBoxInsideBox[3], w.DupToolBox1));
    QCOMPARE(w.ToolBoxInsideBox[4]->toolTip(), QStringLiteral("Music"));
}

void TestPalette::toolPanelSurfaceResetsTheHoveredButton()
{
    FormFixture f;
    Form1 &w = *f.form;
    move(w.ToolBoxInsideBox[5], QPoint(2, 2));
    move(w.Picture15, QPoint(2, 2));
    QCOMPARE(w.Shape6->BorderColor(), VbGreen);
    // Moving onto the ToolBox surface clears the hovered category, returns button 5 to rest and
    // turns Shape6's green border back to black.
    move(w.ToolBox, QPoint(1, 1));
    QCOMPARE(w.State.HoveredCategory, std::int16_t(-1));
    QVERIFY(sameLook(w.ToolBoxInsideBox[5], w.DupToolBox1));
    QVERIFY(sameLook(w.ToolBoxInsideBox[0], w.DupToolBox3)); // the selected one stays selected
    QCOMPARE(w.Shape6->BorderColor(), VbBlack);
    QCOMPARE(w.Shape9->BorderWidth(), 5);
}

void TestPalette::shapeButtonsFollowTheHoverRule()
{
    FormFixture f;
    Form1 &w = *f.form;
    move(w.MDrawingControl[2], QPoint(2, 2));
    move(w.MDrawingControl[3], QPoint(2, 2));
    QCOMPARE(w.State.HoveredShape, std::int16_t(3));
    // Shape buttons use three looks: MPicture1 at rest, MPicture2 hovered and MPicture3 chosen.
    QVERIFY(sameLook(w.MDrawingControl[3], w.MPicture2));
    QVERIFY(sameLook(w.MDrawingControl[2], w.MPicture1));
    QVERIFY(sameLook(w.MDrawingControl[0], w.MPicture3)); // the chosen shape keeps its look
    // Clicking shape 3 chooses it. That clears the hover, gives shape 3 the chosen look and
    // returns shape 0 to rest.
    click(w.MDrawingControl[3], QPoint(2, 2));
    QCOMPARE(w.State.HoveredShape, std::int16_t(-1));
    QVERIFY(sameLook(w.MDrawingControl[3], w.MPicture3));
    QVERIFY(sameLook(w.MDrawingControl[0], w.MPicture1));
    move(w.MBottomPencilTool, QPoint(1, 1));
    QCOMPARE(w.State.HoveredShape, std::int16_t(-1));
}

void TestPalette::selectingAgainRunsTheWholeSelection()
{
    FormFixture f;
    Form1 &w = *f.form;
    w.SelectTools(Category::Background);
    // The page is changed between two selections of the same category, so the reset to page 1
    // shows that the second call runs the whole selection even though nothing changes category.
    w.State.CurrentPage = 3;
    w.SelectTools(Category::Background);
    QCOMPARE(w.State.CurrentPage, std::int16_t(1));
    QVERIFY(!w.ToolBoxInsideBox[Category::Background]->isEnabled());
    QVERIFY(sameLook(w.ToolBoxInsideBox[Category::Background], w.DupToolBox3));
}

QTEST_MAIN(TestPalette)
#include "test_palette.moc"
