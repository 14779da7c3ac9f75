// Record tables of the report print file: the tab stops measured from the
// texts of the columns, the titles, the heading rows (repeated on a new
// page), the body rows side by side, and the explanations of the columns.
#include "framework/model/CVrkPrintFile.h"

#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CQvDataCell.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/model/QvFieldKind.h"
#include "framework/model/QvProgram.h"
#include "platform/base/StringTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Position codes of op 5: after the widest text of width slot 0, 1 or 2.
constexpr int kAfterSlot0 = -19;
constexpr int kAfterSlot1 = -20;
constexpr int kAfterSlot2 = -21;
constexpr int kLeftEdgeAndIndent = -5;
// Flags of ops 53 and 54.
constexpr int kResetInChars = 5; // reset the running width; the value in average character widths
constexpr int kResetInPixels = 1;
// Adds to the running width without a reset, so two pieces measured in turn count as one line of
// text.
constexpr int kAddInPixels = 0;

// The most characters of a text cell: a longer name is cut and ends in an
// ellipsis, so that the columns behind it stay on the page.
constexpr int kLongestTableText = 32;
constexpr int kLongestShortText = 16;
// A single character, so a cut text including its ellipsis still fits the limit exactly.
constexpr char kEllipsis = '\x85';

constexpr int kFormatOwn = 1;        // the field's own format (with thousands grouping)
constexpr int kFormatChoiceText = 17; // byte and int fields: the text of base id + value

// Decides whether a column is right aligned by default. A byte or int field with a nonzero
// decimals value prints a choice text instead of its number, so it counts as text here.
bool IsNumberKind(int type, int decimals)
{
    switch (type) {
    case QV_TYPE_BYTE:
    case QV_TYPE_INT:
        return decimals == 0;
    case QV_TYPE_LONG:
    case QV_TYPE_FLOAT:
    case QV_TYPE_DOUBLE:
    case QV_TYPE_PTR:
        return true;
    default:
        return false;
    }
}

// Cuts a text to the limit of its column, ellipsis included: 40 characters become 31 plus the
// ellipsis, or 15 plus the ellipsis under COLUMN_SHORT_TEXT. Measuring and printing both go
// through here, so the column width matches what is written.
CString Shortened(const CString& text, int columnFlags)
{
    const int longest = (columnFlags & COLUMN_SHORT_TEXT) ? kLongestShortText : kLongestTableText;
    if (text.GetLength() <= longest)
        return text;
    return text.Left(longest - 1) + kEllipsis;
}

} // namespace

// ---- Cells ----

int CVrkPrintFile::RowCountOf(const CQvSpreadInfo* layout)
{
    if (!layout)
        return 0;
    // The layout's own source takes precedence; the main source counts only when it has none.
    const CQvDataSource* source = layout->GetSource() ? layout->GetSource() : layout->GetMainSource();
    return source ? source->GetCount() : 0;
}

// The decimals argument also selects the format: zero means the field's own format, anything else
// the choice text. LayOutColumn makes the same choice when it measures, and the two must stay in
// step.
CString CVrkPrintFile::CellText(CQvSpreadInfo* layout, int column, int row, int decimals)
{
    CString text;
    // A number that rounds to zero comes without a sign.
    layout->FormatCell(text, column, row, decimals ? kFormatChoiceText : kFormatOwn, decimals);
    return text;
}

// The first row whose cell has a record decides the type for the whole column. Row 0 is tried even
// when the source is empty, and -1 means that no row had a record.
int CVrkPrintFile::FieldTypeOf(CQvSpreadInfo* layout, int column)
{
    if (layout->ShowsChoiceName(column))
        return QV_TYPE_STRING; // the chosen records' names
    const int rows = std::max(RowCountOf(layout), 1);
    for (int row = 0; row < rows; ++row) {
        const CQvDataCell cell = layout->GetCell(column, row);
        if (cell.GetRecord())
            return cell.GetFieldType();
    }
    return -1;
}

