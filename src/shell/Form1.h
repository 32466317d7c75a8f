#pragma once
// The main window: the tool panel on the left, the canvas, and the strip of
// sub-tool panels under it. One class; its implementation is split by
// feature:
//   Form1.cpp          construction, start-up, keys and closing
//   Form1_Layout.cpp   placing every control and painting the skin
//   Form1_Palette.cpp  the ten category buttons and the group switches
//   Form1_Canvas.cpp   the canvas's mouse events, dispatched to the tools
//   Form1_Drawing.cpp  the Drawing panel: instruments, shapes, pen width,
//                      brushes, and the two colour buttons
//   Form1_Library.cpp  library listings and the pager
//   Form1_Browser.cpp  the library browser: arrows, drags, drops, music
//   Form1_Fill.cpp     the Fill panel: instruments, swatches, the fill-style window
//   Form1_Eraser.cpp   the Eraser panel: the two erasers, patterns, the size
//   Form1_Save.cpp     "Save": the pictures and the web page
//   Form1_CanvasMenu.cpp the canvas menu: wallpaper, animations, selection, jump page
//   Form1_Import.cpp   "Open" and "Help": the import window and the help window
//   Form1_Text.cpp     the text panel's controls and the fancy-text button
// The canvas tools themselves live in src/tools and see the window only
// through Form1CanvasContext.
#include "library/ImportHost.h"
#include "library/LibraryPages.h"
#include "document/WebPage.h"
#include "platform/PictureBox.h"
#include "platform/Services.h"
#include "platform/Surface.h"
#include "shell/AppState.h"
#include "shell/Layout.h"
#include "tools/CanvasChanges.h"
#include "tools/Erasers.h"
#include "tools/FillTool.h"
#include "tools/PaintBrush.h"
#include "tools/Pencil.h"

#include <QCursor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class QSlider;
class QLabel;
class QCheckBox;
class QRadioButton;

namespace brivo {

class CaptionBar;
class Dialog;
class Form1CanvasContext;
class Form5;
class Form4;
class Form7;
class clsPopup;
struct SaveResult;
struct SaveTarget;
class Form8;
class MarqueeTool;
class TextBoxTool;
class TextHostAdapter;
class TextTools;

class Form1 : public QWidget {
    Q_OBJECT
public:
    Form1(Services services, const AppPaths &paths, QWidget *parent = nullptr);
    // A library tree in `appPath` that the program may extend, as in a build.
    Form1(Services services, const QString &appPath, QWidget *parent = nullptr);
    ~Form1() override;

    // Height of the caption strip in pixels; the window has no border.
    static constexpr int TitleBarHeight = 24;

    AppState State;
    GlobalState Globals;

    // ------------------------------------------------------------ controls
    CaptionBar *Caption = nullptr;
    QWidget *Picture1 = nullptr; // the container of every visible control

    // tool panel
    PictureBox *ToolBox = nullptr;
    PictureBox *Picture8 = nullptr;  // "Open"
    PictureBox *Picture19 = nullptr; // "Help"
    PictureBox *Picture34 = nullptr; // "Save"
    std::array<PictureBox *, Category::Count> ToolBoxInsideBox{};
    PictureBox *Picture15 = nullptr; // "Line Color"
    PictureBox *Picture17 = nullptr; // "Fill Color"
    Figure *Shape6 = nullptr;        // line-colour swatch
    Figure *Shape9 = nullptr;        // fill-colour swatch

    // canvas
    PictureBox *DrawingArea = nullptr;
    PictureBox *DrawingBox = nullptr;
    Figure *Line1 = nullptr;  // line and polygon-edge preview
    Figure *Shape1 = nullptr; // rectangle preview
    Figure *Shape2 = nullptr; // ellipse preview
    Figure *Shape5 = nullptr; // selection rectangle (its handles belong to the text tools)
    Figure *Shape8 = nullptr; // eraser square
    Figure *Shape10 = nullptr; // marquee

