// The rules of the import, without a window: when two files are the same
// picture, which names count as pictures, the free name of a copy, laying a
// metafile over a picture, and the places the window starts from.
#include "library/ImportPlaces.h"
#include "library/ImportRules.h"

#include "WmfWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace brivo;
using gen::WmfWriter;

namespace {

// Creates any missing parent folders first, so a path such as "sub/b.bmp" can be written. A failed
// open records the failure and returns from this helper only, so the calling test goes on running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A 100 x 100 metafile that fills the square (30, 30)-(70, 70) in blue and
// draws nothing else.
QByteArray blueSquare()
{
    WmfWriter w(QRect(0, 0, 100, 100), 96);
    // The null pen leaves the rectangle with no outline, so only the solid blue brush colours
    // pixels, and everything outside the square stays untouched.
    w.selectObject(w.createPen(wmf::PenNull, 0, 0));
    w.selectObject(w.createBrush(wmf::BrushSolid, qRgb(0, 0, 255)));
    // The right and bottom are given as 71, which, together with the outline-free pen, is meant to
    // leave the fill ending at 70 as described above.
    w.rectangle(30, 30, 71, 71);
    return w.bytes();
}

} // namespace

class TestImportRules : public QObject {
    Q_OBJECT
private slots:
    void sameFiles_data();
    void sameFiles();
    void pictureNames_data();
    void pictureNames();
    void freeNames_data();
    void freeNames();
    void metafileCoversOnlyWhereItDraws();
    void damagedMetafileLeavesThePicture();
    void placesOfThisComputer();
};

// Each row says how AreTheyTheSame should answer twice: "byLength" for the call that only compares
// sizes, and "byBytes" for the call that also reads the contents. A missing file makes both
// answers false, and two empty files count as the same.
void TestImportRules::sameFiles_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<bool>("firstExists");
    QTest::addColumn<bool>("secondExists");
    QTest::addColumn<bool>("byLength");
    QTest::addColumn<bool>("byBytes");
    // 2 + 3000 + 3 = 3005 bytes, starting with "BM".
    const QByteArray picture = QByteArray("BM") + QByteArray(3000, 'x') + QByteArray("end");
    QByteArray oneByteChanged = picture;
    // Index 2500 falls inside the run of 'x', so the length stays 3005 and only the byte
    // comparison can tell the files apart.
    oneByteChanged[2500] = 'y';
    QByteArray lastByteChanged = picture;
    // Index 3004 is the very last byte, so a comparison that stopped one byte early would wrongly
    // call these equal.
    lastByteChanged[lastByteChanged.size() - 1] = '!';
    QTest::newRow("equal files") << picture << picture << true << true << true << true;
    QTest::newRow("equal length, one byte changed") << picture << oneByteChanged << true << true << true << false;
    QTest::newRow("equal length, last byte changed") << picture << lastByteChanged << true << true << true << false;
    // 3006 against 3005 bytes: the sizes differ, so even the length-only call answers false.
    QTest::newRow("different lengths") << picture << picture + "!" << true << true << false << false;
    QTest::newRow("first missing") << picture << picture << false << true << false << false;
    QTest::newRow("second missing") << picture << picture << true << false << false << false;
    QTest::newRow("two empty files") << QByteArray() << QByteArray() << true << true << true << true;
    // Larger than one piece of the comparison, differing in the second piece.
    QByteArray big(3 << 20, 'a');
    QByteArray bigChanged = big;
    bigChanged[(1 << 20) + 7] = 'b';
    QTest::newRow("large files, differing late") << big << bigChanged << true << true << true << false;
    QTest::newRow("large equal files") << big << big << true << true << true << true;
}

void TestImportRules::sameFiles()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(bool, firstExists);
    QFETCH(bool, secondExists);
    QFETCH(bool, byLength);
    QFETCH(bool, byBytes);
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.bmp"));
    // The second file sits in a subfolder, so the two paths differ in folder as well as in name.
    const QString b = dir.filePath(QStringLiteral("sub/b.bmp"));
    if (firstExists)
        writeFile(a, first);
    if (secondExists)
        writeFile(b, second);
    // With false, only the sizes count: the "one byte changed" rows still expect true here.
    QCOMPARE(AreTheyTheSame(a, b, false), byLength);
    QCOMPARE(AreTheyTheSame(a, b, true), byBytes);
    // The same call with the files swapped must give the same answer, which covers the case where
    // only the second path is missing.
    QCOMPARE(AreTheyTheSame(b, a, true), byBytes);
}

