#pragma once
// The generator writes the whole library tree ("Source") that the program
// reads beside its executable. Every writer is deterministic: the same
// sources always give byte-identical files.
#include <QDir>
#include <QString>

namespace gen {

// Creates `dir` (and its parents); throws std::runtime_error when it cannot.
QDir ensureDir(const QDir &root, const QString &relative);
// Writes bytes to a file, replacing it; throws std::runtime_error on failure.
void writeFile(const QString &path, const QByteArray &bytes);

// Each part of the library has one writer.
void writeSupports(const QDir &source); // interface sounds, None.ico, HTMQuorl.txt
void writeSkin(const QDir &source);     // Skin/Strip01.png .. Strip16.png
void writeBackgrounds(const QDir &source);  // scenes and colouring pages
void writeStickers(const QDir &source);     // cut-out pictures on a key colour
void writeStamps(const QDir &source);       // see-through pictures to press
void writeMagicStamps(const QDir &source);  // sets of small pictures for the magic brush
void writePaintStyles(const QDir &source);  // the paint brush's pictures
void writeAnimations(const QDir &source);   // animated GIF files
void writeFillstyles(const QDir &source);   // patterns tinted with the line colour
void writeFillTiles(const QDir &source);    // colourful seamless tiles
void writeMusic(const QDir &source);        // looping tunes with their thumbnails
void writeLetterSheets(const QDir &source); // "Text": letter sheets of fancy text
void writeHelp(const QDir &source);         // the help documents (HTML)

// brivo-generate --icons HICOLOR_DIR: the program's icon, scalable and in
// PNG sizes 16 to 256, in the folder layout of the hicolor icon theme.
void writeAppIcons(const QDir &hicolor);

// brivo-generate --contact-sheet OUT.png SOURCE_DIR: every picture under
// SOURCE_DIR small, with its path, in one PNG file. Returns the exit code.
int contactSheetCommand(const QString &outputPng, const QString &sourceDir);
void writeMetafileStickers(const QDir &source); // "Stickers/Party": vector stickers

} // namespace gen
