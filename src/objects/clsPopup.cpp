/*
 * Keeps item keys and captions in two matching lists, hands the captions to the menu service, and
 * turns the chosen index back into a key.
 */
#include "objects/clsPopup.h"

#include <QCursor>

namespace brivo {

clsPopup::clsPopup(PopupMenuService &menus, QObject *parent) : QObject(parent), menus_(menus) {}

void clsPopup::AddItem(const QString &sKey, const QString &sCaption, int eType, int, int)
{
    keys_ << sKey;
    captions_ << (eType == MFT_SEPARATOR ? QStringLiteral("-") : sCaption);
}

void clsPopup::PopupMenu(QWidget *owner) { PopupMenuAt(owner, QCursor::pos()); }

void clsPopup::PopupMenuAt(QWidget *owner, QPoint globalPos)
{
    const int chosen = menus_.popup(owner, captions_, globalPos);
    // A negative, out-of-range or separator index raises nothing.
    if (chosen < 0 || chosen >= keys_.size() || captions_[chosen] == QLatin1String("-"))
        return;
    emit ItemClick(keys_[chosen]);
}

} // namespace brivo
