#pragma once
// The import window "Import": brings a picture of the user's own into the
// library as a background, sticker, stamp or animation and uses it at once.
// The user picks a place, a folder and a file, sees a preview (a cross for a
// file that is not a picture), chooses the kind and presses "&Ok". A picture
// already in that part of the library is refused; otherwise it is copied into
// the kind's "User Files" album under a free name and put on the canvas. The
// window is made once and only hidden, so its choices stay between openings.
#include "library/AppPaths.h"
#include "library/ImportPlaces.h"
#include "library/ImportRules.h"
#include "platform/PictureBox.h"
#include "platform/Surface.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace brivo {

class DialogService;
class ImportHost;

class Form4 : public QDialog {
    Q_OBJECT
public:
    Form4(ImportHost &host, DialogService &dialogs, const AppPaths &paths, QWidget *owner);
    ~Form4() override;

    static constexpr double WidthTwips = 9735;
    static constexpr double HeightTwips = 4575;
    static constexpr double PreviewWidthTwips = 3375;
    static constexpr double PreviewHeightTwips = 3135;
    static constexpr VbColor PreviewColor = 0x00C0C0FF; // light red

    // ------------------------------------------------------------ controls
    QComboBox *Drive1 = nullptr;   // the places
    QTreeWidget *Dir1 = nullptr;   // the folders of the chosen place
    QListWidget *File1 = nullptr;  // the files of the chosen folder
    PictureBox *Picture1 = nullptr; // the preview
    Surface Picture2;              // the chosen picture at its natural size
    std::array<QRadioButton *, ImportKindCount> Option1{}; // "Background", "Sticker", "Stamp", "Animation"
    QPushButton *Command2 = nullptr; // "&Ok"
    QPushButton *Command1 = nullptr; // "&Cancel"
    QStringList List1; // albums of a library folder (GetSubFolders)
    QStringList List2; // files of one album (GetAllFileNames)

    // The chosen file's extension in capitals (".JPG"); empty when it is not a picture.
    QString Extension;

    // ------------------------------------------------------------ opening
    // Shows the window modal over its owner without blocking the caller,
    // its file list read afresh. "Open" disables "&Ok" first, until a file
    // is chosen.
    void showOver();

    // ------------------------------------------------------------ handlers
    void Drive1_Change(int index);
    void Dir1_Change(const QString &folder);
    void File1_Click(int row);
    void Command2_Click();
    void Command1_Click();

    // ------------------------------------------------------------ the design's routines
    void GetSubFolders(const QString &FolderSpec);
    void GetAllFileNames(const QString &FolderSpec);

    // ------------------------------------------------------------ state
    // Shows `folder` in the place list and the folder tree (opening the
    // folders on the way) and lists its files.
    void chooseFolder(const QString &folder);
    QString currentFolder() const { return folder_; }
    // The full path of the file chosen; empty before a choice.
    QString chosenFile() const { return chosen_; }
    ImportKind kind() const;
    // True when the chosen file is a picture the program can show and list.
    bool chosenIsUsablePicture() const;

private:
    void createControls();
    void layOut();
    void connectHandlers();
    void fillPlaces();
    QTreeWidgetItem *folderItem(const QString &folder, const QString &label);
    void listSubFolders(QTreeWidgetItem *item);
    // Lists the folder's files again (pictures may have come since), keeping the choice.
    void refreshFiles();
    void clearPreview();
    void drawCross();
    void showPreview();
    // The steps of "&Ok".
    bool refuseUnusable();
    bool alreadyInLibrary(ImportKind kind);
    QString copyIntoUserFiles(ImportKind kind);
    void place(ImportKind kind, const QString &copy);

    ImportHost &host_;
    DialogService &dialogs_;
    AppPaths paths_;
    QList<ImportPlace> places_;
    QString folder_;
    QString chosen_;
    bool previewReadable_ = false;
};

} // namespace brivo
