/*
 * Builds the text panel's font list from the system's family names. Foundry tags are stripped,
 * empty and "@" names dropped, and duplicates removed without regard to case, keeping the first
 * spelling seen. Friendly families found on the system come first in their fixed order, then the
 * rest sorted.
 */
#include "text/FontList.h"

#include <QRegularExpression>
#include <algorithm>

namespace brivo {

const QStringList &friendlyFontFamilies()
{
    static const QStringList families{QStringLiteral("Comic Neue"), QStringLiteral("Andika"),
                                      QStringLiteral("Comfortaa"), QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Lobster Two")};
    return families;
}

namespace {

QString withoutFoundry(const QString &family)
{
    // Only a bracketed tag at the very end is removed, with the spaces before it.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry).trimmed();
}

} // namespace

QStringList fontListOf(const QStringList &systemFamilies)
{
    QStringList others;
    QStringList present;
    for (const QString &raw : systemFamilies) {
        const QString family = withoutFoundry(raw);
        if (family.isEmpty() || family.startsWith(QLatin1Char('@')))
            continue;
        if (friendlyFontFamilies().contains(family, Qt::CaseInsensitive)) {
            if (!present.contains(family, Qt::CaseInsensitive))
                present << family;
        } else if (!others.contains(family, Qt::CaseInsensitive)) {
            others << family;
        }
    }
    // Sorts without regard to case; the case-sensitive tiebreak keeps the comparison a strict
    // order.
    std::sort(others.begin(), others.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QStringList list;
    // The fixed list as the outer loop gives the friendly families their set order but the
    // system's spelling; friendly families the system lacks are left out.
    for (const QString &friendly : friendlyFontFamilies())
        for (const QString &family : present)
            if (family.compare(friendly, Qt::CaseInsensitive) == 0)
                list << family;
    return list + others;
}

} // namespace brivo
