/*
 * Cuts letters out of a letter sheet, a picture split into a SheetGrid by SheetGrid grid of equal
 * cells, and joins them into one word picture. A character becomes a sheet code (Latin-1 plus
 * three Windows-1252 characters), the code a one-based row and column, and that cell a pixel
 * rectangle. Each cell is cropped to its inked columns plus a gap. Pixel (1, 1) of a cell or sheet
 * is taken as its background colour.
 */
#include "text/LetterSheet.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace brivo {

namespace {

// Windows-1252 gives 0x80 to 0x9F printable characters where Latin-1 has
// control codes; the sheets hold 128 to 131 of them.
int windows1252Code(char16_t u)
{
    switch (u) {
    case 0x20AC: return 128; // euro sign
    case 0x201A: return 130; // single low quotation mark
    case 0x0192: return 131; // florin
    default: return -1;
    }
}

QImage asRgb32(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

// The alpha byte is masked off so only colours are compared.
QRgb rgbAt(const QImage &img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Leftmost and rightmost ink column, looking from row 1 and column 1 on.
struct InkColumns {
    int left = 0;
    int right = -1;
    bool found() const { return left <= right; }
};

InkColumns inkColumns(const QImage &cell)
{
    // A cell under 2 pixels has no row and column from 1 on to scan, so it reports no ink.
    if (cell.width() < 2 || cell.height() < 2)
        return {};
    // Left starts at the width and right at 0, so a cell with no ink ends with left past right.
    InkColumns ink{cell.width(), 0};
    const QRgb bg = rgbAt(cell, 1, 1);
    for (int y = 1; y < cell.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(cell.constScanLine(y));
        for (int x = 1; x < cell.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) != bg) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

QImage blank(int width, int height, QRgb colour)
{
    QImage img(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    // The alpha byte is forced opaque.
    img.fill(colour | 0xFF000000u);
    return img;
}

} // namespace

int sheetCode(QChar c)
{
    const char16_t u = c.unicode();
    // Latin-1 codes stand as they are; anything else is a Windows-1252 code or -1.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    return windows1252Code(u);
}

SheetPlace GettingRowColumn(int code)
{
    // The one-based form of "row = k div 10, column = k mod 10" with k = code - 32.
    const int a = code - 31;
    // With a grid of 10, 'A' (65) gives a = 34, column 4, row 4; ')' (41) gives a = 10, column 0,
    // turned into row 1, column 10. A code of -1 lands on a negative row, which sheetCellRect
    // rejects.
    int col = ((a % SheetGrid) + SheetGrid) % SheetGrid;
    int row = (a - col) / SheetGrid + 1;
    if (col == 0) {
        row -= 1;
        col = SheetGrid;
    }
    return {row, col};
}

SheetPlace GettingRowColumn(QChar TempChar) { return GettingRowColumn(sheetCode(TempChar)); }

QRect sheetCellRect(QSize sheet, int row, int column)
{
    if (row < 0 || row >= SheetGrid || column < 0 || column >= SheetGrid || sheet.isEmpty())
        return {};
    const qint64 w = sheet.width();
    const qint64 h = sheet.height();
    // ceil(column * w / 10): the first pixel whose left edge lies in the cell.
    const int left = static_cast<int>((column * w + SheetGrid - 1) / SheetGrid);
    const int top = static_cast<int>((row * h + SheetGrid - 1) / SheetGrid);
    return QRect(left, top, static_cast<int>(w / SheetGrid), static_cast<int>(h / SheetGrid));
}

QImage Extractor(const QImage &sheet, int row, int column)
{
    const QRect cell = sheetCellRect(sheet.size(), row, column);
    if (cell.isEmpty())
        return {};
    return asRgb32(sheet.copy(cell));
}

QImage CropPicture(const QImage &cell, int gap)
{
    const QImage img = asRgb32(cell);
    const InkColumns ink = inkColumns(img);
    if (!ink.found())
        return {};
    const int start = ink.left - gap;
    const int width = ink.right + gap - start;
    if (width < 1)
        return {};
    // The crop may reach past the cell; those parts stay background-filled.
    QImage letter = blank(width, img.height(), rgbAt(img, 1, 1));
    const QRect inside = QRect(start, 0, width, img.height()).intersected(img.rect());
    QPainter p(&letter);
    p.drawImage(QPoint(inside.left() - start, 0), img, inside);
    return letter;
}

QImage composeWord(const QImage &sheet, const QString &word)
{
    const QString text = word.trimmed();
    const QSize cellSize = sheetCellRect(sheet.size(), 0, 0).size();
    if (text.isEmpty() || cellSize.width() < 2 || cellSize.height() < 2)
        return {};
    const QImage source = asRgb32(sheet);
    const QRgb background = rgbAt(source, 1, 1);
    // Characters with no ink, such as a space or an unmapped one, become a blank a third of a cell
    // wide.
    const int blankWidth = std::max(1, cellSize.width() / 3);

    std::vector<QImage> pieces;
    int width = 0;
    bool anyInk = false;
    for (const QChar c : text) {
        const SheetPlace place = GettingRowColumn(c);
        QImage letter = CropPicture(Extractor(source, place.row - 1, place.column - 1));
        const bool ink = !letter.isNull();
        if (!ink)
            letter = blank(blankWidth, cellSize.height(), background);
        // Letters stop at the first one that would pass MaxWordPixels; the word is cut short, not
        // scaled.
        if (width + letter.width() > MaxWordPixels)
            break;
        width += letter.width();
        anyInk = anyInk || ink;
        pieces.push_back(std::move(letter));
    }
    // A word made only of blanks gives a null picture.
    if (!anyInk || width == 0)
        return {};

    QImage composed = blank(width, cellSize.height(), background);
    QPainter p(&composed);
    int x = 0;
    for (const QImage &letter : pieces) {
        p.drawImage(x, 0, letter);
        x += letter.width();
    }
    // The painter is ended before the picture is returned.
    p.end();
    return composed;
}

} // namespace brivo