    // Drawing panel
    PictureBox *MBottomPencilTool = nullptr;
    std::array<PictureBox *, Shape::Count> MDrawingControl{};
    std::array<PictureBox *, 3> MDrawWidth{};
    std::array<PictureBox *, 2> MPickTool{};
    QLineEdit *Text1 = nullptr; // pen width
    PictureBox *Picture9 = nullptr; // brush area
    PictureBox *Pic10 = nullptr;
    std::array<PictureBox *, 11> Picture10{}; // brush slots 1..10
    std::array<Figure *, 11> Image3{};        // brush pictures 1..10
    std::array<Figure *, 11> BrushFrame{};    // the chosen brush's frame, slots 1..10
    std::array<PictureBox *, 2> Picture16{};  // brush pages

    // browser panel
    PictureBox *BackGround = nullptr;
    PictureBox *Picture2 = nullptr;
    std::array<PictureBox *, 7> Picture3{}; // thumbnails 1..6
    std::array<Figure *, 7> Shape3{};       // thumbnail frames
    std::array<PictureBox *, 2> Picture4{}; // page arrows
    std::array<PictureBox *, 2> Picture5{}; // album arrows
    PictureBox *Picture6 = nullptr;         // album name box
    QLabel *Label2 = nullptr;               // album name
    QLabel *Label3 = nullptr;               // status line
    PictureBox *Picture7 = nullptr;         // drag image
    PictureBox *Picture35 = nullptr;        // music drag image
    PictureBox *Picture36 = nullptr;        // now playing
    QPushButton *Command4 = nullptr;        // "x" of the now-playing box
    Figure *Shape11 = nullptr;              // frame of the now-playing box
    std::array<QImage, 7> Picture25;        // frames of the chosen magic stamp

    // fill panel
    PictureBox *FillColour = nullptr;
    std::array<PictureBox *, 2> Picture11{}; // "Fill Bucket", "Fill Tile"
    PictureBox *Picture12 = nullptr;          // swatch strip
    std::array<PictureBox *, 7> Picture14{};  // swatches 1..6 ([0] hidden)
    std::array<Figure *, 7> Shape7{};         // swatch frames
    std::array<PictureBox *, 2> Picture13{};  // swatch pages

    // eraser panel
    PictureBox *EraserToolBox = nullptr;
    std::array<PictureBox *, 2> Picture18{}; // "Standard Eraser", "Magic Eraser"
    PictureBox *Picture21 = nullptr;         // magic-eraser area
    std::array<PictureBox *, 5> Picture22{}; // the five patterns
    QSlider *Slider1 = nullptr;              // "Eraser Resizer"

    // text panel
    PictureBox *TextToolBox = nullptr;
    std::array<QCheckBox *, 3> Check1{};
    std::array<QRadioButton *, 4> Option1{};
    QLabel *Label5 = nullptr; // font name
    std::array<PictureBox *, 2> Picture26{};
    QLabel *Label6 = nullptr; // font size
    std::array<PictureBox *, 2> Picture27{};
    PictureBox *Picture28 = nullptr; // "Fancy Text"

    // hidden buffers
    Surface MPicture1, MPicture2, MPicture3, MPicture4;
    Surface DupToolBox1, DupToolBox2, DupToolBox3;
    Surface Dup;
    Surface Picture31, Picture32; // the saved picture with and without its animations
    Surface Picture20;            // the marked part of the canvas, for a new sticker
    QImage Image4;     // the chosen brush
    QCursor Image5_0;  // the pencil cursor
    QCursor Image6;    // the fill cursor
    QCursor BrushCursor; // the chosen brush picture, as the canvas cursor

    // placed stickers, slots 1..100; a slot's window is made on first use
    std::array<Form5 *, 101> StickerWindows{};
    Dialog *StickerFormat = nullptr; // the stickers' "Format" dialog, made on first use
    Form8 *HelpWindow = nullptr;     // the help window, made on first use
    Form4 *ImportWindow = nullptr;   // the import window, made on first use and only hidden
    clsPopup *cPopup3 = nullptr;     // the canvas menu, built anew at every right click

