#pragma once
// What the selection of a rich-text editor reads as, the way the text panel
// shows it: a value where the whole selection agrees, nothing ("mixed")
// where it does not. The character format at the caret alone cannot tell:
// a selection is read by walking every fragment of text it covers.
#include "platform/VbColor.h"

#include <QFont>
#include <QString>
#include <optional>

class QTextCursor;

namespace brivo {

// Paragraph alignment as the editor numbers it: 0 left, 1 right, 2 centre,
// 3 justified.
enum class EditorAlignment { Left = 0, Right = 1, Centre = 2, Justified = 3 };
Qt::Alignment qtAlignmentOf(EditorAlignment alignment);
EditorAlignment editorAlignmentOf(Qt::Alignment alignment);

struct SelectionAttributes {
    std::optional<QString> family;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<VbColor> color;
    std::optional<EditorAlignment> alignment;
};

// Reads the selection of `cursor`, or the format for the next typed text
// when nothing is selected. Text that carries no font or colour of its own
// reads as `defaultFont` and `defaultColor`.
SelectionAttributes readSelection(const QTextCursor &cursor, const QFont &defaultFont, VbColor defaultColor);

} // namespace brivo
