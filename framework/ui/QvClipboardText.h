// Plain text on the clipboard, as the controls copy and paste it.
#pragma once

#include "platform/base/CString.h"

// Whether the clipboard holds text.
bool QvHasClipboardText();
// The clipboard's text; false (and an empty text) when it holds none.
bool QvGetClipboardText(CString& text);
// Puts the text on the clipboard; answers whether it went there.
bool QvSetClipboardText(LPCTSTR text);
// The first cell of a table's text: up to the first TAB or line break.
CString QvFirstClipboardCell(const CString& text);
