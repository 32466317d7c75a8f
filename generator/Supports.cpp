// "Supports": the interface sounds, the invisible cursor and the web page's
// opening text.
#include "Generator.h"
#include "Wave.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <functional>
#include <utility>

namespace gen {

namespace {

Samples mouseMove()
{
    Samples s;
    // A 0.05 s blip gliding up from 1500 to 1800 Hz at quarter volume; addTone's arguments are
    // start, length, start pitch, end pitch, volume and decay.
    addTone(s, 0, 0.05, 1500, 1800, 0.25, 5);
    return s;
}

Samples pencilTool()
{
    Samples s;
    addTone(s, 0, 0.09, 700, 1100, 0.5, 5);
    // The second, quieter tone starts 0.03 s in, so it overlaps the first, and the two are mixed
    // by addition.
    addTone(s, 0.03, 0.08, 1400, 1600, 0.2, 6);
    return s;
}

Samples eraserMove()
{
    Samples s;
    // Each swish passes its own seed, so its noise differs from the other sounds' noise but is the
    // same on every run.
    addSwish(s, 0, 0.12, 0.6, 7, 0.35);
    return s;
}

Samples eraser1()
{
    Samples s;
    addSwish(s, 0, 0.45, 0.6, 11, 0.25);
    // A falling 900 to 300 Hz tone under the longer swish, starting 0.05 s after it.
    addTone(s, 0.05, 0.35, 900, 300, 0.2, 3);
    return s;
}

Samples sticker()
{
    Samples s;
    addTone(s, 0, 0.12, 520, 390, 0.55, 4); // a round "plop"
    addTone(s, 0.06, 0.1, 780, 780, 0.2, 5);
    return s;
}

Samples soundWav()
{
    Samples s;
    addTone(s, 0, 0.07, 880, 880, 0.3, 5);
    return s;
}

Samples animation()
{
    Samples s;
    const double notes[] = {523.25, 659.25, 783.99, 1046.5}; // a rising C major arpeggio
    // Each note starts 0.07 s after the previous one but lasts 0.16 s, so neighbouring notes
    // overlap.
    for (int i = 0; i < 4; ++i)
        addTone(s, i * 0.07, 0.16, notes[i], notes[i], 0.35, 4);
    return s;
}

Samples deleteObject()
{
    Samples s;
    addTone(s, 0, 0.3, 900, 180, 0.45, 3);
    // A brightness of 0.5 lets more high noise through the low-pass than the 0.35 and 0.25 used by
    // the other swishes.
    addSwish(s, 0, 0.25, 0.25, 23, 0.5);
    return s;
}

// A cursor that shows nothing: a 32 x 32 icon, fully transparent.
QByteArray invisibleIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    // If the image cannot be written as ICO, generation stops with Qt's error text.
    if (!writer.write(image))
        throw std::runtime_error("cannot write None.ico: " + writer.errorString().toStdString());
    return bytes;
}

const char *WebPageOpening = "<body bgcolor=\"#FFFFFF\" leftmargin=\"0\" topmargin=\"0\" marginwidth=\"0\" marginheight=\"0\">\r\n"
                             "<style type=\"text/css\">\r\n"
                             "  body { margin: 0; overflow: hidden; }\r\n"
                             "  img { border: 0; }\r\n"
                             "  a img { cursor: pointer; }\r\n"
                             "</style>";

} // namespace

void writeSupports(const QDir &source)
{
    const QDir dir = ensureDir(source, QStringLiteral("Supports"));
    const std::pair<const char *, std::function<Samples()>> sounds[] = {
        {"MouseMove.wav", mouseMove}, {"PencilTool.wav", pencilTool}, {"EraserMove.wav", eraserMove},
        {"Eraser1.wav", eraser1},     {"Sticker.wav", sticker},       {"Sound.wav", soundWav},
        {"Animation.wav", animation}, {"DeleteObject.wav", deleteObject},
    };
    // Each generator is called once, and its samples are wrapped as a wave file at the default
    // sample rate.
    for (const auto &[name, make] : sounds)
        writeFile(dir.filePath(QString::fromLatin1(name)), waveFile(make()));
    writeFile(dir.filePath(QStringLiteral("None.ico")), invisibleIcon());
    writeFile(dir.filePath(QStringLiteral("HTMQuorl.txt")), QByteArray(WebPageOpening));
}

} // namespace gen
