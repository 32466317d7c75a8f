/*
 * Turns a name typed in the save dialog into a save target. saveTargetFor trims the name, splits
 * off the title after the last '/' and drops trailing dots. It then either appends the ending of
 * the chosen filter entry or checks the typed ending against Endings, whose rows follow
 * SaveFilter's order so that a filter index picks its row directly. filesFolderName derives a web
 * page's companion folder from a title.
 */
#include "document/SaveTarget.h"

#include <array>

namespace brivo {

namespace {

struct Ending {
    const char *text;
    SaveKind kind;
};

// In the order of the filter's entries; the type tests look for them in this
// order too.
constexpr std::array<Ending, 5> Endings{{{".bmp", SaveKind::Bitmap},
                                         {".jpg", SaveKind::Jpeg},
                                         {".jpeg", SaveKind::Jpeg},
                                         {".htm", SaveKind::WebPage},
                                         {".hta", SaveKind::WebApplication}}};

// Only '/' separates folders here; a path without one is all title.
QString titleOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

} // namespace

std::optional<SaveTarget> saveTargetFor(const QString &chosen, int filterIndex, QString *refusal)
{
    if (refusal)
        refusal->clear();
    QString path = chosen.trimmed();
    if (path.isEmpty())
        return std::nullopt;
    SaveTarget target;
    QString title = titleOf(path);
    // A name ending in a dot has no ending yet: the dot goes with the one added.
    while (title.endsWith(QLatin1Char('.'))) {
        title.chop(1);
        path.chop(1);
    }
    // A name made only of dots, such as "...", leaves an empty title and is refused with a reason.
    if (title.isEmpty()) {
        if (refusal)
            *refusal = QStringLiteral("Please type a name for the picture.");
        return std::nullopt;
    }
    const qsizetype dot = title.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        // An index outside the table falls back to row 0, ".bmp"; "/home/a/pic" with index 1 gives
        // "/home/a/pic.jpg" and the title "pic.jpg".
        const bool known = filterIndex >= 0 && filterIndex < int(Endings.size());
        const Ending &ending = Endings[known ? filterIndex : 0];
        path += QLatin1String(ending.text);
        title += QLatin1String(ending.text);
        target.kind = ending.kind;
        target.endingAdded = true;
    } else {
        // The typed ending keeps its dot and its letter case, so "Pic.JPG" matches ".jpg" and is
        // saved under the name as typed.
        const QString typed = title.mid(dot);
        const Ending *found = nullptr;
        for (const Ending &e : Endings)
            if (typed.compare(QLatin1String(e.text), Qt::CaseInsensitive) == 0)
                found = &e;
        if (!found) {
            if (refusal)
                *refusal = QStringLiteral("\"%1\" cannot be saved: only .bmp, .jpg, .jpeg, .htm and .hta pictures "
                                          "can be saved. Please choose one of these endings.")
                               .arg(title);
            return std::nullopt;
        }
        target.kind = found->kind;
    }
    target.path = path;
    target.TempFName = title;
    // The folder is whatever precedes the title, trailing '/' included: "/home/a/" in the example
    // above.
    target.TempAdd = path.left(path.size() - title.size());
    return target;
}

QString filesFolderName(const QString &title)
{
    const qsizetype dot = title.indexOf(QLatin1Char('.'));
    return (dot < 0 ? title : title.left(dot)) + QStringLiteral("_files");
}

} // namespace brivo