// Reads the digits behind the point of the field's format, again from the first row with a record.
// "%.2f" gives 2, "%.12f" gives 1 * 10 + 2 = 12, and a format without a point gives 0.
int CVrkPrintFile::FormatDecimals(CQvSpreadInfo* layout, int column)
{
    const int rows = std::max(RowCountOf(layout), 1);
    for (int row = 0; row < rows; ++row) {
        const CQvDataCell cell = layout->GetCell(column, row);
        const CQvRecord* record = cell.GetRecord();
        if (!record)
            continue;
        const CString format = record->GetRecordInfo()->GetFieldFormat(cell.GetFieldId());
        const int point = format.Find('.');
        if (point < 0)
            return 0;
        int decimals = 0;
        for (int i = point + 1; i < format.GetLength() && format[i] >= '0' && format[i] <= '9'; ++i)
            decimals = decimals * 10 + (format[i] - '0');
        // An exponent widens the part behind the point, so "%.3e" gives 3 + 5 = 8.
        if (format.Find('e') >= 0 || format.Find('E') >= 0)
            decimals += 5;
        return decimals;
    }
    return 0;
}

// Sets the highlight background just before the text and the ordinary cell colour right after it,
// so the highlight does not run on into the next cell.
void CVrkPrintFile::WriteValueCell(CQvDataCell& cell, const CString& text, int tab, int alignment)
{
    const bool highlight = cell.IsAboveOne();
    if (highlight)
        PushBkColor(QvReportHighlightColor(), FALSE);
    WriteCell(text, tab, alignment);
    if (highlight)
        PushBkColor(QvReportCellColor(), FALSE);
}

// Titles of tables side by side share one line, so only the first one written puts out the blank
// lines. An unnumbered title takes the second chapter font whatever its level; LayOutTable repeats
// this choice of font when it measures.
void CVrkPrintFile::WriteTitle(UINT title, int level, bool numbered, int tab, bool first)
{
    if (numbered) {
        SelectFont(level ? PF_CHAPTER_2 : PF_CHAPTER_1);
        if (first)
            NewLines(GetBlankLines(level ? BK_BEFORE_CHAPTER_2 : BK_BEFORE_CHAPTER_1));
        WriteHeadingRecordId(title, level, tab, 0);
    } else {
        SelectFont(PF_CHAPTER_2);
        if (first)
            NewLines(GetBlankLines(BK_BEFORE_CHAPTER_2));
        WriteCellId(title, tab, 0);
    }
}

// ---- Registration ----

int CVrkPrintFile::AddTable(CQvSpreadInfo* layout, UINT title, int level, UINT rowLabel, int rowLabelRow,
                            int explanationRow, int flags)
{
    auto table = std::make_unique<CQvTableInfo>();
    table->m_id = m_nextTableId++;
    table->m_title = title;
    table->m_level = level;
    table->m_rowLabel = rowLabel;
    // There are three heading rows, and both row numbers are used as indexes into arrays of three.
    table->m_rowLabelRow = std::clamp(rowLabelRow, 0, 2);
    table->m_explanationRow = std::clamp(explanationRow, 0, 2);
    table->m_flags = flags;
    table->m_layout = layout;
    // The label takes up a heading row even if no column has a heading there. With the label in
    // row 1 the table has at least two heading rows.
    if ((flags & TABLE_ROW_NUMBERS) && rowLabel) {
        table->m_rowUsed[table->m_rowLabelRow] = true;
        table->m_headingRowCount = std::max(table->m_headingRowCount, table->m_rowLabelRow + 1);
    }
    // Read before the move, which leaves the local pointer null.
    const int id = table->m_id;
    m_tables.push_back(std::move(table));
    return id;
}

