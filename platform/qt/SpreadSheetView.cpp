// The grid's widget: the cells as the model gives them, the rows served on
// demand, the active cell and the selected blocks, the events.
#include "platform/qt/SpreadSheetView.h"

#include "platform/base/SysColor.h"
#include "platform/qt/QtText.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace vkalo::qt {

// COLORREF holds its channels from red in the lowest byte upwards, unlike QRgb, so they are taken
// out one by one; the result is opaque.
QColor SpreadColour(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

namespace {

// The width of the button of a combo-box cell.
constexpr int kComboButton = 14;

// Paints the cells: colour, text, the button of a combo-box cell, the
// selection and the frame of the active cell.
class SpreadSheetDelegate : public QStyledItemDelegate {
public:
    explicit SpreadSheetDelegate(SpreadSheetView* view) : QStyledItemDelegate(view), m_view(view) {}

    // Draws in layers, from the background up to the frame of the active cell. Model indexes count
    // from 0 and the grid from 1, hence the + 1 on both before the model or the view is asked.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        SpreadSheetModel& model = m_view->Model();
        const long column = index.column() + 1;
        const long row = index.row() + 1;
        const bool active = column == m_view->ActiveCol() && row == m_view->ActiveRow();
        QColor back = SpreadColour(model.BackOf(column, row));
        // The active cell keeps its own background even inside a block, so that it stands out.
        // Other selected cells take the halfway colour, channel by channel: a red of 255 under a
        // highlight of 55 gives 155.
        if (!active && m_view->InBlock(column, row)) {
            const QColor mark = option.palette.color(QPalette::Highlight);
            back = QColor((back.red() + mark.red()) / 2, (back.green() + mark.green()) / 2,
                          (back.blue() + mark.blue()) / 2);
        }
        painter->save();
        painter->fillRect(option.rect, back);
        QRect textRect = option.rect.adjusted(3, 0, -3, 0);
        if (model.TypeOf(column, row) == SS_CELL_COMBOBOX) {
            // QRect::right() is the last pixel inside the rectangle, hence the + 1. A cell at x 0
            // and 100 wide has right() 99, so the button covers 86 to 99 and the text below ends
            // at 83.
            const QRect button(option.rect.right() - kComboButton + 1, option.rect.top(), kComboButton,
                               option.rect.height());
            painter->fillRect(button, SpreadColour(GetSysColor(COLOR_BTNFACE)));
            painter->setPen(SpreadColour(GetSysColor(COLOR_BTNSHADOW)));
            painter->drawLine(button.topLeft(), button.bottomLeft());
            const QPoint centre = button.center();
            const QPoint arrow[] = {QPoint(centre.x() - 3, centre.y() - 1), QPoint(centre.x() + 4, centre.y() - 1),
                                    QPoint(centre.x(), centre.y() + 3)};
            painter->setBrush(SpreadColour(GetSysColor(COLOR_BTNTEXT)));
            painter->setPen(Qt::NoPen);
            painter->drawPolygon(arrow, 3);
            textRect.setRight(button.left() - 3);
        }
        // The cell being edited gets its background but no text: the editor shows its own, and the
        // model's text may already be older than it.
        const bool editing = m_view->IsEditing() && column == m_view->EditCol() && row == m_view->EditRow();
        if (!editing) {
            painter->setFont(option.font);
            painter->setPen(SpreadColour(model.ForeOf(column, row)));
            const Qt::Alignment alignment =
                model.TypeOf(column, row) == SS_CELL_INTEGER ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter;
            const QString text = option.fontMetrics.elidedText(ToQString(model.Text(column, row)), Qt::ElideRight,
                                                               textRect.width());
            painter->drawText(textRect, static_cast<int>(alignment), text);
        }
        if (active) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(Qt::black, 2));
            // A pen two pixels wide is centred on its path, so the path is moved in by one to keep
            // the frame inside the cell and off its neighbours.
            painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }

private:
    SpreadSheetView* m_view;
};

