// The clipboard: standard formats and formats registered by name, whose
// ids run from 0xC000 in the order of registration (the same name gives the
// same id). Data travel as global memory blocks; the program's own formats
// keep their bytes exactly, text crosses to the desktop as Unicode.
#pragma once

#include "platform/CString.h"
#include "platform/GlobalMemory.h"
#include "platform/WinHandles.h"

using CLIPFORMAT = WORD;

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_UNICODETEXT = 13;

// The id of a format by name (0 for an empty name).
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount);

BOOL OpenClipboard(HWND hWndNewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block (between OpenClipboard and CloseClipboard).
HGLOBAL SetClipboardData(UINT uFormat, HGLOBAL hMem);
// A block the clipboard keeps (valid until the clipboard changes); null
// when the format is not there.
HGLOBAL GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
