// The import window on a small library of our own: choosing a file and its
// preview, importing each kind, the duplicate test, names that clash, files
// that are not pictures, and a library that cannot be written.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"
#include "doubles/ReadOnlyFolder.h"
#include "library/Form4.h"
#include "library/AppPaths.h"
#include "objects/Form5.h"

#include "WmfWriter.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace brivo;
using namespace brivo::test;

namespace {

constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Green = 0xFF00C000;
constexpr QRgb LightRed = 0xFFFFC0C0;

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage plainPicture(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A picture with a white rim (a sticker's key colour) around a block of `fill`.
QImage stickerPicture(QRgb fill, QSize size = QSize(60, 40))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 5; y < size.height() - 5; ++y)
        for (int x = 5; x < size.width() - 5; ++x)
            image.setPixel(x, y, fill);
    return image;
}

struct Importer {
    LibraryFixture library;
    QTemporaryDir home;   // the child's own folder, with their pictures
    QTemporaryDir config; // no desktop settings of the real user
    QTemporaryDir userData; // the data folder of an installed program's user
    std::unique_ptr<FormFixture> f;

    Importer()
    {
        library.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        library.addAlbum(QStringLiteral("Stickers/Animals"), 2);
        library.addAlbum(QStringLiteral("Backgrounds/Sea"), 1);
        library.addAlbum(QStringLiteral("Stamps/Shapes"), 1);
        QDir(home.path()).mkpath(QStringLiteral("Pictures"));
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }
    Form1 &w() { return *f->form; }
    FakeDialogs &dialogs() { return f->fakes.dialogs; }

