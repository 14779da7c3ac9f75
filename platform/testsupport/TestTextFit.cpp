// Whether a control shows all of its text: what the toolkit needs to draw
// the text of a label (on all its lines when it wraps), button, check box
// or radio button against the room the control has.
#include "platform/testsupport/WindowsTestSupport.h"

#include "platform/qt/QtWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

using namespace vkalo::qt;

bool TestTextFits(HWND window)
{
    QWidget* widget = QtWidgetOf(window);
    if (!widget)
        return true;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty())
            return true;
        const QRect room = label->contentsRect();
        if (!label->wordWrap())
            return label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
        // A text that wraps needs the room of all its lines; a label lower
        // than a line still shows one.
        const QFontMetrics metrics = label->fontMetrics();
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
        const int line = std::max(1, metrics.lineSpacing());
        const int linesNeeded = (needed.height() + line / 2) / line;
        const int linesShown = std::max(1, (room.height() + line / 2) / line);
        return needed.width() <= room.width() && linesNeeded <= linesShown;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return true;
        return button->sizeHint().width() <= button->width();
    }
    return true;
}
