#pragma once
// Fonts for the letter sheets, thumbnails and titles, loaded from their
// files so that the pictures never depend on which font the system would
// pick. Every font comes from a Debian package with a free licence.
#include <QFont>
#include <QString>

namespace gen {

enum class FontFace { DejaVuSansBold, ComicNeueBold, LobsterTwoBold, ComfortaaBold, AndikaBold };

// The font of `face` at `pixelSize`; throws std::runtime_error naming the
// missing file and its package when the font file is not there.
QFont fontOf(FontFace face, int pixelSize);

} // namespace gen