    QString mine(const QString &name) const { return home.filePath(QStringLiteral("Pictures/") + name); }
    void savePicture(const QString &name, const QImage &image, const char *format = "BMP") const
    {
        QVERIFY(image.save(mine(name), format));
    }
    void saveBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile file(mine(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString userFiles(const QString &kind) const { return library.path(kind + QStringLiteral("/User Files")); }
    // The same album in the user's own library.
    QString ownUserFiles(const QString &kind)
    {
        return w().Globals.Paths.userLibraryRoot() + QLatin1Char('/') + kind + QStringLiteral("/User Files");
    }

    // The program runs from its own tree, which it may extend, or as
    // installed, its tree read-only and the user's pictures in their data folder.
    bool installed = false;

    // "Open" on the tool panel.
    Form4 &open()
    {
        if (!f && installed) {
            f = std::make_unique<FormFixture>(AppPaths(library.appPath(), userData.path(), false));
        } else if (!f)
            f = std::make_unique<FormFixture>(library.appPath());
        click(w().Picture8, QPoint(3, 3));
        return *w().ImportWindow;
    }
    Form4 &window() { return *w().ImportWindow; }

    // Chooses a file of the Pictures folder by a click on its name.
    void choose(const QString &name)
    {
        Form4 &form = window();
        form.chooseFolder(home.filePath(QStringLiteral("Pictures")));
        const QList<QListWidgetItem *> found = form.File1->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        const QRect r = form.File1->visualItemRect(found.first());
        QTest::mouseClick(form.File1->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(form.chosenFile(), mine(name));
    }
    void chooseKind(ImportKind kind) { window().Option1[int(kind)]->click(); }
    void ok() { QTest::mouseClick(window().Command2, Qt::LeftButton); }

    void importAs(const QString &name, ImportKind kind)
    {
        choose(name);
        chooseKind(kind);
        ok();
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const MessageRequest &m : f->fakes.dialogs.messages)
            texts << m.text;
        return texts;
    }
};

QImage previewOf(Form4 &form) { return form.Picture1->surface().Image(); }

} // namespace

class TestImport : public QObject {
    Q_OBJECT
private slots:
    void windowOpensWithOkWaitingAndKeepsItsChoices();
    void placesFoldersAndFiles();
    void fileWithoutADotShowsTheCross();
    void pictureIsPreviewedStretched();
    void dotJpPassesTheSubstringRule();
    void stickerIsPlacedAtTheCentreAndListedInUserFiles();
    void importingTheSamePictureAgainIsRefused();
    void duplicateTestComparesBytesAcrossAlbums_data();
    void duplicateTestComparesBytesAcrossAlbums();
    void sameNameKeepsBothPictures();
    void fileThatIsNotAPictureIsRefusedBeforeCopying_data();
    void fileThatIsNotAPictureIsRefusedBeforeCopying();
    void backgroundIsPaintedOverTheWholeCanvas();
    void metafileBackgroundCoversOnlyWhereItDraws();
    void unwritableLibraryKeepsUserFilesInTheUsersDataFolder();
    void installedProgramImportsIntoTheUsersOwnLibrary();
    void mergeLetsTheNextStickerTakeSlotOne();
};

void TestImport::windowOpensWithOkWaitingAndKeepsItsChoices()
{
    Importer im;
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    Form4 &form = im.open();
    QVERIFY(form.isVisible());
    QVERIFY(form.isModal());
    QCOMPARE(form.windowTitle(), QStringLiteral("Import"));
    QCOMPARE(form.size(), QSize(649, 305));
    QCOMPARE(form.Picture1->size(), QSize(225, 209));
    QVERIFY(form.Option1[0]->isChecked());
    QVERIFY(!form.Command2->isEnabled());
    QStringList kinds;
    for (QRadioButton *option : form.Option1)
        kinds << option->text();
    QCOMPARE(kinds, (QStringList{"Background", "Sticker", "Stamp", "Animation"}));
    QVERIFY(form.Option1[1]->font().bold());

    im.choose(QStringLiteral("cat.bmp"));
    QVERIFY(form.Command2->isEnabled());
    im.chooseKind(ImportKind::Stamp);
    QTest::mouseClick(form.Command1, Qt::LeftButton); // "&Cancel"
    QVERIFY(!form.isVisible());
    QCOMPARE(im.w().ImportWindow, &form);
    im.savePicture(QStringLiteral("apple.bmp"), stickerPicture(Green)); // saved meanwhile
    // Opened again: the same window, as the child left it, "&Ok" waiting,
    // and the picture saved meanwhile listed.
    QCOMPARE(&im.open(), &form);
    QVERIFY(form.isVisible());
    QVERIFY(!form.Command2->isEnabled());
    QVERIFY(form.Option1[2]->isChecked());
    QCOMPARE(form.currentFolder(), im.home.filePath(QStringLiteral("Pictures")));
    QCOMPARE(form.File1->currentItem()->text(), QStringLiteral("cat.bmp"));
    QCOMPARE(form.File1->count(), 2);
    QCOMPARE(form.File1->item(0)->text(), QStringLiteral("apple.bmp"));
    QCOMPARE(form.chosenFile(), im.mine(QStringLiteral("cat.bmp")));
}

void TestImport::placesFoldersAndFiles()
{
    Importer im;
    im.savePicture(QStringLiteral("b.bmp"), stickerPicture(Blue));
    im.saveBytes(QStringLiteral("a.txt"), "words");
    im.saveBytes(QStringLiteral(".hidden.jpg"), "secret");
    QDir(im.home.path()).mkpath(QStringLiteral("Pictures/Zoo/Lions"));
    Form4 &form = im.open();
    // Home, Pictures, the root; the window starts in Pictures.
    QCOMPARE(form.Drive1->itemText(0), QStringLiteral("Home"));
    QCOMPARE(form.Drive1->currentText(), QStringLiteral("Pictures"));
    QVERIFY(form.Drive1->findData(QStringLiteral("/")) >= 0);
    // Files only, hidden ones left out, in the library's order.
    QStringList files;
    for (int i = 0; i < form.File1->count(); ++i)
        files << form.File1->item(i)->text();
    QCOMPARE(files, (QStringList{"a.txt", "b.bmp"}));
    // The tree opens its folders; choosing one lists its files.
    QTreeWidgetItem *root = form.Dir1->topLevelItem(0);
    QCOMPARE(root->childCount(), 1);
    QCOMPARE(root->child(0)->text(0), QStringLiteral("Zoo"));
    form.Dir1->setCurrentItem(root->child(0));
    QCOMPARE(form.currentFolder(), im.home.filePath(QStringLiteral("Pictures/Zoo")));
    QCOMPARE(form.File1->count(), 0);
    root->child(0)->setExpanded(true);
    QCOMPARE(root->child(0)->child(0)->text(0), QStringLiteral("Lions"));
    // Another place: its folder heads the tree.
    form.Drive1_Change(0);
    QCOMPARE(form.Dir1->topLevelItem(0)->data(0, Qt::UserRole).toString(), QDir::cleanPath(im.home.path()));
    QCOMPARE(form.currentFolder(), QDir::cleanPath(im.home.path()));
}

void TestImport::fileWithoutADotShowsTheCross()
{
    Importer im;
    im.savePicture(QStringLiteral("first.bmp"), stickerPicture(Blue));
    im.savePicture(QStringLiteral("readme"), stickerPicture(Green)); // a picture, but named without a dot
    Form4 &form = im.open();
    im.choose(QStringLiteral("first.bmp"));
    im.choose(QStringLiteral("readme"));
    QVERIFY(form.Command2->isEnabled());
    QVERIFY(form.Extension.isEmpty());
    QVERIFY(!form.chosenIsUsablePicture());
    // Two lines from corner to corner over the light red preview.
    const QImage preview = previewOf(form);
    const int w = preview.width(), h = preview.height();
    QCOMPARE(preview.pixel(w / 2, h / 2) & 0xFFFFFF, 0u);
    QCOMPARE(preview.pixel(w / 4, h / 4) & 0xFFFFFF, 0u);
    QCOMPARE(preview.pixel(3 * w / 4, h / 4) & 0xFFFFFF, 0u);
    QCOMPARE(preview.pixel(w / 2, 5), LightRed);
    QCOMPARE(preview.pixel(5, h / 2), LightRed);
    // "&Ok" refuses it: nothing is copied.
    im.ok();
    QCOMPARE(im.messages().size(), 1);
    QVERIFY(!QFileInfo::exists(im.userFiles(QStringLiteral("Backgrounds"))));
}

void TestImport::pictureIsPreviewedStretched()
{
    Importer im;
    im.savePicture(QStringLiteral("long.bmp"), plainPicture(QSize(300, 30), Green));
    Form4 &form = im.open();
    im.choose(QStringLiteral("long.bmp"));
    QCOMPARE(form.Extension, QStringLiteral(".BMP"));
    QCOMPARE(form.Picture2.pixelSize(), QSize(300, 30)); // its natural size
    const QImage preview = previewOf(form);
    // Stretched over the whole preview, proportions not kept.
    QCOMPARE(preview.pixel(2, 2), Green);
    QCOMPARE(preview.pixel(preview.width() - 3, preview.height() - 3), Green);
    QCOMPARE(preview.pixel(preview.width() / 2, preview.height() / 2), Green);
}

void TestImport::dotJpPassesTheSubstringRule()
{
    Importer im;
    im.savePicture(QStringLiteral("photo.jp"), plainPicture(QSize(40, 40), qRgb(250, 250, 0)), "JPEG");
    Form4 &form = im.open();
    im.choose(QStringLiteral("photo.jp"));
    QCOMPARE(form.Extension, QStringLiteral(".JP"));
    QVERIFY(form.chosenIsUsablePicture());
    const QRgb shown = previewOf(form).pixel(100, 100);
    QVERIFY2(qRed(shown) > 230 && qGreen(shown) > 230 && qBlue(shown) < 30, qPrintable(QString::number(shown, 16)));
    im.ok(); // as a background
    QVERIFY(im.dialogs().messages.isEmpty());
    QVERIFY(QFileInfo::exists(im.userFiles(QStringLiteral("Backgrounds")) + QStringLiteral("/photo.jp")));
    QVERIFY(im.w().BackGroundFiles.contains(QStringLiteral("photo.jp"))); // the browser lists it
}

void TestImport::stickerIsPlacedAtTheCentreAndListedInUserFiles()
{
    Importer im;
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    Form4 &form = im.open();
    im.importAs(QStringLiteral("cat.bmp"), ImportKind::Sticker);
    Form1 &w = im.w();
    QVERIFY(im.dialogs().messages.isEmpty());
    // Copied whole into the stickers' own album.
    const QString copy = im.userFiles(QStringLiteral("Stickers")) + QStringLiteral("/cat.bmp");
    QCOMPARE(fileBytes(copy), fileBytes(im.mine(QStringLiteral("cat.bmp"))));
    // The Sticker category, its browser turned to "User Files".
    QCOMPARE(w.State.CurrentCategory, std::int16_t(Category::Sticker));
    QCOMPARE(w.Label2->text(), QStringLiteral("User Files"));
    QCOMPARE(w.BackGroundFiles, QStringList{QStringLiteral("cat.bmp")});
    QVERIFY(w.Picture3[1]->isVisible());
    // Placed in slot 1 at the canvas's centre.
    QCOMPARE(w.State.TransparentInd, std::int16_t(1));
    Form5 *sticker = w.StickerWindows[1];
    QVERIFY(sticker && sticker->isVisible());
    QCOMPARE(sticker->FName, copy);
    // Its middle on the canvas's middle, to the pixel.
    const QPoint middle = sticker->mapTo(&w, sticker->rect().center());
    const QPoint canvasMiddle = w.DrawingBox->mapTo(&w, w.DrawingBox->rect().center());
    QVERIFY2((middle - canvasMiddle).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(middle.x()).arg(middle.y())));
    QVERIFY(w.Label3->text().startsWith(QStringLiteral("Lt: %1 ").arg(std::lround(sticker->Left()))));
    // The window is back for another import.
    QVERIFY(form.isVisible());
    QVERIFY(form.Command2->isEnabled());
}

void TestImport::importingTheSamePictureAgainIsRefused()
{
    Importer im;
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    Form4 &form = im.open();
    im.importAs(QStringLiteral("cat.bmp"), ImportKind::Sticker);
    QVERIFY(form.isVisible());
    im.ok();
    QCOMPARE(im.dialogs().messages.size(), 1);
    const MessageRequest &m = im.dialogs().messages.first();
    QCOMPARE(m.text, QStringLiteral("This picture is exists"));
    QCOMPARE(m.title, QStringLiteral("Brivo Paint"));
    QCOMPARE(m.icon, MessageIcon::Information);
    QCOMPARE(m.buttons, MessageButtons::Ok);
    // Nothing more: one copy, one sticker, and the window left hidden.
    QCOMPARE(QDir(im.userFiles(QStringLiteral("Stickers"))).entryList(QDir::Files).size(), 1);
    QCOMPARE(im.w().State.TransparentInd, std::int16_t(1));
    QVERIFY(!form.isVisible());
}

void TestImport::duplicateTestComparesBytesAcrossAlbums_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("changeOneByte");
    QTest::addColumn<bool>("refused");
    QTest::newRow("sticker, same bytes under another name") << int(ImportKind::Sticker) << false << true;
    QTest::newRow("sticker, one byte changed") << int(ImportKind::Sticker) << true << false;
    QTest::newRow("background, same bytes under another name") << int(ImportKind::Background) << false << true;
    QTest::newRow("background, one byte changed") << int(ImportKind::Background) << true << false;
}

