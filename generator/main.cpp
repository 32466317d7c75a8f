// brivo-generate OUTPUT_DIR: writes the library tree "Source" into OUTPUT_DIR.
// brivo-generate --contact-sheet OUT.png SOURCE_DIR: draws every picture of a
// library tree small, with its path, into one PNG file.
// brivo-generate --icons HICOLOR_DIR: writes the program's icon.
#include "Generator.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>

namespace gen {

QDir ensureDir(const QDir &root, const QString &relative)
{
    if (!root.mkpath(relative))
        throw std::runtime_error("cannot create folder " + root.filePath(relative).toStdString());
    return QDir(root.filePath(relative));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace gen

int main(int argc, char **argv)
{
    // Fonts and painting need a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--contact-sheet") == 0)
        return gen::contactSheetCommand(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (argc != 2 && !(argc == 3 && qstrcmp(argv[1], "--icons") == 0)) {
        std::fprintf(stderr, "usage: brivo-generate OUTPUT_DIR\n"
                             "       brivo-generate --icons HICOLOR_DIR\n"
                             "       brivo-generate --contact-sheet OUT.png SOURCE_DIR\n");
        return 2;
    }
    try {
        if (argc == 3) {
            gen::writeAppIcons(gen::ensureDir(QDir(QString::fromLocal8Bit(argv[2])), QStringLiteral(".")));
            return 0;
        }
        const QDir source = gen::ensureDir(QDir(QString::fromLocal8Bit(argv[1])), QStringLiteral("."));
        gen::writeSupports(source);
        gen::writeSkin(source);
        gen::writeBackgrounds(source);
        gen::writeStickers(source);
        gen::writeStamps(source);
        gen::writeMagicStamps(source);
        gen::writePaintStyles(source);
        gen::writeAnimations(source);
        gen::writeFillstyles(source);
        gen::writeFillTiles(source);
        gen::writeMusic(source);
        gen::writeLetterSheets(source);
        gen::writeHelp(source);
        gen::writeMetafileStickers(source);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "brivo-generate: %s\n", e.what());
        return 1;
    }
    return 0;
}
