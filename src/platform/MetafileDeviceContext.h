#pragma once
// The drawing state of a metafile playback: selected objects, colours, modes,
// the mapping from logical to device coordinates and the clip, with the stack
// that the save and restore records push and pop.
#include "platform/MetafileObjects.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <vector>

namespace brivo {

struct MetafileDcState {
    MetafilePen pen;
    MetafileBrush brush;
    MetafileFont font;
    QRgb bkColor = qRgb(255, 255, 255);
    QRgb textColor = qRgb(0, 0, 0);
    quint16 bkMode = wmf::Opaque;
    quint16 polyFillMode = wmf::Alternate;
    quint16 rop2 = wmf::Rop2CopyPen;
    quint16 textAlign = wmf::AlignLeft | wmf::AlignTop;
    quint16 mapMode = wmf::MapAnisotropic;
    QPoint windowOrg;
    QSize windowExt{1, 1};
    QPoint viewportOrg;
    QSize viewportExt{1, 1};
    QPoint currentPosition; // logical
    bool clipped = false;
    QRegion clip; // device pixels, when clipped
};

class MetafileDeviceContext {
public:
    // Starts with the window at `windowOrg` of extent `windowExt` (logical,
    // either sign) shown on `viewport` (device pixels), anisotropically: the
    // frame a placed metafile is drawn in.
    MetafileDeviceContext(QPoint windowOrg, QSize windowExt, const QRect &viewport);

    MetafileDcState state;

    // Logical to device, as whole device pixels (the grid drawing happens on).
    QPoint toDevice(QPointF logical) const;
    QPointF toDeviceF(QPointF logical) const;
    // Scale factors from logical to device units, signed.
    double scaleX() const;
    double scaleY() const;
    // A logical length measured horizontally or vertically, in device pixels.
    double deviceWidth(double logical) const;
    double deviceHeight(double logical) const;

    void save();
    // Restores a saved state: a negative number counts back from the most
    // recent save, a positive one names a save by its position (1 = first).
    // False when there is no such save.
    bool restore(int which);
    int savedCount() const { return static_cast<int>(saved_.size()); }

private:
    std::vector<MetafileDcState> saved_;
};

} // namespace brivo