void TestImport::duplicateTestComparesBytesAcrossAlbums()
{
    QFETCH(int, kind);
    QFETCH(bool, changeOneByte);
    QFETCH(bool, refused);
    Importer im;
    const QString folder = kind == int(ImportKind::Sticker) ? QStringLiteral("Stickers/Animals/p02.bmp")
                                                             : QStringLiteral("Backgrounds/Sea/p01.bmp");
    QByteArray bytes = fileBytes(im.library.path(folder));
    QVERIFY(bytes.size() > 100);
    if (changeOneByte)
        bytes[bytes.size() - 2] = char(bytes[bytes.size() - 2] ^ 0x5A); // a pixel's colour
    im.saveBytes(QStringLiteral("renamed.bmp"), bytes);
    Form4 &form = im.open();
    im.importAs(QStringLiteral("renamed.bmp"), ImportKind(kind));
    const QString kindName = kind == int(ImportKind::Sticker) ? QStringLiteral("Stickers") : QStringLiteral("Backgrounds");
    QCOMPARE(im.messages() == QStringList{QStringLiteral("This picture is exists")}, refused);
    QCOMPARE(QFileInfo::exists(im.userFiles(kindName) + QStringLiteral("/renamed.bmp")), !refused);
    if (refused) // the category stays as it was
        QCOMPARE(im.w().State.CurrentCategory, std::int16_t(Category::Drawing));
    // A background import keeps the window open in every case.
    if (kind == int(ImportKind::Background))
        QVERIFY(form.isVisible());
}

