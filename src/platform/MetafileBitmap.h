#pragma once
// Device-independent bitmaps inside metafile records: a bitmap info header,
// its colour table and the pixels, without the file header of a ".bmp" file.
#include <QByteArrayView>
#include <QImage>

namespace brivo {

// Decodes a bitmap that carries its own colours. Returns a null image for a
// damaged header, a bitmap too large for the picture loader's bounds, or
// colours given as palette indices (a metafile player has no palette).
// `bottomUp`, when given, tells whether the bitmap stores its last row first,
// which is the row order its source rectangles count from.
QImage decodeDib(QByteArrayView dib, bool *bottomUp = nullptr);

} // namespace brivo
