// Start-up state, the exit key and the close question.
#include "doubles/FormFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace brivo;
using namespace brivo::test;

// Each slot builds its own FormFixture, so every test starts from a newly constructed Form1 with
// its own fakes, and nothing passes from one test to the next.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void startsInDrawingWithPencilFreeHandAndWidthTwo();
    void windowCoversTheScreenWithCaptionAbovePicture1();
    void ctrlEndEndsWithoutTheQuestion();
    void ctrlShiftEndDoesNothing();
    void closeQuestion_data();
    void closeQuestion();
    void missingTemplateIsReportedAndStartUpGoesOn();
    void minimisingShowsTheTaskbarAndRestoringHidesIt();
};

// The canvas keeps its own fill style, Transparent, apart from the Solid style kept for filled
// shapes. The pen width must agree in three places: the text box, State.PenWidth and the canvas's
// draw width.
void TestStartup::startsInDrawingWithPencilFreeHandAndWidthTwo()
{
    FormFixture f;
    Form1 &w = *f.form;
    QCOMPARE(w.State.CurrentCategory, Category::Drawing);
    QCOMPARE(w.State.CurrentPickTool, PencilTool);
    QCOMPARE(w.State.CurrentShapeKind, Shape::FreeHand);
    QCOMPARE(w.State.CurrentWidthButton, std::int16_t(0));
    QCOMPARE(w.Text1->text(), QStringLiteral("2"));
    QCOMPARE(w.State.PenWidth, std::int16_t(2));
    QCOMPARE(f.canvas().drawWidth(), 2);
    QCOMPARE(w.DrawingBox->scaleMode(), ScaleMode::Pixels);
    QCOMPARE(f.pixel(10, 10), 0xFFFFFFu);
    QCOMPARE(w.LineColor(), VbBlue);
    QCOMPARE(w.FillColor(), VbRed);
    QCOMPARE(w.FilledShapeStyle(), FillStyle::Solid);
    QCOMPARE(f.canvas().FillStyle_, FillStyle::Transparent);
    QCOMPARE(w.State.MusicPreviewSlot, std::int16_t(-1));
    // Only the first five characters are compared, so any template that opens with a body tag
    // passes.
    QCOMPARE(w.Globals.WebPageTemplate.left(5), QStringLiteral("<body"));
    // The chosen buttons are disabled; their neighbours are not.
    QVERIFY(!w.ToolBoxInsideBox[0]->isEnabled() && w.ToolBoxInsideBox[1]->isEnabled());
    QVERIFY(!w.MDrawingControl[0]->isEnabled() && w.MDrawingControl[1]->isEnabled());
    QVERIFY(!w.MPickTool[0]->isEnabled() && !w.MDrawWidth[0]->isEnabled());
    QVERIFY(w.MBottomPencilTool->isVisible());
    QVERIFY(!w.BackGround->isVisible() && !w.FillColour->isVisible() && !w.EraserToolBox->isVisible());
    // The desktop fake records each request by name, and start-up must have asked it to hide.
    QVERIFY(f.fakes.desktop.calls.contains(QStringLiteral("hide")));
}

void TestStartup::windowCoversTheScreenWithCaptionAbovePicture1()
{
    FormFixture f;
    Form1 &w = *f.form;
    QCOMPARE(w.geometry(), QRect(0, 0, 1024, 768));
    // Picture1 starts TitleBarHeight below the window top, yet it keeps the full 1024 x 768 size.
    QCOMPARE(w.Picture1->geometry(), QRect(0, Form1::TitleBarHeight, 1024, 768));
    QCOMPARE(w.ToolBox->width(), 133);
    QCOMPARE(w.MBottomPencilTool->size(), QSize(891, 154));
    // The panels end on the screen, above the bottom edge.
    const QRect panel = w.MBottomPencilTool->geometry().translated(0, Form1::TitleBarHeight);
    // QRect::bottom() is the last row, so after the shift by the caption height, row 767 is the
    // lowest the panel may reach.
    QVERIFY(panel.bottom() < 768);
    QCOMPARE(w.DrawingBox->size(), w.DrawingArea->size());
    // bottom() is inclusive, hence the + 1: the drawing area must end on the row just above the
    // panel, with no gap and no overlap.
    QCOMPARE(w.DrawingArea->geometry().bottom() + 1, w.MBottomPencilTool->geometry().top());
}

