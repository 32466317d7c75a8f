#pragma once
// The graphics objects a metafile creates, as plain values. The device
// context keeps copies of the selected ones, so deleting an object from the
// table never pulls the pen out from under a drawing.
#include "platform/MetafileFormat.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <variant>

namespace brivo {

struct MetafilePen {
    quint16 style = wmf::PenSolid; // style, end cap and join bits
    qint16 width = 0;              // logical units; 0 is one pixel
    QRgb color = qRgb(0, 0, 0);
};

struct MetafileBrush {
    quint16 style = wmf::BrushSolid;
    QRgb color = qRgb(255, 255, 255);
    quint16 hatch = wmf::HatchHorizontal;
    QImage pattern; // the bitmap of a pattern brush
};

struct MetafileFont {
    qint16 height = 0; // logical units; negative: character height, positive: cell height
    qint16 width = 0;
    qint16 escapement = 0; // tenths of a degree, anticlockwise
    qint16 weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QString faceName;
};

// A palette, region or other object that only holds its place in the table.
struct MetafilePlaceholder {};

using MetafileObject = std::variant<MetafilePlaceholder, MetafilePen, MetafileBrush, MetafileFont>;

} // namespace brivo
