// The help window: its list of documents, the first one shown at once, the
// chosen one with its formatting, and folders that are missing or change.
#include "doubles/FormFixture.h"
#include "doubles/Gestures.h"
#include "help/Form8.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace brivo;
using namespace brivo::test;

namespace {

// Writes the whole byte array in one call. QVERIFY only returns from this helper when the open
// fails, so the calling test goes on unless it checks the file itself.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The character format at the first occurrence of `word` in the viewer.
QTextCharFormat formatOf(QTextBrowser *viewer, const QString &word)
{
    // The cursor returned by find selects the first match, or is null when the word is absent; a
    // missing word yields a default format, which is neither bold nor italic.
    const QTextCursor found = viewer->document()->find(word);
    if (found.isNull())
        return {};
    QTextCursor inside(viewer->document());
    // A cursor without a selection reports the format of the character just before it. Stepping
    // one past the match's start therefore reads the word's first letter, for example the 'S' of
    // "Save", and not the text preceding it.
    inside.setPosition(found.selectionStart() + 1);
    return inside.charFormat();
}

void clickRow(QListWidget *list, int row)
{
    // Clicks the centre of the row's rectangle on the viewport, as a user would. The window must
    // already be exposed, which is why the mouse-driven test waits for exposure first.
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

// QtTest runs each private slot below as a test function, and a slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending.
class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void firstDocumentShowsAtOnceWithItsFormatting();
    void choosingADocumentShowsIt_data();
    void choosingADocumentShowsIt();
    void unreadableDocumentLeavesTheViewer_data();
    void unreadableDocumentLeavesTheViewer();
    void missingFolderLeavesBothEmpty();
    void everyOpeningListsAfreshFromTheFirst();
    void helpButtonOpensTheLibraryHelpCentredAndModal();
};

void TestHelp::firstDocumentShowsAtOnceWithItsFormatting()
{
    QTemporaryDir dir;
    // The name "A First.htm" is written second, yet it is still expected in row 0, so the list
    // order comes from the names rather than the order of creation.
    writeFile(dir.filePath(QStringLiteral("b Second.htm")), "<p>Second page</p>");
    writeFile(dir.filePath(QStringLiteral("A First.htm")),
              "<h1>Welcome</h1><p>Press <b>Save</b> and <i>smile</i>.</p>");
    QDir().mkpath(dir.filePath(QStringLiteral("Pictures"))); // folders are not documents
    Form8 help(dir.path(), nullptr);
    help.showOver();
    QCOMPARE(help.File1->count(), 2);
    QCOMPARE(help.File1->item(0)->text(), QStringLiteral("A First.htm"));
    QCOMPARE(help.File1->currentRow(), 0);
    QVERIFY(help.RichTextBox1->toPlainText().contains(QStringLiteral("Welcome")));
    QCOMPARE(formatOf(help.RichTextBox1, QStringLiteral("Save")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(help.RichTextBox1, QStringLiteral("smile")).fontItalic());
    QVERIFY(!formatOf(help.RichTextBox1, QStringLiteral("Press")).fontItalic());
}

void TestHelp::choosingADocumentShowsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bold"); // the word shown is in bold
    QTest::newRow("web page") << "page.html" << QByteArray("<p>a <b>bold</b> word</p>") << "bold" << true;
    QTest::newRow("markdown") << "notes.md" << QByteArray("Some **bold** news") << "bold" << true;
    // Text in a .txt file stays literal: the "<b>" appears as typed and nothing is bolded.
    QTest::newRow("plain text") << "read me.txt" << QByteArray("<b> is kept as typed") << "<b> is kept" << false;
    // The page is Latin-1 bytes declared by its meta tag, so it passes only if the viewer decodes
    // it by that charset into "olé".
    QTest::newRow("latin-1 page") << "old.htm"
                                  << QByteArray("<meta charset=\"iso-8859-1\"><p>caf\xe9 <b>ol\xe9</b></p>")
                                  << QString::fromUtf8("olé") << true;
}

void TestHelp::choosingADocumentShowsIt()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(bool, bold);
    QTemporaryDir dir;
    // "0 first.htm" sorts ahead of every row's file name, so the document under test is always row
    // 1.
    writeFile(dir.filePath(QStringLiteral("0 first.htm")), "<p>first</p>");
    writeFile(dir.filePath(name), content);
    Form8 help(dir.path(), nullptr);
    help.showOver();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    clickRow(help.File1, 1);
    QCOMPARE(help.File1->currentRow(), 1);
    QVERIFY2(help.RichTextBox1->toPlainText().contains(shown), qPrintable(help.RichTextBox1->toPlainText()));
    // Choosing a document replaces the viewer's text rather than adding to it.
    QVERIFY(!help.RichTextBox1->toPlainText().contains(QStringLiteral("first")));
    QCOMPARE(formatOf(help.RichTextBox1, shown).fontWeight() == QFont::Bold, bold);
}

