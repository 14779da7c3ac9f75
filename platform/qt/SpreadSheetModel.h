// What the spreadsheet grid holds (back end only): the settings of its
// columns, and the rows it was given to show, as a Qt table model. The
// grid is virtual: a row holds texts only once its owner delivered them
// (the row is "served"); rows far from the view are let go again.
#pragma once

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <QAbstractTableModel>

#include <climits>
#include <unordered_map>
#include <vector>

namespace vkalo::qt {

// A colour not set on this level: the level below answers.
constexpr COLORREF kSpreadUnset = 0xFFFFFFFFu;

struct SpreadCell {
    CString text;
    COLORREF back = kSpreadUnset;
    COLORREF fore = kSpreadUnset;
    signed char type = -1;   // -1: the column's
    signed char locked = -1; // -1: the column's
    short comboIndex = -1;
};

struct SpreadRow {
    std::vector<SpreadCell> cells; // from column 1; grown when written
    bool served = false;           // the owner delivered the row
};

struct SpreadColumn {
    long type = 1;
    bool locked = false;
    COLORREF back = kSpreadUnset;
    COLORREF fore = kSpreadUnset;
    std::vector<CString> comboItems;
    bool comboEditable = false;
    long integerMin = LONG_MIN;
    long integerMax = LONG_MAX;
    CString header;
    bool hasHeader = false;
};

class SpreadSheetModel : public QAbstractTableModel {
public:
    explicit SpreadSheetModel(QObject* parent);

    // Counts: a negative row count shows no rows.
    long ColumnCount() const { return static_cast<long>(m_columns.size()); }
    long RowCount() const { return m_rowCount; }
    void SetColumnCount(long count);
    void SetRowCount(long count);

    // Columns (from 1); column 0 and columns past the count answer the
    // sheet's settings.
    SpreadColumn& Column(long column);
    const SpreadColumn& Column(long column) const;
    SpreadColumn& Sheet() { return m_sheet; }

    // Rows (from 1): the row when it is held, else null; Touch makes it.
    SpreadRow* FindRow(long row);
    const SpreadRow* FindRow(long row) const;
    SpreadRow& Touch(long row);
    SpreadCell& TouchCell(long column, long row);
    const SpreadCell* FindCell(long column, long row) const;
    bool IsServed(long row) const;
    void MarkServed(long first, long last);
    // Forgets every row's texts and whether it was served; the cells'
    // settings stay.
    void ForgetTexts();
    // Lets go of the rows outside first..last but the one kept.
    void ReleaseRowsOutside(long first, long last, long kept);
    std::size_t HeldRowCount() const { return m_rows.size(); }
    // The rows held, in order.
    std::vector<long> HeldRows() const;

    // The cell as it shows: its own setting, else its column's, else the
    // sheet's.
    CString Text(long column, long row) const;
    long TypeOf(long column, long row) const;
    bool IsLocked(long column, long row) const;
    COLORREF BackOf(long column, long row) const;
    COLORREF ForeOf(long column, long row) const;
    short ComboIndexOf(long column, long row) const;

    // Row-header texts (column 0); empty: the row's number.
    void SetRowHeader(long row, const CString& text);
    CString RowHeader(long row) const;
    CString ColumnHeader(long column) const;
    CString CornerText() const { return m_corner; }
    void SetCornerText(const CString& text) { m_corner = text; }

    // Changes of the cells are told to the view; while quiet (counted),
    // they are gathered and told once.
    void CellChanged(long column, long row);
    void HeaderChanged(Qt::Orientation orientation, long section);
    void BeginQuiet() { ++m_quiet; }
    void EndQuiet();

    // Qt's table model: rows and columns from 0.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The colours of the cells before anyone sets them.
    COLORREF m_windowColour = 0xFFFFFF;
    COLORREF m_textColour = 0;
    COLORREF m_headerColour = 0xC0C0C0;

private:
    long m_rowCount = 0;
    std::vector<SpreadColumn> m_columns;
    SpreadColumn m_sheet;
    std::unordered_map<long, SpreadRow> m_rows;
    std::unordered_map<long, CString> m_rowHeaders;
    CString m_corner;
    int m_quiet = 0;
    long m_dirtyFirst = LONG_MAX;
    long m_dirtyLast = 0;
};

} // namespace vkalo::qt
