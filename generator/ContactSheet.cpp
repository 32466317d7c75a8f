// The contact sheet: one picture showing every picture of a library tree
// small, each with its path, so the whole library can be seen at a glance.
#include "Generator.h"
#include "Fonts.h"
#include "Cartoon.h"

#include "platform/PictureLoader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>

namespace gen {

namespace {

// The sheet is Columns cells wide, and each cell holds the picture square at its top with a
// caption of CaptionHeight below it.
constexpr int Columns = 10;
constexpr int CellWidth = 170;
constexpr int CellHeight = 168;
constexpr int PictureBox = 132; // the picture is fitted into this square
constexpr int CaptionHeight = 30;

// Matches by ending without regard to case, so "Photo.PNG" counts.
bool isLibraryPicture(const QString &name)
{
    static const QStringList endings = {".jpg", ".jpeg", ".bmp", ".gif", ".wmf", ".ico", ".png"};
    return std::any_of(endings.begin(), endings.end(),
                       [&](const QString &e) { return name.endsWith(e, Qt::CaseInsensitive); });
}

QStringList picturesUnder(const QString &root)
{
    QStringList found;
    const QDir base(root);
    // Walks every file in every subfolder; paths are kept relative to root for the captions.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (isLibraryPicture(path))
            found << base.relativeFilePath(path);
    }
    // Folder by folder, names in the listing order of the program.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) {
        // Comparing without case first and breaking ties by the exact strings gives a strict
        // order. So "A.png" and "a.png" both appear, always with "A.png" first.
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return found;
}

// A checkerboard under each picture shows which parts are see-through.
void checkerboard(QPainter &p, const QRect &r)
{
    // Squares are 8 pixels, clipped to r at its edges. Parity is taken from the offset within r,
    // so every box starts with a light square at its top left.
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            p.fillRect(QRect(x, y, 8, 8).intersected(r),
                       ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(226, 226, 232) : QColor(246, 246, 250));
}

void drawEntry(QPainter &p, const QRect &cell, const QString &root, const QString &relative, const QFont &caption)
{
    // The box is centred across the cell, (170 - 132) / 2 = 19 pixels in, and sits 4 pixels below
    // the cell's top.
    const QRect box(cell.left() + (CellWidth - PictureBox) / 2, cell.top() + 4, PictureBox, PictureBox);
    checkerboard(p, box);
    const brivo::PictureResult picture = brivo::loadPicture(QDir(root).filePath(relative));
    if (picture.ok()) {
        // Pictures keep their aspect ratio to fit the box, but those under 40 pixels wide grow at
        // most three times. A 16 by 16 icon is drawn 48 by 48, not 132 by 132.
        const QSize fitted = picture.image.size().scaled(box.size(), Qt::KeepAspectRatio).boundedTo(
            picture.image.size().width() < 40 ? picture.image.size() * 3 : box.size());
        const QRect target(QPoint(box.center().x() - fitted.width() / 2 + 1, box.center().y() - fitted.height() / 2 + 1),
                           fitted);
        p.drawImage(target, picture.image);
    } else {
        p.setFont(caption);
        p.setPen(colour::Red);
        // An unreadable picture shows the loader's error in red in place of the image, and the
        // sheet carries on.
        p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("cannot be read:\n") + picture.error);
    }
    p.setPen(QColor(40, 40, 60));
    p.setFont(caption);
    const QRect text(cell.left() + 3, box.bottom() + 2, CellWidth - 6, CaptionHeight);
    // Wrapping anywhere lets long paths break mid-name within the cell width.
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, relative);
}

} // namespace

// Every failure, including a missing font from fontOf, is thrown as an exception. It is then
// turned into a message on stderr and exit code 1.
int contactSheetCommand(const QString &outputPng, const QString &sourceDir)
{
    try {
        if (!QFileInfo(sourceDir).isDir())
            throw std::runtime_error("no library folder " + sourceDir.toStdString());
        const QString root = QFileInfo(sourceDir).absoluteFilePath();
        const QStringList pictures = picturesUnder(root);
        if (pictures.isEmpty())
            throw std::runtime_error("no pictures under " + sourceDir.toStdString());
        // Rows round up: 23 pictures need (23 + 9) / 10 = 3 rows.
        const int rows = (static_cast<int>(pictures.size()) + Columns - 1) / Columns;
        QImage sheet = newCanvas(QSize(Columns * CellWidth, rows * CellHeight), QColor(255, 255, 255));
        QPainter p;
        beginPainting(p, sheet);
        const QFont caption = fontOf(FontFace::DejaVuSansBold, 10);
        // Picture i goes to column i % Columns and row i / Columns, in the sorted order.
        for (int i = 0; i < pictures.size(); ++i)
            drawEntry(p, QRect((i % Columns) * CellWidth, (i / Columns) * CellHeight, CellWidth, CellHeight), root,
                      pictures[i], caption);
        // Painting is ended before the image is written, so every drawing step has reached sheet.
        p.end();
        QImageWriter writer(outputPng, "png");
        if (!writer.write(sheet))
            throw std::runtime_error("cannot write " + outputPng.toStdString() + ": " + writer.errorString().toStdString());
        std::printf("%lld pictures on %s\n", static_cast<long long>(pictures.size()), qPrintable(outputPng));
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "brivo-generate --contact-sheet: %s\n", e.what());
        return 1;
    }
}

} // namespace gen
