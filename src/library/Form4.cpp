#include "library/Form4.h"

#include "library/ImportHost.h"
#include "library/LibraryFolders.h"
#include "platform/Metafile.h"
#include "platform/PictureLoader.h"
#include "platform/Services.h"
#include "platform/Units.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace brivo {

namespace {

constexpr int PathRole = Qt::UserRole;

QRect twipsRect(double left, double top, double width, double height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// The plain files of a folder as a file list shows them: hidden ones left out.
QStringList visibleFiles(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    sortLibraryNames(names);
    return names;
}

QStringList visibleFolders(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    sortLibraryNames(names);
    return names;
}

bool acceptEveryFile(const QString &) { return true; }

void tell(DialogService &dialogs, QWidget *parent, const QString &text, MessageIcon icon = MessageIcon::Information)
{
    dialogs.messageBox(parent, text, MessageButtons::Ok, icon, QStringLiteral("Brivo Paint"));
}

} // namespace

Form4::Form4(ImportHost &host, DialogService &dialogs, const AppPaths &paths, QWidget *owner)
    : QDialog(owner), host_(host), dialogs_(dialogs), paths_(paths)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Import"));
    createControls();
    layOut();
    connectHandlers();
    fillPlaces();
    // "Background" is the kind chosen at first; the window starts in the
    // user's pictures when there are any, at home otherwise.
    Option1[0]->setChecked(true);
    Command2->setEnabled(false);
    const int pictures = Drive1->findData(QStringLiteral("Pictures"), Qt::DisplayRole);
    Drive1_Change(pictures >= 0 ? pictures : 0);
}

Form4::~Form4() = default;

// ---------------------------------------------------------------- controls

void Form4::createControls()
{
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1 = new QTreeWidget(this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setHeaderHidden(true);
    Dir1->setColumnCount(1);
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    Picture1 = new PictureBox(QStringLiteral("Picture1"), this);
    static const char *const kinds[ImportKindCount] = {"Background", "Sticker", "Stamp", "Animation"};
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    for (int i = 0; i < ImportKindCount; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(kinds[i]), this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setFont(font);
    }
    Command2 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
}

void Form4::layOut()
{
    setFixedSize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    Drive1->setGeometry(twipsRect(120, 120, 3000, 330));
    Dir1->setGeometry(twipsRect(120, 540, 3000, 3900));
    File1->setGeometry(twipsRect(3240, 120, 2880, 4320));
    Picture1->setGeometry(twipsRect(6240, 120, PreviewWidthTwips, PreviewHeightTwips));
    Picture1->surface().setBackColor(PreviewColor);
    for (int i = 0; i < ImportKindCount; ++i)
        Option1[i]->setGeometry(twipsRect(6240 + (i % 2) * 1680, 3330 + (i / 2) * 300, 1680, 285));
    Command2->setGeometry(twipsRect(6240, 3990, 1635, 435));
    Command1->setGeometry(twipsRect(7980, 3990, 1635, 435));
}

void Form4::connectHandlers()
{
    connect(Drive1, &QComboBox::activated, this, &Form4::Drive1_Change);
    connect(Dir1, &QTreeWidget::itemExpanded, this, &Form4::listSubFolders);
    connect(Dir1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            Dir1_Change(item->data(0, PathRole).toString());
    });
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click(row);
    });
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