    // hidden working lists of the library
    QStringList BackGroundFolder, BackGroundFiles, List2, List3, List4;

    // The colours the two colour dialogs remember.
    VbColor LineColorDialogColor = VbBlue;
    VbColor FillColorDialogColor = VbRed;

    // The layout computed at start-up, in twips.
    const MainLayout &layout() const { return layout_; }
    Services &services() { return services_; }

    // ------------------------------------------------------------ colours
    VbColor LineColor() const;
    void setLineColor(VbColor color);
    VbColor FillColor() const;
    void setFillColor(VbColor color);
    FillStyle FilledShapeStyle() const;

    // ------------------------------------------------------------ start-up and closing (Form1.cpp)
    void Load();
    void DefaultColor();
    // Ends the program at once for Ctrl+End; true when it did.
    bool ExitShortcut(int keyCode, int shift);
    void QueryUnload(bool &cancel);
    bool hasEnded() const { return ended_; }
    // Plays an interface sound from the support folder, when sounds are on.
    void playSound(const QString &fileName);
    QString supportPath(const QString &fileName) const;

    // ------------------------------------------------------------ layout and skin (Form1_Layout.cpp)
    void MBottomPencilSetting();
    void Command6_Click(); // hide the taskbar
    void Command7_Click(); // show the taskbar
    void Form1_Resize();
    // Puts skin strip n (1..16) into Dup and stretches it over `buffer`.
    void prepareLook(int strip, Surface &buffer);
    // Hover rule on the panels' own surfaces.
    void ToolBox_MouseMove();
    void MBottomPencilTool_MouseMove();
    void Picture8_MouseMove();
    void Picture19_MouseMove();
    void Picture34_MouseMove(int button, int shift, double x, double y);
    void Picture15_MouseMove();
    void Picture17_MouseMove();
    // Converts a point in screen twips to canvas twips.
    QPointF screenToCanvas(QPointF screenTwips) const;

    // ------------------------------------------------------------ tool palette (Form1_Palette.cpp)
    void ToolBoxInsideBox_Click(int index);
    void SelectTools(int no);
    void ToolBoxInsideBox_MouseMove(int index);
    void StickerEnable(bool on);
    void AnimationEnable(bool on);
    void TextEnable(bool on);
    void AnimationVisible(bool on);
    void HideCurveTool();

    // ------------------------------------------------------------ canvas (Form1_Canvas.cpp)
    // The one entry point for changes to the canvas picture.
    CanvasChanges &canvasChanges() { return *canvasChanges_; }
    // The window as the canvas tools see it.
    CanvasContext &canvasContext();
    // A wipe or a pattern sweep is still running on the canvas.
    bool canvasAnimationRunning() const { return canvasChanges_->animating(); }
    // Ends a running wipe or pattern sweep at once, with its last picture.
    void finishCanvasAnimation() { canvasChanges_->finishAnimation(); }
    void DrawingBox_MouseDown(int Button, int Shift, double X, double Y);
    void DrawingBox_MouseMove(int Button, int Shift, double X, double Y);
    void DrawingBox_MouseUp(int Button, int Shift, double X, double Y);
    void DrawingBox_Click();
    void DrawingBox_DblClick();
    void DrawingBox_LostFocus();
    void DrawingArea_Click();

    // ------------------------------------------------------------ merging (Form1_Merge.cpp)
    // Copies what the canvas area shows, placed objects included, into the
    // canvas picture.
    void Command3_Click();
    // Merges every placed object into the canvas and takes them away.
    void StickAnimationsAndStickers();
    // The canvas area as displayed: the picture with every visible object over it.
    QImage renderCanvasArea() const;