// The corner where the two headings meet shows the grid's text of column
// 0 in row 0 (the heading of the row headings), drawn as a heading.
class CornerHeading : public QObject {
public:
    explicit CornerHeading(SpreadSheetView* view) : QObject(view), m_view(view) {}

protected:
    // Takes over the corner's paint events only. Other events go on to the button, so its geometry
    // and updates still work as usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* corner = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !corner)
            return false;
        const QHeaderView* header = m_view->horizontalHeader();
        QStyleOptionHeader option;
        // initFrom fills the palette, state and rectangle from the corner, so it has to come
        // before the assignments that replace them.
        option.initFrom(corner);
        // The corner takes no clicks, but its heading reads as the others.
        option.palette = header->palette();
        option.palette.setCurrentColorGroup(QPalette::Active);
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        option.rect = corner->rect();
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.orientation = Qt::Horizontal;
        option.text = ToQString(m_view->Model().CornerText());
        option.textAlignment = Qt::AlignCenter;
        option.fontMetrics = QFontMetrics(header->font());
        QPainter painter(corner);
        painter.setFont(header->font());
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        // Returning true keeps the button from painting itself over the heading just drawn.
        return true;
    }

private:
    SpreadSheetView* m_view;
};

} // namespace

// The headers: a press on a row's (column's) header selects the whole row
// (column); a drag, Shift and Control make and add blocks of them.
class SpreadSheetHeader : public QHeaderView {
public:
    SpreadSheetHeader(Qt::Orientation orientation, SpreadSheetView* view) : QHeaderView(orientation, view), m_view(view)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

protected:
    // Without Shift, the active cell moves to the pressed row or column first, which the receiver
    // may refuse, and only then is a block begun. With Shift and a block present, the last block
    // is stretched and the active cell stays where it is.
    void mousePressEvent(QMouseEvent* event) override
    {
        // Presses near an edge go to QHeaderView, which does the resizing. m_dragging stays false
        // then, so the moves and the release that follow go there as well.
        if (event->button() != Qt::LeftButton || OnEdge(event->pos())) {
            QHeaderView::mousePressEvent(event);
            return;
        }
        const int section = logicalIndexAt(event->pos());
        if (section < 0)
            return;
        m_view->setFocus(Qt::MouseFocusReason);
        const long number = section + 1;
        const bool rows = orientation() == Qt::Vertical;
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if ((modifiers & Qt::ShiftModifier) && !m_view->m_blocks.empty()) {
            m_view->ExtendBlock(rows ? m_view->ActiveCol() : number, rows ? number : m_view->ActiveRow());
        } else {
            // A row heading gives only a row, so the column stays the active one, and the other
            // way round for a column heading.
            const long column = rows ? m_view->ActiveCol() : number;
            const long row = rows ? number : m_view->ActiveRow();
            // False means a refused move or a window that went while the events ran. Nothing of
            // the header or the view may be touched after it, so m_dragging is set only further
            // down.
            if (!m_view->MoveByUser(column, row))
                return;
            m_view->BeginBlock(column, row, rows, !rows, (modifiers & Qt::ControlModifier) != 0);
        }
        m_dragging = true;
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_dragging) {
            QHeaderView::mouseMoveEvent(event);
            return;
        }
        const int section = logicalIndexAt(event->pos());
        // Past the last section there is no index, and the block keeps the extent it had.
        if (section < 0)
            return;
        const bool rows = orientation() == Qt::Vertical;
        m_view->ExtendBlock(rows ? m_view->ActiveCol() : section + 1, rows ? section + 1 : m_view->ActiveRow());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!m_dragging) {
            QHeaderView::mouseReleaseEvent(event);
            return;
        }
        // Cleared before EndBlock, because the event fired there can take the view and this header
        // with it.
        m_dragging = false;
        m_view->EndBlock();
    }

    // The headings read as the cells do while the grid's window is
    // disabled (behind a modal dialog): in the active colours.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        // The base class fills the option first; the colour group and state set after it would
        // otherwise be overwritten.
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        option->palette.setCurrentColorGroup(QPalette::Active);
        option->state |= QStyle::State_Enabled;
    }

private:
    // A press near a column's edge resizes it.
    bool OnEdge(const QPoint& pos) const
    {
        if (orientation() != Qt::Horizontal)
            return false;
        const int section = logicalIndexAt(pos);
        if (section < 0)
            return false;
        const int left = sectionViewportPosition(section);
        const int right = left + sectionSize(section);
        // For a column from 100 to 150, the presses at 100 to 103 and at 147 to 149 count as on
        // the edge. Both sides count, so the border between two columns can be caught from either.
        return pos.x() - left < 4 || right - pos.x() < 4;
    }

    SpreadSheetView* m_view;
    bool m_dragging = false;
};

