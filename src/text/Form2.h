#pragma once
// The Fancy Text window: the child types a word, picks a letter style from
// the strip of thumbnails (each the style's "A") and presses "OK"; the word
// is composed from the style's letter sheet and put on the canvas as a word
// picture.
//
// The window is modal. "OK" only hides it, so the thumbnails, the scroll
// position and the style in use stay for the next opening; closing it with
// its close box (or Escape) makes the next opening build it afresh, with the
// last style in use again.
#include "text/ThumbnailStrip.h"

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <vector>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace brivo {

class PictureBox;
class TextHost;
class WordArts;

class Form2 : public QDialog {
    Q_OBJECT
public:
    Form2(TextHost &host, WordArts &words, QWidget *parent);
    ~Form2() override;

    static constexpr double WindowWidth = 9120;  // twips
    static constexpr double WindowHeight = 4185; // twips
    static constexpr int MaxWordLength = 60;     // characters in the word box

    QLineEdit *Text1 = nullptr;        // the word
    QPushButton *Command1 = nullptr;   // "OK"
    QWidget *Picture3 = nullptr;       // the thumbnail viewport
    QWidget *Picture2 = nullptr;       // the strip inside it
    std::vector<PictureBox *> Image1;  // thumbnails, one per style
    QScrollBar *HScroll1 = nullptr;
    QImage Picture5;                   // the letter sheet in use
    std::int16_t FancyStyleIndex = 0;  // the style last clicked

    // Shows the window modally, building it first when it is new or was
    // closed with its close box. It returns at once; "OK" finishes.
    void showFancyText();

    void Form_Load();
    void Image1_Click(int Index);
    void HScroll1_Change();
    void Command1_Click();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void clearThumbnails();
    bool loadSheet(int index);

    TextHost &host_;
    WordArts &words_;
    QStringList sheets_;
    ThumbnailStrip strip_;
    bool loaded_ = false;
};

} // namespace brivo