void TestImport::sameNameKeepsBothPictures()
{
    Importer im;
    // An earlier import of another picture called cat.bmp.
    im.library.addPicture(QStringLiteral("Stickers/User Files/cat.bmp"), Qt::red);
    const QByteArray earlier = fileBytes(im.userFiles(QStringLiteral("Stickers")) + QStringLiteral("/cat.bmp"));
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    im.open();
    im.importAs(QStringLiteral("cat.bmp"), ImportKind::Sticker);
    QVERIFY(im.dialogs().messages.isEmpty());
    const QString album = im.userFiles(QStringLiteral("Stickers"));
    QCOMPARE(fileBytes(album + QStringLiteral("/cat.bmp")), earlier);
    QCOMPARE(fileBytes(album + QStringLiteral("/cat (2).bmp")), fileBytes(im.mine(QStringLiteral("cat.bmp"))));
    // The new copy is the one placed, and both are listed.
    QCOMPARE(im.w().StickerWindows[1]->FName, album + QStringLiteral("/cat (2).bmp"));
    QCOMPARE(im.w().BackGroundFiles, (QStringList{"cat (2).bmp", "cat.bmp"}));
}

void TestImport::fileThatIsNotAPictureIsRefusedBeforeCopying_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::newRow("text named cat.jpg, as a sticker") << "cat.jpg" << QByteArray("Once upon a time") << int(ImportKind::Sticker);
    QTest::newRow("text named cat.jpg, as a background") << "cat.jpg" << QByteArray("Once upon a time") << int(ImportKind::Background);
    QTest::newRow("a cut-off bitmap") << "cut.bmp" << QByteArray("BM\x36\x10\x00\x00", 6) << int(ImportKind::Sticker);
    QTest::newRow("empty file") << "empty.gif" << QByteArray() << int(ImportKind::Stamp);
    QTest::newRow("damaged metafile") << "bad.wmf" << QByteArray(64, '\x01') << int(ImportKind::Background);
    QTest::newRow("a text file") << "notes.txt" << QByteArray("hello") << int(ImportKind::Animation);
}

