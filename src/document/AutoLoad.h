#pragma once
// The page a saved web page jumps to after some seconds, as the canvas menu
// chooses it.
#include <QString>
#include <cstdint>
#include <optional>

namespace brivo {

// True for the names of pages the jump accepts: ending in ".htm", any case.
bool isJumpPageName(const QString &title);

// The files folder of the page at `pagePath`: the one its own save made
// (title up to the first dot, "_files"), else the name without ".htm"
// followed by "_files"; empty when neither exists.
QString jumpPageFilesFolder(const QString &pagePath);

// The number an answer starts with, after leading blanks ("10 seconds" gives
// 10, "abc" gives 0): an optional sign, digits, a decimal point and an
// exponent, as far as they go.
double leadingNumber(const QString &answer);

// The delay in whole seconds, halves to the even neighbour; nothing when it
// lies beyond the 16-bit range.
std::optional<std::int16_t> jumpSeconds(const QString &answer);

} // namespace brivo
