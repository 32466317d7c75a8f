/*
 * Draws seamless tiles by painting a motif onto a TileSide square canvas, either once or as nine
 * copies shifted by a whole tile, and builds the sine-edged bands that motifs can use.
 */
#include "Tiles.h"

#include "Cartoon.h"

#include <cmath>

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

QPainterPath waveBand(double y0, double thickness)
{
    QPainterPath wave;
    wave.moveTo(0, y0);
    for (int i = 0; i <= TileSide; ++i)
        wave.lineTo(i, y0 + 4 * std::sin(i * 2 * M_PI / (TileSide / 2)));
    for (int i = TileSide; i >= 0; --i)
        wave.lineTo(i, y0 + thickness + 4 * std::sin(i * 2 * M_PI / (TileSide / 2)));
    wave.closeSubpath();
    return wave;
}

} // namespace gen
