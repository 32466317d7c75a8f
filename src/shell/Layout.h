#pragma once
// Every proportion of the main window, computed from the window's size.
// All rectangles are in twips and relative to the control's parent, as the
// controls are placed. The window and the skin generator share these tables,
// so that a button cut out of a whole-panel skin picture by its own position
// is exactly the button that was drawn there.
#include <QRectF>
#include <QSizeF>
#include <array>

namespace brivo {

// Width and height of the pen-width box, which keeps its designed size.
inline constexpr double PenWidthBoxWidth = 495;  // twips
inline constexpr double PenWidthBoxHeight = 330; // twips
// The margin under the panels that the design keeps free at the bottom.
inline constexpr double BottomMargin = 400; // twips

struct ToolPanelLayout {   // inside ToolBox
    QRectF Picture8;       // "Open"
    QRectF Picture19;      // "Help"
    QRectF Picture34;      // "Save"
    std::array<QRectF, 10> ToolBoxInsideBox;
    QRectF Picture17;      // "Fill Color"
    QRectF Picture15;      // "Line Color"
};

struct DrawingPanelLayout { // inside MBottomPencilTool
    std::array<QRectF, 9> MDrawingControl;
    std::array<QRectF, 3> MDrawWidth;
    QRectF Text1;
    std::array<QRectF, 2> MPickTool;
    QRectF Picture9;                 // brush area
    QRectF Pic10;                    // inside Picture9
    std::array<QRectF, 11> Picture10; // 1..10 inside Pic10; [0] unused
    std::array<QRectF, 2> Picture16; // brush pages
};

struct BrowserPanelLayout { // inside BackGround
    QRectF Picture2;                // thumbnail strip
    std::array<QRectF, 7> Picture3; // 1..6 inside Picture2; [0] unused
    QRectF Shape3;                  // frame, inside a thumbnail
    std::array<QRectF, 2> Picture4; // page arrows
    std::array<QRectF, 2> Picture5; // album arrows
    QRectF Picture6;                // album name box
    QRectF Label3;                  // status line
};

struct FillPanelLayout { // inside FillColour
    std::array<QRectF, 2> Picture11; // "Fill Bucket", "Fill Tile"
    QRectF Picture12;                // swatch strip
    std::array<QRectF, 7> Picture14; // 1..6 inside Picture12; [0] hidden
    QRectF Shape7;                   // frame, inside a swatch
    std::array<QRectF, 2> Picture13; // swatch pages
};

struct EraserPanelLayout { // inside EraserToolBox
    std::array<QRectF, 2> Picture18; // "Standard Eraser", "Magic Eraser"
    QRectF Picture21;                // magic-eraser area
    std::array<QRectF, 5> Picture22; // inside Picture21
    QRectF Slider1;                  // centred on the swatch strip's place
};

struct TextPanelLayout { // inside TextToolBox
    std::array<QRectF, 3> Check1;
    std::array<QRectF, 4> Option1;
    QRectF Label5;
    std::array<QRectF, 2> Picture26;
    QRectF Label6;
    std::array<QRectF, 2> Picture27;
    QRectF Picture28;
};

struct MainLayout {
    QSizeF Window;      // Picture1 is as large as the window
    QRectF ToolBox;     // inside Picture1
    QRectF SubPanel;    // the five sub-tool panels, inside Picture1
    QRectF DrawingArea; // inside Picture1
    QRectF DrawingBox;  // inside DrawingArea
    double CanvasRight = 0;
    double CanvasBottom = 0;
    ToolPanelLayout tools;
    DrawingPanelLayout drawing;
    BrowserPanelLayout browser;
    FillPanelLayout fill;
    EraserPanelLayout eraser;
    TextPanelLayout text;
};

MainLayout computeMainLayout(QSizeF windowTwips);

// Rectangle of a control given as fractions of its parent's size.
QRectF fractionRect(QSizeF parent, double left, double top, double width, double height);

} // namespace brivo
