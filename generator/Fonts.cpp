/*
 * Maps each font face to a font file and registers that file once with Qt's application font
 * database. It caches the family name the database reports, then builds a pixel-sized,
 * antialiased, unhinted QFont from it. A missing or unloadable file raises a runtime error naming
 * the file.
 */
#include "Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <map>
#include <stdexcept>

namespace gen {

namespace {

// package names the system package that supplies path, and appears only in the missing-file
// message.
struct FontFile {
    const char *path;
    const char *package;
    bool bold;
};

FontFile fileOf(FontFace face)
{
    switch (face) {
    case FontFace::DejaVuSansBold:
        return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core", true};
    case FontFace::ComicNeueBold:
        return {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "fonts-comic-neue", true};
    case FontFace::LobsterTwoBold:
        return {"/usr/share/fonts/opentype/lobstertwo/LobsterTwo-Bold.otf", "fonts-lobstertwo", true};
    case FontFace::ComfortaaBold:
        return {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "fonts-comfortaa", true};
    case FontFace::AndikaBold:
        return {"/usr/share/fonts/truetype/andika/Andika-Bold.ttf", "fonts-sil-andika", true};
    }
    // Reached only for a value outside the enumeration.
    throw std::logic_error("unknown font face");
}

QString familyOf(FontFace face)
{
    // The cache is static, so each file is added to the database at most once per process.
    static std::map<FontFace, QString> loaded;
    if (auto it = loaded.find(face); it != loaded.end())
        return it->second;
    const FontFile file = fileOf(face);
    const QString path = QString::fromLatin1(file.path);
    if (!QFile::exists(path))
        throw std::runtime_error("font file " + path.toStdString() + " is missing (Debian package " + file.package +
                                 ", installed by scripts/setup.sh)");
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // addApplicationFont returns -1 on failure; either that or an empty family list means the file
    // cannot be used.
    if (id < 0 || families.isEmpty())
        throw std::runtime_error("cannot load the font file " + path.toStdString());
    loaded.emplace(face, families.first());
    return families.first();
}

} // namespace

QFont fontOf(FontFace face, int pixelSize)
{
    QFont font(familyOf(face));
    font.setPixelSize(pixelSize);
    // Boldness comes from the file table, not from the family name.
    font.setBold(fileOf(face).bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace gen
