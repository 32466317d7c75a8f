// "Text": the letter sheets of fancy text. A sheet is a 10 x 10 grid of
// equal cells; cell i (row-major, from the top left) holds the character
// 32 + i, so the sheet covers the space (32) to 131. The whole sheet has
// one plain background colour, which is also the colour of every cell's
// pixel (1, 1): the program crops each letter to the pixels that differ from
// it and makes the finished word see-through in it. So glyph edges are never
// blended into the background, and no glyph pixel has its colour.
//
// The codes 127 to 131 have no letter: 127 stays empty, and 128 to 131 hold
// a heart, a star, a smiley and a flower in the sheet's style.
#include "Generator.h"
#include "Fonts.h"
#include "ImageFiles.h"
#include "Cartoon.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <functional>

namespace gen {

namespace {

constexpr int Cell = 80;             // pixels, square
constexpr int Grid = 10;
constexpr int FirstCode = 32;
constexpr double Baseline = 59;      // from the cell's top, the same in every cell so words line up
constexpr double SideMargin = 7;     // clear of the cell's edge: crops keep 5 blank columns
constexpr double TopMargin = 4;

enum class FillKind { Solid, VerticalGradient, DiagonalStripes, HorizontalStripes, Rainbow };

struct SheetStyle {
    const char *name;
    const char *extension; // "bmp" or "gif"
    FontFace face;
    int pixelSize;
    QColor background;
    FillKind fill;
    QColor fillA, fillB;
    QColor outline;
    double outlineWidth;      // 0 for none
    QColor shadow;            // invalid for none
    QPointF shadowOffset;
    bool shine = false;
};

// The picture for the codes that have no glyph of their own.
QPainterPath symbolPath(int code)
{
    const QRectF box(-22, -44, 44, 44); // sits on the baseline like a capital
    switch (code) {
    case 128:
        return heartPath(box);
    case 129:
        return starPath(box.center(), 25, 11);
    case 130: {
        QPainterPath face = circlePath(box.center(), 22);
        QPainterPath holes;
        holes.addEllipse(QPointF(-8, -27), 3.5, 5);
        holes.addEllipse(QPointF(8, -27), 3.5, 5);
        QPainterPath mouth;
        mouth.moveTo(-12, -18);
        mouth.cubicTo(-8, -8, 8, -8, 12, -18);
        mouth.cubicTo(6, -13, -6, -13, -12, -18);
        holes.addPath(mouth);
        return face.subtracted(holes);
    }
    case 131: {
        QPainterPath flower = flowerPath(box.center(), 23, 6);
        return flower.subtracted(circlePath(box.center(), 7)).united(circlePath(box.center(), 5));
    }
    default:
        return {};
    }
}

QPainterPath glyphPath(const QFont &font, int code)
{
    if (code >= 128)
        return symbolPath(code);
    if (code < 33 || code > 126)
        return {}; // the space and the delete code have no ink
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(code)));
    return path;
}

// Puts a glyph into its cell: centred across, its baseline on the sheet's
// baseline, and shrunk when, with its outline and shadow, it would not fit.
QPainterPath placeInCell(const QPainterPath &glyph, const SheetStyle &style, QPointF cellTopLeft)
{
    if (glyph.isEmpty())
        return glyph;
    const QRectF ink = glyph.boundingRect();
    const double extra = style.outlineWidth + (style.shadow.isValid() ? std::max(style.shadowOffset.x(), style.shadowOffset.y()) : 0);
    const double roomWide = Cell - 2 * SideMargin - 2 * extra;
    const double roomAbove = Baseline - TopMargin - extra;
    const double roomBelow = Cell - Baseline - TopMargin - extra;
    double scale = 1.0;
    scale = std::min(scale, roomWide / ink.width());
    if (ink.top() < 0)
        scale = std::min(scale, roomAbove / -ink.top());
    if (ink.bottom() > 0)
        scale = std::min(scale, roomBelow / ink.bottom());
    QTransform t;
    t.translate(cellTopLeft.x() + Cell / 2.0 - ink.center().x() * scale, cellTopLeft.y() + Baseline);
    t.scale(scale, scale);
    return t.map(glyph);
}

QBrush fillBrush(const SheetStyle &style, const QRectF &cell, int index)
{
    switch (style.fill) {
    case FillKind::Solid:
        return style.fillA;
    case FillKind::VerticalGradient:
        return vertical(QRectF(cell.left(), cell.top() + 14, 1, Baseline - 8), style.fillA, style.fillB);
    case FillKind::Rainbow: {
        const QColor hues[] = {colour::Red, colour::Orange, QColor(235, 190, 0), colour::Green, colour::Blue, colour::Purple, colour::Pink};
        return hues[index % 7];
    }
    default:
        return style.fillA; // stripes are painted over this base colour
    }
}