// Columns print from left to right in the order they are added. A heading id of 0 means no heading
// in that row; for byte and int fields a nonzero decimals value is the base id of the choice
// texts.
void CVrkPrintFile::AddTableColumn(int tableId, int fieldId, UINT explanation, UINT heading0, UINT heading1,
                                   UINT heading2, UINT separator, int decimals, int flags)
{
    const auto it = std::find_if(m_tables.begin(), m_tables.end(), [&](const auto& t) { return t->m_id == tableId; });
    if (it == m_tables.end())
        return; // a table that is not registered takes no columns
    CQvTableInfo& table = **it;
    auto column = std::make_unique<CQvTableColInfo>();
    column->m_fieldId = fieldId;
    column->m_explanation = explanation;
    column->m_headings[0] = heading0;
    column->m_headings[1] = heading1;
    column->m_headings[2] = heading2;
    column->m_separator = separator;
    column->m_decimals = decimals;
    column->m_flags = flags;
    for (int row = 0; row < 3; ++row) {
        if (column->m_headings[row]) {
            table.m_rowUsed[row] = true;
            // The count reaches to the last used row: a single heading in row 2 makes it 3, while
            // rows 0 and 1 stay unused.
            table.m_headingRowCount = std::max(table.m_headingRowCount, row + 1);
        }
    }
    table.m_columns.push_back(std::move(column));
}

// ---- Writing ----

void CVrkPrintFile::WriteTables()
{
    // Tables over empty lists print nothing, not even their titles.
    std::erase_if(m_tables, [](const auto& table) { return RowCountOf(table->m_layout) == 0; });
    if (m_tables.empty())
        return;
    // Plain pointers into m_tables, which keeps ownership; they are valid until the clear at the
    // end.
    std::vector<CQvTableInfo*> tables;
    for (const auto& table : m_tables)
        tables.push_back(table.get());

    const CQvTableInfo* previous = nullptr;
    // All tables are laid out before anything is written, since each one starts where the previous
    // one ends and the titles already need every left tab.
    for (CQvTableInfo* table : tables) {
        LayOutTable(*table, previous);
        previous = table;
    }
    // Holds the titles, the headings and the first body row together on a page; WriteTableRows
    // ends the group after row 0.
    BeginKeepTogether(1, 0);
    WriteTableTitles(tables);
    WriteTableHeadings(tables);
    WriteTableRows(tables);
    if (HasOption(PL_TABLE_EXPLANATIONS) && !(tables.front()->m_flags & TABLE_NO_EXPLANATIONS))
        WriteExplanations(*tables.front());
    // The tab numbers are stored in the tables, so the tabs have to go before the tables do.
    DeleteTableTabs(tables);
    m_tables.clear();
}

// Defines the tabs of one table from left to right. The previous table must be fully laid out, as
// its left, right and explanation tabs are measured here.
void CVrkPrintFile::LayOutTable(CQvTableInfo& table, const CQvTableInfo* previous)
{
    if (!previous) {
        table.m_leftTab = DefineTab(0, kLeftEdgeAndIndent, 0, 0);
    } else {
        // Beside the previous table: behind the widest of its title, its
        // columns and its explanations.
        ResetWidthSlot(0);
        if (previous->m_title) {
            const bool chapter = (previous->m_flags & TABLE_NUMBERED_TITLE) && previous->m_level == 0;
            MeasureTextId(0, chapter ? PF_CHAPTER_1 : PF_CHAPTER_2, previous->m_title, 4, kResetInChars);
        }
        MeasureTabSpan(0, PF_DATA, previous->m_leftTab, previous->m_rightTab, 4, kResetInChars);
        if (HasOption(PL_TABLE_EXPLANATIONS) && !(previous->m_flags & TABLE_NO_EXPLANATIONS)) {
            for (const auto& column : previous->m_columns) {
                if (!column->m_explanation)
                    continue;
                // An explanation line is the span up to the explanation tab plus the text behind
                // it. The span resets the running width and the text is added to it: 100 pixels
                // and 60 pixels make 160.
                MeasureTabSpan(0, PF_EXPLANATION, previous->m_leftTab, previous->m_explanationTab, 0,
                               kResetInPixels);
                MeasureText(0, PF_EXPLANATION, ": " + LoadStringText(column->m_explanation), 0, kAddInPixels);
            }
        }
        table.m_leftTab = DefineTab(kAfterSlot0, previous->m_leftTab, 0, 0);
    }
    const CQvTableColInfo* previousColumn = nullptr;
    for (const auto& column : table.m_columns) {
        LayOutColumn(table, *column, previousColumn);
        previousColumn = column.get();
    }
    // Slot 2 still holds the width of the last column, because LayOutColumn resets it for each
    // column. Nothing may measure into slot 2 in between.
    if (previousColumn)
        table.m_rightTab = DefineTab(kAfterSlot2, previousColumn->m_startTab, 0, 0);
    else
        table.m_rightTab = DefineTab(0, table.m_leftTab, 0, 0);
    if (HasOption(PL_TABLE_EXPLANATIONS)) {
        ResetWidthSlot(0);
        for (const auto& column : table.m_columns) {
            if (const UINT text = column->m_headings[table.m_explanationRow])
                MeasureTextId(0, PF_EXPLANATION, text, 1, kResetInChars);
        }
        table.m_explanationTab = DefineTab(kAfterSlot0, table.m_leftTab, 0, 0);
    }
}