void TestImport::fileThatIsNotAPictureIsRefusedBeforeCopying()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    Importer im;
    im.saveBytes(name, bytes);
    Form4 &form = im.open();
    im.importAs(name, ImportKind(kind));
    QCOMPARE(im.dialogs().messages.size(), 1);
    QVERIFY(im.messages().first().contains(QStringLiteral("is not a picture that Brivo Paint can use")));
    QCOMPARE(im.dialogs().messages.first().title, QStringLiteral("Brivo Paint"));
    // Nothing copied, nothing placed, nothing switched; the window still open.
    for (const char *k : {"Backgrounds", "Stickers", "Stamps", "Animations"})
        QVERIFY(!QFileInfo::exists(im.userFiles(QString::fromLatin1(k))));
    QCOMPARE(im.w().State.CurrentCategory, std::int16_t(Category::Drawing));
    QCOMPARE(im.w().State.TransparentInd, std::int16_t(0));
    QVERIFY(form.isVisible());
    // The preview shows the cross.
    const QImage preview = previewOf(form);
    QCOMPARE(preview.pixel(preview.width() / 2, preview.height() / 2) & 0xFFFFFF, 0u);
}

void TestImport::backgroundIsPaintedOverTheWholeCanvas()
{
    Importer im;
    im.savePicture(QStringLiteral("grass.bmp"), plainPicture(QSize(80, 60), Green));
    Form4 &form = im.open();
    Form1 &w = im.w();
    w.DrawingBox->surface().Line(0, 0, 200, 200, VbRed); // drawn before
    im.importAs(QStringLiteral("grass.bmp"), ImportKind::Background);
    QVERIFY(im.dialogs().messages.isEmpty());
    const QImage canvas = w.DrawingBox->surface().Image();
    for (QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(canvas.width() - 1, canvas.height() - 1),
                     QPoint(canvas.width() / 2, 3)})
        QCOMPARE(canvas.pixel(p) | 0xFF000000, Green);
    // The frame holds it too, for the eraser.
    const QImage frame = w.DrawingArea->surface().Picture();
    QCOMPARE(frame.pixel(frame.width() / 2, frame.height() / 2) | 0xFF000000, Green);
    QCOMPARE(w.State.CurrentCategory, std::int16_t(Category::Background));
    QCOMPARE(w.Label2->text(), QStringLiteral("User Files"));
    QVERIFY(form.isVisible()); // the window stays open
}

