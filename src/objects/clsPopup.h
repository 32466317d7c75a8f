#pragma once
// A context menu whose items are known by string keys: the owner adds items,
// shows the menu at the pointer, and hears the chosen item's key through
// ItemClick. Dismissing the menu raises nothing.
#include "platform/Services.h"

#include <QObject>
#include <QStringList>

namespace brivo {

class clsPopup : public QObject {
    Q_OBJECT
public:
    // Item types of AddItem.
    static constexpr int MFT_STRING = 0;
    static constexpr int MFT_SEPARATOR = 2048;

    explicit clsPopup(PopupMenuService &menus, QObject *parent = nullptr);

    // Appends an item; a separator takes a key too, though it cannot be chosen.
    void AddItem(const QString &sKey, const QString &sCaption, int eType = MFT_STRING, int eState = 0,
                 int lItemData = 0);
    // Shows the menu at the pointer over `owner` and waits for the choice.
    void PopupMenu(QWidget *owner);
    // Shows the menu at a given global pixel position.
    void PopupMenuAt(QWidget *owner, QPoint globalPos);

    int itemCount() const { return static_cast<int>(keys_.size()); }
    const QStringList &keys() const { return keys_; }

signals:
    void ItemClick(const QString &sItemKey);

private:
    PopupMenuService &menus_;
    QStringList keys_;     // key of the item with identifier n at position n - 1
    QStringList captions_; // "-" for separators
};

} // namespace brivo
