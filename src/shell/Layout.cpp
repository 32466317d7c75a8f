/*
 * Computes the main window's layout in twips from the window size alone, with no shared state. The
 * tool box takes the left 13% of the width, a sub-panel takes the bottom 20% of the height above a
 * bottom margin, and the drawing area fills the rest. Each sub-panel's controls are placed as
 * fractions of that panel's size. Strips of slots are measured from their own strip's origin. The
 * eraser slider is placed inside the fill panel's swatch strip, so the fill layout is computed
 * before it.
 */
#include "shell/Layout.h"

#include <cmath>

namespace brivo {

// Each argument is a fraction of the parent. For example, a parent of 1000×500 with arguments 0.1,
// 0.2, 0.3, 0.4 gives a rectangle at (100, 100) of size 300×200.
QRectF fractionRect(QSizeF parent, double left, double top, double width, double height)
{
    return QRectF(left * parent.width(), top * parent.height(), width * parent.width(), height * parent.height());
}

namespace {

ToolPanelLayout toolPanel(QSizeF p)
{
    ToolPanelLayout t;
    t.Picture8 = fractionRect(p, 0, 0, 0.4, 0.07);
    t.Picture19 = fractionRect(p, 0.489, 0.02, 0.305, 0.054);
    t.Picture34 = fractionRect(p, 0.324, 0.603, 0.422, 0.167);
    constexpr std::array<double, 5> rowTops = {0.154, 0.228, 0.304, 0.378, 0.457};
    // Ten buttons sit in five rows of two. Even indices go in the left column at 0.115 and odd
    // ones in the right column at 0.52. For example, index 5 falls in the right column, row 2,
    // with top 0.304.
    for (int i = 0; i < 10; ++i)
        t.ToolBoxInsideBox[i] = fractionRect(p, i % 2 == 0 ? 0.115 : 0.52, rowTops[i / 2], 0.39, 0.073);
    t.Picture17 = fractionRect(p, 0.54, 0.788, 0.34, 0.06);
    t.Picture15 = fractionRect(p, 0.13, 0.87, 0.57, 0.1);
    return t;
}

DrawingPanelLayout drawingPanel(QSizeF p)
{
    DrawingPanelLayout d;
    d.MDrawingControl[0] = fractionRect(p, 0.45, 0.26, 0.093, 0.49);
    constexpr std::array<double, 4> columns = {0.56, 0.653, 0.74, 0.825};
    // Control 0 is the tall one on the left. Controls 1 to 4 form the top row and 5 to 8 the
    // bottom row, over the same four columns.
    for (int i = 0; i < 4; ++i) {
        d.MDrawingControl[1 + i] = fractionRect(p, columns[i], 0.225, 0.07, 0.28);
        d.MDrawingControl[5 + i] = fractionRect(p, columns[i], 0.515, 0.07, 0.28);
    }
    d.MDrawWidth[0] = fractionRect(p, 0.367, 0.27, 0.022, 0.12);
    d.MDrawWidth[1] = fractionRect(p, 0.365, 0.39, 0.028, 0.15);
    d.MDrawWidth[2] = fractionRect(p, 0.363, 0.54, 0.033, 0.22);
    // Only the position scales with the panel; the size is the fixed pen-width box size.
    d.Text1 = QRectF(0.41 * p.width(), 0.65 * p.height(), PenWidthBoxWidth, PenWidthBoxHeight);
    d.MPickTool[0] = fractionRect(p, 0.085, 0.22, 0.06, 0.58);
    d.MPickTool[1] = fractionRect(p, 0.165, 0.22, 0.06, 0.58);
    d.Picture9 = fractionRect(p, 0.32, 0.13, 0.6, 0.72);
    const QSizeF brushArea = d.Picture9.size();
    // Pic10 is 95% of the brush area's width, shifted right by 5% of its own width. With a brush
    // area 600 wide, Pic10 is 570 wide and each of the ten slots is 57, so slot 3 starts at x=114.
    const double pic10Width = 0.95 * brushArea.width();
    d.Pic10 = QRectF(0.05 * pic10Width, 0.2 * brushArea.height(), pic10Width, 0.6 * brushArea.height());
    const double slotWidth = d.Pic10.width() / 10;
    for (int i = 1; i <= 10; ++i)
        d.Picture10[i] = QRectF((i - 1) * slotWidth, 0, slotWidth, d.Pic10.height());
    d.Picture16[0] = fractionRect(p, 0.923, 0.2, 0.039, 0.25);
    d.Picture16[1] = fractionRect(p, 0.923, 0.555, 0.039, 0.25);
    return d;
}

BrowserPanelLayout browserPanel(QSizeF p)
{
    BrowserPanelLayout b;
    b.Picture2 = fractionRect(p, 0.335, 0.22, 0.585, 0.55);
    // Six equal thumbnails span the strip. Shape3 is one thumbnail width inset by 10 on every
    // side.
    const double thumbWidth = b.Picture2.width() / 6;
    for (int i = 1; i <= 6; ++i)
        b.Picture3[i] = QRectF((i - 1) * thumbWidth, 0, thumbWidth, b.Picture2.height());
    b.Shape3 = QRectF(10, 10, thumbWidth - 20, b.Picture2.height() - 20);
    b.Picture4[0] = fractionRect(p, 0.922, 0.19, 0.04, 0.27);
    b.Picture4[1] = fractionRect(p, 0.922, 0.55, 0.04, 0.27);
    b.Picture5[0] = fractionRect(p, 0.242, 0.37, 0.023, 0.13);
    b.Picture5[1] = fractionRect(p, 0.242, 0.54, 0.023, 0.13);
    b.Picture6 = fractionRect(p, 0.05, 0.43, 0.175, 0.175);
    b.Label3 = fractionRect(p, 0.55, 0.83, 0.2, 0.13);
    return b;
}

FillPanelLayout fillPanel(QSizeF p)
{
    FillPanelLayout f;
    f.Picture11[0] = fractionRect(p, 0.063, 0.2, 0.08, 0.6);
    f.Picture11[1] = fractionRect(p, 0.163, 0.2, 0.08, 0.6);
    f.Picture12 = fractionRect(p, 0.335, 0.22, 0.585, 0.55);
    const double swatchWidth = f.Picture12.width() / 6;
    for (int i = 1; i <= 6; ++i)
        f.Picture14[i] = QRectF((i - 1) * swatchWidth, 0, swatchWidth, f.Picture12.height());
    // Slot 0 takes slot 1's rectangle; the six swatches themselves are slots 1 to 6.
    f.Picture14[0] = f.Picture14[1];
    f.Shape7 = QRectF(10, 10, swatchWidth - 20, f.Picture12.height() - 20);
    f.Picture13[0] = fractionRect(p, 0.923, 0.2, 0.039, 0.25);
    f.Picture13[1] = fractionRect(p, 0.923, 0.555, 0.039, 0.25);
    return f;
}

EraserPanelLayout eraserPanel(QSizeF p, const QRectF &swatchStrip)
{
    EraserPanelLayout e;
    e.Picture18[0] = fractionRect(p, 0.076, 0.228, 0.063, 0.559);
    e.Picture18[1] = fractionRect(p, 0.175, 0.228, 0.063, 0.559);
    e.Picture21 = fractionRect(p, 0.393, 0.197, 0.462, 0.608);
    const QSizeF area = e.Picture21.size();
    constexpr std::array<double, 5> lefts = {0.023, 0.217, 0.41, 0.603, 0.798};
    for (int i = 0; i < 5; ++i)
        e.Picture22[i] = fractionRect(area, lefts[i], 0.114, 0.181, 0.777);
    // The slider's own size: most of the strip's width, a comfortable height.
    const QSizeF slider(0.8 * swatchStrip.width(), 0.45 * swatchStrip.height());
    // The slider is centred in the strip. For a strip of 600×300 at (100, 50), it is 480×135 at
    // (160, 132.5).
    e.Slider1 = QRectF(swatchStrip.left() + swatchStrip.width() / 2 - slider.width() / 2,
                       swatchStrip.top() + swatchStrip.height() / 2 - slider.height() / 2, slider.width(),
                       slider.height());
    return e;
}

TextPanelLayout textPanel(QSizeF p)
{
    // Heights of the text panel use its height rounded to whole twips.
    const QSizeF q(p.width(), std::round(p.height()));
    TextPanelLayout t;
    constexpr std::array<double, 3> checks = {0.097, 0.135, 0.172};
    for (int i = 0; i < 3; ++i)
        t.Check1[i] = fractionRect(q, checks[i], 0.255, 0.035, 0.219);
    constexpr std::array<double, 4> options = {0.082, 0.119, 0.157, 0.194};
    for (int i = 0; i < 4; ++i)
        t.Option1[i] = fractionRect(q, options[i], 0.532, 0.036, 0.238);
    t.Label5 = fractionRect(q, 0.372, 0.426, 0.223, 0.177);
    t.Picture26[0] = fractionRect(q, 0.61, 0.398, 0.019, 0.115);
    t.Picture26[1] = fractionRect(q, 0.61, 0.503, 0.019, 0.115);
    t.Label6 = fractionRect(q, 0.667, 0.426, 0.053, 0.177);
    t.Picture27[0] = fractionRect(q, 0.733, 0.398, 0.019, 0.115);
    t.Picture27[1] = fractionRect(q, 0.733, 0.509, 0.019, 0.115);
    t.Picture28 = fractionRect(q, 0.779, 0.343, 0.07, 0.316);
    return t;
}

} // namespace

// With W=12000 and H=9000, the tool box is 1560 wide and the sub-panel is 1800 tall. The drawing
// area runs from the top down to the sub-panel's top. DrawingBox is the same size placed at the
// drawing area's origin. CanvasBottom is rounded to a whole twip, while CanvasRight is not.
MainLayout computeMainLayout(QSizeF windowTwips)
{
    MainLayout m;
    const double W = windowTwips.width();
    const double H = windowTwips.height();
    m.Window = windowTwips;
    m.ToolBox = QRectF(0, 0, 0.13 * W, H - BottomMargin);
    const double panelHeight = 0.2 * H;
    m.SubPanel = QRectF(m.ToolBox.width(), H - panelHeight - BottomMargin, W - m.ToolBox.width(), panelHeight);
    m.DrawingArea = QRectF(m.ToolBox.width(), 0, W - m.ToolBox.width(), m.SubPanel.top());
    m.DrawingBox = QRectF(0, 0, m.DrawingArea.width(), m.DrawingArea.height());
    m.CanvasRight = m.DrawingArea.left() + m.DrawingArea.width();
    m.CanvasBottom = std::nearbyint(m.DrawingArea.top() + m.DrawingArea.height());
    m.tools = toolPanel(m.ToolBox.size());
    const QSizeF panel = m.SubPanel.size();
    m.drawing = drawingPanel(panel);
    m.browser = browserPanel(panel);
    m.fill = fillPanel(panel);
    // Takes the fill panel's swatch strip, so it must follow fillPanel.
    m.eraser = eraserPanel(panel, m.fill.Picture12);
    m.text = textPanel(panel);
    return m;
}

} // namespace brivo
