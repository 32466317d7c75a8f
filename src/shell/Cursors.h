#pragma once
// The canvas's own cursors, drawn by the program.
#include <QCursor>

namespace brivo {

QCursor pencilCursor(); // the pencil, its tip at the hot spot
QCursor fillCursor();   // a tipping paint bucket, its drip at the hot spot

} // namespace brivo