void TestHelp::unreadableDocumentLeavesTheViewer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // grown to this size when not 0
    // The explicit length is needed because the data holds zero bytes, which would otherwise end
    // the array early.
    QTest::newRow("picture left in the folder") << "star.gif" << QByteArray("GIF89a\x01\x00\x01\x00\x00\x00", 12)
                                                << qint64(0);
    QTest::newRow("not UTF-8") << "broken.txt" << QByteArray("caf\xe9 au lait") << qint64(0);
    QTest::newRow("far too large") << "huge.htm" << QByteArray("<p>huge") << Form8::MaxDocumentBytes + 1;
}

void TestHelp::unreadableDocumentLeavesTheViewer()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("0 first.htm")), "<p>first page</p>");
    writeFile(dir.filePath(name), content);
    // Only the "far too large" row grows its file, to one byte past the window's limit.
    if (size)
        QVERIFY(QFile::resize(dir.filePath(name), size));
    Form8 help(dir.path(), nullptr);
    help.showOver();
    // Setting the row directly, without a mouse, is enough here, so this test does not wait for
    // the window to be exposed.
    help.File1->setCurrentRow(1);
    QCOMPARE(help.RichTextBox1->toPlainText(), QStringLiteral("first page"));
}

void TestHelp::missingFolderLeavesBothEmpty()
{
    QTemporaryDir dir;
    // The fixture is given an empty folder, so the help window it opens finds no documents.
    FormFixture f(dir.path());
    const auto messagesBefore = f.fakes.dialogs.messages.size(); // start-up may have spoken already
    click(f.form->Picture19, QPoint(3, 3));
    Form8 *help = f.form->HelpWindow;
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->File1->count(), 0);
    QVERIFY(help->RichTextBox1->document()->isEmpty());
    // Comparing with the count taken before the click shows that an empty help folder raises no
    // message.
    QCOMPARE(f.fakes.dialogs.messages.size(), messagesBefore);
}

void TestHelp::everyOpeningListsAfreshFromTheFirst()
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("1.htm")), "<p>one</p>");
    writeFile(dir.filePath(QStringLiteral("2.htm")), "<p>two</p>");
    Form8 help(dir.path(), nullptr);
    help.showOver();
    help.File1->setCurrentRow(1);
    QCOMPARE(help.RichTextBox1->toPlainText(), QStringLiteral("two"));
    help.close();
    // The file is added while the window is closed; "0.htm" sorts first, so the next opening must
    // list three documents and show this one.
    writeFile(dir.filePath(QStringLiteral("0.htm")), "<p>zero</p>");
    help.showOver();
    QCOMPARE(help.File1->count(), 3);
    QCOMPARE(help.File1->currentRow(), 0);
    QCOMPARE(help.RichTextBox1->toPlainText(), QStringLiteral("zero"));
    // A folder emptied while the program runs empties the viewer too.
    dir.remove();
    // Closing and reopening after the folder is removed checks that each opening reads the folder
    // again instead of keeping the old list.
    help.close();
    help.showOver();
    QCOMPARE(help.File1->count(), 0);
    QVERIFY(help.RichTextBox1->document()->isEmpty());
}

void TestHelp::helpButtonOpensTheLibraryHelpCentredAndModal()
{
    // The default fixture uses the program's generated help documents, not a temporary folder.
    FormFixture f;
    click(f.form->Picture19, QPoint(3, 3));
    Form8 *help = f.form->HelpWindow;
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    QVERIFY(help->isModal());
    QCOMPARE(help->size(), QSize(990, 582));
    // Centred means the two frame centres lie within 2 pixels of each other, measured as a
    // Manhattan length.
    QVERIFY((help->frameGeometry().center() - f.form->frameGeometry().center()).manhattanLength() <= 2);
    // The generated help documents: the first is shown, its pictures found.
    QVERIFY(help->File1->count() >= 1);
    QCOMPARE(help->File1->currentRow(), 0);
    QVERIFY(help->RichTextBox1->toPlainText().contains(QStringLiteral("Getting Started")));
    const QVariant star =
        help->RichTextBox1->document()->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("Pictures/Star.gif")));
    QVERIFY(star.isValid());
    // A document resource may be held as an image, a pixmap or raw bytes, so any one of the three
    // counts as found.
    QVERIFY(!qvariant_cast<QImage>(star).isNull() || !qvariant_cast<QPixmap>(star).isNull() ||
            !star.toByteArray().isEmpty());
}

// QTEST_MAIN supplies main, which creates the application object and runs every test slot of
// TestHelp.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