void Form4::showOver()
{
    refreshFiles();
    setWindowModality(Qt::WindowModal);
    show();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------- places, folders, files

void Form4::fillPlaces()
{
    places_ = importPlaces();
    Drive1->clear();
    for (const ImportPlace &place : std::as_const(places_)) {
        Drive1->addItem(place.name, place.path);
        Drive1->setItemData(Drive1->count() - 1, place.path, Qt::ToolTipRole);
    }
}

void Form4::Drive1_Change(int index)
{
    if (index < 0 || index >= places_.size())
        return;
    Drive1->setCurrentIndex(index);
    Dir1->clear();
    QTreeWidgetItem *root = folderItem(places_[index].path, places_[index].name);
    Dir1->addTopLevelItem(root);
    root->setExpanded(true);
    Dir1->setCurrentItem(root);
}

QTreeWidgetItem *Form4::folderItem(const QString &folder, const QString &label)
{
    auto *item = new QTreeWidgetItem(QStringList{label});
    item->setData(0, PathRole, folder);
    // Sub-folders are listed when the folder is opened.
    item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

void Form4::listSubFolders(QTreeWidgetItem *item)
{
    if (!item || item->childCount() > 0)
        return;
    const QString folder = item->data(0, PathRole).toString();
    const QStringList names = visibleFolders(folder);
    for (const QString &name : names)
        item->addChild(folderItem(QDir(folder).filePath(name), name));
    if (names.isEmpty())
        item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void Form4::Dir1_Change(const QString &folder)
{
    folder_ = folder;
    File1->blockSignals(true);
    File1->clear();
    File1->addItems(visibleFiles(folder));
    File1->blockSignals(false);
}

void Form4::refreshFiles()
{
    if (folder_.isEmpty())
        return;
    const QString chosen = File1->currentItem() ? File1->currentItem()->text() : QString();
    Dir1_Change(folder_);
    const QList<QListWidgetItem *> found = File1->findItems(chosen, Qt::MatchExactly);
    if (!chosen.isEmpty() && !found.isEmpty()) {
        // The choice stands as it was; it is not made again.
        File1->blockSignals(true);
        File1->setCurrentItem(found.first());
        File1->blockSignals(false);
    }
}

void Form4::chooseFolder(const QString &folder)
{
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const int place = placeHolding(places_, target);
    if (place < 0)
        return;
    Drive1_Change(place);
    QTreeWidgetItem *item = Dir1->topLevelItem(0);
    const QString base = places_[place].path;
    const QString rest = target.mid(base.size());
    for (const QString &name : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        item->setExpanded(true);
        listSubFolders(item);
        QTreeWidgetItem *next = nullptr;
        for (int i = 0; i < item->childCount() && !next; ++i)
            if (item->child(i)->text(0) == name)
                next = item->child(i);
        if (!next) // a hidden folder: the tree opens it all the same
            item->addChild(next = folderItem(QDir(item->data(0, PathRole).toString()).filePath(name), name));
        item = next;
    }
    Dir1->setCurrentItem(item);
    Dir1->scrollToItem(item);
}

// ---------------------------------------------------------------- choosing a file

void Form4::File1_Click(int row)
{
    const QListWidgetItem *item = File1->item(row);
    if (!item)
        return;
    // 1. Any file can be tried; "&Ok" tells when it is not a picture.
    Command2->setEnabled(true);
    // 2-4. The preview starts empty; the extension decides what the file is.
    clearPreview();
    chosen_ = QDir(folder_).filePath(item->text());
    Extension = importExtension(item->text());
    if (!isImportPictureExtension(Extension)) {
        // 5. Not a picture: a cross over the preview.
        drawCross();
        Extension.clear();
        return;
    }
    // 6-7. The picture at its natural size, and its preview.
    const PictureResult picture = loadPicture(chosen_);
    previewReadable_ = picture.ok();
    if (!previewReadable_) {
        drawCross();
        return;
    }
    Picture2.setImage(picture.image);
    showPreview();
}

void Form4::clearPreview()
{
    Picture2 = Surface();
    previewReadable_ = false;
    Surface &preview = Picture1->surface();
    preview.setBackColor(PreviewColor);
    Picture1->update();
}

void Form4::drawCross()
{
    Surface &preview = Picture1->surface();
    preview.Line(0, 0, preview.ScaleWidth(), preview.ScaleHeight());
    preview.Line(preview.ScaleWidth(), 0, 0, preview.ScaleHeight());
}

void Form4::showPreview()
{
    Surface &preview = Picture1->surface();
    const QImage &picture = Picture2.Image();
    if (Extension == QLatin1String(".WMF")) {
        // A metafile shows at its own size from the corner, made smaller
        // only when it would not fit.
        QSize size = picture.size();
        if (size.width() > preview.pixelWidth() || size.height() > preview.pixelHeight())
            size = size.scaled(preview.pixelSize(), Qt::KeepAspectRatio);
        preview.PaintPicture(picture, 0, 0, preview.fromPx(size.width()), preview.fromPx(size.height()));
        return;
    }
    preview.PaintPicture(picture, 0, 0, preview.ScaleWidth(), preview.ScaleHeight());
}

bool Form4::chosenIsUsablePicture() const
{
    // The listings must show the copy too, or it would vanish in the album.
    return previewReadable_ && !Extension.isEmpty() && passesPictureTest(QFileInfo(chosen_).fileName()) &&
           QFileInfo(chosen_).isFile();
}

ImportKind Form4::kind() const
{
    for (int i = 0; i < ImportKindCount; ++i)
        if (Option1[i]->isChecked())
            return static_cast<ImportKind>(i);
    return ImportKind::Background;
}

// ---------------------------------------------------------------- importing

void Form4::Command1_Click() { hide(); }

void Form4::Command2_Click()
{
    if (chosen_.isEmpty() || refuseUnusable())
        return;
    const ImportKind k = kind();
    // 1. Objects are placed on the canvas with the window out of the way.
    if (k != ImportKind::Background)
        hide();
    // 2. The same picture in any album of the kind is refused.
    if (alreadyInLibrary(k))
        return;
    // 3-4. The copy, under a free name in the "User Files" album.
    repaint();
    const QString copy = copyIntoUserFiles(k);
    if (copy.isEmpty())
        return;
    // 5-6. The category of the kind, then the picture is used at once.
    host_.showImported(k, UserFilesAlbum, QFileInfo(copy).fileName());
    place(k, copy);
}

bool Form4::refuseUnusable()
{
    if (chosenIsUsablePicture())
        return false;
    tell(dialogs_, this,
         QStringLiteral("\"%1\" is not a picture that Brivo Paint can use. Choose a JPEG, bitmap, GIF or "
                        "metafile picture.")
             .arg(QFileInfo(chosen_).fileName()));
    return true;
}

void Form4::GetSubFolders(const QString &FolderSpec) { List1 = listFolders(FolderSpec); }

void Form4::GetAllFileNames(const QString &FolderSpec) { List2 = listFiles(FolderSpec, acceptEveryFile); }

bool Form4::alreadyInLibrary(ImportKind kind)
{
    // Every album of the kind, in the program's library and in the user's own.
    for (const QString &root : paths_.libraryFolders(kindFolder(kind))) {
        GetSubFolders(root);
        const QStringList albums = List1;
        for (const QString &album : albums) {
            const QString albumPath = root + QLatin1Char('/') + album;
            GetAllFileNames(albumPath);
            for (const QString &name : std::as_const(List2)) {
                const QString other = albumPath + QLatin1Char('/') + name;
                // The quick test by length first; only equal lengths are read.
                if (AreTheyTheSame(chosen_, other, false) && AreTheyTheSame(chosen_, other, true)) {
                    tell(dialogs_, isVisible() ? static_cast<QWidget *>(this) : parentWidget(),
                         QStringLiteral("This picture is exists"));
                    return true;
                }
            }
        }
    }
    return false;
}

QString Form4::copyIntoUserFiles(ImportKind kind)
{
    const QString folder = kindFolder(kind);
    // A picture of the same name already there is kept: the copy takes a name
    // that no "User Files" album of the kind holds, so the listings, which
    // show each name once, show both.
    const QString name = freeFileName(paths_.libraryFolders(folder + QLatin1Char('/') + UserFilesAlbum),
                                      QFileInfo(chosen_).fileName());
    // The album imports go to; the user's own one when that cannot be written
    // (a library that is read-only although the program runs from its tree).
    QStringList albums{paths_.userAlbum(folder),
                       paths_.userLibraryRoot() + QLatin1Char('/') + folder + QLatin1Char('/') + UserFilesAlbum};
    albums.removeDuplicates();
    for (const QString &album : std::as_const(albums)) {
        QDir().mkpath(album);
        if (QFile::copy(chosen_, QDir(album).filePath(name)))
            return QDir(album).filePath(name);
    }
    tell(dialogs_, isVisible() ? static_cast<QWidget *>(this) : parentWidget(),
         QStringLiteral("The picture could not be copied into the library. There may be no room left on the disk."),
         MessageIcon::Warning);
    return QString();
}

void Form4::place(ImportKind kind, const QString &copy)
{
    if (kind == ImportKind::Background) {
        // The window stays open for the next import.
        if (Extension == QLatin1String(".WMF")) {
            QFile file(copy);
            if (file.open(QIODevice::ReadOnly))
                host_.layBackgroundMetafile(file.read(MaxMetafileBytes));
        } else {
            host_.paintBackground(Picture2.Image());
        }
        return;
    }
    host_.placeObject(kind, copy);
    // The window comes back for a further import.
    showOver();
}

} // namespace brivo
