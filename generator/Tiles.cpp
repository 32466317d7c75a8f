#include "Tiles.h"
#include "Cartoon.h"

namespace gen {

QImage seamlessTile(const QColor &background, const std::function<void(QPainter &)> &motif, Wrap wrap)
{
    QImage tile = newCanvas(QSize(TileSide, TileSide), background);
    QPainter p;
    beginPainting(p, tile);
    if (wrap == Wrap::Itself) {
        motif(p);
        p.end();
        return tile;
    }
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(dx * TileSide, dy * TileSide);
            motif(p);
            p.restore();
        }
    p.end();
    return tile;
}

} // namespace gen
