/*
 * Holds the grid's contents sparsely and hands them to Qt's item views. A row or cell has an entry
 * only once something touches it, and whatever a cell leaves unset comes from its column. Columns
 * and rows count from 1 here, with 0 for the headers, while Qt's indexes are one lower. Writers
 * change a cell through TouchCell and then call CellChanged, which tells the views at once or,
 * during a quiet spell, gathers the rows until EndQuiet reports them together.
 */
#include "platform/qt/SpreadSheetModel.h"

#include "platform/dialog/SpreadSheetIds.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtText.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace vkalo::qt {
namespace {

// The letters of a column's header: A to Z, then AA, AB and on.
CString ColumnLetters(long column)
{
    CString letters;
    // The letters are digits to base 26 without a zero, hence the n - 1. Column 28 gives B, leaves
    // n at 1, which gives A, and so reads AB; column 26 gives Z and stops. A column below 1 gives
    // an empty text.
    for (long n = column; n > 0; n = (n - 1) / 26)
        letters = CString(static_cast<char>('A' + (n - 1) % 26)) + letters;
    return letters;
}

} // namespace

SpreadSheetModel::SpreadSheetModel(QObject* parent) : QAbstractTableModel(parent) {}

void SpreadSheetModel::SetColumnCount(long count)
{
    count = count < 0 ? 0 : count;
    const long old = ColumnCount();
    if (count == old)
        return;
    if (count > old) {
        beginInsertColumns(QModelIndex(), static_cast<int>(old), static_cast<int>(count - 1));
        // New columns start as copies of the sheet's settings; later changes to the sheet do not
        // reach them through this copy.
        m_columns.resize(static_cast<std::size_t>(count), m_sheet);
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), static_cast<int>(count), static_cast<int>(old - 1));
        m_columns.resize(static_cast<std::size_t>(count));
        // Held rows are cut to the new width, or old cells would come back when the columns are
        // added again.
        for (auto& [row, data] : m_rows) {
            if (static_cast<long>(data.cells.size()) > count)
                data.cells.resize(static_cast<std::size_t>(count));
        }
        endRemoveColumns();
    }
}

void SpreadSheetModel::SetRowCount(long count)
{
    count = count < 0 ? 0 : count;
    const long old = m_rowCount;
    if (count == old)
        return;
    // Only a step of one row between two non-empty grids is announced as an insertion or removal.
    // Going from 10 to 11 rows keeps the view's state; going from 10 to 500 resets it.
    if (old == 0 || count == 0 || std::labs(count - old) > 1) {
        // A new count altogether: the view lays its rows out afresh.
        beginResetModel();
        m_rowCount = count;
        // Entries past the new count are dropped, so that rows added later start empty. erase
        // returns the next entry, which keeps the loop valid.
        for (auto it = m_rows.begin(); it != m_rows.end();)
            it = it->first > count ? m_rows.erase(it) : std::next(it);
        endResetModel();
        return;
    }
    if (count > old) {
        beginInsertRows(QModelIndex(), static_cast<int>(old), static_cast<int>(count - 1));
        m_rowCount = count;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), static_cast<int>(count), static_cast<int>(old - 1));
        m_rowCount = count;
        m_rows.erase(old);
        endRemoveRows();
    }
}

SpreadColumn& SpreadSheetModel::Column(long column)
{
    // A column outside the grid stands for the whole sheet, so writing through the result for
    // column 0 changes the sheet's settings. The reference holds only until the number of columns
    // changes.
    if (column >= 1 && column <= ColumnCount())
        return m_columns[static_cast<std::size_t>(column - 1)];
    return m_sheet;
}

const SpreadColumn& SpreadSheetModel::Column(long column) const
{
    if (column >= 1 && column <= ColumnCount())
        return m_columns[static_cast<std::size_t>(column - 1)];
    return m_sheet;
}

SpreadRow* SpreadSheetModel::FindRow(long row)
{
    const auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : &it->second;
}

const SpreadRow* SpreadSheetModel::FindRow(long row) const
{
    const auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : &it->second;
}

