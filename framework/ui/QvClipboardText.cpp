/*
 * Moves plain text between CString and the Windows clipboard and cuts pasted text into cells. The
 * two transfer functions close the clipboard again on each path that opened it, since other
 * programs can't use it meanwhile. The two cell functions work on the text alone and don't touch
 * the clipboard.
 */
#include "framework/ui/QvClipboardText.h"

#include "platform/base/Clipboard.h"

#include <cstring>

bool QvHasClipboardText()
{
    return IsClipboardFormatAvailable(CF_TEXT) != FALSE;
}

bool QvGetClipboardText(CString& text)
{
    text.Empty();
    if (!OpenClipboard(nullptr))
        return false;
    bool found = false;
    if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
        const auto* bytes = static_cast<const char*>(GlobalLock(block));
        if (bytes) {
            // The text ends at its terminator or at the end of the block.
            const std::size_t size = GlobalSize(block);
            // The block may lack a terminator, so the search for one stops at the block's size.
            text = CString(bytes, static_cast<int>(strnlen(bytes, size)));
            found = true;
        }
        GlobalUnlock(block);
    }
    CloseClipboard();
    return found;
}

bool QvSetClipboardText(LPCTSTR text)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    // Filled before the clipboard is opened, so a failed allocation leaves the old contents in
    // place. A null text is placed as an empty string.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, length + 1);
    if (!block)
        return false;
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (length)
        std::memcpy(bytes, text, length);
    bytes[length] = '\0';
    GlobalUnlock(block);
    if (!OpenClipboard(nullptr)) {
        GlobalFree(block);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_TEXT, block) != nullptr;
    // After a successful SetClipboardData the system owns the block and it must not be freed here;
    // after a failure it is still ours.
    if (!placed)
        GlobalFree(block);
    CloseClipboard();
    return placed;
}

CString QvFirstClipboardCell(const CString& text)
{
    int end = text.GetLength();
    const int tab = text.Find('\t');
    if (tab >= 0 && tab < end)
        end = tab;
    const int lineBreak = text.Find("\r\n");
    if (lineBreak >= 0 && lineBreak < end)
        end = lineBreak;
    return text.Left(end);
}

std::vector<std::vector<CString>> QvSplitPastedTable(const CString& text)
{
    std::vector<std::vector<CString>> rows;
    std::vector<CString> cells;
    CString cell;
    const int length = text.GetLength();
    // Drops an empty cell, so "a\t\tb" gives the two cells a and b.
    const auto endCell = [&]() {
        if (!cell.IsEmpty())
            cells.push_back(cell);
        cell.Empty();
    };
    for (int i = 0; i < length; ++i) {
        const char ch = text.GetAt(i);
        if (ch == '\t') {
            endCell();
        } else if (ch == '\n' || (ch == '\r' && i + 1 < length && text.GetAt(i + 1) == '\n')) {
            if (ch == '\r')
                ++i;
            endCell();
            // An empty line still adds a row, one without cells. A CR without an LF after it stays
            // in the cell's text.
            rows.push_back(cells);
            cells.clear();
        } else {
            cell += ch;
        }
    }
    endCell();
    if (!cells.empty())
        rows.push_back(cells);
    return rows;
}
