#pragma once
// Reading numbers out of typed text the forgiving way children's answers need.
#include <QString>

namespace brivo {

// The number at the start of a text: "12" gives 12, "7x" 7, " -5" -5, and
// text without a leading number 0.
inline double leadingNumber(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('+') || t[end] == QLatin1Char('-')))
        ++end;
    bool point = false;
    while (end < t.size() && (t[end].isDigit() || (!point && t[end] == QLatin1Char('.')))) {
        point = point || t[end] == QLatin1Char('.');
        ++end;
    }
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace brivo
