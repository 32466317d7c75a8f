#pragma once
// The places the import window offers to start from: the home folder, the
// user's Pictures and Downloads folders, the root of the file system and the
// volumes mounted under the usual mount points (USB sticks, card readers,
// other disks).
#include <QList>
#include <QString>

namespace brivo {

struct ImportPlace {
    QString name; // what the list shows
    QString path; // the folder, absolute
};

// The places of this computer, in the order the list shows them; folders
// that do not exist are left out, and no folder is offered twice.
QList<ImportPlace> importPlaces();

// The index in `places` of the place that holds `folder` most closely (the
// longest path that is `folder` or one of its parents); -1 for none.
int placeHolding(const QList<ImportPlace> &places, const QString &folder);

} // namespace brivo
