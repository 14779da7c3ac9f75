// Whether a control shows all of its text: what the toolkit needs to draw
// the text of a label (on all its lines when it wraps), button, check box
// or radio button against the room the control has; and the headings of
// a grid against the widths of their columns.
#include "platform/testsupport/WindowsTestSupport.h"
#include "platform/testsupport/ScreenTestChecks.h"

#include "platform/gdi/CFont.h"
#include "platform/gdi/CRecordingDC.h"
#include "platform/qt/QtWindow.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <cstring>

using namespace vkalo::qt;

// A handle without a widget, an empty text and a kind of widget not handled here all count as
// fitting, so a caller can run this over every child of a window and look only at the false
// answers.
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
        // The height of 1 << 20 is practically endless, so the width of the room alone decides
        // where lines break and the height that comes back is what the whole text takes.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
        const int line = std::max(1, metrics.lineSpacing());
        // Both heights are rounded to the nearest whole line, so a few pixels too few do not count
        // as a cut. With a line of 16, a text 48 high needs (48 + 8) / 16 = 3 lines; a room of 40
        // shows 3, a room of 39 only 2.
        const int linesNeeded = (needed.height() + line / 2) / line;
        const int linesShown = std::max(1, (room.height() + line / 2) / line);
        // The width still matters after wrapping: lines break between words, so a single long word
        // can stick out of the room.
        return needed.width() <= room.width() && linesNeeded <= linesShown;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return true;
        // The size hint includes what the style adds around the text, such as the padding or the
        // check box's indicator. Only the width is compared.
        return button->sizeHint().width() <= button->width();
    }
    return true;
}

std::vector<std::string> TestGridHeadingsCut(HWND grid)
{
    std::vector<std::string> cut;
    QWidget* widget = QtWidgetOf(grid);
    auto* table = qobject_cast<QTableView*>(widget);
    // The handle may belong to a widget around the table, so its descendants are searched too.
    if (!table && widget)
        table = widget->findChild<QTableView*>();
    if (!table || !table->model())
        return cut;
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const bool wraps = (header->defaultAlignment().toInt() & Qt::TextWordWrap) != 0;
    const int line = std::max(1, metrics.lineSpacing());
    // Rounded down here, unlike the lines needed: a header 40 high with lines of 16 shows 2.
    const int linesShown = std::max(1, header->height() / line);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        const QString text = table->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // The style keeps the margin free on both sides: a column of 80 with a margin of 4 leaves
        // 72 for the text.
        const int room = header->sectionSize(section) - 2 * margin;
        bool fits = false;
        if (wraps) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text);
            fits = needed.width() <= room && (needed.height() + line / 2) / line <= linesShown;
        } else {
            int widest = 0;
            // Without wrapping, a heading breaks only at its own newlines, so its widest line
            // decides.
            for (const QString& each : text.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(each));
            fits = widest <= room;
        }
        if (!fits)
            cut.push_back(text.toStdString());
    }
    return cut;
}

std::vector<std::pair<CString, CRect>> TestLabelsOfLastDrawing(CRecordingDC& dc)
{
    LOGFONT lf{};
    // A negative height asks for the height of the characters without internal leading; 8 points
    // at 96 dots per inch give -11.
    lf.lfHeight = -MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    std::strcpy(lf.lfFaceName, "Arial");
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* previous = dc.SelectObject(&font);
    const std::vector<std::pair<CString, CRect>> labels = dc.WrittenTexts("FillSolidRect");
    // The local font must leave the context before it is destroyed at the end of the function.
    dc.SelectObject(previous);
    return labels;
}

// Column and row count from 1. A column out of range does nothing, while a row out of range is
// moved to the nearest one.
void ScrollTestGridTo(HWND grid, long column, long row)
{
    QWidget* widget = QtWidgetOf(grid);
    auto* table = qobject_cast<QTableView*>(widget);
    if (!table && widget)
        table = widget->findChild<QTableView*>();
    if (!table || !table->model() || column < 1 || column > table->model()->columnCount())
        return;
    // The inner max keeps the upper bound from falling below 1 in an empty table, which std::clamp
    // does not allow. Of 10 rows, row 15 becomes index 9 and row 0 index 0.
    const int rowIndex = static_cast<int>(std::clamp<long>(row, 1, std::max(1, table->model()->rowCount())) - 1);
    // Without rows the model has no valid index to scroll to, so the horizontal bar is set from
    // the header's position of the column.
    if (table->model()->rowCount() == 0) {
        table->horizontalScrollBar()->setValue(table->horizontalHeader()->sectionPosition(static_cast<int>(column - 1)));
        return;
    }
    table->scrollTo(table->model()->index(rowIndex, static_cast<int>(column - 1)));
}