SpreadRow& SpreadSheetModel::Touch(long row)
{
    // Indexing creates a missing row, so a mere query should use FindRow, which adds nothing.
    return m_rows[row];
}

SpreadCell& SpreadSheetModel::TouchCell(long column, long row)
{
    // The column must be 1 or more, as 0 would index before the first cell. A short row is
    // lengthened to reach the column, which can move its cells, so earlier references into that
    // row are not to be kept.
    SpreadRow& data = Touch(row);
    if (static_cast<long>(data.cells.size()) < column)
        data.cells.resize(static_cast<std::size_t>(column));
    return data.cells[static_cast<std::size_t>(column - 1)];
}

const SpreadCell* SpreadSheetModel::FindCell(long column, long row) const
{
    const SpreadRow* data = FindRow(row);
    if (!data || column < 1 || static_cast<long>(data->cells.size()) < column)
        return nullptr;
    return &data->cells[static_cast<std::size_t>(column - 1)];
}

bool SpreadSheetModel::IsServed(long row) const
{
    const SpreadRow* data = FindRow(row);
    return data && data->served;
}

void SpreadSheetModel::MarkServed(long first, long last)
{
    // Each row in the range gets an entry, even one without cells, because the mark is kept in the
    // row.
    for (long row = first; row <= last; ++row)
        Touch(row).served = true;
}

void SpreadSheetModel::ForgetTexts()
{
    // Only the texts and the served marks go. Types, locks and colours set on single cells stay,
    // and IsServed says no for each row again.
    for (auto& [row, data] : m_rows) {
        data.served = false;
        for (SpreadCell& cell : data.cells)
            cell.text.Empty();
    }
    if (m_rowCount > 0 && ColumnCount() > 0)
        emit dataChanged(index(0, 0), index(static_cast<int>(m_rowCount - 1), static_cast<int>(ColumnCount() - 1)));
}

void SpreadSheetModel::ReleaseRowsOutside(long first, long last, long kept)
{
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        const long row = it->first;
        // The kept row survives even outside the range. Released rows lose their cell settings
        // along with their texts, and the views are not told.
        if ((row < first || row > last) && row != kept)
            it = m_rows.erase(it);
        else
            ++it;
    }
}