// "extension" is what importExtension returns: the text from the last dot on, upper-cased, or
// empty when there is no dot. "picture" is whether isImportPictureExtension accepts that text. The
// ".JP" and ".G" rows expect the partial extensions to be accepted.
void TestImportRules::pictureNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("picture");
    QTest::newRow("jpg") << "cat.jpg" << ".JPG" << true;
    QTest::newRow("JPEG in mixed case") << "photo.Jpeg" << ".JPEG" << true;
    QTest::newRow("bitmap") << "a.bmp" << ".BMP" << true;
    QTest::newRow("metafile") << "b.WMF" << ".WMF" << true;
    QTest::newRow("gif after another dot") << "my.cat.gif" << ".GIF" << true;
    QTest::newRow("no dot at all") << "readme" << "" << false;
    QTest::newRow(".JP is a part of .JPG") << "photo.jp" << ".JP" << true;
    QTest::newRow(".G is a part of .GIF") << "x.g" << ".G" << true;
    QTest::newRow("png") << "x.png" << ".PNG" << false;
    QTest::newRow("icon") << "x.ico" << ".ICO" << false;
    QTest::newRow("text") << "cat.txt" << ".TXT" << false;
    // The last dot comes before "jpeg", so the extension is ".JPEG" alone and the text before it
    // never reaches the check.
    QTest::newRow("two parts of the text") << "x.jpg,.jpeg" << ".JPEG" << true;
    // Likewise "x.G,.BMP" yields ".BMP", so the ",.BMP" part is not taken as one extension.
    QTest::newRow("across two entries") << "x.G,.BMP" << ".BMP" << true;
}

void TestImportRules::pictureNames()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(bool, picture);
    // For example, "photo.Jpeg" must come back as ".JPEG".
    QCOMPARE(importExtension(name), extension);
    QCOMPARE(isImportPictureExtension(importExtension(name)), picture);
}

// When a name is taken, the expected free name puts " (n)" before the last dot. n starts at 2 and
// is the lowest number that is free in every folder searched.
void TestImportRules::freeNames_data()
{
    QTest::addColumn<QStringList>("present");       // in the first folder
    QTest::addColumn<QStringList>("presentElsewhere"); // in the second
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("free");
    QTest::newRow("nothing there") << QStringList{} << QStringList{} << "cat.jpg" << "cat.jpg";
    QTest::newRow("another name there") << QStringList{"dog.jpg"} << QStringList{} << "cat.jpg" << "cat.jpg";
    QTest::newRow("taken") << QStringList{"cat.jpg"} << QStringList{} << "cat.jpg" << "cat (2).jpg";
    QTest::newRow("taken twice") << QStringList{"cat.jpg", "cat (2).jpg"} << QStringList{} << "cat.jpg" << "cat (3).jpg";
    // Only "cat (3).jpg" exists beyond the original, so 2 is still free and is chosen before any
    // higher number.
    QTest::newRow("a gap is filled") << QStringList{"cat.jpg", "cat (3).jpg"} << QStringList{} << "cat.jpg" << "cat (2).jpg";
    QTest::newRow("last dot only") << QStringList{"my.cat.gif"} << QStringList{} << "my.cat.gif" << "my.cat (2).gif";
    QTest::newRow("no extension") << QStringList{"cat"} << QStringList{} << "cat" << "cat (2)";
    QTest::newRow("taken in the other folder") << QStringList{} << QStringList{"cat.jpg"} << "cat.jpg" << "cat (2).jpg";
    // 2 is taken in the second folder and 3 in the first, so 4 is the first number free in both.
    QTest::newRow("free in neither until 4") << QStringList{"cat.jpg", "cat (3).jpg"}
                                             << QStringList{"cat (2).jpg"} << "cat.jpg" << "cat (4).jpg";
}