// Builds the table with Qt's own selection, edit triggers and Tab navigation switched off, since
// the view keeps its blocks, editor and keys itself. Model, headers, delegate and corner filter
// are children of the view and go with it.
SpreadSheetView::SpreadSheetView(HWND hWnd, QWidget* parent)
    : QTableView(parent), m_hWnd(hWnd), m_model(new SpreadSheetModel(this))
{
    m_model->m_windowColour = GetSysColor(COLOR_WINDOW);
    m_model->m_textColour = GetSysColor(COLOR_WINDOWTEXT);
    m_model->m_headerColour = GetSysColor(COLOR_BTNFACE);
    // The grid's own headers go in first: the resize modes and alignments set further down apply
    // to the header installed at that time.
    setHorizontalHeader(new SpreadSheetHeader(Qt::Horizontal, this));
    setVerticalHeader(new SpreadSheetHeader(Qt::Vertical, this));
    setModel(m_model);
    setItemDelegate(new SpreadSheetDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling by item makes the scroll bar's value a row number, and VisibleRows relies on that.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAutoScroll(false);
    setFocusPolicy(Qt::StrongFocus);
    setGridStyle(Qt::SolidLine);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_model->SetColumnCount(4);
    m_model->SetRowCount(20);
    if (QAbstractButton* corner = CornerButton())
        corner->installEventFilter(new CornerHeading(this));
    ApplyFont();
}

// Gives null when there is no such button, so callers test the result. Searching direct children
// only leaves out buttons deeper in the widget tree.
QAbstractButton* SpreadSheetView::CornerButton() const
{
    // The table's only button of its own: the corner between its headings.
    return findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

SpreadSheetView::~SpreadSheetView() = default;

// The second test covers a window that is still live but no longer has this widget as its own.
bool SpreadSheetView::IsAlive() const
{
    return IsLiveWindow(m_hWnd) && m_hWnd->widget == this;
}

// Sends the event synchronously, so the receiver can write its answers, such as args[4] or text,
// into the caller's event. After false the caller must return without touching members, as the
// widget may be deleted.
bool SpreadSheetView::Fire(SpreadEvent& event)
{
    if (!IsAlive())
        return false;
    // Serial and handle are copied to locals because members cannot be read once the widget is
    // gone. The serial tells the same window from a later one that has the same handle.
    const std::uint64_t serial = m_hWnd->serial;
    HWND hWnd = m_hWnd;
    QPointer<SpreadSheetView> self(this);
    event.sender = hWnd;
    ::SendMessage(hWnd, SSM_FIREEVENT, 0, reinterpret_cast<LPARAM>(&event));
    // self is tested first: it turns null when the widget is destroyed during the send.
    return self && IsSameLiveWindow(hWnd, serial) && hWnd->widget == this;
}

// For events that need no answer: the event is local here, so whatever the receiver writes into it
// is lost. Callers that read an answer build their own SpreadEvent.
bool SpreadSheetView::Fire(int id, long a0, long a1, long a2, long a3, long a4)
{
    SpreadEvent event;
    event.id = id;
    event.args[0] = a0;
    event.args[1] = a1;
    event.args[2] = a2;
    event.args[3] = a3;
    event.args[4] = a4;
    return Fire(event);
}

// Rows.

void SpreadSheetView::VisibleRows(long& first, long& last) const
{
    const long count = m_model->RowCount();
    // 1 and 0 form the empty range that callers recognise by first being greater than last.
    first = 1;
    last = 0;
    if (count <= 0)
        return;
    // A grid not yet laid out on the screen shows what its size holds.
    const int height = std::max(viewport()->height(), this->height() - horizontalHeader()->sizeHint().height() -
                                                          2 * frameWidth());
    first = std::min<long>(count, verticalScrollBar()->value() + 1);
    int y = 0;
    long row = first;
    while (row <= count && y < height) {
        y += rowHeight(static_cast<int>(row - 1));
        ++row;
    }
    // With a height of 100, rows of 30 and a scroll value of 4, first is 5 and the loop takes rows
    // 5 to 8, leaving row at 9, so last is 8. With no height at all the maximum still gives one
    // row.
    last = std::max(first, row - 1);
}

// Asks for the rows not yet held, one event for each unbroken run of them. For rows 5 to 12 with 7
// and 8 already served, it fires for 2 rows from 5 and then for 4 rows from 9.
void SpreadSheetView::ServeRows(long first, long last)
{
    // The receiver can cause a call back into here while it fills rows. Such a call only leaves a
    // note, and the outer loop then makes another pass instead of nesting.
    if (m_serving) {
        m_refreshAgain = true;
        return;
    }
    first = std::max(1L, first);
    last = std::min(last, m_model->RowCount());
    m_serving = true;
    // At most three passes, so that a receiver asking for a refresh each time it serves cannot
    // keep the loop going for ever.
    for (int pass = 0; pass < 3; ++pass) {
        m_refreshAgain = false;
        long row = first;
        // The row count is read again on each round, as the receiver may have removed rows while
        // serving.
        while (row <= last && row <= m_model->RowCount()) {
            if (m_model->IsServed(row)) {
                ++row;
                continue;
            }
            long end = row;
            while (end < last && !m_model->IsServed(end + 1))
                ++end;
            // Marked first: what the receiver writes while it serves does not
            // ask again.
            m_model->MarkServed(row, end);
            SpreadEvent event;
            event.id = SSE_DATAFILL;
            event.args[0] = row;
            event.args[1] = end - row + 1;
            m_model->BeginQuiet();
            const bool alive = Fire(event);
            // The widget may be gone here, so neither the model nor m_serving is touched on the
            // way out.
            if (!alive)
                return;
            m_model->EndQuiet();
            row = end + 1;
        }
        if (!m_refreshAgain)
            break;
    }
    m_serving = false;
}

void SpreadSheetView::ServeVisibleRows()
{
    if (m_serving) {
        m_refreshAgain = true;
        return;
    }
    long first = 0;
    long last = 0;
    VisibleRows(first, last);
    if (first > last)
        return;
    ServeRows(first, last);
    if (!IsAlive())
        return;
    // Rows far from the view are let go: the grid holds about what it shows.
    VisibleRows(first, last);
    const long shown = last - first + 1;
    // With rows 101 to 120 in view, nothing is let go until more than 144 rows are held; then the
    // range kept is 61 to 160. The margin spares asking again for rows after a short scroll.
    if (static_cast<long>(m_model->HeldRowCount()) > 4 * shown + 64)
        m_model->ReleaseRowsOutside(first - 2 * shown, last + 2 * shown, m_activeRow);
}

// Texts are dropped even when the call comes from a receiver that is serving; the running
// ServeRows is then told to go round again rather than being entered a second time.
void SpreadSheetView::RefreshRows()
{
    m_model->ForgetTexts();
    if (m_serving) {
        m_refreshAgain = true;
        return;
    }
    ServeVisibleRows();
}

// The active cell.

void SpreadSheetView::SetActive(long column, long row)
{
    column = std::max(1L, column);
    row = std::max(1L, row);
    // The editor belongs to the cell being left, so its text is kept and it is closed before the
    // active cell changes.
    if (IsEditing() && (column != m_editCol || row != m_editRow))
        CloseEditor(true);
    if (!IsAlive())
        return;
    m_activeCol = column;
    m_activeRow = row;
    if (row <= m_model->RowCount() && column <= m_model->ColumnCount())
        scrollTo(m_model->index(static_cast<int>(row - 1), static_cast<int>(column - 1)));
    viewport()->update();
}

// Fires leave cell, then leave row, moves, then fires enter row; the row events come only when the
// row changes. From row 3 to row 4 the receiver sees all three, within a row only the first. False
// means no move was possible, it was refused, or the window went.
bool SpreadSheetView::MoveByUser(long column, long row)
{
    if (m_model->RowCount() <= 0 || m_model->ColumnCount() <= 0)
        return false;
    column = std::clamp(column, 1L, m_model->ColumnCount());
    row = std::clamp(row, 1L, m_model->RowCount());
    // Staying on the same cell counts as success and fires nothing, so a header press there can
    // still begin a block.
    if (column == m_activeCol && row == m_activeRow)
        return true;
    if (IsEditing()) {
        CloseEditor(true);
        if (!IsAlive())
            return false;
    }
    const long oldColumn = m_activeCol;
    const long oldRow = m_activeRow;
    SpreadEvent leave;
    leave.id = SSE_LEAVECELL;
    leave.args[0] = oldColumn;
    leave.args[1] = oldRow;
    leave.args[2] = column;
    leave.args[3] = row;
    if (!Fire(leave))
        return false;
    // The receiver refuses the move by setting args[4], which starts out without a value from
    // here.
    if (leave.args[4])
        return false;
    // The receiver may have changed the rows: the cell must still be there.
    column = std::min(column, m_model->ColumnCount());
    row = std::min(row, m_model->RowCount());
    // The counts may have dropped to 0 during the event, which leaves no cell to move to.
    if (column < 1 || row < 1)
        return false;
    if (row != oldRow && !Fire(SSE_LEAVEROW, oldRow, row))
        return false;
    SetActive(column, row);
    if (!IsAlive())
        return false;
    if (row != oldRow && !Fire(SSE_ENTERROW, row, 0))
        return false;
    return true;
}

// A cell can be edited when the grid is enabled, the cell exists and is not locked, and its type
// is one of those listed. Headings, at row or column 0, never are.
bool SpreadSheetView::IsEditable(long column, long row) const
{
    if (!isEnabled() || column < 1 || row < 1 || column > m_model->ColumnCount() || row > m_model->RowCount())
        return false;
    if (m_model->IsLocked(column, row))
        return false;
    switch (m_model->TypeOf(column, row)) {
    case SS_CELL_EDIT:
    case SS_CELL_EDIT2:
    case SS_CELL_INTEGER:
    case SS_CELL_COMBOBOX:
        return true;
    default:
        return false;
    }
}

// During editing the model may still hold the earlier text, so the editor is read for that one
// cell.
CString SpreadSheetView::CellText(long column, long row) const
{
    if (IsEditing() && column == m_editCol && row == m_editRow)
        return EditorText();
    return m_model->Text(column, row);
}

// Row 0 addresses the column headings, column 0 the row headings, and 0 in both the corner.
// Anything else is a cell.
void SpreadSheetView::PutCellText(long column, long row, const CString& text)
{
    if (row == 0) {
        if (column == 0) {
            m_model->SetCornerText(text);
            if (QAbstractButton* corner = CornerButton())
                corner->update();
        } else {
            SpreadColumn& settings = m_model->Column(column);
            settings.header = text;
            settings.hasHeader = true;
            m_model->HeaderChanged(Qt::Horizontal, column);
        }
        return;
    }
    if (column == 0) {
        m_model->SetRowHeader(row, text);
        return;
    }
    if (column < 1 || row < 1 || column > m_model->ColumnCount())
        return;
    // An open editor on this cell gets the new text too, since CellText reads from the editor and
    // would otherwise go on giving the old one.
    if (IsEditing() && column == m_editCol && row == m_editRow && m_lineEdit)
        m_lineEdit->setText(ToQString(text));
    m_model->TouchCell(column, row).text = text;
    m_model->CellChanged(column, row);
}

// Blocks.

bool SpreadSheetView::InBlock(long column, long row) const
{
    for (const SpreadBlock& block : m_blocks) {
        const bool inColumns = block.col == -1 || (column >= block.col && column <= block.col2);
        const bool inRows = block.row == -1 || (row >= block.row && row <= block.row2);
        if (inColumns && inRows)
            return true;
    }
    return false;
}

void SpreadSheetView::ClearBlocks()
{
    m_blocks.clear();
    viewport()->update();
}

// Anchors a new block and lets ExtendBlock fill it, with the anchor also as the moving corner.
// Anchor and kind must be set before that call, which reads them. Without add, the earlier blocks
// are dropped.
void SpreadSheetView::BeginBlock(long column, long row, bool wholeRows, bool wholeColumns, bool add)
{
    if (!add)
        m_blocks.clear();
    m_anchorCol = column;
    m_anchorRow = row;
    m_blockRows = wholeRows;
    m_blockColumns = wholeColumns;
    m_blocks.push_back(SpreadBlock{});
    ExtendBlock(column, row);
}

void SpreadSheetView::ExtendBlock(long column, long row)
{
    // With no block yet, one starts at the active cell. BeginBlock calls back into this method,
    // but the list then has an entry, so this branch is not entered twice.
    if (m_blocks.empty()) {
        BeginBlock(m_activeCol, m_activeRow, false, false, false);
        if (column == m_activeCol && row == m_activeRow)
            return;
    }
    // Taken only after BeginBlock may have run, because adding to the vector can move its
    // elements.
    SpreadBlock& block = m_blocks.back();
    if (m_blockRows) {
        block.col = -1;
        block.col2 = -1;
    } else {
        // The anchor stays fixed while the other corner may lie on either side of it: from anchor
        // 5, dragging to column 2 gives 2 to 5, and dragging on to 7 gives 5 to 7.
        block.col = std::min(m_anchorCol, column);
        block.col2 = std::max(m_anchorCol, column);
    }
    if (m_blockColumns) {
        block.row = -1;
        block.row2 = -1;
    } else {
        block.row = std::min(m_anchorRow, row);
        block.row2 = std::max(m_anchorRow, row);
    }
    m_extentCol = column;
    m_extentRow = row;
    viewport()->update();
}

void SpreadSheetView::EndBlock()
{
    if (m_blocks.empty())
        return;
    // A copy, since the entry may be removed below.
    const SpreadBlock block = m_blocks.back();
    // A block of one cell is the active cell, no block.
    if (block.col != -1 && block.row != -1 && block.col == block.col2 && block.row == block.row2) {
        m_blocks.pop_back();
        viewport()->update();
        return;
    }
    // Whole rows or columns are reported with -1 in both of their fields, just as the block holds
    // them.
    Fire(SSE_BLOCKSELECTED, block.col, block.row, block.col2, block.row2);
}

// Turns the address properties into a block. In a grid of 6 columns, m_col 2 with m_col2 -1 gives
// columns 2 to 6, while m_col -1 gives whole rows. An end before its start is raised to the start.
void SpreadSheetView::SelectAddressedBlock()
{
    SpreadBlock block;
    if (m_col == -1) {
        block.col = -1;
        block.col2 = -1;
    } else {
        block.col = std::max(1L, m_col);
        block.col2 = m_col2 == -1 ? m_model->ColumnCount() : std::max(block.col, m_col2);
    }
    if (m_row == -1) {
        block.row = -1;
        block.row2 = -1;
    } else {
        block.row = std::max(1L, m_row);
        block.row2 = m_row2 == -1 ? m_model->RowCount() : std::max(block.row, m_row2);
    }
    // A selection that holds the block already stays as it is.
    for (const SpreadBlock& held : m_blocks) {
        // A held -1 covers every column, but a block of whole rows fits only into another of that
        // kind: a held block of columns 1 to 6 does not count as holding it, even in a grid of 6.
        const bool columns = held.col == -1 || (block.col != -1 && block.col >= held.col && block.col2 <= held.col2);
        const bool rows = held.row == -1 || (block.row != -1 && block.row >= held.row && block.row2 <= held.row2);
        if (columns && rows)
            return;
    }
    m_blocks.assign(1, block);
    viewport()->update();
}

// Stores the count as it is now; later changes to the selection do not alter it until the next
// call.
void SpreadSheetView::EnumerateBlocks()
{
    m_blockCount = static_cast<long>(m_blocks.size());
}

// Copies one selected block, counted from 0, into the address properties. An index out of range is
// still remembered but leaves the address as it was.
void SpreadSheetView::AddressBlock(long index)
{
    m_blockIndex = index;
    if (index < 0 || index >= static_cast<long>(m_blocks.size()))
        return;
    const SpreadBlock& block = m_blocks[static_cast<std::size_t>(index)];
    m_col = block.col;
    m_row = block.row;
    m_col2 = block.col2;
    m_row2 = block.row2;
}

// Geometry.

bool SpreadSheetView::CellRect(long column, long row, RECT& rect)
{
    QRect area;
    if (row == 0 && column >= 1 && column <= m_model->ColumnCount()) {
        QHeaderView* header = horizontalHeader();
        // Positions from the header are relative to its own viewport and take scrolling into
        // account, so they can be negative.
        const QRect local(header->sectionViewportPosition(static_cast<int>(column - 1)), 0,
                          header->sectionSize(static_cast<int>(column - 1)), header->height());
        area = QRect(header->mapTo(this, local.topLeft()), local.size());
    } else if (column == 0 && row >= 1 && row <= m_model->RowCount()) {
        QHeaderView* header = verticalHeader();
        const QRect local(0, header->sectionViewportPosition(static_cast<int>(row - 1)), header->width(),
                          header->sectionSize(static_cast<int>(row - 1)));
        area = QRect(header->mapTo(this, local.topLeft()), local.size());
    } else if (column == 0 && row == 0) {
        // The corner between the headings.
        const int left = verticalHeader()->mapTo(this, QPoint(0, 0)).x();
        const int top = horizontalHeader()->mapTo(this, QPoint(0, 0)).y();
        area = QRect(left, top, verticalHeader()->width(), horizontalHeader()->height());
    } else if (column >= 1 && row >= 1 && column <= m_model->ColumnCount() && row <= m_model->RowCount()) {
        const QRect local = visualRect(m_model->index(static_cast<int>(row - 1), static_cast<int>(column - 1)));
        area = QRect(viewport()->mapTo(this, local.topLeft()), local.size());
    } else {
        return false;
    }
    // RECT's right and bottom lie just past the area, while QRect's are the last pixels in it.
    // Left 10 and width 50 give 60 here, where area.right() would be 59.
    rect = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    return area.intersects(WidgetRect());
}

QRect SpreadSheetView::WidgetRect() const
{
    return QRect(QPoint(0, 0), size());
}

void SpreadSheetView::paintEvent(QPaintEvent* event)
{
    // Rows are fetched before the base class paints, so the delegate finds their texts in the
    // model. The events may end the window, and painting is then dropped.
    ServeVisibleRows();
    if (!IsAlive())
        return;
    QTableView::paintEvent(event);
}

// A vertical scroll closes the editor, keeping its text, before the rows move. A horizontal one
// leaves it open, and PlaceEditor is called once the view has moved.
void SpreadSheetView::scrollContentsBy(int dx, int dy)
{
    if (dy != 0 && IsEditing())
        CloseEditor(true);
    QTableView::scrollContentsBy(dx, dy);
    if (!IsAlive())
        return;
    // No rows are served from here while m_changingRows is set.
    if (dy != 0 && !m_changingRows)
        ServeVisibleRows();
    PlaceEditor();
}

void SpreadSheetView::updateGeometries()
{
    QTableView::updateGeometries();
    PlaceEditor();
}

bool SpreadSheetView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowToolTip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QTableView::viewportEvent(event);
}

// The receiver supplies the text and sets args[4] to have it shown. Outside the cells it is asked
// with column and row 0; without both answers, a tip still showing is hidden.
void SpreadSheetView::ShowToolTip(QHelpEvent* event)
{
    const QModelIndex at = indexAt(event->pos());
    SpreadEvent request;
    request.id = SSE_TOOLTIP;
    request.args[0] = at.isValid() ? at.column() + 1 : 0;
    request.args[1] = at.isValid() ? at.row() + 1 : 0;
    const QPoint global = event->globalPos();
    if (!Fire(request))
        return;
    if (request.args[4] && !request.text.IsEmpty())
        QToolTip::showText(global, ToQString(request.text), viewport());
    else
        QToolTip::hideText();
}

void SpreadSheetView::focusInEvent(QFocusEvent* event)
{
    // The focus is passed on to an open editor, so that typing reaches its text and not the grid.
    QTableView::focusInEvent(event);
    if (m_editor)
        m_editor->setFocus(event->reason());
}

bool SpreadSheetView::focusNextPrevChild(bool)
{
    // Tab moves between the cells; the dialog moves the focus on with
    // Control and Tab.
    return false;
}

// Keys pressed in the editor, or in its line edit, go to EditorKey, whose result decides whether
// the widget still sees them. Resizes of the parent are watched here as well.
bool SpreadSheetView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_editor &&
        (watched == m_editor || watched == static_cast<QObject*>(m_lineEdit)))
        return EditorKey(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::Resize && watched == parentWidget() && m_autoSize == 3)
        FollowParent();
    return QTableView::eventFilter(watched, event);
}

// Fits the window to the parent's full size at its top left corner. The flag stops a second entry
// should the resize lead back here.
void SpreadSheetView::FollowParent()
{
    QWidget* parent = parentWidget();
    if (!parent || m_followingParent || !IsAlive())
        return;
    m_followingParent = true;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, parent->width(), parent->height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_followingParent = false;
}

// Arrows, characters and Tab are claimed at all times. Return is claimed in full too, but Escape
// only during editing, so that otherwise it is left to the dialog. A null message gets the basic
// code.
UINT SpreadSheetView::DialogCode(const MSG* message) const
{
    UINT code = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    if (message && message->message == WM_KEYDOWN) {
        if (message->wParam == VK_RETURN || (message->wParam == VK_ESCAPE && IsEditing()))
            code |= DLGC_WANTALLKEYS;
    }
    return code;
}

} // namespace vkalo::qt