std::vector<long> SpreadSheetModel::HeldRows() const
{
    std::vector<long> rows;
    rows.reserve(m_rows.size());
    for (const auto& [row, data] : m_rows)
        rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

CString SpreadSheetModel::Text(long column, long row) const
{
    if (row == 0)
        return column == 0 ? m_corner : ColumnHeader(column);
    if (column == 0)
        return RowHeader(row);
    const SpreadCell* cell = FindCell(column, row);
    return cell ? cell->text : CString();
}

long SpreadSheetModel::TypeOf(long column, long row) const
{
    const SpreadCell* cell = FindCell(column, row);
    // A negative type means the cell has none of its own and the column decides; IsLocked reads
    // its value the same way.
    return cell && cell->type >= 0 ? cell->type : Column(column).type;
}

bool SpreadSheetModel::IsLocked(long column, long row) const
{
    const SpreadCell* cell = FindCell(column, row);
    return cell && cell->locked >= 0 ? cell->locked != 0 : Column(column).locked;
}

COLORREF SpreadSheetModel::BackOf(long column, long row) const
{
    if (row == 0 || column == 0)
        return m_headerColour;
    const SpreadCell* cell = FindCell(column, row);
    // The first colour that is set wins: cell, column, sheet, then the window colour. Headers were
    // dealt with above and ignore all of these.
    if (cell && cell->back != kSpreadUnset)
        return cell->back;
    const SpreadColumn& settings = Column(column);
    if (settings.back != kSpreadUnset)
        return settings.back;
    return m_sheet.back != kSpreadUnset ? m_sheet.back : m_windowColour;
}

COLORREF SpreadSheetModel::ForeOf(long column, long row) const
{
    const SpreadCell* cell = FindCell(column, row);
    if (cell && cell->fore != kSpreadUnset)
        return cell->fore;
    const SpreadColumn& settings = Column(column);
    if (settings.fore != kSpreadUnset)
        return settings.fore;
    return m_sheet.fore != kSpreadUnset ? m_sheet.fore : m_textColour;
}

short SpreadSheetModel::ComboIndexOf(long column, long row) const
{
    const SpreadCell* cell = FindCell(column, row);
    return cell ? cell->comboIndex : static_cast<short>(-1);
}

void SpreadSheetModel::SetRowHeader(long row, const CString& text)
{
    // An empty text removes the entry, so the header goes back to showing the row's number.
    if (text.IsEmpty())
        m_rowHeaders.erase(row);
    else
        m_rowHeaders[row] = text;
    HeaderChanged(Qt::Vertical, row);
}

CString SpreadSheetModel::RowHeader(long row) const
{
    const auto it = m_rowHeaders.find(row);
    if (it != m_rowHeaders.end())
        return it->second;
    CString number;
    number.Format("%ld", row);
    return number;
}

CString SpreadSheetModel::ColumnHeader(long column) const
{
    const SpreadColumn& settings = Column(column);
    // A flag decides and not the text, so a column can have a header that is deliberately blank
    // instead of letters.
    return settings.hasHeader ? settings.header : ColumnLetters(column);
}

void SpreadSheetModel::CellChanged(long column, long row)
{
    if (row < 1 || row > m_rowCount || column < 1 || column > ColumnCount())
        return;
    // While quiet, only the span of rows is noted: changes in rows 5 and 9 are later reported as
    // rows 5 to 9, across all columns.
    if (m_quiet > 0) {
        m_dirtyFirst = std::min(m_dirtyFirst, row);
        m_dirtyLast = std::max(m_dirtyLast, row);
        return;
    }
    const QModelIndex at = index(static_cast<int>(row - 1), static_cast<int>(column - 1));
    emit dataChanged(at, at);
}

void SpreadSheetModel::HeaderChanged(Qt::Orientation orientation, long section)
{
    const long count = orientation == Qt::Horizontal ? ColumnCount() : m_rowCount;
    if (section >= 1 && section <= count)
        emit headerDataChanged(orientation, static_cast<int>(section - 1), static_cast<int>(section - 1));
}

void SpreadSheetModel::EndQuiet()
{
    // Quiet spells nest, and only the end of the outermost one reports. A first row greater than
    // the last means that nothing changed.
    if (--m_quiet > 0 || m_dirtyFirst > m_dirtyLast)
        return;
    // The span is cut to the present size, because rows may have been removed since the changes
    // were noted.
    const long first = std::max(1L, m_dirtyFirst);
    const long last = std::min(m_rowCount, m_dirtyLast);
    // The span is emptied before the signal goes out, so changes made by a receiver start a new
    // one.
    m_dirtyFirst = LONG_MAX;
    m_dirtyLast = 0;
    if (first <= last && ColumnCount() > 0)
        emit dataChanged(index(static_cast<int>(first - 1), 0),
                         index(static_cast<int>(last - 1), static_cast<int>(ColumnCount() - 1)));
}

int SpreadSheetModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rowCount);
}

int SpreadSheetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ColumnCount());
}

QVariant SpreadSheetModel::data(const QModelIndex& at, int role) const
{
    if (!at.isValid())
        return QVariant();
    const long column = at.column() + 1;
    const long row = at.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(Text(column, row));
    case Qt::BackgroundRole:
        return QBrush(ToQColor(BackOf(column, row)));
    case Qt::ForegroundRole:
        return QBrush(ToQColor(ForeOf(column, row)));
    case Qt::TextAlignmentRole:
        return TypeOf(column, row) == SS_CELL_INTEGER ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant SpreadSheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const long number = section + 1;
    switch (role) {
    case Qt::DisplayRole:
        return ToQString(orientation == Qt::Horizontal ? ColumnHeader(number) : RowHeader(number));
    case Qt::BackgroundRole:
        return QBrush(ToQColor(m_headerColour));
    default:
        return QVariant();
    }
}

} // namespace vkalo::qt