// Slot 1 takes what stands before the column, a row number or a separator, and slot 2 the column's
// own contents. The start tab has to be defined before slot 2 is reset, since it lies behind the
// width of the previous column.
void CVrkPrintFile::LayOutColumn(CQvTableInfo& table, CQvTableColInfo& column, const CQvTableColInfo* previous)
{
    CQvSpreadInfo* layout = table.m_layout;
    // Where the column starts.
    if (!previous) {
        if (table.m_flags & TABLE_ROW_NUMBERS) {
            ResetWidthSlot(1);
            if (table.m_rowLabel) {
                MeasureTextId(1, PF_TABLE_HEADING, table.m_rowLabel, 1, kResetInChars);
            } else {
                CString widest;
                widest.Format("%d", RowCountOf(layout) - 1);
                MeasureText(1, PF_DATA, widest, 1, kResetInChars);
            }
            column.m_startTab = DefineTab(kAfterSlot1, table.m_leftTab, 0, 0);
        } else {
            // Shares the table's left tab instead of defining one; DeleteTableTabs compares the
            // two so as not to delete it twice.
            column.m_startTab = table.m_leftTab;
        }
    } else if (column.m_separator) {
        // Behind the previous column, then behind the separator.
        const int behind = DefineTab(kAfterSlot2, previous->m_startTab, 0, 0);
        // Belongs to no column field, so it is remembered here for DeleteTableTabs.
        table.m_helperTabs.push_back(behind);
        ResetWidthSlot(1);
        MeasureTextId(1, PF_TABLE_HEADING, column.m_separator, 1, kResetInChars);
        column.m_startTab = DefineTab(kAfterSlot1, behind, 0, 0);
    } else {
        column.m_startTab = DefineTab(kAfterSlot2, previous->m_startTab, 0, 0);
    }

    // The widest of its values, "****" and its headings.
    ResetWidthSlot(2);
    const int flags = column.m_decimals ? kFormatChoiceText : kFormatOwn;
    const int type = FieldTypeOf(layout, column.m_fieldId);
    CString low, high;
    if (layout->GetColumnRangeText(column.m_fieldId, low, high, flags, column.m_decimals)) {
        if (type == QV_TYPE_FLOAT || type == QV_TYPE_DOUBLE) {
            // Measured as printed.
            CQvCountrySettings::DropMinusOfZero(low);
            CQvCountrySettings::DropMinusOfZero(high);
        }
        // Without the same cut as in WriteTableRows, one long name would make the column wider
        // than anything printed in it.
        if (type == QV_TYPE_STRING) {
            low = Shortened(low, column.m_flags);
            high = Shortened(high, column.m_flags);
        }
        MeasureText(2, PF_DATA, low, 1, kResetInChars);
        MeasureText(2, PF_DATA, high, 1, kResetInChars);
    }
    // Also gives a width to a column that has neither a range text nor a heading.
    MeasureText(2, PF_DATA, "****", 1, kResetInChars);
    for (const UINT heading : column.m_headings) {
        if (heading)
            MeasureTextId(2, PF_TABLE_HEADING, heading, 1, kResetInChars);
    }

    // Alignment and value tab by the field's kind, unless forced.
    int position = 0;
    // If several alignment flags are set, left wins over right and right over centre.
    if (column.m_flags & COLUMN_LEFT) {
        column.m_alignment = 0;
    } else if (column.m_flags & COLUMN_RIGHT) {
        column.m_alignment = 1;
        position = kAfterSlot2;
    } else if (column.m_flags & COLUMN_CENTRE) {
        column.m_alignment = 2;
        position = kAfterSlot1;
    } else if (IsNumberKind(type, column.m_decimals)) {
        column.m_alignment = 1;
        position = kAfterSlot2;
    } else {
        column.m_alignment = 0;
    }
    const bool forced = (column.m_flags & (COLUMN_LEFT | COLUMN_RIGHT | COLUMN_CENTRE)) != 0;
    // Text placed by its kind starts one character inside the column, while a forced left column
    // starts exactly on the start tab.
    if (!forced && column.m_alignment == 0)
        column.m_valueTab = DefineTab(0, column.m_startTab, PF_DATA, 1); // one character in
    else
        column.m_valueTab = DefineTab(position, column.m_startTab, 0, 0);
    // Only float and double columns without a forced alignment can get a decimal tab. Where one is
    // defined, WriteTableRows uses it for the values, while the headings stay on the value tab.
    if (!forced && (type == QV_TYPE_FLOAT || type == QV_TYPE_DOUBLE)) {
        const int decimals = FormatDecimals(layout, column.m_fieldId);
        if (decimals > 0)
            column.m_decimalTab = DefineDecimalTab(kAfterSlot2, column.m_startTab, PF_DATA, 0, decimals);
    }
}