void TestImportRules::freeNames()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, presentElsewhere);
    QFETCH(QString, name);
    QFETCH(QString, free);
    QTemporaryDir dir, other;
    // The content "x" does not matter; only whether each name exists.
    for (const QString &p : present)
        writeFile(dir.filePath(p), "x");
    for (const QString &p : presentElsewhere)
        writeFile(other.filePath(p), "x");
    // The folder list holds three entries, the middle one a folder that does not exist. The
    // "nothing there" row returning "cat.jpg" shows that such a folder holds no names.
    QCOMPARE(freeFileName({dir.path(), other.filePath(QStringLiteral("missing")), other.path()}, name), free);
}

void TestImportRules::metafileCoversOnlyWhereItDraws()
{
    // 200 x 100 against the metafile's 100 x 100 frame: the metafile is stretched by 2 across and
    // 1 down, so the square 30..70 lands on 60..140 by 30..70.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    QVERIFY(layMetafileOver(picture, blueSquare()));
    // Stretched over the whole picture: the square covers (60..140, 30..70).
    QCOMPARE(picture.pixel(100, 50), qRgb(0, 0, 255));
    // (62, 32) lies just inside the stretched corner at (60, 30).
    QCOMPARE(picture.pixel(62, 32), qRgb(0, 0, 255));
    // Pixels the metafile never draws keep the picture's red, so the metafile's background is not
    // painted over the picture.
    QCOMPARE(picture.pixel(5, 5), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(195, 95), qRgb(255, 0, 0));
    // x = 50 would be inside an unstretched square (30..70) but lies left of the stretched one,
    // which begins at 60.
    QCOMPARE(picture.pixel(50, 50), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(100, 20), qRgb(255, 0, 0));
}

void TestImportRules::damagedMetafileLeavesThePicture()
{
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    const QImage before = picture;
    // Bytes that are not a metafile make the call return false, and the comparison below shows not
    // one pixel changed.
    QVERIFY(!layMetafileOver(picture, QByteArray("not a metafile at all, just words")));
    QCOMPARE(picture, before);
    QImage empty;
    // A null image with a valid metafile is also refused.
    QVERIFY(!layMetafileOver(empty, blueSquare()));
}

void TestImportRules::placesOfThisComputer()
{
    // HOME and XDG_CONFIG_HOME point at fresh folders, so the places depend only on what this test
    // creates, not on the real user's folders.
    QTemporaryDir home, config;
    // Only Pictures is created. Downloads is left out on purpose, for the check that a missing
    // folder is not offered.
    QDir(home.path()).mkpath(QStringLiteral("Pictures"));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QList<ImportPlace> places = importPlaces();
    // The variables are restored straight after the call and before any check, so a failing check
    // cannot leave them changed for the rest of the run.
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    QVERIFY(places.size() >= 3);
    QCOMPARE(places[0].name, QStringLiteral("Home"));
    // Compared in cleaned form, which is how importPlaces is expected to hand back the path.
    QCOMPARE(places[0].path, QDir::cleanPath(home.path()));
    QCOMPARE(places[1].name, QStringLiteral("Pictures"));
    QCOMPARE(places[1].path, QDir::cleanPath(home.path() + QStringLiteral("/Pictures")));
    // No Downloads folder: it is not offered.
    for (const ImportPlace &p : places)
        QVERIFY(p.name != QLatin1String("Downloads"));
    QCOMPARE(places[2].path, QStringLiteral("/"));
    // The place holding a folder is the closest one.
    QCOMPARE(placeHolding(places, home.path() + QStringLiteral("/Pictures/Zoo")), 1);
    // "Picturesque" starts with the text "Pictures" but is not inside that folder, so the match is
    // by whole folder names and falls back to Home (0).
    QCOMPARE(placeHolding(places, home.path() + QStringLiteral("/Picturesque")), 0);
    QCOMPARE(placeHolding(places, QStringLiteral("/usr/share")), 2);
    // An empty list holds nothing, and the answer is -1.
    QCOMPARE(placeHolding({}, QStringLiteral("/usr")), -1);
}

QTEST_MAIN(TestImportRules)
#include "test_import_rules.moc"
