#pragma once
// The picture a closed text box leaves on the canvas, drawn from the text
// box's document itself rather than copied from the screen.
//
// The text is drawn without antialiasing: every pixel is either a colour of
// the text or the see-through key colour, so the shape cut from the key has
// no fringe of half-tone pixels around the letters.
#include "platform/VbColor.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QTextDocument;

namespace brivo {

// Where the editor showed its document.
struct TextPictureView {
    QSize size;                           // the picture, in pixels
    QPointF documentOrigin;               // where the document's top-left lies in the picture (scrolling included)
    QRectF visibleArea;                   // the part of the picture in which the editor showed text
    QColor defaultTextColor = Qt::black;  // the colour of text that carries none of its own
};

struct TextPicture {
    QImage image;        // RGB32, key colour where no text is
    VbColor key = 0;     // a colour that no text of the document has
};

// Picks the key: light grey (0xE0E0E0) unless some text has that colour.
VbColor textPictureKey(const QTextDocument &document, const QColor &defaultTextColor);

TextPicture renderTextPicture(const QTextDocument &document, const TextPictureView &view);

} // namespace brivo
