// The user's own library beside an installed, read-only one: the browser
// lists the user's album among the installed albums, shows its pictures and
// places them on the canvas.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "doubles/LibraryFixture.h"

#include <QLabel>
#include <QTemporaryDir>

using namespace brivo;
using namespace brivo::test;

namespace {

// The colour of the user's own pictures, told apart from the installed ones' blue and green.
const QColor UserRed(220, 30, 40);

// An installed library and a user-data folder side by side; each test adds its pictures to either,
// then calls open() to build the form over both.
struct InstalledAndOwn {
    LibraryFixture installed;
    QTemporaryDir userData;
    std::unique_ptr<FormFixture> f;

    // The user's pictures lie under Source/ in the user-data folder, at the same relative paths
    // the installed tree uses.
    QString own(const QString &relative) const { return userData.filePath(QStringLiteral("Source/") + relative); }

    // Makes any missing folders, then saves a 320×240 picture of one colour; a failed save fails
    // the test here.
    void addOwnPicture(const QString &relative, QColor color) const
    {
        QDir().mkpath(QFileInfo(own(relative)).absolutePath());
        QImage img(320, 240, QImage::Format_RGB32);
        img.fill(color);
        QVERIFY(img.save(own(relative)));
    }

    // The installed tree gets the page template file before the form is built over the installed
    // and user-data paths.
    void open()
    {
        installed.addFile(QStringLiteral("Supports/HTMQuorl.txt"), "<body>");
        f = std::make_unique<FormFixture>(AppPaths(installed.appPath(), userData.path(), false));
    }
    Form1 &w() { return *f->form; }

    // The centre pixel of the thumbnail at index; these tests number thumbnails from 1.
    QRgb thumbnailCentre(int index)
    {
        const QImage image = w().Picture3[index]->surface().Image();
        return image.pixel(image.width() / 2, image.height() / 2);
    }
};

} // namespace

class TestUserLibrary : public QObject {
    Q_OBJECT
private slots:
    void ownAlbumIsListedAmongTheInstalledOnes();
    void ownBackgroundIsShownAndPainted();
    void albumInBothLibrariesShowsTheFilesOfBoth();
};

void TestUserLibrary::ownAlbumIsListedAmongTheInstalledOnes()
{
    InstalledAndOwn t;
    t.installed.addAlbum(QStringLiteral("Stickers/animals"), 2);
    t.installed.addAlbum(QStringLiteral("Stickers/Zoo"), 1);
    t.addOwnPicture(QStringLiteral("Stickers/User Files/mine.bmp"), UserRed);
    t.open();
    Form1 &w = t.w();
    w.SelectTools(Category::Sticker);
    // One list, in the listings' order: letter case does not count.
    QCOMPARE(w.BackGroundFolder, (QStringList{"animals", "User Files", "Zoo"}));
    // Picture5[1] steps to the next album; with three albums it is enabled, and one click moves
    // from animals to the user's album.
    QVERIFY(w.Picture5[1]->isEnabled());
    click(w.Picture5[1], QPoint(2, 2));
    QCOMPARE(w.Label2->text(), QStringLiteral("User Files"));
    QCOMPARE(w.BackGroundFiles, QStringList{"mine.bmp"});
    // The album holds one file, so the first thumbnail shows and the second does not.
    QVERIFY(w.Picture3[1]->isVisible() && !w.Picture3[2]->isVisible());
    QCOMPARE(t.thumbnailCentre(1), UserRed.rgb());
    // Nothing was written into the installed tree.
    QVERIFY(!QFileInfo::exists(t.installed.path(QStringLiteral("Stickers/User Files"))));
}

void TestUserLibrary::ownBackgroundIsShownAndPainted()
{
    InstalledAndOwn t;
    t.addOwnPicture(QStringLiteral("Backgrounds/User Files/garden.bmp"), UserRed);
    t.open();
    Form1 &w = t.w();
    // With no installed album at all, the user's album is the first.
    w.SelectTools(Category::Background);
    QCOMPARE(w.Label2->text(), QStringLiteral("User Files"));
    // With a single album, the control for the next album is disabled.
    QVERIFY(!w.Picture5[1]->isEnabled());
    PictureBox *thumb = w.Picture3[1];
    const QPoint centre(w.DrawingBox->width() / 2, w.DrawingBox->height() / 2);
    // The drop point is the canvas centre, mapped from DrawingBox through Picture1 into the
    // thumbnail's own coordinates, reached in ten steps.
    drag(thumb, QPoint(10, 10), thumb->mapFrom(w.Picture1, w.DrawingBox->mapTo(w.Picture1, centre)), 10);
    const QImage canvas = w.DrawingBox->surface().Image();
    // Opposite corners both red show the background covering the whole canvas; the alpha byte is
    // masked off on both sides.
    QCOMPARE(canvas.pixel(5, 5) & 0xFFFFFF, UserRed.rgb() & 0xFFFFFF);
    QCOMPARE(canvas.pixel(canvas.width() - 1, canvas.height() - 1) & 0xFFFFFF, UserRed.rgb() & 0xFFFFFF);
}

void TestUserLibrary::albumInBothLibrariesShowsTheFilesOfBoth()
{
    InstalledAndOwn t;
    // One album name in both libraries, its three files split between them.
    t.installed.addPicture(QStringLiteral("Stamps/Toys/b.bmp"), Qt::blue);
    t.addOwnPicture(QStringLiteral("Stamps/Toys/A.bmp"), UserRed);
    t.addOwnPicture(QStringLiteral("Stamps/Toys/c.bmp"), Qt::green);
    t.open();
    Form1 &w = t.w();
    w.SelectTools(Category::Stamp);
    QCOMPARE(w.BackGroundFolder, QStringList{"Toys"});
    // The two file lists merge into one, sorted without regard to letter case.
    QCOMPARE(w.BackGroundFiles, (QStringList{"A.bmp", "b.bmp", "c.bmp"}));
    // Each thumbnail comes from the library that holds its picture.
    QCOMPARE(t.thumbnailCentre(1), UserRed.rgb());
    QCOMPARE(t.thumbnailCentre(2), QColor(Qt::blue).rgb());
    QCOMPARE(t.thumbnailCentre(3), QColor(Qt::green).rgb());
}

QTEST_MAIN(TestUserLibrary)
#include "test_user_library.moc"
