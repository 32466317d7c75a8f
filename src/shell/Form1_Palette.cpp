// The ten category buttons of the tool panel, and the switches that enable or
// show whole groups of placed objects.
#include "shell/Form1.h"

#include "library/LibraryFolders.h"
#include "objects/Form5.h"
#include "text/TextTools.h"

namespace brivo {

void Form1::ToolBoxInsideBox_Click(int index) { SelectTools(index); }

void Form1::SelectTools(int no)
{
    if (no < 0 || no >= Category::Count)
        return;
    const auto c = static_cast<std::int16_t>(no);

    // 1-3. The button stops taking input; what another category left open closes.
    ToolBoxInsideBox[c]->setEnabled(false);
    Picture36->setVisible(c == Category::Music && !State.CurrentMusicFile.isEmpty());
    hideSelectionRectangle();
    leaveCanvasTools(c);
    // 4.
    if (c != Category::Drawing)
        HideCurveTool();
    // 5. The text box being edited is closed into its picture (a blank one goes).
    text_->closeForCategoryChange();
    // 6. The canvas's cursor and unit.
    DrawingBox->setCustomCursor(nullptr);
    DrawingBox->setScaleMode(c == Category::Drawing ? ScaleMode::Pixels : ScaleMode::Twips);
    // 7. Button looks.
    selectInGroup(ToolBoxInsideBox.data(), State.CurrentCategory, c, DupToolBox1, DupToolBox3);
    // 8. The panel of the category.
    PictureBox *const panels[] = {MBottomPencilTool, BackGround, FillColour, EraserToolBox, TextToolBox};
    auto showOnly = [&](PictureBox *shown) {
        for (PictureBox *p : panels)
            p->setVisible(p == shown);
    };
    switch (c) {
    case Category::Drawing:
        showOnly(MBottomPencilTool);
        prepareLook(1, MPicture1);
        prepareLook(2, MPicture2);
        prepareLook(3, MPicture3);
        MBottomPencilTool->surface().PaintPicture(MPicture1.Image(), 0, 0, MBottomPencilTool->ScaleWidth(),
                                                  MBottomPencilTool->ScaleHeight());
        MPickTool_Click(PencilTool);
        break;
    case Category::Fill:
        prepareLook(10, MPicture1);
        prepareLook(11, MPicture2);
        prepareLook(12, MPicture3);
        showOnly(FillColour);
        Picture11_Click(0); // "Fill Bucket"
        DrawingBox->setCustomCursor(&Image6);
        break;
    case Category::Eraser:
        prepareLook(14, MPicture1);
        prepareLook(15, MPicture2);
        showOnly(EraserToolBox);
        // The eraser chosen earlier stays chosen.
        break;
    case Category::Text: showOnly(TextToolBox); break;
    default: // the library categories
        showOnly(BackGround);
        prepareLook(7, MPicture1);
        prepareLook(8, MPicture2);
        Picture5[0]->setEnabled(true);
        Picture5[1]->setEnabled(true);
        Picture4[0]->setEnabled(false);
        Picture4[1]->setEnabled(true);
        listLibraryCategory(c);
        break;
    }
    // 9. Only the objects that this category edits take input.
    StickerEnable(c == Category::Sticker);
    TextEnable(c == Category::Text);
    AnimationEnable(c == Category::Animation);
}

void Form1::ToolBoxInsideBox_MouseMove(int index)
{
    if (index < 0 || index >= Category::Count)
        return;
    if (State.HoveredCategory == index)
        return;
    playSound(QStringLiteral("MouseMove.wav"));
    if (State.HoveredCategory != -1) {
        for (PictureBox *b : ToolBoxInsideBox)
            if (b->isEnabled())
                b->paintOwnPosition(DupToolBox1.Image());
    }
    ToolBoxInsideBox[index]->paintOwnPosition(DupToolBox2.Image());
    State.HoveredCategory = static_cast<std::int16_t>(index);
}

void Form1::StickerEnable(bool on)
{
    for (int slot = 1; slot <= State.TransparentInd && slot < static_cast<int>(StickerWindows.size()); ++slot)
        if (StickerWindows[slot])
            StickerWindows[slot]->setEnabled(on);
}

// Animations plug into these switches when they exist; with none on the
// canvas there is nothing to switch.
void Form1::AnimationEnable(bool) {}

void Form1::TextEnable(bool on) { text_->TextEnable(on); }

void Form1::AnimationVisible(bool) {}

void Form1::HideCurveTool()
{
    DrawingBox->update();
    State.CurveStage = 0;
}

} // namespace brivo
