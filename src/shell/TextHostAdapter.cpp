/*
 * Answers the text tools by forwarding each call to the main window it was built with. Colour,
 * sound, category and message-box calls pass straight through, and letterSheets is the only call
 * that builds anything of its own.
 */
#include "shell/TextHostAdapter.h"

#include "library/LibraryFolders.h"
#include "shell/Form1.h"

namespace brivo {

VbColor TextHostAdapter::lineColor() const { return window_.LineColor(); }

void TextHostAdapter::setLineColor(VbColor color) { window_.setLineColor(color); }

bool TextHostAdapter::textCategoryChosen() const { return window_.State.CurrentCategory == Category::Text; }

void TextHostAdapter::playSound(const QString &fileName) { window_.playSound(fileName); }

QStringList TextHostAdapter::letterSheets() const
{
    // Each name in the window's List2 is joined to the library's Text folder, in List2's order; an
    // empty List2 gives an empty list.
    const QString folder = libraryPath(window_.Globals.AppPath, QStringLiteral("Text"));
    QStringList paths;
    for (const QString &name : window_.List2)
        paths << folder + QLatin1Char('/') + name;
    return paths;
}

void TextHostAdapter::showInformation(const QString &text)
{
    window_.services().dialogs.messageBox(&window_, text, MessageButtons::Ok, MessageIcon::Information,
                                          QStringLiteral("Brivo Paint"));
}

} // namespace brivo