void TestStartup::ctrlEndEndsWithoutTheQuestion()
{
    FormFixture f;
    QSignalSpy ended(f.form.get(), &Form1::programEnded);
    QTest::keyClick(f.form->DrawingBox, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(ended.count(), 1);
    QVERIFY(f.fakes.dialogs.messages.isEmpty());
    // Ending tells the desktop to show, as its last request, after the hide sent at start-up.
    QCOMPARE(f.fakes.desktop.calls.last(), QStringLiteral("show"));
    QVERIFY(!f.form->isVisible());
}

void TestStartup::ctrlShiftEndDoesNothing()
{
    FormFixture f;
    QSignalSpy ended(f.form.get(), &Form1::programEnded);
    // The casts give both pointers one type so the braced list can be iterated. Each target gets
    // Ctrl+Shift+End and then a plain End.
    for (QWidget *target : {static_cast<QWidget *>(f.form->DrawingBox), static_cast<QWidget *>(f.form->Text1)}) {
        QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(target, Qt::Key_End);
    }
    QCOMPARE(ended.count(), 0);
    QVERIFY(f.form->isVisible());
    // The pen-width box serves the exit key too.
    QTest::keyClick(f.form->Text1, Qt::Key_End, Qt::ControlModifier);
    // Text1 does pass the exit key on, so the zero count above comes from the modifiers and not
    // from a box that ignores keys.
    QCOMPARE(ended.count(), 1);
}

void TestStartup::closeQuestion_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No ends") << MessageAnswer::No << true;
    QTest::newRow("Cancel keeps the window") << MessageAnswer::Cancel << false;
    // Yes with the save dialog cancelled must not lose the picture.
    QTest::newRow("Yes without a saved file keeps the window") << MessageAnswer::Yes << false;
}

void TestStartup::closeQuestion()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, ends);
    FormFixture f;
    // The red pixel is checked again after closing, so none of the answers may clear the picture.
    f.canvas().SetPixel(5, 5, VbRed);
    QSignalSpy ended(f.form.get(), &Form1::programEnded);
    f.fakes.dialogs.messageAnswers.enqueue(answer);
    f.form->close();
    QCOMPARE(f.fakes.dialogs.messages.size(), 1);
    const MessageRequest &asked = f.fakes.dialogs.messages.first();
    QCOMPARE(asked.text, QStringLiteral("Save changes to untitled?"));
    QCOMPARE(asked.title, QStringLiteral("Brivo Paint"));
    QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(ended.count(), ends ? 1 : 0);
    QCOMPARE(f.form->isVisible(), !ends);
    QCOMPARE(f.pixel(5, 5), 0xFF0000u);
    QVERIFY(f.form->State.SaveHovered); // the Save button was drawn hovered first
}

void TestStartup::missingTemplateIsReportedAndStartUpGoesOn()
{
    // The empty directory holds no template, and it is declared before the fixture so that it
    // outlives it.
    QTemporaryDir empty;
    FormFixture f(empty.path());
    QCOMPARE(f.fakes.dialogs.messages.size(), 1);
    QVERIFY(f.fakes.dialogs.messages.first().text.contains(QStringLiteral("HTMQuorl.txt")));
    QVERIFY(f.form->Globals.WebPageTemplate.isEmpty());
    QCOMPARE(f.form->State.CurrentCategory, Category::Drawing);
    QCOMPARE(f.form->Text1->text(), QStringLiteral("2"));
}

void TestStartup::minimisingShowsTheTaskbarAndRestoringHidesIt()
{
    FormFixture f;
    // Clearing the calls drops the hide sent at start-up, so only the two state changes are
    // counted.
    f.fakes.desktop.calls.clear();
    f.form->setWindowState(Qt::WindowMinimized);
    // processEvents lets the form handle each state change before the next one is made.
    QCoreApplication::processEvents();
    f.form->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    QCOMPARE(f.fakes.desktop.calls, (QStringList{"show", "hide"}));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
