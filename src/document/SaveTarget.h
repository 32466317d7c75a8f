#pragma once
// The name chosen in the save dialog and what it asks to be written.
#include <QString>
#include <optional>

namespace brivo {

// The filter of the save dialog, in the order of its entries.
inline constexpr const char *SaveFilter =
    "Bitmap Files (*.bmp)|*.bmp|Image Files (*.jpg)|*.jpg|Image Files (*.jpeg)|*.jpeg|"
    "Internet Files (*.htm)|*.htm|Web Page (*.hta)|*.hta";

enum class SaveKind { Bitmap, Jpeg, WebPage, WebApplication };

struct SaveTarget {
    SaveKind kind = SaveKind::Bitmap;
    QString path;        // the full name, ending included
    QString TempAdd;     // the folder, with its trailing separator
    QString TempFName;   // the file title: the name without its folder
    bool endingAdded = false; // the ending came from the chosen filter, not from the typed name
};

// The target of a name chosen in the save dialog with the filter entry
// `filterIndex` (0-based). Leading and trailing blanks are dropped. A name
// without an ending takes the filter's; a name with an ending other than
// .bmp, .jpg, .jpeg, .htm or .hta (any letter case) gives nothing and a
// reason in `refusal`. An empty name gives nothing and no reason.
std::optional<SaveTarget> saveTargetFor(const QString &chosen, int filterIndex, QString *refusal = nullptr);

// The folder of a web page's files: the page's title up to its first dot,
// followed by "_files" ("My.Picture.htm" gives "My_files").
QString filesFolderName(const QString &title);

} // namespace brivo
