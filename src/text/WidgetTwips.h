#pragma once
// Geometry of the canvas's child widgets in twips, the unit of the canvas
// while a category other than Drawing is chosen.
#include "platform/Units.h"

#include <QWidget>
#include <algorithm>

namespace brivo::twips {

inline double left(const QWidget *w) { return pixelsToTwips(w->x()); }
inline double top(const QWidget *w) { return pixelsToTwips(w->y()); }
inline double width(const QWidget *w) { return pixelsToTwips(w->width()); }
inline double height(const QWidget *w) { return pixelsToTwips(w->height()); }
inline QRectF geometry(const QWidget *w) { return pixelsToTwips(w->geometry()); }

inline void move(QWidget *w, double left, double top) { w->move(twipsToPixels(left), twipsToPixels(top)); }
// Never smaller than one pixel: a widget of no size would vanish for good.
inline void setGeometry(QWidget *w, const QRectF &r)
{
    w->setGeometry(twipsToPixels(r.left()), twipsToPixels(r.top()), std::max(1, twipsToPixels(r.width())),
                   std::max(1, twipsToPixels(r.height())));
}

} // namespace brivo::twips
