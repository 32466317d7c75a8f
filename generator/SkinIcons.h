#pragma once
// The pictures on the skin's buttons: big, saturated, with bold outlines.
// Each icon is drawn into a box of the painter's coordinates; square icons
// keep their shape and sit in the middle of the box, the shape and line
// icons of the pencil panel widen with their button.
#include <QRectF>

class QPainter;

namespace gen {

enum class Icon {
    // tool panel
    Open, Help, Save,
    Pencil, Sticker, Eraser, Bucket, MusicNote, MagicWand, Stamp, FilmStrip, LetterA, Landscape,
    // pencil panel
    Brush,
    FreeHand, Line, Rectangle, Circle, Polygon, Curve, FilledRectangle, FilledCircle, FilledPolygon,
    WidthThin, WidthMedium, WidthThick,
    // arrows of pages, albums, fonts and sizes
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown,
    // fill panel
    Tile,
    // eraser panel
    MagicEraser, ClockPattern, HeartPattern, StarPattern, FanPattern, OutlinePattern,
    // text panel
    Bold, Italic, Underline, AlignLeft, AlignCentre, AlignRight, AlignJustify, FancyText,
    // small pictograms beside the colour buttons and the album name
    Album,
};

void paintIcon(QPainter &p, Icon icon, const QRectF &box);

} // namespace gen
