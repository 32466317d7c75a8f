// "Open" and "Help" of the tool panel: the import window and the help window.
#include "shell/Form1.h"

#include "help/Form8.h"
#include "library/LibraryFolders.h"

namespace brivo {

void Form1::connectImportHandlers()
{
    connect(Picture19, &PictureBox::clicked, this, &Form1::Picture19_Click);
}

void Form1::Picture19_Click()
{
    if (!HelpWindow)
        HelpWindow = new Form8(libraryPath(Globals.AppPath, QStringLiteral("Help")), this);
    HelpWindow->showOver();
}

} // namespace brivo
