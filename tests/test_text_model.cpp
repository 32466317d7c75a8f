// The plain-data side of the text tool: the font list, reading a selection,
// and the text picture drawn from a document.
#include "objects/PictureTransforms.h"
#include "text/FontList.h"
#include "text/SelectionAttributes.h"
#include "text/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>
#include <set>

using namespace brivo;

namespace {

// "plain BOLD plain" in one paragraph, then a centred second paragraph.
struct MixedDocument {
    // Its default font gives family and size to all text, since the character formats below set
    // only weight and colour.
    QTextDocument doc;
    MixedDocument()
    {
        doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        QTextCursor c(&doc);
        QTextCharFormat plain;
        plain.setFontWeight(QFont::Normal);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        bold.setForeground(QColor(Qt::red));
        // The plain format sets no foreground, so reading that text reports the default colour
        // passed to readSelection.
        c.insertText(QStringLiteral("plain "), plain); // 0..5
        c.insertText(QStringLiteral("BOLD"), bold);     // 6..9
        c.insertText(QStringLiteral(" plain"), plain);  // 10..15
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        // The block separator takes position 16, so the second paragraph's text runs from 17 to 20
        // and the document ends at 21.
        c.insertBlock(centred);                         // separator at 16
        c.insertText(QStringLiteral("BOLD"), bold);     // 17..20
    }
    // The anchor goes at from and the position at to, so from > to gives a backward selection.
    QTextCursor select(int from, int to)
    {
        QTextCursor c(&doc);
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        return c;
    }
    // VbBlack is the colour reported for text whose format sets none.
    SelectionAttributes read(int from, int to) { return readSelection(select(from, to), doc.defaultFont(), VbBlack); }
};

// Alpha is masked off so that only RGB values are compared.
std::set<QRgb> coloursOf(const QImage &img)
{
    std::set<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            colours.insert(img.pixel(x, y) & 0xFFFFFFu);
    return colours;
}

// One-pixel rectangles for every pixel that differs from bg are united into their bounding box. If
// no pixel differs, the QRect stays null.
QRect inkBounds(const QImage &img, QRgb bg)
{
    QRect bounds;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFFu) != (bg & 0xFFFFFFu))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// A document as a text box holds it: a family, a size, a colour.
std::unique_ptr<QTextDocument> documentOf(const QString &text, QColor colour, bool bold = false,
                                          bool underline = false)
{
    // The character format's 20-point size overrides the default 14. The 150-pixel text width
    // makes longer text wrap.
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Comic Neue"), 14));
    doc->setTextWidth(150);
    QTextCharFormat f;
    f.setForeground(colour);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(underline);
    f.setFontPointSize(20);
    QTextCursor(doc.get()).insertText(text, f);
    return doc;
}

// The document is drawn offset by (1, 1), and the visible area is inset by one pixel on each side.
// The view's fourth value is left at its default.
TextPictureView viewOf(QSize size) { return {size, QPointF(1, 1), QRectF(1, 1, size.width() - 2, size.height() - 2)}; }

} // namespace

class TestTextModel : public QObject {
    Q_OBJECT
private slots:
    void fontListPutsFriendlyFamiliesFirstAndLeavesOutAtNames();
    void caretAndSelectionsReadAsTheTextDoes_data();
    void caretAndSelectionsReadAsTheTextDoes();
    void alignmentOfSeveralParagraphs();
    void textPictureHasOnlyTextColoursAndTheKey_data();
    void textPictureHasOnlyTextColoursAndTheKey();
    void textPictureKeepsTheEditorsLayout();
    void keyNeverEqualsATextColour();
};