    // ------------------------------------------------------------ open and save (Form1_Save.cpp)
    void Picture34_MouseDown(int Button, int Shift, double X, double Y);
    void Picture34_MouseUp(int Button, int Shift, double X, double Y);
    // Asks for a name and saves what the canvas shows; true when the picture
    // was written.
    bool SaveCanvas();
    // Saves under a name chosen with the save dialog's filter entry `filterIndex`.
    bool saveAs(const QString &chosen, int filterIndex);
    // Picture31: the canvas area as shown; Picture32: the same without animations.
    void composeSavePictures();
    // The animations a saved web page shows, in slot order, deleted ones left out.
    QList<WebPageAnimation> webPageAnimations() const;
    // The folder the save dialog starts in: the user's pictures, then the last save's.
    QString saveFolder() const;

    // ------------------------------------------------------------ canvas menu (Form1_CanvasMenu.cpp)
    void showCanvasMenu();
    void cPopup3_ItemClick(const QString &sItemKey);
    // Conditions of the menu's items.
    bool animationsOnCanvas() const;
    bool marqueeShown() const;
    void setAsDesktopBackground();
    void playAllAnimations(bool on);
    void makeSelectionSticker();
    void chooseAutoLoadPage();
    // ------------------------------------------------------------ open and help (Form1_Import.cpp)
    void Picture8_Click();  // "Open"
    void Picture19_Click(); // "Help"
    // What the import window asks of this window, through its ImportHost.
    void showImportedPicture(ImportKind kind, const QString &album, const QString &fileName);
    void paintImportedBackground(const QImage &picture);
    bool layImportedMetafile(const QByteArray &metafile);
    bool placeImportedObject(ImportKind kind, const QString &path);
    // The middle of the canvas in window twips (the unit of object windows).
    QPointF canvasCentreTwips() const;
    // Moves a sticker so that its middle lies on the canvas's middle.
    void centreOnCanvas(Form5 &sticker);

    // ------------------------------------------------------------ stickers (Form1_Stickers.cpp)
    // The window of a sticker slot (1..100), made when first needed.
    Form5 *stickerWindow(int slot);
    void ImportSticker(int No, const QString &StickerFileName, double L, double T, double W, double H);
    // "Create Duplicate": a copy of `source` in the next slot at (L, T).
    void duplicateSticker(Form5 &source, double L, double T);
    void showStickerFormat(Form5 &sticker);

    // ------------------------------------------------------------ drawing tools (Form1_Drawing.cpp)
    void MPickTool_Click(int Index);
    void MDrawingControl_Click(int Index);
    void MDrawWidth_Click(int Index);
    void Text1_Change();
    void Picture10_Click(int Index);
    void Picture16_Click(int Index);
    void MPickTool_MouseMove(int Index);
    void MDrawingControl_MouseMove(int Index);
    void MDrawWidth_MouseMove(int Index);
    void Picture16_MouseMove(int Index);
    void Picture15_MouseDown(int Button);
    void Picture17_MouseDown(int Button);

    // ------------------------------------------------------------ library (Form1_Library.cpp)
    void GetFolderList(const QString &FolderSpec);
    void GetFileList(const QString &FolderSpec);
    void GetWavFileList(const QString &FolderSpec);
    void GetFontFileList(const QString &FolderSpec);
    void GetFileListForPaintBrush(const QString &FolderSpec);
    void ShowLibraryPage(int page, const QString &gallery);
    // What gallery `gallery` lists now: the album shown and the working lists.
    GalleryListing currentListing(const QString &gallery) const;
    // The library folder (and gallery name) of a library category; empty for others.
    static QString libraryFolderOf(int category);
    void listLibraryCategory(int category);
    // Shows album `folderIndex` of the category listed, at page `page`.
    void showAlbum(int folderIndex, int page = 1);
    // The entries of the current album of a category into BackGroundFiles.
    void listAlbumFiles(int category);
    void listMagicStamps();
    // Pages of `count` entries, six to a page.
    static std::int16_t pagesOf(qsizetype count, int perPage = 6);

