// Plain text on the clipboard, as the controls copy and paste it.
#pragma once

#include "platform/base/CString.h"

#include <vector>

// Whether the clipboard holds text.
bool QvHasClipboardText();
// The clipboard's text; false (and an empty text) when it holds none.
bool QvGetClipboardText(CString& text);
// Puts the text on the clipboard; answers whether it went there.
bool QvSetClipboardText(LPCTSTR text);
// The first cell of a table's text: up to the first TAB or line break.
CString QvFirstClipboardCell(const CString& text);
// The rows and cells of a table pasted into a grid: a row ends at CR LF
// (or at LF alone, as the desktop's spreadsheet programs write it), a cell
// at TAB; an empty cell takes no column; the line break at the end of the
// text ends the last row.
std::vector<std::vector<CString>> QvSplitPastedTable(const CString& text);
