#pragma once
// The font list of the text panel (`List1`): the friendly, readable families
// that the program's setup installs come first, in a fixed order; then every
// other family of the system, sorted. Vertical-writing families (names that
// begin with "@") and the foundry tags that tell two makers' fonts of one
// family apart ("Nimbus Sans [urw]") are left out, so a child sees each
// family once under its plain name.
#include <QStringList>

namespace brivo {

// The friendly families, in the order the panel offers them.
const QStringList &friendlyFontFamilies();

// `List1` made from the system's families, in the system's order.
QStringList fontListOf(const QStringList &systemFamilies);

} // namespace brivo
