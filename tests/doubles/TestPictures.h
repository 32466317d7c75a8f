#pragma once
// Pictures the tests place on the canvas.
#include <QImage>
#include <QPainter>

namespace brivo::test {

// A 200 x 100 sticker: white background (its see-through key), a red square
// on the left half and a blue one on the right, so that flips are visible.
inline QImage blocksSticker()
{
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(20, 20, 60, 60, Qt::red);
    p.fillRect(120, 20, 60, 60, Qt::blue);
    return img;
}

} // namespace brivo::test