void TestImport::metafileBackgroundCoversOnlyWhereItDraws()
{
    Importer im;
    gen::WmfWriter wmf(QRect(0, 0, 100, 100), 96);
    wmf.selectObject(wmf.createPen(wmf::PenNull, 0, 0));
    wmf.selectObject(wmf.createBrush(wmf::BrushSolid, qRgb(0, 0, 255)));
    wmf.rectangle(25, 25, 76, 76);
    im.saveBytes(QStringLiteral("square.wmf"), wmf.bytes());
    Form4 &form = im.open();
    Form1 &w = im.w();
    Surface &canvas = w.DrawingBox->surface();
    canvas.mutableImage().fill(qRgb(255, 0, 0));
    im.choose(QStringLiteral("square.wmf"));
    // The preview shows the metafile from its corner, smaller than the preview.
    QCOMPARE(previewOf(form).pixel(50, 50), Blue);
    QCOMPARE(previewOf(form).pixel(150, 150), LightRed);
    im.ok();
    QVERIFY(im.dialogs().messages.isEmpty());
    const QImage after = canvas.Image();
    QCOMPARE(after.pixel(after.width() / 2, after.height() / 2) | 0xFF000000, Blue);
    QCOMPARE(after.pixel(5, 5) | 0xFF000000, qRgb(255, 0, 0));
    QCOMPARE(after.pixel(after.width() - 5, after.height() - 5) | 0xFF000000, qRgb(255, 0, 0));
}