void CVrkPrintFile::WriteTableTitles(const std::vector<CQvTableInfo*>& tables)
{
    bool first = true;
    for (const CQvTableInfo* table : tables) {
        if (!table->m_title)
            continue;
        WriteTitle(table->m_title, table->m_level, (table->m_flags & TABLE_NUMBERED_TITLE) != 0, table->m_leftTab,
                   first);
        first = false;
    }
    // The flag is still set if no table had a title, and then no line is used.
    if (!first)
        NewLines(1);
}

// Works row by row across all tables, because tables side by side share the same printed lines.
void CVrkPrintFile::WriteTableHeadings(const std::vector<CQvTableInfo*>& tables)
{
    bool first = true;
    for (int row = 0; row < 3; ++row) {
        bool wrote = false;
        for (const CQvTableInfo* table : tables) {
            const bool labelHere =
                (table->m_flags & TABLE_ROW_NUMBERS) && table->m_rowLabel && table->m_rowLabelRow == row;
            if (!table->m_rowUsed[row])
                continue;
            // The mark comes before the font and the blank lines, so the repeated part includes
            // them. WriteTableRows closes that part before its first body row.
            if (first) {
                if (HasOption(PL_REPEAT_TABLE_HEAD))
                    WriteMark();
                SelectFont(PF_TABLE_HEADING);
                NewLines(GetBlankLines(BK_BEFORE_HEADING));
                first = false;
            }
            if (labelHere)
                WriteCellId(table->m_rowLabel, table->m_leftTab, 0);
            for (const auto& column : table->m_columns) {
                if (const UINT heading = column->m_headings[row])
                    WriteCellId(heading, column->m_valueTab, column->m_alignment);
            }
            wrote = true;
        }
        // A heading row that no table uses takes no line, so headings in row 2 alone print as one
        // line.
        if (wrote) {
            FlushPendingFigure();
            NewLines(1);
        }
    }
}

