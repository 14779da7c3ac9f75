// Message boxes with a detail line, and the user's texts for failed file and
// archive operations and other exceptions.
#pragma once

#include "platform/base/CString.h"

class CException;
class CFileException;
class CArchiveException;

// The text and, when the detail is not empty, a line feed and the detail;
// the error icon or the information icon; an OK button.
void ShowMessageText(bool error, LPCTSTR text, LPCTSTR detail);
// The same with the detail from the string table (none for id 0).
void ShowMessageDetailId(bool error, LPCTSTR text, UINT detailId);
void ShowMessageById(bool error, UINT textId, UINT detailId);
// The format string of the id filled with the arguments (at most 255
// characters), shown as an error with the detail of the detail id.
void ShowFormattedError(UINT formatId, UINT detailId, ...);

// The string id of the text that names the cause of the exception.
UINT FileErrorTextId(const CFileException& exception);
UINT ArchiveErrorTextId(const CArchiveException& exception);

// An error box for the exception, by its class; the silent user exception
// shows nothing.
void ReportException(const CException& exception);
