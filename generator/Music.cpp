// "Music": background tunes in two albums. Each is a public-domain melody
// (folk songs, nursery songs, classical themes long out of copyright)
// played by our own little music-box band, 22 kHz mono, and loops without
// a gap. Beside each wave file lies its thumbnail, a JPEG picture of the
// same name.
#include "Generator.h"
#include "Fonts.h"
#include "ImageFiles.h"
#include "Scenery.h"
#include "Tune.h"

#include <functional>

namespace gen {

namespace {

// MIDI note numbers of the notes used below.
enum : int {
    // MIDI numbers with 60 as middle C, so C5 is 72; the s suffix marks a sharp, so F4s = 66 is F
    // sharp above G4's neighbour F4 = 65.
    R = 0, // rest
    G2 = 43, A2 = 45, C3 = 48, D3 = 50, F3 = 53, G3 = 55,
    F4s = 66, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, F5s = 78, G5 = 79, A5 = 81, C6 = 84
};

// Joins the parts end to end in the order given.
std::vector<Note> concat(std::initializer_list<std::vector<Note>> parts)
{
    std::vector<Note> all;
    for (const auto &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Tune twinkleTwinkle()
{
    // The melody is a, b, b, a: a lasts 16 beats and b 8, so 48 beats in all, against twelve bass
    // roots, four beats each.
    const std::vector<Note> a = {{C5, 1}, {C5, 1}, {G5, 1}, {G5, 1}, {A5, 1}, {A5, 1}, {G5, 2},
                                 {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {D5, 1}, {D5, 1}, {C5, 2}};
    const std::vector<Note> b = {{G5, 1}, {G5, 1}, {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {D5, 2}};
    Tune t;
    t.beatsPerMinute = 104;
    t.melodies = {{concat({a, b, b, a}), 0.5}};
    t.bassRoots = {C3, F3, F3, G3, C3, G3, C3, G3, C3, F3, F3, G3};
    return t;
}

Tune frereJacques()
{
    // Four phrases of 8 beats each, 32 beats in all, against eight bass roots.
    const std::vector<Note> melody = {
        {C5, 1}, {D5, 1}, {E5, 1}, {C5, 1},     {C5, 1},     {D5, 1},     {E5, 1}, {C5, 1},
        {E5, 1}, {F5, 1}, {G5, 2},              {E5, 1},     {F5, 1},     {G5, 2},
        {G5, .5}, {A5, .5}, {G5, .5}, {F5, .5}, {E5, 1}, {C5, 1}, {G5, .5}, {A5, .5}, {G5, .5}, {F5, .5}, {E5, 1}, {C5, 1},
        {C5, 1}, {G4, 1}, {C5, 2},              {C5, 1},     {G4, 1},     {C5, 2}};
    Tune t;
    t.beatsPerMinute = 112;
    // A round: the second voice starts two bars later and, as the tune loops,
    // goes on singing across the join.
    t.melodies = {{melody, 0.45, 0}, {melody, 0.3, 8}};
    t.bassRoots = {C3, C3, C3, C3, C3, C3, C3, C3};
    t.repeats = 1;
    return t;
}

Tune rowYourBoat()
{
    // Six eighths to the bar; one beat is an eighth.
    const std::vector<Note> melody = {{C5, 3}, {C5, 3}, {C5, 2}, {D5, 1}, {E5, 3}, {E5, 2}, {D5, 1}, {E5, 2}, {F5, 1},
                                      {G5, 6}, {C6, 1}, {C6, 1}, {C6, 1}, {G5, 1}, {G5, 1}, {G5, 1}, {E5, 1}, {E5, 1},
                                      {E5, 1}, {C5, 1}, {C5, 1}, {C5, 1}, {G5, 2}, {F5, 1}, {E5, 2}, {D5, 1}, {C5, 6}};
    Tune t;
    // 300 eighths a minute gives 100 dotted-quarter pulses a minute.
    t.beatsPerMinute = 300;
    t.beatsPerBar = 6;
    // The second voice enters 12 eighths, two bars, after the first.
    t.melodies = {{melody, 0.45, 0}, {melody, 0.3, 12}};
    t.bassRoots = {C3, C3, C3, C3, C3, C3, G3, C3};
    t.repeats = 2;
    return t;
}

Tune maryHadALittleLamb()
{
    // Four phrases of 8 beats, 32 beats against eight bass roots.
    const std::vector<Note> melody = {{E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {E5, 1}, {E5, 2},
                                      {D5, 1}, {D5, 1}, {D5, 2}, {E5, 1}, {G5, 1}, {G5, 2},
                                      {E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {E5, 1}, {E5, 1}, {E5, 1},
                                      {D5, 1}, {D5, 1}, {E5, 1}, {D5, 1}, {C5, 4}};
    Tune t;
    t.beatsPerMinute = 116;
    t.melodies = {{melody, 0.5}};
    t.bassRoots = {C3, C3, G3, C3, C3, C3, G3, C3};
    return t;
}

Tune odeToJoy()
{
    // a lasts 12 beats and each ending 4, so a phrase with its ending is 16 beats; the middle is
    // also 16. The whole tune is 64 beats against sixteen roots.
    const std::vector<Note> a = {{E5, 1}, {E5, 1}, {F5, 1}, {G5, 1}, {G5, 1}, {F5, 1}, {E5, 1}, {D5, 1},
                                 {C5, 1}, {C5, 1}, {D5, 1}, {E5, 1}};
    const std::vector<Note> endOpen = {{E5, 1.5}, {D5, .5}, {D5, 2}};
    const std::vector<Note> endClosed = {{D5, 1.5}, {C5, .5}, {C5, 2}};
    const std::vector<Note> middle = {{D5, 1}, {D5, 1}, {E5, 1}, {C5, 1}, {D5, 1}, {E5, .5}, {F5, .5}, {E5, 1}, {C5, 1},
                                      {D5, 1}, {E5, .5}, {F5, .5}, {E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {G4, 2}};
    Tune t;
    t.beatsPerMinute = 132;
    t.melodies = {{concat({a, endOpen, a, endClosed, middle, a, endClosed}), 0.5}};
    t.bassRoots = {C3, G3, C3, G3, C3, G3, C3, C3, G3, C3, G3, G3, C3, G3, C3, C3};
    return t;
}

Tune minuetInG()
{
    // opening, firstEnd and secondEnd each last 12 beats, four bars of three, so the whole minuet
    // is sixteen bars and has sixteen bass roots.
    const std::vector<Note> opening = {{D5, 1}, {G4, .5}, {A4, .5}, {B4, .5}, {C5, .5}, {D5, 1}, {G4, 1}, {G4, 1},
                                       {E5, 1}, {C5, .5}, {D5, .5}, {E5, .5}, {F5s, .5}, {G5, 1}, {G4, 1}, {G4, 1}};
    const std::vector<Note> firstEnd = {{C5, 1}, {D5, .5}, {C5, .5}, {B4, .5}, {A4, .5}, {B4, 1}, {C5, .5}, {B4, .5},
                                        {A4, .5}, {G4, .5}, {F4s, 1}, {G4, .5}, {A4, .5}, {B4, .5}, {G4, .5}, {A4, 3}};
    const std::vector<Note> secondEnd = {{C5, 1}, {D5, .5}, {C5, .5}, {B4, .5}, {A4, .5}, {B4, 1}, {C5, .5}, {B4, .5},
                                         {A4, .5}, {G4, .5}, {A4, 1}, {B4, .5}, {A4, .5}, {G4, .5}, {F4s, .5}, {G4, 3}};
    Tune t;
    t.beatsPerMinute = 138;
    t.beatsPerBar = 3;
    t.melodies = {{concat({opening, firstEnd, opening, secondEnd}), 0.5}};
    t.bassRoots = {G2, G2, C3, G2, C3, G2, D3, D3, G2, G2, C3, G2, C3, G2, D3, G2};
    return t;
}

// ---- thumbnails ----------------------------------------------------------

const QSize ThumbnailSize(128, 128);

// The oval head lies left of at, the stem rises from at + 0.22 size by one full size, and a short
// flag slants down from its top.
void musicNote(QPainter &p, QPointF at, double size, const QColor &c)
{
    blob(p, QRectF(at.x() - size * 0.3, at.y() - size * 0.2, size * 0.55, size * 0.4), c, size * 0.07);
    p.save();
    p.setPen(inkPen(size * 0.09));
    p.drawLine(at + QPointF(size * 0.22, 0), at + QPointF(size * 0.22, -size));
    p.drawLine(at + QPointF(size * 0.22, -size), at + QPointF(size * 0.5, -size * 0.75));
    p.restore();
}

// Layers are painted in order: the vertical gradient, then the song's motif, then the shared note
// in the lower right corner, so the note always lies on top.
QImage thumbnail(const QColor &top, const QColor &bottom, const std::function<void(QPainter &)> &motif)
{
    QImage image = newCanvas(ThumbnailSize, Qt::white);
    QPainter p;
    beginPainting(p, image);
    const QRectF whole(QPointF(0, 0), ThumbnailSize);
    p.fillRect(whole, vertical(whole, top, bottom));
    motif(p);
    musicNote(p, QPointF(104, 118), 24, colour::Snow); // every tune shows the same little note
    p.end();
    return image;
}

void starMotif(QPainter &p)
{
    for (QPointF s : {QPointF(20, 24), QPointF(108, 30), QPointF(24, 104)})
        blob(p, starPath(s, 7, 3), colour::Snow, 1.5);
    starShape(p, Look{}, QPointF(64, 66), 48, colour::Yellow, true);
}

void bellMotif(QPainter &p)
{
    // The outline is symmetric about x = 64. The clapper is drawn before the bell, so the bell
    // covers its upper part, and the knob on top is drawn after.
    QPainterPath bell;
    bell.moveTo(64, 16);
    bell.cubicTo(92, 16, 94, 50, 96, 70);
    bell.cubicTo(98, 88, 112, 92, 112, 100);
    bell.lineTo(16, 100);
    bell.cubicTo(16, 92, 30, 88, 32, 70);
    bell.cubicTo(34, 50, 36, 16, 64, 16);
    blob(p, circlePath(QPointF(64, 106), 10), colour::Orange, 4);
    blob(p, bell, glow(QPointF(50, 40), 80, QColor(255, 240, 150), colour::Yellow), 5);
    blob(p, circlePath(QPointF(64, 14), 7), colour::Orange, 4);
    drawFace(p, QPointF(64, 66), 50, FaceLook{true, false, true}); // "are you sleeping?"
}

void boatMotif(QPainter &p)
{
    waves(p, Look{}, QRectF(0, 92, 128, 40), 26, colour::Sky, colour::Blue);
    boat(p, Look{}, QPointF(64, 96), 96, colour::Red, colour::Yellow);
}

void lambMotif(QPainter &p)
{
    // The legs come first so the fleecy body hides their tops.
    for (double x : {44.0, 84.0})
        blob(p, roundedRectPath(QRectF(x - 6, 88, 12, 28), 5), colour::Ink, 0);
    blob(p, cloudPath(QRectF(14, 30, 100, 72)), colour::Snow, 4);
    blob(p, QRectF(20, 42, 44, 40), QColor(255, 225, 200), 4);
    drawFace(p, QPointF(42, 62), 40);
    blob(p, heartPath(QRectF(88, 10, 26, 22)), colour::Pink, 3);
}

void notesMotif(QPainter &p)
{
    musicNote(p, QPointF(46, 96), 70, colour::Pink);
    musicNote(p, QPointF(86, 76), 52, colour::Yellow);
    for (QPointF s : {QPointF(100, 20), QPointF(20, 30)})
        blob(p, starPath(s, 10, 4), colour::Snow, 2);
}

void pianoMotif(QPainter &p)
{
    // The six lines split the keyboard into seven white keys. The black keys sit on boundaries 1,
    // 2, 4, 5 and 6, with none on 3, each 12 wide and centred on its line.
    const QRectF keys(10, 54, 108, 52);
    blob(p, roundedRectPath(keys, 6), colour::Snow, 4);
    p.save();
    p.setPen(inkPen(3));
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(keys.left() + i * keys.width() / 7, keys.top()),
                   QPointF(keys.left() + i * keys.width() / 7, keys.bottom()));
    p.restore();
    for (int i : {1, 2, 4, 5, 6})
        blob(p, roundedRectPath(QRectF(keys.left() + i * keys.width() / 7 - 6, keys.top(), 12, 30), 2), colour::Ink, 0);
    musicNote(p, QPointF(40, 40), 30, colour::Orange);
    musicNote(p, QPointF(84, 30), 24, colour::Lime);
}

// One library entry: its file name, the function that builds its Tune, the two thumbnail gradient
// colours and the motif drawn between them.
struct Song {
    const char *name;
    Tune (*tune)();
    QColor top, bottom;
    void (*motif)(QPainter &);
};

void writeSong(const QDir &dir, const Song &song)
{
    // The wave file and its thumbnail share the song name, and the tune is built and rendered only
    // when it is written; the thumbnail uses JPEG quality 92 rather than the default 90.
    writeFile(dir.filePath(QString::fromLatin1(song.name) + ".wav"), waveFile(renderTune(song.tune())));
    writeJpeg(dir, QString::fromLatin1(song.name) + ".jpg", thumbnail(song.top, song.bottom, song.motif), 92);
}

} // namespace

// Two albums, each a sub-folder of Music, with every song written into the album that lists it.
void writeMusic(const QDir &source)
{
    const QDir root = ensureDir(source, QStringLiteral("Music"));
    const QDir singAlong = ensureDir(root, QStringLiteral("Sing Along"));
    for (const Song &s : {Song{"Frere Jacques", frereJacques, QColor(255, 200, 120), colour::Orange, bellMotif},
                          Song{"Mary Had a Little Lamb", maryHadALittleLamb, QColor(180, 240, 140), colour::Green, lambMotif},
                          Song{"Row Your Boat", rowYourBoat, QColor(150, 220, 255), colour::Sky, boatMotif},
                          Song{"Twinkle Twinkle", twinkleTwinkle, colour::Navy, colour::Purple, starMotif}})
        writeSong(singAlong, s);
    const QDir classics = ensureDir(root, QStringLiteral("Classics"));
    for (const Song &s : {Song{"Minuet in G", minuetInG, QColor(255, 190, 220), colour::Pink, pianoMotif},
                          Song{"Ode to Joy", odeToJoy, QColor(200, 160, 255), colour::Purple, notesMotif}})
        writeSong(classics, s);
}

} // namespace gen
