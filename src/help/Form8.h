#pragma once
// The help window "Help": the documents of the library's "Help" folder in a
// list on the left and the chosen one, with its formatting, on the right.
// Every opening lists the folder afresh and shows its first document at once.
#include <QDialog>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QTextBrowser;

namespace brivo {

class Form8 : public QDialog {
    Q_OBJECT
public:
    // `helpFolder` is the full path of the folder of help documents.
    Form8(const QString &helpFolder, QWidget *owner);

    static constexpr double WidthTwips = 14850;
    static constexpr double HeightTwips = 8730;
    // A document larger than this is not read: help pages are small.
    static constexpr qint64 MaxDocumentBytes = 8LL * 1024 * 1024;

    QListWidget *File1 = nullptr;         // the documents, one file each
    QTextBrowser *RichTextBox1 = nullptr; // the chosen document

    // Lists the folder and shows its first document; a missing folder leaves
    // the list and the viewer empty, without a message.
    void Load();
    // Shows document `row` of the list; one that cannot be read leaves the
    // viewer as it was.
    void File1_Click(int row);
    // Lists afresh, then shows the window centred and modal over its owner
    // without blocking the caller.
    void showOver();

    QString folder() const { return folder_; }

private:
    void layOut();
    void centreOverOwner();

    QString folder_;
};

} // namespace brivo
