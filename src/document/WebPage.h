#pragma once
// The web page a picture is saved as: the canvas without its animations as
// the page's full-window background, each animation as its own GIF file at
// the same relative place and size (a link when it has a hyperlink), the
// background music, and an optional jump to another page after some seconds.
// The page text follows a fixed form byte for byte; its files live in a
// folder beside it.
#include "document/SaveResult.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace brivo {

struct WebPageAnimation {
    int slot = 0;      // the animation's slot, which numbers its GIF file
    QString gifFile;   // the animation's own GIF file, copied beside the page
    QString hyperlink; // a page name without ".html"; empty for none
    QRectF bounds;     // its window in twips, measured from the canvas's top-left corner
};

struct WebPage {
    QImage background;        // the canvas with every object but the animations
    QByteArray templateText;  // written into the page exactly as read
    QString musicFile;        // empty: no music
    QString autoLoadName;     // the page to jump to; empty: no jump
    int autoLoadSeconds = 0;
    QSizeF canvasTwips;       // the canvas's size, which the percentages refer to
    QList<WebPageAnimation> animations; // in slot order, deleted ones left out
};

// Where an animation stands on the page, in percent of the window.
struct PagePlacement {
    double top = 0, left = 0, width = 0, height = 0;
};
// Top, left and width are rounded to two decimals, the height (from the
// window height in whole twips) to a whole percent; halves go to the even
// neighbour.
PagePlacement placementOf(const QRectF &boundsTwips, QSizeF canvasTwips);

// `value` rounded to `decimals` places, halves to the even neighbour.
double roundHalfEven(double value, int decimals = 0);

// A number as the page writes it: the shortest form of at most 15
// significant digits, no blank, no zero before the point (0.25 gives ".25").
QString numberText(double value);

// Text typed by the user, safe inside an attribute value: &, <, > and "
// cannot end the value or start markup.
QString attributeText(const QString &text);
// A file or folder name as part of a relative address: characters that would
// end or change the address (%, #, ?, ', blanks) are percent-coded.
QString addressText(const QString &name);

// The slots 1 to `animationInd` that are not marked deleted ("[i]") in
// `aniStr`.
QList<int> livingAnimationSlots(int animationInd, const QString &aniStr);

// The page text; `filesFolder` is the name of the folder beside the page, and
// `backJpgExists` chooses between "back.jpg" and "back.bmp".
QByteArray webPageText(const WebPage &page, const QString &filesFolder, bool backJpgExists);

// The web steps of the save and `HTMLCode`: writes the page to `pagePath`
// and its files into the folder beside it (`TempFolName`): "back.bmp",
// "back.jpg", "Music.mp3" when there is music and "i.gif" per animation.
// Stops at the first failure; the page itself is written last, and only when
// everything before it succeeded.
SaveResult writeWebPage(const WebPage &page, const QString &pagePath);

} // namespace brivo
