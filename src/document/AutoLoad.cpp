/*
 * Handles the answers given when choosing a page jump: whether a page name is acceptable, which
 * files folder belongs to that page, and how many seconds to wait. The wait is parsed leniently
 * from the start of the answer and kept within a 16-bit count.
 */
#include "document/AutoLoad.h"

#include "document/SaveTarget.h"
#include "document/WebPage.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace brivo {

// Upper-casing first makes the test ignore case. "index.html" fails because it ends in "HTML", not
// ".HTM".
bool isJumpPageName(const QString &title) { return title.toUpper().endsWith(QLatin1String(".HTM")); }

QString jumpPageFilesFolder(const QString &pagePath)
{
    const QFileInfo page(pagePath);
    const QString own = page.dir().filePath(filesFolderName(page.fileName()));
    if (QFileInfo(own).isDir())
        return own;
    // Drops the last four characters, the ".htm" a jump page name ends with: "site/home.htm" gives
    // "site/home_files".
    const QString named = pagePath.left(pagePath.size() - 4) + QStringLiteral("_files");
    return QFileInfo(named).isDir() ? named : QString();
}

double leadingNumber(const QString &answer)
{
    const QString s = answer.trimmed();
    qsizetype i = 0;
    auto digitsFrom = [&](qsizetype at) {
        qsizetype end = at;
        // Only ASCII digits count, so digits from other scripts end the number.
        while (end < s.size() && s[end].isDigit() && s[end].unicode() < 128)
            ++end;
        return end;
    };
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype end = digitsFrom(i);
    bool anyDigit = end > i;
    if (end < s.size() && s[end] == QLatin1Char('.')) {
        const qsizetype fraction = digitsFrom(end + 1);
        anyDigit = anyDigit || fraction > end + 1;
        end = fraction;
    }
    // A sign or a point on its own, as in "-" or ".", gives 0, while "-.5s" gives -0.5.
    if (!anyDigit)
        return 0;
    // An exponent counts only when digits follow it.
    if (end < s.size() && (s[end] == QLatin1Char('e') || s[end] == QLatin1Char('E'))) {
        qsizetype e = end + 1;
        if (e < s.size() && (s[e] == QLatin1Char('+') || s[e] == QLatin1Char('-')))
            ++e;
        const qsizetype exponentEnd = digitsFrom(e);
        if (exponentEnd > e)
            end = exponentEnd;
    }
    bool ok = false;
    const double value = s.left(end).toDouble(&ok);
    return ok ? value : 0;
}

std::optional<std::int16_t> jumpSeconds(const QString &answer)
{
    const double seconds = roundHalfEven(leadingNumber(answer));
    // isfinite is checked first because NaN fails both range comparisons and would otherwise reach
    // the cast. An answer of 40000 or -40000 gives nothing.
    if (!std::isfinite(seconds) || seconds < std::numeric_limits<std::int16_t>::min() ||
        seconds > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(seconds);
}

} // namespace brivo
