/*
 * Builds the user's error and information boxes. The variants that take string ids load their
 * texts and pass them down to ShowMessageText, and ShowFormattedError joins the same path with a
 * filled-in format. ReportException picks the text by the exception's class and, for file and
 * archive failures, adds a detail line chosen by the cause.
 */
#include "framework/model/QvMessageHelpers.h"

#include "framework/model/CoreStrings.h"
#include "platform/base/CArchiveException.h"
#include "platform/base/CFileException.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"

#include <cstdarg>

void ShowMessageText(bool error, LPCTSTR text, LPCTSTR detail)
{
    CString message(text);
    if (detail && *detail) {
        message += '\n';
        message += detail;
    }
    AfxMessageBox(message, MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
}

void ShowMessageDetailId(bool error, LPCTSTR text, UINT detailId)
{
    // The temporary string lives until the call returns, so the pointer passed as detail stays
    // valid; id 0 gives an empty text, which adds no line.
    ShowMessageText(error, text, detailId ? LoadStringText(detailId) : CString());
}

void ShowMessageById(bool error, UINT textId, UINT detailId)
{
    ShowMessageDetailId(error, LoadStringText(textId), detailId);
}

void ShowFormattedError(UINT formatId, UINT detailId, ...)
{
    const CString format = LoadStringText(formatId);
    char buffer[256];
    va_list args;
    va_start(args, detailId);
    VkaloFormatV(buffer, sizeof buffer, format, args);
    va_end(args);
    ShowMessageDetailId(true, buffer, detailId);
}

// The cause is added to the base id, so a cause of value 3 gives 27168 + 3 = 27171. One outside
// the tested range gets the unspecified text, since the sum could name an unrelated one.
UINT FileErrorTextId(const CFileException& exception)
{
    // The texts follow the causes in order, from "no error" to "end of file".
    if (exception.m_cause >= CFileException::none && exception.m_cause <= CFileException::endOfFile)
        return IDS_QV_FILE_ERROR + static_cast<UINT>(exception.m_cause);
    return IDS_QV_FILE_ERROR_UNKNOWN;
}

UINT ArchiveErrorTextId(const CArchiveException& exception)
{
    // The texts follow the causes in order, from "no error" to "bad schema".
    if (exception.m_cause >= CArchiveException::none && exception.m_cause <= CArchiveException::badSchema)
        return IDS_QV_ARCHIVE_ERROR + static_cast<UINT>(exception.m_cause);
    return IDS_QV_ARCHIVE_ERROR_UNKNOWN;
}

void ReportException(const CException& exception)
{
    if (exception.IsKindOf(RUNTIME_CLASS(CUserException)))
        return;
    // Archive and file exceptions are found by dynamic_cast because their cause is needed for the
    // detail; for the others the class is enough.
    if (exception.IsKindOf(RUNTIME_CLASS(CMemoryException)))
        ShowMessageById(true, IDS_QV_NO_MEMORY, 0);
    else if (exception.IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        ShowMessageById(true, IDS_QV_NOT_SUPPORTED, 0);
    else if (const auto* archive = dynamic_cast<const CArchiveException*>(&exception))
        ShowMessageById(true, IDS_QV_ARCHIVE_FAILED, ArchiveErrorTextId(*archive));
    else if (const auto* file = dynamic_cast<const CFileException*>(&exception))
        ShowMessageById(true, IDS_QV_FILE_FAILED, FileErrorTextId(*file));
    else if (exception.IsKindOf(RUNTIME_CLASS(CResourceException)))
        ShowMessageById(true, IDS_QV_RESOURCE_FAILED, 0);
    else
        ShowMessageById(true, IDS_QV_FILE_ERROR_UNKNOWN, 0); // "Uspesifisert feil." rather than an empty box
}