void paintStripes(QPainter &p, const SheetStyle &style, const QPainterPath &glyph, const QRectF &cell)
{
    p.save();
    p.setClipPath(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(style.fillB);
    if (style.fill == FillKind::DiagonalStripes) {
        for (double x = cell.left() - Cell; x < cell.right(); x += 14) {
            QPolygonF band;
            band << QPointF(x, cell.bottom()) << QPointF(x + 7, cell.bottom()) << QPointF(x + 7 + Cell, cell.top())
                 << QPointF(x + Cell, cell.top());
            p.drawPolygon(band);
        }
    } else {
        for (double y = cell.top() + 12; y < cell.bottom(); y += 10)
            p.drawRect(QRectF(cell.left(), y, Cell, 5));
    }
    p.restore();
}

void paintShine(QPainter &p, const QPainterPath &glyph)
{
    const QRectF box = glyph.boundingRect();
    p.save();
    p.setClipPath(glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(box.left() - box.width() * 0.2, box.top() - box.height() * 0.35, box.width() * 1.1,
                         box.height() * 0.7));
    p.restore();
}

QImage drawSheet(const SheetStyle &style)
{
    const QFont font = fontOf(style.face, style.pixelSize);
    QImage layer = newLayer(QSize(Cell * Grid, Cell * Grid));
    QPainter p;
    beginPainting(p, layer);
    for (int i = 0; i < Grid * Grid; ++i) {
        const QRectF cell((i % Grid) * Cell, (i / Grid) * Cell, Cell, Cell);
        const QPainterPath glyph = placeInCell(glyphPath(font, FirstCode + i), style, cell.topLeft());
        if (glyph.isEmpty())
            continue;
        p.save();
        // Nothing may spill into a neighbouring cell or onto its pixel (1, 1).
        p.setClipRect(cell.adjusted(3, 3, -3, -3));
        if (style.shadow.isValid()) {
            p.setPen(style.outlineWidth > 0 ? QPen(style.shadow, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                            : QPen(Qt::NoPen));
            p.setBrush(style.shadow);
            p.drawPath(glyph.translated(style.shadowOffset));
        }
        if (style.outlineWidth > 0) {
            p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(style.outline);
            p.drawPath(glyph);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fillBrush(style, cell, i));
        p.drawPath(glyph);
        if (style.fill == FillKind::DiagonalStripes || style.fill == FillKind::HorizontalStripes)
            paintStripes(p, style, glyph, cell);
        if (style.shine)
            paintShine(p, glyph);
        p.restore();
    }
    p.end();
    return onKey(layer, style.background);
}

} // namespace

void writeLetterSheets(const QDir &source)
{
    const QDir dir = ensureDir(source, QStringLiteral("Text"));
    const QColor none;
    const SheetStyle styles[] = {
        {"Bubble Gum", "bmp", FontFace::ComicNeueBold, 60, QColor(255, 250, 222), FillKind::VerticalGradient,
         QColor(255, 140, 200), QColor(160, 80, 230), colour::Ink, 2.5, none, {}, true},
        {"Candy Stripes", "bmp", FontFace::LobsterTwoBold, 62, QColor(255, 255, 255), FillKind::DiagonalStripes,
         colour::Red, colour::Snow, QColor(150, 20, 40), 2.5, none, {}},
        {"Shadow", "gif", FontFace::DejaVuSansBold, 52, QColor(255, 255, 255), FillKind::Solid, colour::Blue, {},
         colour::Ink, 1.5, QColor(150, 150, 185), QPointF(4, 4)},
        {"Outline", "gif", FontFace::ComfortaaBold, 56, QColor(226, 250, 226), FillKind::Solid, colour::Snow, {},
         colour::Orange, 3.5, none, {}},
        {"Rainbow", "gif", FontFace::AndikaBold, 58, QColor(255, 255, 255), FillKind::Rainbow, {}, {}, colour::Ink, 2,
         none, {}},
        {"Night Glow", "bmp", FontFace::ComicNeueBold, 60, QColor(20, 24, 72), FillKind::VerticalGradient,
         QColor(255, 250, 150), colour::Orange, QColor(90, 220, 255), 3, none, {}},
        {"Jelly", "bmp", FontFace::LobsterTwoBold, 62, QColor(255, 232, 240), FillKind::VerticalGradient,
         QColor(170, 250, 120), colour::Green, colour::Ink, 2.5, QColor(120, 170, 110), QPointF(3, 3), true},
        {"Sunny Stripes", "gif", FontFace::DejaVuSansBold, 52, QColor(228, 244, 255), FillKind::HorizontalStripes,
         colour::Yellow, colour::Orange, QColor(140, 70, 20), 2, none, {}},
    };
    for (const SheetStyle &style : styles) {
        const QImage sheet = drawSheet(style);
        const QString name = QString::fromLatin1(style.name) + "." + QLatin1String(style.extension);
        if (QLatin1String(style.extension) == QLatin1String("gif"))
            writeGif(dir, name, sheet, false);
        else
            writeBmp(dir, name, sheet);
    }
}

} // namespace gen
