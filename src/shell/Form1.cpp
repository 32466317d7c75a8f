// Construction, start-up, the exit key and the close question.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "objects/clsPopup.h"
#include "platform/FitLabel.h"
#include "shell/CaptionBar.h"
#include "shell/Cursors.h"
#include "shell/Form1CanvasContext.h"
#include "shell/TextHostAdapter.h"
#include "text/TextTools.h"
#include "tools/MarqueeTool.h"
#include "tools/TextBoxTool.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QWindow>

namespace brivo {

// The order matters. The controls must exist before canvasChanges_ takes the canvas surface and
// before handlers are connected. The exit filter is installed after all children exist. Load comes
// last because it calls click handlers that use everything built above.
Form1::Form1(Services services, const AppPaths &paths, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Brivo Paint"));
    // Globals is filled before any control is built, so later steps that look up library files use
    // the same folders.
    Globals.Paths = paths;
    Globals.AppPath = paths.appPath();
    Image5_0 = pencilCursor();
    Image6 = fillCursor();
    createControls();
    canvasChanges_ = std::make_unique<CanvasChanges>(DrawingBox->surface(), services_.clock);
    canvasContext_ = std::make_unique<Form1CanvasContext>(*this);
    createTextTools();
    connectHandlers();
    watchExitShortcut();
    Load();
}

// Builds the library folders from one application folder and hands over to the main constructor.
Form1::Form1(Services services, const QString &appPath, QWidget *parent)
    : Form1(services, AppPaths::inFolder(appPath), parent)
{
}

Form1::~Form1() = default;

// The new box gets `parent` as its Qt parent, which deletes it with itself.
PictureBox *Form1::makeBox(const QString &name, QWidget *parent) { return new PictureBox(name, parent); }

// ---------------------------------------------------------------- controls

void Form1::createControls()
{
    // The window covers the screen; under a bare X server asking for the
    // full-screen state alone does not resize it, so the geometry is set too.
    const QRect screenRect = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    setGeometry(screenRect);
    // The fixed size stops the frameless window from being resized to anything other than the
    // screen.
    setFixedSize(screenRect.size());

    Caption = new CaptionBar(windowTitle(), this);
    Caption->setGeometry(0, 0, screenRect.width(), TitleBarHeight);

    // Picture1 is as high as the window and lies below the caption: the
    // bottom margin kept free under the panels absorbs the caption.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // The panel host starts under the caption yet is as tall as the screen, so its lowest
    // TitleBarHeight pixels fall below the window.
    Picture1->setGeometry(0, TitleBarHeight, screenRect.width(), screenRect.height());
    Picture1->setMouseTracking(true);

    // Created back to front: later siblings lie above earlier ones.
    createToolPanel();
    createCanvas();
    createBrowserPanel();
    Picture7 = makeBox(QStringLiteral("Picture7"), Picture1);
    createFillPanel();
    createEraserPanel();
    createTextPanel();
    Picture35 = makeBox(QStringLiteral("Picture35"), Picture1);
    createNowPlaying();
    createDrawingPanel();
    // These three boxes are created to hold their place in the stacking order but stay hidden
    // until used. Picture36 exists only after createNowPlaying, so this loop must come after it.
    for (PictureBox *hidden : {Picture7, Picture35, Picture36})
        hidden->hide();
}

void Form1::createToolPanel()
{
    ToolBox = makeBox(QStringLiteral("ToolBox"), Picture1);
    Picture8 = makeBox(QStringLiteral("Picture8"), ToolBox);
    Picture19 = makeBox(QStringLiteral("Picture19"), ToolBox);
    Picture34 = makeBox(QStringLiteral("Picture34"), ToolBox);
    // The tips are in the same order as the Category constants, so index i names category i.
    static const char *const tips[Category::Count] = {"Drawing",     "Sticker", "Eraser",    "Fill", "Music",
                                                      "Magic Stamp", "Stamp",   "Animation", "Text", "Background"};
    for (int i = 0; i < Category::Count; ++i) {
        ToolBoxInsideBox[i] = makeBox(QStringLiteral("ToolBoxInsideBox%1").arg(i), ToolBox);
        ToolBoxInsideBox[i]->setToolTip(QString::fromLatin1(tips[i]));
    }
    Picture15 = makeBox(QStringLiteral("Picture15"), ToolBox);
    Picture15->setToolTip(QStringLiteral("Line Color"));
    Picture17 = makeBox(QStringLiteral("Picture17"), ToolBox);
    Picture17->setToolTip(QStringLiteral("Fill Color"));
    // The two ellipses are the swatches of the current colours. LineColor and FillColor read their
    // fill back, so these swatches are the only store of both colours.
    Shape6 = &Picture15->addFigure(Figure::Kind::Ellipse);
    Shape9 = &Picture17->addFigure(Figure::Kind::Ellipse);
    Shape6->setFill(VbBlue);
    Shape9->setFill(VbRed);
    Shape6->setVisible(true);
    Shape9->setVisible(true);
}

void Form1::createCanvas()
{
    DrawingArea = makeBox(QStringLiteral("DrawingArea"), Picture1);
    DrawingBox = makeBox(QStringLiteral("DrawingBox"), DrawingArea);
    Line1 = &DrawingBox->addFigure(Figure::Kind::Line);
    Shape1 = &DrawingBox->addFigure(Figure::Kind::Rectangle);
    Shape2 = &DrawingBox->addFigure(Figure::Kind::Ellipse);
    // The rubber bands show the very pixels the release will draw.
    for (Figure *preview : {Line1, Shape1, Shape2})
        preview->setOutline(Figure::Outline::AsDrawn);
    // Shape10 is handed to the marquee tool. Shape8 is drawn inverted over whatever lies below it.
    Shape5 = &DrawingBox->addFigure(Figure::Kind::Rectangle);
    Shape10 = &DrawingBox->addFigure(Figure::Kind::Rectangle);
    Shape8 = &DrawingBox->addFigure(Figure::Kind::Rectangle);
    Shape8->setInvert(true);
    marquee_ = std::make_unique<MarqueeTool>(*Shape10, services_.clock);
    // The canvas starts white, with a cross hatch in red, until the Drawing
    // category chooses a transparent fill.
    Surface &canvas = DrawingBox->surface();
    canvas.setBackColor(VbWhite);
    // Until another fill style is chosen, filled shapes drawn on the canvas get a red cross hatch.
    canvas.FillStyle_ = FillStyle::Cross;
    canvas.FillColor = VbRed;
}

void Form1::createDrawingPanel()
{
    MBottomPencilTool = makeBox(QStringLiteral("MBottomPencilTool"), Picture1);
    // The tips follow the Shape order, from FreeHand at 0 to the filled polygon.
    static const char *const shapeTips[Shape::Count] = {
        "Free Hand Drawing", "Line",           "Rectangle",     "Circle",        "Polygon",
        "Curve",             "Filled Rectangle", "Filled Circle", "Filled Polygon"};
    for (int i = 0; i < Shape::Count; ++i) {
        MDrawingControl[i] = makeBox(QStringLiteral("MDrawingControl%1").arg(i), MBottomPencilTool);
        MDrawingControl[i]->setToolTip(QString::fromLatin1(shapeTips[i]));
    }
    for (int i = 0; i < 3; ++i)
        MDrawWidth[i] = makeBox(QStringLiteral("MDrawWidth%1").arg(i), MBottomPencilTool);
    static const char *const pickTips[2] = {"Pencil", "Paint Brush"};
    for (int i = 0; i < 2; ++i) {
        MPickTool[i] = makeBox(QStringLiteral("MPickTool%1").arg(i), MBottomPencilTool);
        MPickTool[i]->setToolTip(QString::fromLatin1(pickTips[i]));
    }
    Text1 = new QLineEdit(MBottomPencilTool);
    Text1->setObjectName(QStringLiteral("Text1"));
    // The width box accepts at most two characters, so a typed width is at most 99.
    Text1->setMaxLength(2);
    Text1->setAlignment(Qt::AlignCenter);
    Picture9 = makeBox(QStringLiteral("Picture9"), MBottomPencilTool);
    Pic10 = makeBox(QStringLiteral("Pic10"), Picture9);
    // The brush previews use indices 1 to 10; slot 0 is left unset here.
    for (int i = 1; i <= 10; ++i) {
        Picture10[i] = makeBox(QStringLiteral("Picture10_%1").arg(i), Pic10);
        Image3[i] = &Picture10[i]->addFigure(Figure::Kind::Image);
        Image3[i]->setVisible(true);
        BrushFrame[i] = &Picture10[i]->addFigure(Figure::Kind::Rectangle);
        BrushFrame[i]->setBorderColor(VbBlue);
        BrushFrame[i]->setBorderWidth(3);
    }
    for (int i = 0; i < 2; ++i)
        Picture16[i] = makeBox(QStringLiteral("Picture16_%1").arg(i), MBottomPencilTool);
}

void Form1::createBrowserPanel()
{
    BackGround = makeBox(QStringLiteral("BackGround"), Picture1);
    Picture2 = makeBox(QStringLiteral("Picture2"), BackGround);
    for (int i = 0; i <= 6; ++i) {
        Picture3[i] = makeBox(QStringLiteral("Picture3_%1").arg(i), Picture2);
        Shape3[i] = &Picture3[i]->addFigure(Figure::Kind::Rectangle);
        Shape3[i]->setVisible(true);
    }
    // Slot 0 is hidden; only thumbnails 1 to 6 get handlers in connectBrowserHandlers.
    Picture3[0]->hide();
    for (int i = 0; i < 2; ++i) {
        Picture4[i] = makeBox(QStringLiteral("Picture4_%1").arg(i), BackGround);
        Picture5[i] = makeBox(QStringLiteral("Picture5_%1").arg(i), BackGround);
    }
    Picture6 = makeBox(QStringLiteral("Picture6"), BackGround);
    Label2 = new QLabel(Picture6);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    Label3 = new FitLabel(BackGround);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    QFont statusFont(QStringLiteral("Arial"));
    statusFont.setPointSizeF(8.25);
    statusFont.setBold(true);
    Label3->setFont(statusFont);
    QPalette white = Label3->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label3->setPalette(white);
}

void Form1::createNowPlaying()
{
    Picture36 = makeBox(QStringLiteral("Picture36"), Picture1);
    Shape11 = &Picture36->addFigure(Figure::Kind::Rectangle);
    Shape11->setBorderWidth(3);
    Shape11->setBorderColor(vbRgb(255, 160, 0));
    Shape11->setVisible(true);
    Command4 = new QPushButton(QStringLiteral("x"), Picture36);
    Command4->setObjectName(QStringLiteral("Command4"));
    // 255 twips round to 17 pixels (255 / 15), so the close button is 17 × 17.
    Command4->setGeometry(0, 0, twipsToPixels(255), twipsToPixels(255));
    // Clicking the button does not take focus away from Picture36, whose key presses go to
    // Picture36_KeyDown.
    Command4->setFocusPolicy(Qt::NoFocus);
    Picture36->setToolTip(QStringLiteral("Now playing"));
}

void Form1::createFillPanel()
{
    FillColour = makeBox(QStringLiteral("FillColour"), Picture1);
    Picture11[0] = makeBox(QStringLiteral("Picture11_0"), FillColour);
    Picture11[0]->setToolTip(QStringLiteral("Fill Bucket"));
    Picture11[1] = makeBox(QStringLiteral("Picture11_1"), FillColour);
    Picture11[1]->setToolTip(QStringLiteral("Fill Tile"));
    Picture12 = makeBox(QStringLiteral("Picture12"), FillColour);
    for (int i = 0; i <= 6; ++i) {
        Picture14[i] = makeBox(QStringLiteral("Picture14_%1").arg(i), Picture12);
        Shape7[i] = &Picture14[i]->addFigure(Figure::Kind::Rectangle);
        Shape7[i]->setVisible(true);
    }
    // As with the thumbnails, slot 0 is hidden and slots 1 to 6 are shown.
    Picture14[0]->hide();
    for (int i = 0; i < 2; ++i)
        Picture13[i] = makeBox(QStringLiteral("Picture13_%1").arg(i), FillColour);
}

void Form1::createEraserPanel()
{
    EraserToolBox = makeBox(QStringLiteral("EraserToolBox"), Picture1);
    Picture18[0] = makeBox(QStringLiteral("Picture18_0"), EraserToolBox);
    Picture18[0]->setToolTip(QStringLiteral("Standard Eraser"));
    Picture18[1] = makeBox(QStringLiteral("Picture18_1"), EraserToolBox);
    Picture18[1]->setToolTip(QStringLiteral("Magic Eraser"));
    Picture21 = makeBox(QStringLiteral("Picture21"), EraserToolBox);
    for (int i = 0; i < 5; ++i)
        Picture22[i] = makeBox(QStringLiteral("Picture22_%1").arg(i), Picture21);
    Slider1 = new QSlider(Qt::Horizontal, EraserToolBox);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    // The slider reports eraser sizes from 0 to 100.
    Slider1->setRange(0, 100);
    Slider1->setToolTip(QStringLiteral("Eraser Resizer"));
}

void Form1::createTextPanel()
{
    TextToolBox = makeBox(QStringLiteral("TextToolBox"), Picture1);
    for (int i = 0; i < 3; ++i) {
        Check1[i] = new QCheckBox(TextToolBox);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(TextToolBox);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    }
    Label5 = new QLabel(TextToolBox);
    Label5->setObjectName(QStringLiteral("Label5"));
    // The size label starts at "14" before loadTextPanel runs.
    Label6 = new QLabel(QStringLiteral("14"), TextToolBox);
    Label6->setObjectName(QStringLiteral("Label6"));
    for (int i = 0; i < 2; ++i) {
        Picture26[i] = makeBox(QStringLiteral("Picture26_%1").arg(i), TextToolBox);
        Picture27[i] = makeBox(QStringLiteral("Picture27_%1").arg(i), TextToolBox);
    }
    Picture28 = makeBox(QStringLiteral("Picture28"), TextToolBox);
    Picture28->setToolTip(QStringLiteral("Fancy Text"));
}

void Form1::connectHandlers()
{
    // QWidget::close sends a close event, so the caption's close button leads through closeEvent
    // to the save question.
    connect(Caption, &CaptionBar::closeClicked, this, &QWidget::close);
    connect(Caption, &CaptionBar::minimiseClicked, this, &QWidget::showMinimized);
    connectCanvasHandlers();
    connectToolPanelHandlers();
    connectDrawingHandlers();
    connectBrowserHandlers();
    connectFillHandlers();
    connectEraserHandlers();
    connectSaveHandlers();
    connectImportHandlers();
    connectTextHandlers();
}

// The hover looks of the tool panel go back to normal on its own surface and
// whenever the pointer leaves one of its buttons.
void Form1::connectToolPanelHandlers()
{
    connect(ToolBox, &PictureBox::mouseMove, this, [this] { ToolBox_MouseMove(); });
    for (int i = 0; i < Category::Count; ++i) {
        // The index is captured by value, so each button's lambda passes its own category number.
        connect(ToolBoxInsideBox[i], &PictureBox::clicked, this, [this, i] { ToolBoxInsideBox_Click(i); });
        connect(ToolBoxInsideBox[i], &PictureBox::mouseMove, this, [this, i] { ToolBoxInsideBox_MouseMove(i); });
    }
    connect(Picture8, &PictureBox::mouseMove, this, [this] { Picture8_MouseMove(); });
    connect(Picture19, &PictureBox::mouseMove, this, [this] { Picture19_MouseMove(); });
    // Connected straight to the member, so the signal's arguments go to Picture34_MouseMove
    // unchanged.
    connect(Picture34, &PictureBox::mouseMove, this, &Form1::Picture34_MouseMove);
    connect(Picture15, &PictureBox::mouseDown, this, [this](int button) { Picture15_MouseDown(button); });
    connect(Picture15, &PictureBox::mouseMove, this, [this] { Picture15_MouseMove(); });
    connect(Picture17, &PictureBox::mouseDown, this, [this](int button) { Picture17_MouseDown(button); });
    connect(Picture17, &PictureBox::mouseMove, this, [this] { Picture17_MouseMove(); });
    // Leaving any button runs the panel's own move handler, which clears the hover looks.
    for (PictureBox *b : ToolBoxInsideBox)
        connect(b, &PictureBox::pointerLeft, this, [this] { ToolBox_MouseMove(); });
    for (PictureBox *b : {Picture8, Picture19, Picture34, Picture15, Picture17})
        connect(b, &PictureBox::pointerLeft, this, [this] { ToolBox_MouseMove(); });
}

void Form1::connectBrowserHandlers()
{
    connect(BackGround, &PictureBox::mouseMove, this, [this] { BackGround_MouseMove(); });
    for (int i = 1; i <= 6; ++i) {
        PictureBox *thumb = Picture3[i];
        connect(thumb, &PictureBox::mouseDown, this,
                [this, i](int b, int s, double x, double y) { Picture3_MouseDown(i, b, s, x, y); });
        connect(thumb, &PictureBox::mouseMove, this,
                [this, i](int b, int s, double x, double y) { Picture3_MouseMove(i, b, s, x, y); });
        connect(thumb, &PictureBox::mouseUp, this,
                [this, i](int b, int s, double x, double y) { Picture3_MouseUp(i, b, s, x, y); });
        connect(thumb, &PictureBox::clicked, this, [this, i] { Picture3_Click(i); });
        connect(thumb, &PictureBox::pointerLeft, this, [this] { BackGround_MouseMove(); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(Picture4[i], &PictureBox::clicked, this, [this, i] { Picture4_Click(i); });
        connect(Picture4[i], &PictureBox::mouseMove, this, [this, i] { Picture4_MouseMove(i); });
        connect(Picture5[i], &PictureBox::clicked, this, [this, i] { Picture5_Click(i); });
        connect(Picture5[i], &PictureBox::mouseMove, this, [this, i] { Picture5_MouseMove(i); });
        connect(Picture5[i], &PictureBox::mouseDown, this, [this, i] { Picture5_MouseDown(i); });
        connect(Picture5[i], &PictureBox::mouseUp, this, [this, i] { Picture5_MouseUp(i); });
        for (PictureBox *arrow : {Picture4[i], Picture5[i]})
            connect(arrow, &PictureBox::pointerLeft, this, [this] { BackGround_MouseMove(); });
    }
    connect(Picture36, &PictureBox::mouseDown, this, &Form1::Picture36_MouseDown);
    connect(Picture36, &PictureBox::mouseMove, this, &Form1::Picture36_MouseMove);
    connect(Picture36, &PictureBox::keyDown, this, &Form1::Picture36_KeyDown);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

// The exit key is served by the window and by each of its controls that can
// hold the focus; other keys pass on to the control.
void Form1::watchExitShortcut()
{
    // The window filters its own events as well as those of each child, so the exit key works
    // whichever control has the focus.
    installEventFilter(this);
    const QList<QWidget *> children = findChildren<QWidget *>();
    // Only widgets that exist at this call get the filter; the constructor runs this after all
    // controls and text tools are created.
    for (QWidget *w : children)
        w->installEventFilter(this);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A handled exit key is consumed and never reaches the focused control. After the program
        // has ended, ExitShortcut returns false and keys pass through.
        if (ExitShortcut(vbKeyCode(key->key()), shiftCode(key->modifiers())))
            return true;
    }
    // Called for every event of every watched widget, key or not, before the default handling.
    watchEraserPointer(watched, event);
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- start-up

void Form1::Load()
{
    // 1-2. Colours of the tools and of their dialogs.
    State.RecolorColor = 16711680;
    LineColorDialogColor = VbBlue;
    // Sets the colour through the swatch, since Shape6's fill is where the line colour is kept.
    setLineColor(VbBlue);
    setFillColor(VbRed);
    FillColorDialogColor = 255;
    // 3. The marquee of the Sticker category starts hidden.
    Shape10->setVisible(false);
    // 4-5. The web page template; without it pages get an empty opening.
    QFile templ(supportPath(QStringLiteral("HTMQuorl.txt")));
    if (templ.open(QIODevice::ReadOnly)) {
        // The template is read as Latin-1 text.
        Globals.WebPageTemplate = QString::fromLatin1(templ.readAll());
    } else {
        Globals.WebPageTemplate.clear();
        // A missing template does not stop start-up; the user is warned and saved pages start with
        // empty opening text.
        services_.dialogs.messageBox(this,
                                     QStringLiteral("The support file \"%1\" could not be read. Saved web pages "
                                                    "will open without it.")
                                         .arg(templ.fileName()),
                                     MessageButtons::Ok, MessageIcon::Warning, QStringLiteral("Brivo Paint"));
    }
    // 6-7. No word picture is placed yet.
    State.SoundState = 1;
    // 8-9. The import window and the template animation window come with
    // their own windows.
    // 10-11.
    DrawingBox->surface().setBackColor(VbWhite);
    State.MusicPreviewSlot = -1;
    // 12-13. No text box is open; the text panel lists the fonts.
    loadTextPanel();
    // 14. The window has no border of its own.
    Globals.BorderPixels = 0;
    // 15. Hide the taskbar.
    Command6_Click();
    // 16. The drag image takes no input and lies above everything.
    Picture7->setEnabled(false);
    Picture7->raise();
    // 17.
    MBottomPencilSetting();
    // 18-19.
    State.HoveredShape = State.HoveredWidth = State.HoveredPick = State.HoveredCategory = -1;
    // Every current choice is reset to -1, so the clicks below start from no choice at all.
    State.CurrentCategory = State.CurrentPickTool = State.CurrentWidthButton = State.CurrentShapeKind = -1;
    State.PolygonTracking = false;
    // The polygon list holds one point at the origin rather than being empty.
    State.PolygonPoints.assign(1, QPoint(0, 0));
    // 20. The curve preview comes with the curve tool.
    // 21-22.
    State.HoveredThumbnail = State.HoveredPageArrow = State.HoveredPanelButton = -1;
    BackGround->hide();
    // 23-26.
    ToolBoxInsideBox_Click(Category::Drawing);
    MDrawingControl_Click(Shape::FreeHand);
    MDrawWidth_Click(0);
    // Runs after the clicks so the rubber bands take the line colour set at the top of Load.
    DefaultColor();
}

void Form1::DefaultColor()
{
    // The three rubber-band previews and the inverted Shape8 all take their border from the
    // line-colour swatch.
    for (Figure *preview : {Line1, Shape1, Shape2, Shape8})
        preview->setBorderColor(LineColor());
}

QString Form1::supportPath(const QString &fileName) const
{
    // Support files live in the "Supports" folder of the library tree under AppPath.
    return libraryPath(Globals.AppPath, QStringLiteral("Supports/") + fileName);
}

void Form1::playSound(const QString &fileName)
{
    // Sounds play only while SoundState is 1.
    if (State.SoundState == 1)
        services_.sounds.play(supportPath(fileName));
}

// ---------------------------------------------------------------- colours

VbColor Form1::LineColor() const { return Shape6->fillColor(); }

void Form1::setLineColor(VbColor color) { Shape6->setFill(color); }

VbColor Form1::FillColor() const { return Shape9->fillColor(); }

void Form1::setFillColor(VbColor color) { Shape9->setFill(color); }

// The filled-shape style is kept on the fill swatch's surface, not on the canvas.
FillStyle Form1::FilledShapeStyle() const { return Picture17->surface().FillStyle_; }

// ---------------------------------------------------------------- ending

bool Form1::ExitShortcut(int keyCode, int shift)
{
    // Fires only for the End key with shift code 2, and only once: ended_ blocks any repeat.
    if (keyCode != VbKeyEnd || shift != 2 || ended_)
        return false;
    endProgram();
    hide();
    // The window is hidden rather than closed. The true return tells eventFilter to swallow the
    // key.
    return true;
}

void Form1::endProgram()
{
    // Setting the pointer to null after deleting it makes a second endProgram call delete nothing.
    delete cPopup3;
    cPopup3 = nullptr;
    Command7_Click();
    // With ended_ set, closeEvent accepts at once without asking again.
    ended_ = true;
    emit programEnded();
}

void Form1::QueryUnload(bool &cancel)
{
    // Runs the Save button's move handler at (10, 10) with the left button, the same button
    // saveFromCloseQuestion presses.
    Picture34_MouseMove(LeftButton, 0, 10, 10);
    // repaint draws at once, so the Save button's new look is on screen before the modal question
    // blocks the window.
    repaint();
    const MessageAnswer answer =
        services_.dialogs.messageBox(this, QStringLiteral("Save changes to untitled?"), MessageButtons::YesNoCancel,
                                     MessageIcon::Question, QStringLiteral("Brivo Paint"));
    switch (answer) {
    case MessageAnswer::Yes:
        // Only a picture that was really written lets the program end;
        // otherwise the child's work would be lost.
        if (!saveFromCloseQuestion()) {
            // If the save did not succeed, the close is cancelled and the window stays open.
            cancel = true;
            return;
        }
        endProgram();
        break;
    case MessageAnswer::No: endProgram(); break;
    // Cancel, and any other answer, keeps the window open.
    default: cancel = true; break;
    }
}

// The "Save" button's press and release, as a click on it would give them.
bool Form1::saveFromCloseQuestion()
{
    Picture34_MouseDown(LeftButton, 0, 10, 10);
    repaint();
    // The result is SaveCanvas's. Only a true result lets QueryUnload end the program.
    return SaveCanvas();
}

void Form1::closeEvent(QCloseEvent *event)
{
    // After endProgram, a close goes through without the save question.
    if (ended_) {
        event->accept();
        return;
    }
    bool cancel = false;
    // QueryUnload sets cancel on Cancel or on a failed save; the close event is then ignored.
    QueryUnload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void Form1::changeEvent(QEvent *event)
{
    // Minimising, restoring and maximising all reach Form1_Resize before the base class sees the
    // event.
    if (event->type() == QEvent::WindowStateChange)
        Form1_Resize();
    QWidget::changeEvent(event);
}

} // namespace brivo