    // ------------------------------------------------------------ browser (Form1_Browser.cpp)
    void Picture4_Click(int index);
    void Picture5_Click(int index);
    void Picture3_MouseDown(int index, int button, int shift, double x, double y);
    void Picture3_MouseMove(int index, int button, int shift, double x, double y);
    void Picture3_MouseUp(int index, int button, int shift, double x, double y);
    void Picture3_Click(int index);
    void Picture4_MouseMove(int index);
    void Picture5_MouseMove(int index);
    void Picture5_MouseDown(int index);
    void Picture5_MouseUp(int index);
    void BackGround_MouseMove();
    void Picture36_MouseDown(int button, int shift, double x, double y);
    void Picture36_MouseMove(int button, int shift, double x, double y);
    void Picture36_KeyDown(int keyCode, int shift);
    void Picture36_Resize();
    void Command4_Click();
    // Where placed objects take a drop; left and top are window twips.
    // Each answers whether an object was placed.
    bool LoadSticker(int slot, const QString &path, double left, double top);
    bool PlayGif(int slot, const QString &path, double left, double top);
    static constexpr int MaxPlacedObjects = 100; // sticker and animation slots 1..100
    bool LoadStamp(const QString &path, double left, double top);

    // ------------------------------------------------------------ fill tools (Form1_Fill.cpp)
    void Picture11_Click(int Index);
    void Picture13_Click(int Index);
    void Picture14_Click(int Index);
    void Picture11_MouseMove(int Index);
    void Picture13_MouseMove(int Index);
    void Picture14_MouseMove(int Index);
    void FillColour_MouseMove();
    // The fill-style window, prepared in the fill colour and shown modally
    // over this window; it returns at once, the window's buttons finish.
    Form7 *openFillStyleWindow();
    Form7 *fillStyleWindow() const { return form7_; }
    // Reloads the page of fill styles and tints it with the line colour.
    void retintFillSwatches();

    // ------------------------------------------------------------ erasers (Form1_Eraser.cpp)
    void Picture18_Click(int Index);
    void Picture22_Click(int Index);
    void Picture18_MouseMove(int Index);
    void EraserToolBox_MouseMove();
    void Slider1_Change();
    void Slider1_MouseMove();
    // Side of the eraser square in twips.
    double eraserSideTwips() const;

    // ------------------------------------------------------------ text (Form1_Text.cpp)
    // Text boxes, the text panel's behaviour, fancy text and the selection rectangle.
    TextTools &text() { return *text_; }
    // The marquee of the Sticker category.
    MarqueeTool &marquee() { return *marquee_; }
    void hideSelectionRectangle();

signals:
    // The program has ended (closed or Ctrl+End); the application quits.
    void programEnded();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // construction (Form1.cpp)
    void createControls();
    void createToolPanel();
    void createCanvas();
    void createDrawingPanel();
    void createBrowserPanel();
    void createFillPanel();
    void createEraserPanel();
    void createTextPanel();
    void createNowPlaying();
    void createTextTools();
    void connectTextHandlers();
    void loadTextPanel();
    // The handlers, panel by panel.
    void connectHandlers();
    void connectCanvasHandlers();
    void connectToolPanelHandlers();
    void connectDrawingHandlers();
    void connectBrowserHandlers();
    void watchExitShortcut();
    void endProgram();
    bool saveFromCloseQuestion();
    PictureBox *makeBox(const QString &name, QWidget *parent);

    // layout helpers (Form1_Layout.cpp)
    void place(QWidget *w, const QRectF &twips);
    static void paintGroup(PictureBox *const *boxes, int count, const QImage &look);
    void loadSkinStrips();
    QImage skinStrip(int n) const;
    // The steps of MBottomPencilSetting, panel by panel.
    void startWithoutEraser();
    void placeContainer();
    void placeDrawingPanel();
    void placeToolPanel();
    void placeCanvas();
    void placeBrowserPanel();
    void hideCanvasPreviews();
    void placeFillPanel();
    void placeColourButtons();
    void placeEraserPanel();
    void placeMagicEraserPatterns();
    void placeTextPanel();

