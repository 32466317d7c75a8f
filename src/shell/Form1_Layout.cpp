// Placing every control by the proportions of the screen, and the skin: the
// sixteen whole-panel pictures from which every button draws itself.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "platform/PictureLoader.h"
#include "shell/SkinPalette.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>

namespace brivo {

namespace {

// Pads the number to two digits, so 3 gives "Skin/Strip03.png" and 16 gives "Skin/Strip16.png";
// loadSkinStrips resolves the name inside the library folder.
QString stripFile(int n) { return QStringLiteral("Skin/Strip%1.png").arg(n, 2, 10, QLatin1Char('0')); }

// A graphical check or option button: its whole face is the picture of its
// own rectangle of the panel; when it is on, the same picture wears the ring
// of a chosen button.
void showAsPicture(QAbstractButton *button, const QImage &panel)
{
    // The button's geometry is in its parent's coordinates, so the copy is exactly the part of the
    // panel art lying under the button.
    const QPixmap off = QPixmap::fromImage(panel.copy(button->geometry()));
    QPixmap on = off;
    QPainter p(&on);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(skin::SelectedRing, 3));
    // The inset of 1.5 is half the 3-pixel pen, so the whole stroke stays inside the pixmap
    // instead of being cut at its edges.
    p.drawRoundedRect(QRectF(on.rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    p.end();
    // With no text, an icon the size of the button and a zero-sized indicator, the icon is the
    // button's entire face.
    button->setText(QString());
    button->setIconSize(button->size());
    button->setStyleSheet(QStringLiteral("QCheckBox, QRadioButton { spacing: 0; padding: 0; }"
                                         "QCheckBox::indicator, QRadioButton::indicator { width: 0; height: 0; }"));
    // The first face follows the present checked state; the lambda holds both pixmaps itself, so
    // later toggles swap faces without the panel picture, and it stops when the button goes away.
    button->setIcon(button->isChecked() ? on : off);
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [button, on, off](bool checked) { button->setIcon(checked ? on : off); });
}

} // namespace

// The twips rectangle is turned into pixels and used as the geometry, so it is relative to the
// widget's parent.
void Form1::place(QWidget *w, const QRectF &twips) { w->setGeometry(twipsToPixels(twips)); }

// Each box repaints itself from its own position in the one whole-panel look; count must not
// exceed the group's size.
void Form1::paintGroup(PictureBox *const *boxes, int count, const QImage &look)
{
    for (int i = 0; i < count; ++i)
        boxes[i]->paintOwnPosition(look);
}

void Form1::loadSkinStrips()
{
    // Only slots 1 to 16 are filled here.
    for (int n = 1; n <= 16; ++n)
        strips_[n] = loadPicture(libraryPath(Globals.AppPath, stripFile(n))).image;
}

// A number outside 1 to 16 gives a null image, which prepareLook treats as a strip that cannot be
// loaded.
QImage Form1::skinStrip(int n) const { return n >= 1 && n <= 16 ? strips_[n] : QImage(); }

void Form1::prepareLook(int strip, Surface &buffer)
{
    // A strip that cannot be loaded leaves the buffer as it was.
    const QImage picture = skinStrip(strip);
    if (picture.isNull())
        return;
    // Dup is shared scratch space, also used by recolourFillSwatches, so its picture is replaced
    // here.
    Dup.setScaleMode(ScaleMode::Pixels);
    Dup.setImage(picture);
    buffer.setScaleMode(ScaleMode::Pixels);
    // The artwork is stretched smoothly: on screens other than the design
    // size its outlines and icons stay clean instead of doubling pixels.
    const QImage stretched = Dup.Image().scaled(buffer.pixelWidth(), buffer.pixelHeight(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    buffer.PaintPicture(stretched, 0, 0, -1, -1, 0, 0, -1, -1);
}

// The chosen button wears the selected look and is disabled so it takes no clicks; the one chosen
// before is enabled and repainted normal. current of -1 means none was chosen; chosen is not
// bounds-checked.
void Form1::selectInGroup(PictureBox *const *group, std::int16_t &current, int chosen, const Surface &normal,
                          const Surface &selected)
{
    if (current != -1) {
        group[current]->setEnabled(true);
        group[current]->paintOwnPosition(normal.Image());
    }
    current = static_cast<std::int16_t>(chosen);
    group[chosen]->paintOwnPosition(selected.Image());
    group[chosen]->setEnabled(false);
}

// Returns false when the pointer is still on the marked button. Only enabled buttons are repainted
// normal, so a selected, disabled one keeps its look; e.g. marker 0, index 1: button 0 goes
// normal, button 1 gets the hover look, marker becomes 1.
bool Form1::hoverInGroup(PictureBox *const *group, int count, std::int16_t &marker, int index, const Surface &normal,
                         const Surface &hover)
{
    if (marker == index)
        return false;
    for (int i = 0; i < count; ++i)
        if (group[i]->isEnabled())
            group[i]->paintOwnPosition(normal.Image());
    group[index]->paintOwnPosition(hover.Image());
    marker = static_cast<std::int16_t>(index);
    return true;
}

// Order matters: the strips must be loaded before any prepareLook, and layout_ must be computed
// from the window size in twips before any place call.
void Form1::MBottomPencilSetting()
{
    loadSkinStrips();
    const QSizeF windowTwips(pixelsToTwips(width()), pixelsToTwips(height()));
    layout_ = computeMainLayout(windowTwips);

    // 1. The text box's parts start hidden; no eraser is chosen yet.
    startWithoutEraser();
    // 2. The window, the container, the tool panel and the Drawing panel.
    placeContainer();
    // 3-4. The Drawing panel's three looks, its buttons and the brush slots.
    placeDrawingPanel();
    // 5-6. The tool panel's three looks, "Open", "Help", "Save" and the ten
    // category buttons.
    placeToolPanel();
    // 7. The canvas and its hidden companions.
    placeCanvas();
    // 8. The library browser.
    placeBrowserPanel();
    // 9. The canvas's previews and the brush area start hidden.
    hideCanvasPreviews();
    // 10. The fill panel.
    placeFillPanel();
    // 11. The two colour buttons.
    placeColourButtons();
    // 12. The eraser panel.
    placeEraserPanel();
    // 13. The magic-eraser area and its five patterns.
    placeMagicEraserPatterns();
    // 14. The text panel.
    placeTextPanel();
    // 15. The letter sheets of fancy text.
    GetFontFileList(libraryPath(Globals.AppPath, QStringLiteral("Text")));
}

void Form1::startWithoutEraser()
{
    // -1 means none; the eraser handlers test for 0 or 1, so -1 matches neither.
    State.HoveredEraser = -1;
    State.CurrentEraser = -1;
    State.CurrentMagicEraser = -1;
}

void Form1::placeContainer()
{
    // Picture1 starts just below the title bar of TitleBarHeight pixels.
    Picture1->setGeometry(0, TitleBarHeight, width(), height());
    place(ToolBox, layout_.ToolBox);
    place(MBottomPencilTool, layout_.SubPanel);
}

void Form1::placeDrawingPanel()
{
    const QSize panel = MBottomPencilTool->size();
    // The looks are sized to the panel in pixels first, because prepareLook stretches each strip
    // to its buffer's pixel size.
    for (Surface *look : {&MPicture1, &MPicture2, &MPicture3, &MPicture4}) {
        *look = Surface(panel.width(), panel.height());
        look->setScaleMode(ScaleMode::Pixels);
    }
    prepareLook(1, MPicture1);
    prepareLook(2, MPicture2);
    prepareLook(3, MPicture3);
    // Strip 9 goes to MPicture4, the look Picture9 paints from; strips 1 to 3 are the Drawing
    // panel's normal, hover and third looks.
    prepareLook(9, MPicture4);
    MBottomPencilTool->surface().setImage(MPicture1.Image());

    const DrawingPanelLayout &D = layout_.drawing;
    for (int i = 0; i < Shape::Count; ++i)
        place(MDrawingControl[i], D.MDrawingControl[i]);
    for (int i = 0; i < 3; ++i)
        place(MDrawWidth[i], D.MDrawWidth[i]);
    Text1->move(twipsToPixels(D.Text1.topLeft()));
    Text1->resize(twipsToPixels(D.Text1).size());
    for (int i = 0; i < 2; ++i) {
        place(MPickTool[i], D.MPickTool[i]);
        place(Picture16[i], D.Picture16[i]);
    }
    place(Picture9, D.Picture9);
    // A chain: Picture9 paints from MPicture4, Pic10 from Picture9's surface and each Picture10
    // from Pic10's, so each source must be painted before the boxes that read it.
    Picture9->paintOwnPosition(MPicture4.Image());
    place(Pic10, D.Pic10);
    Pic10->paintOwnPosition(Picture9->surface().Image());
    for (int i = 1; i <= 10; ++i) {
        place(Picture10[i], D.Picture10[i]);
        Picture10[i]->setBorder(true);
        Picture10[i]->paintOwnPosition(Pic10->surface().Image());
    }
    // Every group starts in the normal look.
    paintGroup(Picture16.data(), 2, MPicture1.Image());
    paintGroup(MDrawingControl.data(), Shape::Count, MPicture1.Image());
    paintGroup(MDrawWidth.data(), 3, MPicture1.Image());
    paintGroup(MPickTool.data(), 2, MPicture1.Image());
}

void Form1::placeToolPanel()
{
    const QSize tools = ToolBox->size();
    for (Surface *look : {&DupToolBox1, &DupToolBox2, &DupToolBox3}) {
        *look = Surface(tools.width(), tools.height());
        look->setScaleMode(ScaleMode::Pixels);
    }
    // DupToolBox2, from strip 5, is the hover look that Picture8, Picture19 and Picture34 paint on
    // mouse move; DupToolBox1 is the normal look.
    prepareLook(4, DupToolBox1);
    prepareLook(5, DupToolBox2);
    prepareLook(6, DupToolBox3);
    ToolBox->surface().setImage(DupToolBox1.Image());

    const ToolPanelLayout &T = layout_.tools;
    place(Picture8, T.Picture8);
    place(Picture19, T.Picture19);
    place(Picture34, T.Picture34);
    // Open, Help and Save take their faces from the tool panel surface, which now holds strip 4.
    for (PictureBox *b : {Picture8, Picture19, Picture34})
        b->paintOwnPosition(ToolBox->surface().Image());
    for (int i = 0; i < Category::Count; ++i)
        place(ToolBoxInsideBox[i], T.ToolBoxInsideBox[i]);
    paintGroup(ToolBoxInsideBox.data(), Category::Count, DupToolBox1.Image());
}

void Form1::placeCanvas()
{
    place(DrawingArea, layout_.DrawingArea);
    place(DrawingBox, layout_.DrawingBox);
    // Picture31 and Picture32 take the canvas's pixel size, so this must follow placing
    // DrawingBox.
    Picture31 = Surface(DrawingBox->width(), DrawingBox->height());
    Picture32 = Surface(DrawingBox->width(), DrawingBox->height());
    // The fan's hands sweep on until they have crossed the whole panel.
    magicEraser_.setFanReach(Picture1->width());
}

void Form1::placeBrowserPanel()
{
    // MPicture1 and MPicture2 are reused for strips 7 and 8; each panel has been given its look
    // before the next prepareLook overwrites them.
    prepareLook(7, MPicture1);
    prepareLook(8, MPicture2);
    place(BackGround, layout_.SubPanel);
    BackGround->surface().setImage(MPicture1.Image());
    const BrowserPanelLayout &B = layout_.browser;
    place(Picture2, B.Picture2);
    Picture2->paintOwnPosition(BackGround->surface().Image());
    for (int i = 0; i <= 6; ++i) {
        // Picture3 slot 0 takes slot 1's rectangle; all seven frames get the same bounds, each
        // inside its own box.
        place(Picture3[i], B.Picture3[i == 0 ? 1 : i]);
        Shape3[i]->setBounds(B.Shape3.left(), B.Shape3.top(), B.Shape3.width(), B.Shape3.height());
    }
    for (int i = 0; i < 2; ++i) {
        place(Picture4[i], B.Picture4[i]);
        place(Picture5[i], B.Picture5[i]);
    }
    paintGroup(Picture4.data(), 2, BackGround->surface().Image());
    paintGroup(Picture5.data(), 2, BackGround->surface().Image());
    place(Picture6, B.Picture6);
    Picture6->paintOwnPosition(BackGround->surface().Image());
    Label2->setGeometry(0, 0, Picture6->width(), Picture6->height());
    place(Label3, B.Label3);
    // Picture7, Picture35 and Picture36 take the first thumbnail's size; Picture7 is moved to the
    // sum of the sub-panel corner, Picture2's corner and that thumbnail's own corner.
    const QRect thumb = twipsToPixels(B.Picture3[1]);
    for (PictureBox *box : {Picture7, Picture35, Picture36})
        box->resize(thumb.size());
    Picture7->move(twipsToPixels(layout_.SubPanel.topLeft() + B.Picture2.topLeft()) + thumb.topLeft());
}

void Form1::hideCanvasPreviews()
{
    for (Figure *f : {Line1, Shape1, Shape2, Shape5})
        f->setVisible(false);
    Picture9->hide();
}

void Form1::placeFillPanel()
{
    // Strips 10 to 12 are the fill panel's looks; Picture11_MouseMove uses MPicture2 as the hover
    // look.
    prepareLook(10, MPicture1);
    prepareLook(11, MPicture2);
    prepareLook(12, MPicture3);
    place(FillColour, layout_.SubPanel);
    FillColour->surface().setImage(MPicture1.Image());
    const FillPanelLayout &F = layout_.fill;
    for (int i = 0; i < 2; ++i) {
        place(Picture11[i], F.Picture11[i]);
        place(Picture13[i], F.Picture13[i]);
    }
    paintGroup(Picture11.data(), 2, MPicture1.Image());
    place(Picture12, F.Picture12);
    Picture12->paintOwnPosition(MPicture1.Image());
    for (int i = 0; i <= 6; ++i) {
        place(Picture14[i], F.Picture14[i]);
        Shape7[i]->setBounds(F.Shape7.left(), F.Shape7.top(), F.Shape7.width(), F.Shape7.height());
    }
    paintGroup(Picture13.data(), 2, MPicture1.Image());
    // The eraser's slider is placed here from the eraser layout.
    place(Slider1, layout_.eraser.Slider1);
    FillColour->hide();
}

void Form1::placeColourButtons()
{
    const ToolPanelLayout &T = layout_.tools;
    place(Picture15, T.Picture15);
    place(Picture17, T.Picture17);
    Picture15->paintOwnPosition(ToolBox->surface().Image());
    Picture17->paintOwnPosition(ToolBox->surface().Image());
    // The fill colour button fills solid and starts with the canvas's fill colour.
    Picture17->surface().FillStyle_ = FillStyle::Solid;
    setFillColor(DrawingBox->surface().FillColor);
    // Shape6 and Shape9 frame the whole of their buttons; ToolBox_MouseMove sets their widths back
    // to 1 and 5.
    Shape6->setBounds(0, 0, Picture15->ScaleWidth(), Picture15->ScaleHeight());
    Shape9->setBounds(0, 0, Picture17->ScaleWidth(), Picture17->ScaleHeight());
}

void Form1::placeEraserPanel()
{
    prepareLook(14, MPicture1);
    place(EraserToolBox, layout_.SubPanel);
    EraserToolBox->surface().setImage(MPicture1.Image());
    const EraserPanelLayout &E = layout_.eraser;
    for (int i = 0; i < 2; ++i)
        place(Picture18[i], E.Picture18[i]);
    paintGroup(Picture18.data(), 2, MPicture1.Image());
    // With value 0 the square's side is 0 * 10 + 255 = 255 twips; value 5 would give 305.
    Slider1_Change(); // the square starts at its smallest side
    // Makes Standard the bordered choice, hides the pattern area and shows the slider; this only
    // changes visibility, so Picture21 need not be placed yet.
    Picture18_Click(0); // "Standard Eraser"
}

void Form1::placeMagicEraserPatterns()
{
    prepareLook(15, MPicture1);
    place(Picture21, layout_.eraser.Picture21);
    Picture21->paintOwnPosition(MPicture1.Image());
    for (int i = 0; i < 5; ++i)
        place(Picture22[i], layout_.eraser.Picture22[i]);
    // The patterns paint from Picture21's surface, which has just received strip 15.
    paintGroup(Picture22.data(), 5, Picture21->surface().Image());
    Shape8->setVisible(false);
    EraserToolBox->hide();
}

void Form1::placeTextPanel()
{
    prepareLook(16, MPicture1);
    place(TextToolBox, layout_.SubPanel);
    TextToolBox->surface().setImage(MPicture1.Image());
    const TextPanelLayout &X = layout_.text;
    const QImage textLook = TextToolBox->surface().Image();
    for (int i = 0; i < 3; ++i) {
        place(Check1[i], X.Check1[i]);
        showAsPicture(Check1[i], textLook);
    }
    for (int i = 0; i < 4; ++i) {
        place(Option1[i], X.Option1[i]);
        showAsPicture(Option1[i], textLook);
    }
    place(Label5, X.Label5);
    place(Label6, X.Label6);
    for (int i = 0; i < 2; ++i) {
        place(Picture26[i], X.Picture26[i]);
        place(Picture27[i], X.Picture27[i]);
    }
    paintGroup(Picture26.data(), 2, textLook);
    paintGroup(Picture27.data(), 2, textLook);
    place(Picture28, X.Picture28);
    Picture28->paintOwnPosition(textLook);
    // The text size label starts at 14.
    Label6->setText(QStringLiteral("14"));
    TextToolBox->hide();
}

// ---------------------------------------------------------------- hover on panel surfaces

void Form1::ToolBox_MouseMove()
{
    // The marker is cleared only when that button is enabled; a chosen, disabled category keeps
    // both its look and the marker.
    const int hovered = State.HoveredCategory;
    if (hovered != -1 && ToolBoxInsideBox[hovered]->isEnabled()) {
        ToolBoxInsideBox[hovered]->paintOwnPosition(DupToolBox1.Image());
        State.HoveredCategory = -1;
    }
    // Open, Help and Save go back to the tool panel's plain surface; each flag ensures only a
    // hovered button is repainted.
    const QImage &plain = ToolBox->surface().Image();
    if (State.OpenHovered) {
        Picture8->paintOwnPosition(plain);
        State.OpenHovered = false;
    }
    if (State.HelpHovered) {
        Picture19->paintOwnPosition(plain);
        State.HelpHovered = false;
    }
    if (State.SaveHovered) {
        Picture34->paintOwnPosition(plain);
        State.SaveHovered = false;
    }
    // Frames go back to black: Shape6 width 1, Shape9 width 5, undoing the green and the blue
    // width 3 of the colour buttons' hover.
    Shape6->setBorderColor(VbBlack);
    Shape6->setBorderWidth(1);
    Shape9->setBorderColor(VbBlack);
    Shape9->setBorderWidth(5);
    // Moving over the panel hides the eraser square.
    if (Shape8->Visible())
        Shape8->setVisible(false);
}

void Form1::MBottomPencilTool_MouseMove()
{
    // Disabled buttons are the chosen ones and keep their selected look, but the marker is cleared
    // either way.
    auto reset = [](PictureBox *const *group, std::int16_t &marker, const Surface &normal) {
        if (marker == -1)
            return;
        if (group[marker]->isEnabled())
            group[marker]->paintOwnPosition(normal.Image());
        marker = -1;
    };
    reset(MDrawingControl.data(), State.HoveredShape, MPicture1);
    reset(MDrawWidth.data(), State.HoveredWidth, MPicture1);
    reset(MPickTool.data(), State.HoveredPick, MPicture1);
    // Picture16 shares State.HoveredPageArrow with the fill panel's page arrows.
    reset(Picture16.data(), State.HoveredPageArrow, MPicture1);
}

void Form1::Picture8_MouseMove()
{
    // The flag limits the repaint to the first move over the button.
    if (!State.OpenHovered) {
        Picture8->paintOwnPosition(DupToolBox2.Image());
        State.OpenHovered = true;
    }
}

void Form1::Picture19_MouseMove()
{
    if (!State.HelpHovered) {
        Picture19->paintOwnPosition(DupToolBox2.Image());
        State.HelpHovered = true;
    }
}

void Form1::Picture34_MouseMove(int, int, double, double)
{
    if (!State.SaveHovered) {
        Picture34->paintOwnPosition(DupToolBox2.Image());
        State.SaveHovered = true;
    }
}

void Form1::Picture15_MouseMove() { Shape6->setBorderColor(VbGreen); }

void Form1::Picture17_MouseMove()
{
    Shape9->setBorderColor(VbBlue);
    Shape9->setBorderWidth(3);
}

// ---------------------------------------------------------------- taskbar and state changes

void Form1::Command6_Click() { services_.desktop.hideTaskbar(); }

void Form1::Command7_Click() { services_.desktop.showTaskbar(); }

void Form1::Form1_Resize()
{
    // Minimizing shows the taskbar again; any other resize hides it.
    if (isMinimized())
        Command7_Click();
    else
        Command6_Click();
}

// E.g. with a tool panel 2000 twips wide, a 60-twip border and a 300-twip title bar, (2500, 1000)
// becomes (440, 640).
QPointF Form1::screenToCanvas(QPointF screenTwips) const
{
    const double border = pixelsToTwips(Globals.BorderPixels);
    return {screenTwips.x() - layout_.ToolBox.width() - border,
            screenTwips.y() - pixelsToTwips(TitleBarHeight) - border};
}

} // namespace brivo
