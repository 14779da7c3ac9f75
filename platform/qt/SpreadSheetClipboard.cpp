// The grid and the clipboard: cells as text with TAB between the cells of a
// row and CR LF after each row, which a spreadsheet program reads as a
// table; pasted text is split the same way (a line may end in LF alone, as
// the desktop's programs write it).
#include "platform/qt/SpreadSheetView.h"

#include "platform/base/Clipboard.h"

#include <cstring>

namespace vkalo::qt {
namespace {

// Moves cell text between the grid and the clipboard. Copying gathers the first selected block, or
// the active cell if none is selected, into one text; cutting copies and then empties the editable
// cells; pasting splits the text and writes it from the active cell on. Outside code may run when
// rows are asked for or changes are reported, so the view is checked after such calls before it is
// used again. A block that the clipboard accepts is no longer freed here.
bool PutText(const CString& text)
{
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, length + 1);
    if (!block)
        return false;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (length)
        std::memcpy(bytes, text.c_str(), length);
    bytes[length] = '\0';
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_TEXT, block) != nullptr;
    if (!placed)
        GlobalFree(block);
    CloseClipboard();
    return placed;
}

bool TakeText(CString& text)
{
    // Emptied first, so a failed call leaves no old text behind.
    text.Empty();
    if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(nullptr))
        return false;
    bool found = false;
    if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(block))) {
            // The length is bounded by the block's size, so a block without a closing zero is not
            // read past its end.
            text = CString(bytes, static_cast<int>(strnlen(bytes, GlobalSize(block))));
            found = true;
        }
        GlobalUnlock(block);
    }
    CloseClipboard();
    return found;
}

// The rows of a text and the cells of each; a line break at the end ends
// the last row.
std::vector<std::vector<CString>> SplitTable(const CString& text)
{
    std::vector<std::vector<CString>> rows;
    std::vector<CString> cells;
    CString cell;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char ch = text.GetAt(i);
        if (ch == '\t') {
            cells.push_back(cell);
            cell.Empty();
        } else if (ch == '\r' || ch == '\n') {
            // CR LF counts as one break; taken as two, it would add a blank row after each line.
            if (ch == '\r' && i + 1 < length && text.GetAt(i + 1) == '\n')
                ++i;
            cells.push_back(cell);
            cell.Empty();
            rows.push_back(cells);
            cells.clear();
        } else {
            cell += ch;
        }
    }
    // Text after the last break still makes a row: "a TAB b CR LF c" gives two rows, a and b, then
    // c. A text that ends in a break leaves nothing here and gets no extra row.
    if (!cell.IsEmpty() || !cells.empty()) {
        cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

} // namespace

void SpreadSheetView::CopyToClipboard()
{
    SpreadBlock block{m_activeCol, m_activeRow, m_activeCol, m_activeRow};
    if (!m_blocks.empty())
        block = m_blocks.front();
    // A column or row of -1 stands for all of them, counted from 1, so a block with col -1 and
    // rows 3 to 4 covers both rows in full.
    const long firstColumn = block.col == -1 ? 1 : block.col;
    const long lastColumn = block.col == -1 ? m_model->ColumnCount() : block.col2;
    const long firstRow = block.row == -1 ? 1 : block.row;
    const long lastRow = block.row == -1 ? m_model->RowCount() : block.row2;
    // An empty range, or one past the last row, leaves the clipboard as it was.
    if (firstRow > lastRow || firstColumn > lastColumn || lastRow > m_model->RowCount())
        return;
    // The grid holds only the rows it shows: the others are asked for.
    ServeRows(firstRow, lastRow);
    if (!IsAlive())
        return;
    CString text;
    for (long row = firstRow; row <= lastRow; ++row) {
        for (long column = firstColumn; column <= lastColumn; ++column) {
            if (column > firstColumn)
                text += '\t';
            text += CellText(column, row);
        }
        text += "\r\n";
    }
    PutText(text);
}

void SpreadSheetView::CutToClipboard()
{
    // The active cell decides whether a cut starts at all; each cell of the block is then tested
    // for itself.
    if (!IsEditable(m_activeCol, m_activeRow))
        return;
    CopyToClipboard();
    if (!IsAlive())
        return;
    SpreadBlock block{m_activeCol, m_activeRow, m_activeCol, m_activeRow};
    if (!m_blocks.empty())
        block = m_blocks.front();
    const long lastColumn = block.col == -1 ? m_model->ColumnCount() : block.col2;
    const long lastRow = block.row == -1 ? m_model->RowCount() : block.row2;
    for (long row = block.row == -1 ? 1 : block.row; row <= lastRow; ++row) {
        for (long column = block.col == -1 ? 1 : block.col; column <= lastColumn; ++column) {
            // Cells that are already empty are passed over, so no change is reported for them.
            if (!IsEditable(column, row) || m_model->Text(column, row).IsEmpty())
                continue;
            PutCellText(column, row, CString());
            // A false answer ends the work at once; cells already emptied stay empty.
            if (!Fire(SSE_CHANGE, column, row))
                return;
        }
    }
}

void SpreadSheetView::PasteFromClipboard()
{
    if (!IsEditable(m_activeCol, m_activeRow))
        return;
    CString text;
    if (!TakeText(text))
        return;
    // An open editor is closed before the cells beneath it are written, and the active cell is
    // read only after that.
    if (IsEditing())
        CloseEditor(true);
    if (!IsAlive())
        return;
    // The corner is kept in locals, so a change handler that moves the active cell does not shift
    // the rest of the paste. From column 2, row 5, the third cell of the second line goes to
    // column 4, row 6.
    const long firstColumn = m_activeCol;
    const long firstRow = m_activeRow;
    const auto rows = SplitTable(text);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            const long column = firstColumn + static_cast<long>(j);
            const long row = firstRow + static_cast<long>(i);
            // Text for a cell that cannot be edited is dropped, not moved on, so the rest keeps
            // its place.
            if (!IsEditable(column, row))
                continue;
            PutCellText(column, row, rows[i][j]);
            if (!Fire(SSE_CHANGE, column, row))
                return;
        }
    }
}

} // namespace vkalo::qt
