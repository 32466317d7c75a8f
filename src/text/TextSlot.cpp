#include "text/TextSlot.h"

#include "objects/PictureTransforms.h"
#include "platform/PictureBox.h"
#include "text/WidgetTwips.h"

#include <QScrollBar>
#include <QTextEdit>

namespace brivo {

namespace {
constexpr VbColor PictureBackColor = 0x00E0E0E0;
} // namespace

TextSlot::TextSlot(QWidget *canvas, int n)
{
    RichTextBox1 = new QTextEdit(canvas);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1_%1").arg(n));
    RichTextBox1->setFrameStyle(QFrame::Box | QFrame::Plain);
    RichTextBox1->setLineWidth(1);
    // The box keeps its size; text beyond it scrolls with the caret.
    RichTextBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichTextBox1->setAcceptRichText(true);
    RichTextBox1->resize(twipsToPixels(TemplateWidth), twipsToPixels(TemplateHeight));
    RichTextBox1->hide();

    TxtPictureBox = new PictureBox(QStringLiteral("TxtPictureBox_%1").arg(n), canvas);
    TxtPictureBox->setScaleMode(ScaleMode::Pixels);
    TxtPictureBox->surface().setBackColor(PictureBackColor);
    TxtPictureBox->hide();
}

TextSlot::~TextSlot()
{
    delete RichTextBox1;
    delete TxtPictureBox;
}

bool TextSlot::isBlank() const { return RichTextBox1->toPlainText().trimmed().isEmpty(); }

void TextSlot::makePicture(int cut)
{
    const QRect box = RichTextBox1->geometry();
    const QSize size(std::max(1, box.width() - cut), std::max(1, box.height() - cut));
    TxtPictureBox->setGeometry(QRect(box.topLeft(), size));

    // The editor draws its document inside its viewport, scrolled.
    const QWidget *viewport = RichTextBox1->viewport();
    const QPoint scrolled(RichTextBox1->horizontalScrollBar()->value(), RichTextBox1->verticalScrollBar()->value());
    TextPictureView view;
    view.size = size;
    view.documentOrigin = QPointF(viewport->pos() - scrolled);
    view.visibleArea = QRectF(viewport->geometry()).intersected(QRectF(QPointF(0, 0), QSizeF(size)));
    view.defaultTextColor = RichTextBox1->palette().color(QPalette::Text);
    picture_ = renderTextPicture(*RichTextBox1->document(), view);

    TxtPictureBox->surface().setBackColor(picture_.key);
    TxtPictureBox->surface().setImage(picture_.image);
    shape_ = TrimPicture(picture_.image, picture_.key);
    // An empty shape would leave the whole box visible: such a picture (all
    // its letters cut off) is kept hidden instead.
    if (!shape_.isEmpty())
        TxtPictureBox->setMask(shape_);
}

} // namespace brivo
