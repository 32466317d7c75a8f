#include "text/TextPicture.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brivo {

namespace {

constexpr VbColor PreferredKey = 0x00E0E0E0;

// Every colour the document's text is drawn in: letters and underlines.
std::vector<QRgb> textColours(const QTextDocument &document, const QColor &defaultTextColor)
{
    std::vector<QRgb> colours{defaultTextColor.rgb() & 0xFFFFFFu};
    auto add = [&](const QColor &c) {
        const QRgb rgb = c.rgb() & 0xFFFFFFu;
        if (std::find(colours.begin(), colours.end(), rgb) == colours.end())
            colours.push_back(rgb);
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                add(format.foreground().color());
            if (format.hasProperty(QTextFormat::TextUnderlineColor))
                add(format.underlineColor());
        }
    }
    return colours;
}

// A copy of the document whose fonts are drawn without antialiasing. Only
// the way glyphs are rasterised changes; the layout stays as the editor had it.
std::unique_ptr<QTextDocument> withoutAntialiasing(const QTextDocument &document)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    QFont font = copy->defaultFont();
    font.setStyleStrategy(QFont::NoAntialias);
    copy->setDefaultFont(font);
    QTextCursor all(copy.get());
    all.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontStyleStrategy(QFont::NoAntialias);
    all.mergeCharFormat(format);
    copy->setTextWidth(document.textWidth());
    return copy;
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// A font that draws its own colours (or ignores the request for plain pixels)
// could still leave a blended pixel: each such pixel takes the nearest of the
// text colours and the key, so the shape's edge stays clean.
void snapToColours(QImage &image, std::vector<QRgb> allowed)
{
    std::unordered_map<QRgb, QRgb> nearest;
    for (QRgb c : allowed)
        nearest.emplace(c, c);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x] & 0xFFFFFFu;
            auto found = nearest.find(pixel);
            if (found == nearest.end()) {
                const QRgb best = *std::min_element(allowed.begin(), allowed.end(), [pixel](QRgb a, QRgb b) {
                    return distance(a, pixel) < distance(b, pixel);
                });
                found = nearest.emplace(pixel, best).first;
            }
            row[x] = found->second | 0xFF000000u;
        }
    }
}

} // namespace

VbColor textPictureKey(const QTextDocument &document, const QColor &defaultTextColor)
{
    const std::vector<QRgb> used = textColours(document, defaultTextColor);
    QRgb key = toQRgb(PreferredKey) & 0xFFFFFFu;
    while (std::find(used.begin(), used.end(), key) != used.end())
        key = (key - 1) & 0xFFFFFFu; // a neighbouring grey-blue, just as light
    return fromQRgb(key);
}

TextPicture renderTextPicture(const QTextDocument &document, const TextPictureView &view)
{
    TextPicture result;
    if (view.size.isEmpty())
        return result;
    result.key = textPictureKey(document, view.defaultTextColor);
    result.image = QImage(view.size, QImage::Format_RGB32);
    result.image.fill(toQColor(result.key));

    const std::unique_ptr<QTextDocument> plain = withoutAntialiasing(document);
    QPainter p(&result.image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setClipRect(view.visibleArea);
    p.translate(view.documentOrigin);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, view.defaultTextColor);
    context.clip = view.visibleArea.translated(-view.documentOrigin);
    plain->documentLayout()->draw(&p, context);
    p.end();

    std::vector<QRgb> allowed = textColours(document, view.defaultTextColor);
    allowed.push_back(toQRgb(result.key) & 0xFFFFFFu);
    snapToColours(result.image, allowed);
    return result;
}

} // namespace brivo