    // Button looks shared by the groups of buttons: the chosen button shows
    // the selected look and is disabled; the one it replaces is enabled and
    // drawn normal again.
    static void selectInGroup(PictureBox *const *group, std::int16_t &current, int chosen, const Surface &normal,
                              const Surface &selected);
    // The hover rule: every enabled button of the group normal, `index` in the
    // hover look; false when `index` was hovered already.
    static bool hoverInGroup(PictureBox *const *group, int count, std::int16_t &marker, int index,
                             const Surface &normal, const Surface &hover);

    // One step through the pages of a gallery with its pair of page arrows:
    // the arrow that would leave the pages is disabled, the other enabled.
    void stepPage(PictureBox *const *arrows, int index);

    // browser helpers (Form1_Browser.cpp)
    int entryOfThumbnail(int index) const;
    QString entryPath(int index) const;
    void dropOnCanvas(int index);
    void dropBackground();
    void dropMusic(const QString &path);
    bool takeObjectSlot(std::int16_t &counter, const QString &kind);
    void placeDragImage(int index);
    double screenWidthTwips() const { return pixelsToTwips(width()); }
    double screenHeightTwips() const { return pixelsToTwips(height()); }

    // canvas (Form1_Canvas.cpp)
    // The tool of the Drawing category's chosen instrument, and of the
    // Eraser category's chosen eraser.
    CanvasTool &drawingTool();
    EraserTool &eraserTool();
    // A category change completes a running wipe or sweep, and the tools of
    // the category left put their figures away.
    void leaveCanvasTools(int chosen);

    // drawing panel (Form1_Drawing.cpp)
    void setPreviewColor(VbColor color);
    // The chosen brush's slot shows its frame, on the brush's own page only.
    void showChosenBrush();

    // saving (Form1_Save.cpp)
    void connectSaveHandlers();
    SaveResult writeSaveTarget(const SaveTarget &target);
    WebPage webPageOf() const;
    void copyAutoLoadPage(const QString &folder);
    bool confirmReplace(const QString &path);
    void reportSaveFailure(const SaveResult &result, const QString &what);
    void tell(const QString &text, MessageIcon icon = MessageIcon::Information);

    // canvas menu (Form1_CanvasMenu.cpp)
    void playAnimation(int slot, bool on);
    // open and help (Form1_Import.cpp)
    void connectImportHandlers();

    // fill panel (Form1_Fill.cpp)
    void connectFillHandlers();
    void recolourFillSwatches();
    QString fillGalleryName() const;
    // Shows the current page of the chosen instrument's swatches, tinted for
    // the bucket, with the chosen swatch's look where it lies.
    void showFillPage();
    void showChosenSwatch();

    // eraser panel (Form1_Eraser.cpp)
    void connectEraserHandlers();
    // Handles the eraser's pointer over the caption and the slider.
    void watchEraserPointer(QObject *watched, QEvent *event);

    QString lastSaveFolder_; // where the last save went; empty before the first
    Form7 *form7_ = nullptr;
    // The swatches on show as they were read, before any tint.
    std::array<QImage, 7> swatchPictures_;

    // The canvas-change entry point and the context come before the tools:
    // a tool's open action ends, when the tool goes, into a living entry point.
    std::unique_ptr<CanvasChanges> canvasChanges_;
    std::unique_ptr<Form1CanvasContext> canvasContext_;
    Pencil pencil_{State};
    PaintBrush paintBrush_{State, Image4};
    FillTool fill_{State};
    StandardEraser standardEraser_;
    MagicEraser magicEraser_{State};

    std::unique_ptr<TextHostAdapter> textHost_;
    std::unique_ptr<TextTools> text_;
    std::unique_ptr<TextBoxTool> textBoxTool_;
    std::unique_ptr<MarqueeTool> marquee_;

    Services services_;
    std::unique_ptr<ImportHost> importHost_; // the import window's way to this window
    MainLayout layout_;
    std::array<QImage, 17> strips_; // skin strips 1..16
    bool ended_ = false;
};

} // namespace brivo
