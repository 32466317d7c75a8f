#pragma once
// A small library tree in a temporary folder, for tests that need exact
// control over what the browser lists.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace brivo::test {

class LibraryFixture {
public:
    LibraryFixture() { QDir(dir_.path()).mkpath(QStringLiteral("Source/Supports")); }

    // The application folder that holds "Source".
    QString appPath() const { return dir_.path(); }
    QString path(const QString &relative) const { return dir_.filePath(QStringLiteral("Source/") + relative); }

    // A picture of one colour; the format follows the name's ending, except
    // that GIF names hold a bitmap (Qt writes no GIF; its readers look at the
    // content).
    void addPicture(const QString &relative, QColor color, QSize size = QSize(40, 30)) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(color);
        const bool gif = relative.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive);
        img.save(path(relative), gif ? "BMP" : nullptr);
    }

    // `count` pictures named p01.bmp, p02.bmp, ... in distinct colours.
    void addAlbum(const QString &relative, int count) const
    {
        QDir().mkpath(path(relative));
        for (int i = 1; i <= count; ++i)
            addPicture(QStringLiteral("%1/p%2.bmp").arg(relative).arg(i, 2, 10, QLatin1Char('0')),
                       colorOf(i));
    }

    static QColor colorOf(int i) { return QColor::fromHsv((i * 37) % 360, 220, 230); }

    void addFile(const QString &relative, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

} // namespace brivo::test
