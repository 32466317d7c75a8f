/*
 * Builds the Fancy Text dialog in pixels (word box, OK button, a thumbnail strip in a white
 * viewport, and a scroll bar) and fills the strip from the host's letter sheets in Form_Load.
 * Clicking a thumbnail frames it and loads its sheet into Picture5, the scroll bar slides the
 * strip inside the viewport, and OK composes the typed word from Picture5 and hands the picture to
 * WordArts. loaded_ tells showFancyText whether Form_Load must run again; reject and closeEvent
 * clear it.
 */
#include "text/Form2.h"

#include "platform/PictureBox.h"
#include "platform/PictureLoader.h"
#include "text/LetterSheet.h"
#include "text/TextHost.h"
#include "text/ThumbnailStrip.h"
#include "text/WordArts.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace brivo {

namespace {
constexpr int Margin = 15;
constexpr int WordBoxHeight = 40;
constexpr int ScrollBarHeight = 17;
} // namespace

Form2::Form2(TextHost &host, WordArts &words, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), host_(host), words_(words)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Fancy Text"));
    setWindowModality(Qt::ApplicationModal);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont wordFont(QStringLiteral("Arial"));
    wordFont.setPointSizeF(20.25);
    Text1->setFont(wordFont);
    Text1->setMaxLength(MaxWordLength);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);

    Picture3 = new QWidget(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAutoFillBackground(true);
    QPalette white = Picture3->palette();
    white.setColor(QPalette::Window, Qt::white);
    Picture3->setPalette(white);
    Picture2 = new QWidget(Picture3);
    Picture2->setObjectName(QStringLiteral("Picture2"));

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);

    // The word box and OK share one row; the viewport starts 8 pixels below it, at 63, the scroll
    // bar right under it, and the window wraps them all with a 15-pixel margin.
    const int viewportTop = Margin + WordBoxHeight + 8;
    Text1->setGeometry(Margin, Margin, ThumbnailStrip::ViewportWidth - 120, WordBoxHeight);
    Command1->setGeometry(Margin + ThumbnailStrip::ViewportWidth - 110, Margin, 110, WordBoxHeight);
    Picture3->setGeometry(Margin, viewportTop, ThumbnailStrip::ViewportWidth, ThumbnailStrip::ViewportHeight);
    HScroll1->setGeometry(Margin, viewportTop + ThumbnailStrip::ViewportHeight, ThumbnailStrip::ViewportWidth,
                          ScrollBarHeight);
    setFixedSize(ThumbnailStrip::ViewportWidth + 2 * Margin,
                 viewportTop + ThumbnailStrip::ViewportHeight + ScrollBarHeight + Margin);

    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
}

Form2::~Form2() = default;

void Form2::showFancyText()
{
    if (!loaded_)
        Form_Load();
    // Centres on the parent's screen, or on the primary screen when there is no parent.
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
    // Selecting the old word lets the first keystroke replace it.
    Text1->setFocus();
    Text1->selectAll();
}

void Form2::clearThumbnails()
{
    for (PictureBox *thumb : Image1)
        delete thumb;
    Image1.clear();
}

bool Form2::loadSheet(int index)
{
    // On a bad index or a failed load, Picture5 keeps the sheet it had.
    if (index < 0 || index >= sheets_.size())
        return false;
    PictureResult sheet = loadPicture(sheets_[index]);
    if (!sheet.ok())
        return false;
    Picture5 = sheet.image;
    return true;
}

void Form2::Form_Load()
{
    loaded_ = true;
    // Each build resets the word to this sample.
    Text1->setText(QStringLiteral("ZELQ"));
    // Old thumbnails are deleted first so a rebuild does not stack a second set.
    clearThumbnails();
    sheets_ = host_.letterSheets();
    const ThumbnailStrip strip = layOutThumbnails(static_cast<int>(sheets_.size()));
    for (int i = 0; i < static_cast<int>(sheets_.size()); ++i) {
        auto *thumb = new PictureBox(QStringLiteral("Image1_%1").arg(i), Picture2);
        thumb->setGeometry(QRect(strip.places[i], QSize(ThumbnailStrip::Side, ThumbnailStrip::Side)));
        thumb->setCursor(Qt::PointingHandCursor);
        thumb->setToolTip(QFileInfo(sheets_[i]).completeBaseName());
        connect(thumb, &PictureBox::clicked, this, [this, i] { Image1_Click(i); });
        Image1.push_back(thumb);
        // The style's thumbnail is its "A".
        if (loadSheet(i)) {
            // GettingRowColumn is one-based and Extractor zero-based, hence the minus ones.
            const SheetPlace a = GettingRowColumn(QLatin1Char('A'));
            const QImage cell = Extractor(Picture5, a.row - 1, a.column - 1);
            if (!cell.isNull())
                thumb->surface().setImage(cell.scaled(thumb->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        thumb->show();
    }
    // The strip is as wide as all thumbnails; the scroll bar is disabled when they all fit.
    Picture2->setGeometry(0, 0, strip.width, ThumbnailStrip::ViewportHeight);
    HScroll1->setValue(0);
    HScroll1->setRange(0, strip.scrollMaximum);
    HScroll1->setEnabled(strip.scrolls);
    strip_ = strip;
}

void Form2::Image1_Click(int Index)
{
    // Only the clicked thumbnail is framed.
    for (int i = 0; i < static_cast<int>(Image1.size()); ++i)
        Image1[i]->setBorder(i == Index);
    FancyStyleIndex = static_cast<std::int16_t>(Index);
    // A failed load keeps the previous sheet while the index already names the new style.
    loadSheet(Index);
}

void Form2::HScroll1_Change() { Picture2->move(strip_.leftFor(HScroll1->value()), 0); }

void Form2::Command1_Click()
{
    // An empty or all-blank word leaves the dialog open.
    const QString word = Text1->text().trimmed();
    if (word.isEmpty())
        return;
    const QImage composed = composeWord(Picture5, word);
    // When composing gives nothing, such as a word with no inked letters, the dialog stays open.
    if (composed.isNull())
        return;
    // Only hiding leaves loaded_ set, so the next showing keeps thumbnails, scroll position and
    // style.
    hide();
    words_.placeWord(composed);
}

void Form2::reject()
{
    // Clearing loaded_ makes the next showFancyText rebuild the dialog.
    loaded_ = false;
    QDialog::reject();
}

void Form2::closeEvent(QCloseEvent *event)
{
    loaded_ = false;
    QDialog::closeEvent(event);
}

} // namespace brivo