// Prints as many rows as the longest table has. With tables of 3 and 5 rows, the last two lines
// hold cells of the second table only.
void CVrkPrintFile::WriteTableRows(const std::vector<CQvTableInfo*>& tables)
{
    const bool repeat = HasOption(PL_REPEAT_TABLE_HEAD);
    int rows = 0;
    // The text columns, whose long texts are shortened as they were measured.
    std::vector<std::vector<bool>> texts;
    for (const CQvTableInfo* table : tables) {
        rows = std::max(rows, RowCountOf(table->m_layout));
        std::vector<bool>& text = texts.emplace_back();
        for (const auto& column : table->m_columns)
            text.push_back(FieldTypeOf(table->m_layout, column->m_fieldId) == QV_TYPE_STRING);
    }
    bool first = true;
    for (int row = 0; row < rows; ++row) {
        bool wrote = false;
        for (std::size_t t = 0; t < tables.size(); ++t) {
            CQvTableInfo* table = tables[t];
            if (row >= RowCountOf(table->m_layout) || !IsRowPrinted(row, table->m_layout))
                continue;
            // Waits for the first row that is really printed, as IsRowPrinted may turn down the
            // ones before it.
            if (first) {
                if (repeat)
                    WriteEndOfRepeat();
                SelectFont(PF_DATA);
                NewLines(GetBlankLines(BK_BEFORE_TABLE_BODY));
                first = false;
            }
            // The number is the row's place in the source, not a count of printed lines: if row 1
            // is left out, the numbers run 1, 3.
            if (table->m_flags & TABLE_ROW_NUMBERS)
                WriteCellInt(row + 1, "%d", table->m_leftTab, 0);
            for (std::size_t c = 0; c < table->m_columns.size(); ++c) {
                const CQvTableColInfo* column = table->m_columns[c].get();
                CQvDataCell cell = table->m_layout->GetCell(column->m_fieldId, row);
                // The place stays blank; the other columns are not shifted, since each has its own
                // tab.
                if (!cell.GetRecord())
                    continue;
                const int tab = column->m_decimalTab >= 0 ? column->m_decimalTab : column->m_valueTab;
                const CString text = CellText(table->m_layout, column->m_fieldId, row, column->m_decimals);
                WriteValueCell(cell, texts[t][c] ? Shortened(text, column->m_flags) : text, tab, column->m_alignment);
            }
            FlushPendingFigure();
            wrote = true;
        }
        // Done before the line feed of the last row, so that a page break there does not repeat
        // headings with no rows below them.
        if (repeat && row == rows - 1) {
            WriteEndOfRepeat();
            ClearMark();
        }
        // Row 0 ends the group even if no table printed it; from here on a page may break between
        // rows.
        if (row == 0)
            EndKeepTogether();
        if (wrote)
            NewLines(1);
    }
    if (repeat) {
        WriteEndOfRepeat();
        ClearMark();
    }
    EndKeepTogether();
}

// Writes one line per column: its heading from the explanation row, then a colon and the
// explanation. The explanation tab lies behind the widest of those headings, so the colons line
// up.
void CVrkPrintFile::WriteExplanations(const CQvTableInfo& table)
{
    bool first = true;
    for (const auto& column : table.m_columns) {
        const UINT text = column->m_headings[table.m_explanationRow];
        if (!text && !column->m_explanation)
            continue;
        if (first) {
            SelectFont(PF_EXPLANATION);
            NewLines(GetBlankLines(BK_BEFORE_PARAGRAPH));
            first = false;
        }
        if (text)
            WriteCellId(text, table.m_leftTab, 0);
        if (column->m_explanation)
            WriteCell(": " + LoadStringText(column->m_explanation), table.m_explanationTab, 0);
        NewLines(1);
    }
}

// Gives back every tab the layout defined. A negative decimal or explanation tab was never defined
// and is skipped.
void CVrkPrintFile::DeleteTableTabs(const std::vector<CQvTableInfo*>& tables)
{
    for (const CQvTableInfo* table : tables) {
        for (const auto& column : table->m_columns) {
            if (column->m_startTab != table->m_leftTab)
                DeleteTab(column->m_startTab);
            DeleteTab(column->m_valueTab);
            if (column->m_decimalTab >= 0)
                DeleteTab(column->m_decimalTab);
        }
        for (const int tab : table->m_helperTabs)
            DeleteTab(tab);
        DeleteTab(table->m_leftTab);
        DeleteTab(table->m_rightTab);
        if (table->m_explanationTab >= 0)
            DeleteTab(table->m_explanationTab);
    }
}
