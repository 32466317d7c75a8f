#include "help/Form8.h"

#include "library/LibraryFolders.h"
#include "platform/Units.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStringDecoder>
#include <QTextBrowser>

namespace brivo {

namespace {

enum class DocumentKind { Html, Markdown, Plain };

DocumentKind kindOf(const QString &fileName, const QString &text)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
        return DocumentKind::Html;
    if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
        return DocumentKind::Markdown;
    if (suffix == QLatin1String("txt"))
        return DocumentKind::Plain;
    return Qt::mightBeRichText(text) ? DocumentKind::Html : DocumentKind::Plain;
}

// The text of a document, or nothing when it cannot be read, is too large or
// is not text at all (a picture left in the folder, say).
std::optional<QString> readDocument(const QString &path)
{
    QFile file(path);
    if (file.size() > Form8::MaxDocumentBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(Form8::MaxDocumentBytes);
    if (file.error() != QFileDevice::NoError || bytes.contains('\0'))
        return std::nullopt;
    // HTML pages name their own encoding; anything else is read as UTF-8.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool acceptEveryFile(const QString &) { return true; }

} // namespace

Form8::Form8(const QString &helpFolder, QWidget *owner) : QDialog(owner), folder_(helpFolder)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Help"));
    if (owner)
        setWindowIcon(owner->windowIcon());
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    // Links between help pages are followed inside the viewer; nothing is
    // handed to another program.
    RichTextBox1->setOpenExternalLinks(false);
    layOut();
    connect(File1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            File1_Click(row);
    });
}

void Form8::layOut()
{
    setFixedSize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
    const int margin = twipsToPixels(120);
    File1->setGeometry(margin, margin, twipsToPixels(3255), twipsToPixels(8475));
    RichTextBox1->setGeometry(File1->geometry().right() + 1 + margin, margin, twipsToPixels(11175),
                              twipsToPixels(8535));
}

void Form8::Load()
{
    // 1. The list shows the folder's files.
    File1->blockSignals(true);
    File1->clear();
    File1->addItems(listFiles(folder_, acceptEveryFile));
    File1->blockSignals(false);
    RichTextBox1->clear();
    RichTextBox1->setSearchPaths({folder_});
    // 2. The first document is chosen, which shows it as a click does.
    if (File1->count() > 0)
        File1->setCurrentRow(0);
}

void Form8::File1_Click(int row)
{
    const QListWidgetItem *item = File1->item(row);
    if (!item)
        return;
    const QString path = folder_ + QLatin1Char('/') + item->text();
    const std::optional<QString> text = readDocument(path);
    if (!text)
        return;
    switch (kindOf(path, *text)) {
    case DocumentKind::Html: RichTextBox1->setHtml(*text); break;
    case DocumentKind::Markdown: RichTextBox1->setMarkdown(*text); break;
    case DocumentKind::Plain: RichTextBox1->setPlainText(*text); break;
    }
}

void Form8::showOver()
{
    Load();
    setWindowModality(Qt::ApplicationModal);
    centreOverOwner();
    show();
    raise();
    activateWindow();
}

void Form8::centreOverOwner()
{
    const QWidget *owner = parentWidget();
    if (!owner)
        return;
    const QRect over = owner->window()->frameGeometry();
    move(over.center() - QPoint(width() / 2, height() / 2));
}

} // namespace brivo
