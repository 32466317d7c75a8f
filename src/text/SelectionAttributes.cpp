/*
 * Reads a text cursor's selection into one optional value per attribute, where a value survives
 * only if every part of the selection agrees on it. readSelection walks the blocks the selection
 * touches and feeds each block's alignment into one Agreement. It feeds the character format of
 * each fragment overlapping the selection into a Reader, which holds one Agreement per attribute.
 * Without a selection it reads the cursor's own format and block instead. The two alignment
 * helpers translate between the editor's four alignments and Qt's flags.
 */
#include "text/SelectionAttributes.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace brivo {

namespace {

// Folds each value into the one seen so far; a difference makes it mixed
// for good.
template <typename T> class Agreement {
public:
    void add(const T &value)
    {
        // Once mixed, later values are ignored, so adding true, false, true still gives nothing.
        if (mixed_)
            return;
        if (!value_) {
            value_ = value;
        } else if (!(*value_ == value)) {
            mixed_ = true;
            value_.reset();
        }
    }
    // Empty both when nothing was added and when values differed; callers cannot tell the two
    // apart.
    std::optional<T> result() const { return value_; }

private:
    std::optional<T> value_;
    // Needed besides value_, which is reset on mixing; without it the next value would start a
    // fresh agreement.
    bool mixed_ = false;
};

struct Reader {
    QFont defaultFont;
    VbColor defaultColor;
    Agreement<QString> family;
    Agreement<double> size;
    Agreement<bool> bold, italic, underline;
    Agreement<VbColor> color;

    int count = 0;

    void add(const QTextCharFormat &f)
    {
        ++count;
        // A property the format does not set falls back to the default font or colour, so plain
        // text agrees with text explicitly formatted the same way.
        const QStringList families = f.fontFamilies().toStringList();
        family.add(families.isEmpty() ? defaultFont.family() : families.first());
        size.add(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : defaultFont.pointSizeF());
        // Any weight above Medium reads as bold.
        bold.add(f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : defaultFont.bold());
        italic.add(f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : defaultFont.italic());
        underline.add(f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
                          ? f.fontUnderline()
                          : defaultFont.underline());
        color.add(f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color()) : defaultColor);
    }
};

} // namespace

Qt::Alignment qtAlignmentOf(EditorAlignment alignment)
{
    switch (alignment) {
    case EditorAlignment::Right: return Qt::AlignRight;
    case EditorAlignment::Centre: return Qt::AlignHCenter;
    case EditorAlignment::Justified: return Qt::AlignJustify;
    case EditorAlignment::Left: break;
    }
    return Qt::AlignLeft;
}

EditorAlignment editorAlignmentOf(Qt::Alignment alignment)
{
    // Only the horizontal bits count, and justify wins over the others; AlignTrailing reads as
    // Right, and no horizontal bit reads as Left.
    const Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignJustify)
        return EditorAlignment::Justified;
    if (h & Qt::AlignHCenter)
        return EditorAlignment::Centre;
    if (h & (Qt::AlignRight | Qt::AlignTrailing))
        return EditorAlignment::Right;
    return EditorAlignment::Left;
}

SelectionAttributes readSelection(const QTextCursor &cursor, const QFont &defaultFont, VbColor defaultColor)
{
    Reader reader{defaultFont, defaultColor, {}, {}, {}, {}, {}, {}};
    Agreement<EditorAlignment> alignment;
    // No selection, or no document to walk: the attributes are those of the next typed text and
    // the caret's paragraph.
    if (!cursor.hasSelection() || !cursor.document()) {
        reader.add(cursor.charFormat());
        alignment.add(editorAlignmentOf(cursor.blockFormat().alignment()));
    } else {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const QTextDocument *doc = cursor.document();
        const QTextBlock first = doc->findBlock(start);
        // Every block the selection touches; one that merely begins where
        // the selection ends is not part of it.
        for (QTextBlock block = first; block.isValid() && (block == first || block.position() < end);
             block = block.next()) {
            alignment.add(editorAlignmentOf(block.blockFormat().alignment()));
            // A block's fragments leave out its paragraph separator.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Each fragment is clipped to the selection: a selection from 3 to 8 and a
                // fragment at 6 of length 5 give 6 to 8 and count, while a fragment ending at 3
                // gives from == to and is skipped.
                const int from = std::max(start, fragment.position());
                const int to = std::min(end, fragment.position() + fragment.length());
                if (from < to)
                    reader.add(fragment.charFormat());
            }
        }
        // A selection of paragraph breaks alone reads as the caret does.
        if (reader.count == 0)
            reader.add(cursor.charFormat());
    }
    return {reader.family.result(), reader.size.result(),      reader.bold.result(), reader.italic.result(),
            reader.underline.result(), reader.color.result(), alignment.result()};
}

} // namespace brivo
