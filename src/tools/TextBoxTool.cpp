/*
 * A press closes an open text box and returns false; otherwise it opens one at (X, Y) and returns
 * true.
 */
#include "tools/TextBoxTool.h"

#include "text/TextBoxes.h"

namespace brivo {

bool TextBoxTool::press(double X, double Y)
{
    if (boxes_.TextBoxOpen()) {
        boxes_.CloseTextBox(TextBoxes::CloseForm::Canvas);
        return false;
    }
    boxes_.openTextBox(QPointF(X, Y));
    return true;
}

} // namespace brivo
