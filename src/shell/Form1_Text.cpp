// The Text category: the text panel's controls wired to the text tools, and
// the fancy-text button.
#include "shell/Form1.h"

#include "shell/TextHostAdapter.h"
#include "text/Form2.h"
#include "text/TextTools.h"
#include "tools/TextBoxTool.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QRadioButton>

namespace brivo {

void Form1::createTextTools()
{
    textHost_ = std::make_unique<TextHostAdapter>(*this);
    TextPanelControls panel;
    panel.Label5 = Label5;
    panel.Label6 = Label6;
    panel.Picture26 = Picture26;
    panel.Picture27 = Picture27;
    for (int i = 0; i < 3; ++i)
        panel.Check1[i] = Check1[i];
    for (int i = 0; i < 4; ++i)
        panel.Option1[i] = Option1[i];
    text_ = std::make_unique<TextTools>(*DrawingBox, *Shape5, panel, *textHost_, this);
    textBoxTool_ = std::make_unique<TextBoxTool>(text_->boxes());
}

void Form1::connectTextHandlers()
{
    TextPanel &panel = text_->panel();
    for (int i = 0; i < 2; ++i) {
        PictureBox *font = Picture26[i];
        connect(font, &PictureBox::clicked, this, [&panel, i] { panel.Picture26_Click(i); });
        PictureBox *size = Picture27[i];
        connect(size, &PictureBox::mouseDown, this, [&panel, i] { panel.Picture27_MouseDown(i); });
        for (PictureBox *arrow : {font, size}) {
            connect(arrow, &PictureBox::mouseDown, this, [&panel, arrow] { panel.arrowPressed(arrow); });
            connect(arrow, &PictureBox::mouseUp, this, [&panel, arrow] { panel.arrowReleased(arrow); });
        }
    }
    // A toggle checked by the program raises its click too, as the
    // selection-change handler expects; the alignment buttons act only when
    // the user clicks them.
    for (int i = 0; i < 3; ++i)
        connect(Check1[i], &QCheckBox::toggled, this, [&panel, i] { panel.Check1_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(Option1[i], &QRadioButton::clicked, this, [&panel, i] { panel.Option1_Click(i); });
    connect(Picture28, &PictureBox::clicked, this, [this] { text_->Picture28_Click(); });
}

void Form1::loadTextPanel() { text_->panel().Load(QFontDatabase::families()); }

void Form1::hideSelectionRectangle() { text_->selection().hide(); }

} // namespace brivo