void TestImport::unwritableLibraryKeepsUserFilesInTheUsersDataFolder()
{
    Importer im;
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    Form4 &form = im.open();
    // The library as a system-wide install leaves it: readable by all,
    // writable by none; the user's own data folder is theirs.
    for (const QString &open : {im.library.appPath(), im.home.path(), im.f->userData.path()})
        QFile::setPermissions(open, QFile::Permissions(0x7777));
    const QString own = im.ownUserFiles(QStringLiteral("Stickers"));
    {
        ReadOnlyFolder readOnly(im.library.path(QStringLiteral("Stickers")));
        im.importAs(QStringLiteral("cat.bmp"), ImportKind::Sticker);
        QVERIFY2(im.dialogs().messages.isEmpty(), qPrintable(im.messages().join(QLatin1Char('\n'))));
        QVERIFY(!QFileInfo::exists(im.userFiles(QStringLiteral("Stickers"))));
        QCOMPARE(fileBytes(own + QStringLiteral("/cat.bmp")), fileBytes(im.mine(QStringLiteral("cat.bmp"))));
        // Listed beside the library's albums, and used from there.
        QCOMPARE(im.w().BackGroundFolder, (QStringList{"Animals", "User Files"}));
        QCOMPARE(im.w().Label2->text(), QStringLiteral("User Files"));
        QCOMPARE(im.w().StickerWindows[1]->FName, own + QStringLiteral("/cat.bmp"));
        // The user's album counts in the duplicate test.
        QVERIFY(form.isVisible());
        im.ok();
    }
    QCOMPARE(im.messages(), QStringList{QStringLiteral("This picture is exists")});
}

void TestImport::installedProgramImportsIntoTheUsersOwnLibrary()
{
    Importer im;
    im.installed = true;
    // An earlier import kept in the user's library, and a library picture
    // of the same name in the installed tree.
    im.library.addPicture(QStringLiteral("Backgrounds/User Files/sky.bmp"), Qt::blue);
    im.savePicture(QStringLiteral("sky.bmp"), plainPicture(QSize(50, 40), Green));
    Form4 &form = im.open();
    im.importAs(QStringLiteral("sky.bmp"), ImportKind::Background);
    QVERIFY(im.dialogs().messages.isEmpty());
    const QString own = im.ownUserFiles(QStringLiteral("Backgrounds"));
    QVERIFY(own.startsWith(im.userData.path()));
    // The installed tree is not written; the copy takes a name that neither holds.
    QCOMPARE(QDir(im.userFiles(QStringLiteral("Backgrounds"))).entryList(QDir::Files), QStringList{"sky.bmp"});
    QCOMPARE(fileBytes(own + QStringLiteral("/sky (2).bmp")), fileBytes(im.mine(QStringLiteral("sky.bmp"))));
    QCOMPARE(im.w().BackGroundFiles, (QStringList{"sky (2).bmp", "sky.bmp"}));
    QCOMPARE(im.w().Label2->text(), QStringLiteral("User Files"));
    // Importing it again finds it in the user's own album.
    im.ok();
    QCOMPARE(im.messages(), QStringList{QStringLiteral("This picture is exists")});
    QVERIFY(form.isVisible());
}

void TestImport::mergeLetsTheNextStickerTakeSlotOne()
{
    Importer im;
    im.savePicture(QStringLiteral("cat.bmp"), stickerPicture(Blue));
    im.savePicture(QStringLiteral("dog.bmp"), stickerPicture(Green));
    im.open();
    im.importAs(QStringLiteral("cat.bmp"), ImportKind::Sticker);
    Form1 &w = im.w();
    QCOMPARE(w.State.TransparentInd, std::int16_t(1));
    w.StickAnimationsAndStickers();
    QCOMPARE(w.State.TransparentInd, std::int16_t(0));
    QVERIFY(!w.StickerWindows[1]->isVisible());
    im.importAs(QStringLiteral("dog.bmp"), ImportKind::Sticker);
    QCOMPARE(w.State.TransparentInd, std::int16_t(1));
    QVERIFY(w.StickerWindows[1]->isVisible());
    QVERIFY(w.StickerWindows[1]->FName.endsWith(QLatin1String("/dog.bmp")));
    QVERIFY(!w.StickerWindows[2]);
}

QTEST_MAIN(TestImport)
#include "test_import.moc"
