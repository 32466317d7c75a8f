// Text pictures and fancy-text words, each beside a reference measured in the
// same run: the text picture beside an ordinary antialiased drawing of the
// same document, and a composed word beside a plain copy of its letter sheet.
#include "library/LibraryFolders.h"
#include "platform/PictureLoader.h"
#include "text/LetterSheet.h"
#include "text/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace brivo;

namespace {

// A text box as a child fills it: a few lines of bold coloured text.
std::unique_ptr<QTextDocument> boxDocument()
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Comic Neue"), 14));
    doc->setTextWidth(300);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(200, 40, 90));
    QTextCursor(doc.get()).insertText(QStringLiteral("Once upon a time a little dragon flew over the sea "
                                                     "to find the island of golden apples."),
                                      f);
    return doc;
}

constexpr QSize BoxSize(310, 160);

void BM_ReferenceDrawDocument(benchmark::State &state)
{
    const auto doc = boxDocument();
    for (auto _ : state) {
        QImage img(BoxSize, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        doc->documentLayout()->draw(&p, {});
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ReferenceDrawDocument)->Unit(benchmark::kMillisecond);

void BM_RenderTextPicture(benchmark::State &state)
{
    const auto doc = boxDocument();
    const TextPictureView view{BoxSize, QPointF(1, 1), QRectF(QPointF(1, 1), QSizeF(BoxSize) - QSizeF(2, 2))};
    for (auto _ : state) {
        TextPicture picture = renderTextPicture(*doc, view);
        benchmark::DoNotOptimize(picture.image.constBits());
    }
}
BENCHMARK(BM_RenderTextPicture)->Unit(benchmark::kMillisecond);

QImage firstSheet()
{
    const QString folder = libraryPath(QStringLiteral(BRIVO_APP_DIR), QStringLiteral("Text"));
    const QStringList sheets = listFiles(folder, passesLetterPictureTest);
    return sheets.isEmpty() ? QImage() : loadPicture(folder + QLatin1Char('/') + sheets.first()).image;
}

void BM_ReferenceCopySheet(benchmark::State &state)
{
    const QImage sheet = firstSheet();
    for (auto _ : state) {
        QImage copy = sheet.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_ReferenceCopySheet)->Unit(benchmark::kMicrosecond);

void BM_ComposeTwentyLetterWord(benchmark::State &state)
{
    const QImage sheet = firstSheet();
    for (auto _ : state) {
        QImage word = composeWord(sheet, QStringLiteral("Happy Birthday Grace"));
        benchmark::DoNotOptimize(word.constBits());
    }
}
BENCHMARK(BM_ComposeTwentyLetterWord)->Unit(benchmark::kMicrosecond);

} // namespace