void TestTextModel::fontListPutsFriendlyFamiliesFirstAndLeavesOutAtNames()
{
    const QStringList system{QStringLiteral("Zapf"),         QStringLiteral("@Ming Vertical"),
                             QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans [urw]"),
                             QStringLiteral("Nimbus Sans [UKWN]"), QStringLiteral("andika"),
                             QStringLiteral("Arial"),       QStringLiteral("Comic Neue"),
                             QStringLiteral("@Comic Neue"), QStringLiteral("bookman")};
    // The expected list drops both "@" names, strips the bracketed suffixes and merges the two
    // Nimbus Sans entries into one. Comic Neue, andika and DejaVu Sans come first. Arial, bookman,
    // Nimbus Sans and Zapf follow in case-insensitive alphabetical order.
    const QStringList list = fontListOf(system);
    QCOMPARE(list, (QStringList{QStringLiteral("Comic Neue"), QStringLiteral("andika"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("Arial"), QStringLiteral("bookman"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Zapf")}));
    // A system with only "@" names leaves the list empty.
    QVERIFY(fontListOf({QStringLiteral("@Only")}).isEmpty());

    // On this machine the list is never empty and starts with a friendly family.
    const QStringList here = fontListOf(QFontDatabase::families());
    QVERIFY(!here.isEmpty());
    QVERIFY(friendlyFontFamilies().contains(here.first()));
    for (const QString &family : here)
        QVERIFY(!family.startsWith(QLatin1Char('@')) && !family.contains(QLatin1Char('[')));
}

void TestTextModel::caretAndSelectionsReadAsTheTextDoes_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<std::optional<bool>>("bold");
    QTest::addColumn<std::optional<VbColor>>("colour");
    const std::optional<VbColor> red = VbRed;
    const std::optional<VbColor> black = VbBlack;
    // BOLD occupies 6..9. So a caret at 8 reads bold and red, and a caret at 2 reads plain, in the
    // default black.
    QTest::newRow("caret inside bold") << 8 << 8 << std::optional<bool>(true) << red;
    QTest::newRow("caret inside plain") << 2 << 2 << std::optional<bool>(false) << black;
    QTest::newRow("bold word") << 6 << 10 << std::optional<bool>(true) << red;
    // 4..8 covers "n BO", and 12..7 backward covers "OLD pl". Both mix plain and bold, so both
    // attributes read empty, meaning mixed.
    QTest::newRow("bold and plain") << 4 << 8 << std::optional<bool>() << std::optional<VbColor>();
    QTest::newRow("backwards, mixed") << 12 << 7 << std::optional<bool>() << std::optional<VbColor>();
    QTest::newRow("bold in the second paragraph") << 18 << 20 << std::optional<bool>(true) << red;
}

void TestTextModel::caretAndSelectionsReadAsTheTextDoes()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(std::optional<bool>, bold);
    QFETCH(std::optional<VbColor>, colour);
    MixedDocument m;
    const SelectionAttributes a = m.read(from, to);
    QCOMPARE(a.bold, bold);
    QCOMPARE(a.color, colour);
    // Nothing here differs in family, size or slant.
    QCOMPARE(a.family, std::optional<QString>(QStringLiteral("DejaVu Sans")));
    QCOMPARE(a.pointSize, std::optional<double>(14));
    QCOMPARE(a.italic, std::optional<bool>(false));
}

void TestTextModel::alignmentOfSeveralParagraphs()
{
    MixedDocument m;
    // 2..18 crosses from the left paragraph into the centred one, so alignment reads mixed.
    QCOMPARE(m.read(2, 2).alignment, std::optional<EditorAlignment>(EditorAlignment::Left));
    QCOMPARE(m.read(18, 18).alignment, std::optional<EditorAlignment>(EditorAlignment::Centre));
    QCOMPARE(m.read(2, 18).alignment, std::optional<EditorAlignment>());
    // A selection that ends where the centred paragraph begins is all left.
    QCOMPARE(m.read(0, 17).alignment, std::optional<EditorAlignment>(EditorAlignment::Left));
    // Bold text across the break: the break itself is not text.
    QCOMPARE(m.read(6, 21).bold, std::optional<bool>());
    QCOMPARE(m.read(16, 21).bold, std::optional<bool>(true));
    // Converting each alignment to Qt's value and back must return the same alignment.
    for (auto a : {EditorAlignment::Left, EditorAlignment::Right, EditorAlignment::Centre, EditorAlignment::Justified})
        QCOMPARE(editorAlignmentOf(qtAlignmentOf(a)), a);
}

void TestTextModel::textPictureHasOnlyTextColoursAndTheKey_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::newRow("black") << QColor(Qt::black) << false << false;
    QTest::newRow("black bold") << QColor(Qt::black) << true << false;
    QTest::newRow("red underlined") << QColor(200, 30, 40) << false << true;
    // 0xE0E0E0 is the key used for black text (see the last test), so text in that grey forces a
    // different key.
    QTest::newRow("light grey as the usual key") << QColor(0xE0, 0xE0, 0xE0) << true << false;
}

void TestTextModel::textPictureHasOnlyTextColoursAndTheKey()
{
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    const auto doc = documentOf(QStringLiteral("Sunny days at sea"), colour, bold, underline);
    const TextPicture picture = renderTextPicture(*doc, viewOf(QSize(160, 90)));
    const std::set<QRgb> colours = coloursOf(picture.image);
    // Exactly two colours may appear, the text's and the key. There are no antialiased blends
    // between them.
    QCOMPARE(colours, (std::set<QRgb>{colour.rgb() & 0xFFFFFFu, toQRgb(picture.key) & 0xFFFFFFu}));
    QVERIFY(picture.key != fromQColor(colour));
    // The shape cut from the key holds exactly the text's pixels.
    const QRegion shape = TrimPicture(picture.image, picture.key);
    QVERIFY(!shape.isEmpty());
    for (const QRect &r : shape)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QCOMPARE(picture.image.pixel(x, y) & 0xFFFFFFu, colour.rgb() & 0xFFFFFFu);
}

// The picture shows the text where the editor laid it out: its ink lies
// where an ordinary, antialiased drawing of the same document has its ink.
void TestTextModel::textPictureKeepsTheEditorsLayout()
{
    const auto doc = documentOf(QStringLiteral("A longer line that wraps in the box"), Qt::black, true);
    const TextPictureView view = viewOf(QSize(160, 120));
    const TextPicture picture = renderTextPicture(*doc, view);

    // A reference drawing with the same origin, made with the document's own layout. Its ink
    // bounds must match the picture's within one or two pixels.
    QImage smooth(view.size, QImage::Format_RGB32);
    smooth.fill(Qt::white);
    QPainter p(&smooth);
    p.translate(view.documentOrigin);
    doc->documentLayout()->draw(&p, {});
    p.end();

    const QRect ours = inkBounds(picture.image, toQRgb(picture.key));
    const QRect theirs = inkBounds(smooth, qRgb(255, 255, 255));
    // More than 40 pixels of ink height means the 20-point text wrapped onto a second line.
    QVERIFY(ours.height() > 40); // wrapped onto more than one line
    QVERIFY2(std::abs(ours.left() - theirs.left()) <= 1 && std::abs(ours.right() - theirs.right()) <= 2 &&
                 std::abs(ours.top() - theirs.top()) <= 1 && std::abs(ours.bottom() - theirs.bottom()) <= 1,
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4, the editor's at %5,%6 %7x%8")
                            .arg(ours.x()).arg(ours.y()).arg(ours.width()).arg(ours.height())
                            .arg(theirs.x()).arg(theirs.y()).arg(theirs.width()).arg(theirs.height())));
    // Text outside the visible area is not drawn.
    const TextPicture clipped =
        renderTextPicture(*doc, {view.size, view.documentOrigin, QRectF(0, 0, 160, 20), Qt::black});
    QVERIFY(inkBounds(clipped.image, toQRgb(clipped.key)).bottom() < 20);
}

void TestTextModel::keyNeverEqualsATextColour()
{
    const auto doc = documentOf(QStringLiteral("grey"), QColor(0xE0, 0xE0, 0xE0));
    const VbColor key = textPictureKey(*doc, Qt::black);
    QVERIFY(key != 0x00E0E0E0);
    // For black text, the key is the usual light grey 0xE0E0E0.
    QCOMPARE(textPictureKey(*documentOf(QStringLiteral("x"), Qt::black), Qt::black), VbColor(0x00E0E0E0));
    // Text without a colour of its own is drawn in the default colour.
    QTextDocument plain;
    plain.setPlainText(QStringLiteral("plain"));
    // Plain text with no colour of its own is drawn in the default colour given here, 0xE0E0E0, so
    // the key must differ from it as well.
    QVERIFY(textPictureKey(plain, QColor(0xE0, 0xE0, 0xE0)) != 0x00E0E0E0);
}

QTEST_MAIN(TestTextModel)
#include "test_text_model.moc"
