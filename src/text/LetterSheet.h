#pragma once
// Letter sheets of fancy text, and the words composed from them.
//
// A letter sheet is a picture divided into 10 x 10 equal cells; the cell in
// zero-based row r and column c holds the character of code 32 + 10r + c,
// so the sheet runs from the space (top left) to code 131. A cell's pixel
// (1, 1) gives its background; every other colour is ink. A word is composed
// letter by letter, each letter cut to its ink with a few blank columns
// around it.
//
// Everything here takes plain pictures and text and never fails: a sheet of
// any size (even empty) and any word give a picture or a null image.
#include <QChar>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace brivo {

inline constexpr int SheetGrid = 10;        // cells across and down
inline constexpr int FirstSheetCode = 32;   // the space, top-left cell
inline constexpr int LastSheetCode = 131;   // bottom-right cell
inline constexpr int LetterGap = 5;         // blank columns kept before a letter's ink (one fewer after it)
inline constexpr int MaxWordPixels = 16384; // a word picture never grows wider; later letters are left out

// The code of a character in the single-byte code page of the sheets
// (Windows-1252), or -1 for a character that page does not have.
int sheetCode(QChar c);

// One-based row and column (1 to 10 inside the sheet) of a character code.
struct SheetPlace {
    int row = 0;
    int column = 0;
    bool operator==(const SheetPlace &) const = default;
};
SheetPlace GettingRowColumn(int code);
SheetPlace GettingRowColumn(QChar TempChar);

// The rectangle of zero-based cell (row, column) in a sheet of `sheet` pixels.
// Every cell of a sheet has the same whole-pixel size, the width and height
// of the sheet divided by ten and rounded down; a cell starts at the first
// whole pixel of its share of the sheet, so that it never takes a column or
// row of a neighbour, even when the sheet is not a multiple of ten pixels.
// Empty outside the grid.
QRect sheetCellRect(QSize sheet, int row, int column);

// The picture of zero-based cell (row, column); null outside the grid.
QImage Extractor(const QImage &sheet, int row, int column);

// The letter of a cell cut to its ink: `gap` blank columns before the
// leftmost ink column and `gap` - 1 after the rightmost, as high as the cell.
// Row 0 and column 0 are not looked at. Where the margin reaches past the
// cell's edges it takes the cell's background. Null when the cell has no ink.
QImage CropPicture(const QImage &cell, int gap = LetterGap);

// The word written with the sheet's letters, left to right, as high as a
// cell. A character whose cell has no ink (the space, or any character the
// sheet does not hold) adds a blank of a third of the cell width, so words
// keep their spaces. Leading and trailing blanks are dropped. Null when
// nothing of the word has ink.
QImage composeWord(const QImage &sheet, const QString &word);

} // namespace brivo
