/*
 * Brings the application up, routes document opening through one function, and keeps the colour
 * table that the colours command redraws from. Start-up loads settings and colours first, then
 * registers templates, makes the main frame and opens a start document before the window is shown.
 * A path from the command line or the recent-file list goes through OpenDocumentFile, which cleans
 * it, looks for an open document with that path, tests the header with a throwaway document and
 * only then asks the main template. Idle time frees deleted records, but not while a calculation
 * runs.
 */
#include "framework/app/CVrkWinApp.h"

#include "framework/model/CAppUserFile.h"
#include "framework/model/CQvDeletedRecords.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/ScopeGuard.h"
#include "platform/window/CFrameWnd.h"
#include "platform/window/FrameLoading.h"
#include "platform/app/CRecentFileList.h"
#include "platform/base/MessageBox.h"
#include "platform/window/CView.h"
#include "platform/window/CWaitCursor.h"
#include "platform/window/CWnd.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"


IMPLEMENT_DYNAMIC(CVrkWinApp, CQvWinApp)

BEGIN_MESSAGE_MAP(CVrkWinApp, CQvWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpenCommand)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, OnOpenRecentFileCommand)
    ON_COMMAND(ID_QV_COMPANY_DATA, OnCompanyData)
    ON_COMMAND(ID_QV_COLORS, OnColors)
    ON_UPDATE_COMMAND_UI(ID_FILE_NEW, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_QV_COMPANY_DATA, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_QV_COLORS, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

// A path that starts with a double quote without the double quotes at its
// start and end; any other path as it is (a name may end in a quote).
CString WithoutQuotes(LPCTSTR path)
{
    CString text(path ? path : "");
    if (text.IsEmpty() || text[0] != '"')
        return text;
    // For "ab" with its quotes the length is 4, first stops at 1 and last at 3, so Mid(1, 2) gives
    // ab. A text of nothing but quotes ends with first equal to last and gives an empty string.
    int first = 0;
    int last = text.GetLength();
    while (first < last && text[first] == '"')
        ++first;
    while (last > first && text[last - 1] == '"')
        --last;
    return text.Mid(first, last - first);
}

// A path relative to the current folder made whole, so that the document
// and the recent-file list keep naming the same file.
CString FullPath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '/' || path[0] == '\\')
        return path;
    // With the folder /home/a, the path x.dat becomes /home/a/x.dat. When no folder is known the
    // path stays relative.
    const CString folder = VkaloCurrentFolder();
    return folder.IsEmpty() ? path : folder + "/" + path;
}

// The open document of a file, or null.
CDocument* FindOpenDocument(const CWinApp& app, const CString& path)
{
    for (POSITION pos = app.GetFirstDocTemplatePosition(); pos;) {
        CDocTemplate* docTemplate = app.GetNextDocTemplate(pos);
        for (POSITION docPos = docTemplate->GetFirstDocPosition(); docPos;) {
            CDocument* document = docTemplate->GetNextDoc(docPos);
            // The match is on the exact text, so the caller must pass the path in the same whole,
            // unquoted form the documents were opened with.
            if (document->GetPathName() == path)
                return document;
        }
    }
    return nullptr;
}

void ActivateFirstFrame(CDocument* document)
{
    POSITION pos = document->GetFirstViewPosition();
    if (!pos)
        return;
    if (CFrameWnd* frame = document->GetNextView(pos)->GetParentFrame())
        frame->ActivateFrame();
}

} // namespace

BOOL CVrkWinApp::InitInstance()
{
    // Controls in dialogs, the object linking and the look of the dialogs
    // need nothing here: the platform gives them all.
    if (const UINT keyId = GetRegistryKeyId())
        SetRegistryKey(keyId);
    // The registry key must be set before this, because the profile settings are read from under
    // it.
    LoadProfileSettings();
    if (!m_pRecentFileList) {
        AfxMessageBox("no recentfilelist");
        return FALSE;
    }
    {
        CWaitCursor wait;
        if (!CQvWinApp::InitInstance())
            return FALSE;
        LoadColors();
    }
    RegisterTemplates();
    if (!CreateMainFrame())
        return FALSE;
    if (!InitDirectories())
        return FALSE;
    EnableShellOpen();
    RegisterDocumentTypes();
    OnStarted();
    // The result is ignored: a start document that cannot be opened does not stop the program. The
    // main window is still hidden here, which is why CVrkDocument::UpdateFrameCounts tests the
    // view's own WS_VISIBLE style.
    OpenStartDocument();
    if (m_pMainWnd) {
        m_pMainWnd->DragAcceptFiles();
        m_pMainWnd->ShowWindow(m_nCmdShow);
        m_pMainWnd->UpdateWindow();
    }
    OnMainWindowShown();
    return TRUE;
}

void CVrkWinApp::LoadProfileSettings()
{
    // Four entries, matching the four recent-file commands in the message map.
    LoadStdProfileSettings(4);
}

BOOL CVrkWinApp::InitDirectories()
{
    InitHelpAndDirectories();
    return TRUE;
}

void CVrkWinApp::RegisterDocumentTypes()
{
    RegisterShellFileTypes(FALSE);
}

BOOL CVrkWinApp::LoadMainFrame(CFrameWnd* frame, UINT resourceId, DWORD style)
{
    if (!LoadFrameOrDelete(frame, resourceId, style))
        return FALSE;
    // Set only after loading succeeded, so a failed load leaves the main window pointer as it was.
    m_pMainWnd = frame;
    return TRUE;
}

int CVrkWinApp::ExitInstance()
{
    UpdateMainCaption();
    return CQvWinApp::ExitInstance();
}

BOOL CVrkWinApp::OnIdle(LONG lCount)
{
    const BOOL more = CQvWinApp::OnIdle(lCount);
    // Records wait until the base class has no more idle work. A running calculation lets messages
    // through and may still be using records deleted meanwhile, so they must outlive it.
    if (!more && CVrkDocument::GetRunningCalculations() == 0)
        CQvDeletedRecords::Instance().DeleteAll();
    if (lCount > 0)
        m_bIdle = 0;
    return more;
}

CDocument* CVrkWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    // Quotes go first: a leading quote would hide the slash of "/a/b" from FullPath, which would
    // then put the current folder in front of it.
    const CString path = FullPath(WithoutQuotes(lpszFileName));
    // A second document of one file would let one save over the other.
    if (CDocument* open = FindOpenDocument(*this, path)) {
        ActivateFirstFrame(open);
        return open;
    }
    {
        // The probe reads no record tree and is gone before the real open. ReadHeader has already
        // told the user why a file was refused, so null is returned without another message.
        CVrkDocument probe;
        if (!probe.ReadHeader(path, TRUE))
            return nullptr;
    }
    CDocTemplate* mainTemplate = GetMainTemplate();
    if (!mainTemplate)
        return nullptr;
    CWaitCursor wait;
    return mainTemplate->OpenDocumentFile(path, TRUE);
}

CDocument* CVrkWinApp::OpenStartDocument()
{
    const CString commandLine = GetCommandLineText();
    // A command line takes precedence, and if its document fails to open the recent-file list is
    // not tried instead.
    if (!commandLine.IsEmpty())
        return OpenDocumentFile(commandLine);
    if (!m_pRecentFileList || m_pRecentFileList->GetSize() == 0 || (*m_pRecentFileList)[0].IsEmpty())
        return nullptr;
    CDocument* document = OpenDocumentFile((*m_pRecentFileList)[0]);
    // A first entry that fails is dropped, so the next one moves up and the same failure is not
    // met again from this list.
    if (!document)
        m_pRecentFileList->Remove(0);
    return document;
}

void CVrkWinApp::UpdateMainCaption(int)
{
    // Documents call this when their title changes and ExitInstance calls it at the end, so the
    // window may not exist.
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->SetWindowText(LoadStringText(AFX_IDS_APP_TITLE));
}

// Colours.

COLORREF CVrkWinApp::GetColor(int) const
{
    // Answers entry 0 whatever index is asked for; GetTableColor is the one that heeds the index.
    return GetTableColor(0);
}

COLORREF CVrkWinApp::GetTableColor(int index) const
{
    // An index outside the table gives 0, which is black; with 8 colours, index 8 already does.
    return index >= 0 && index < m_colors.GetSize() ? static_cast<COLORREF>(m_colors[index]) : 0;
}

void CVrkWinApp::SetTableColor(int index, COLORREF color)
{
    if (index >= 0 && index < m_colors.GetSize())
        m_colors.SetAt(index, color);
}

void CVrkWinApp::LoadColors()
{
    // A table already filled is left alone, so a second call cannot overwrite colours changed
    // through SetTableColor.
    if (m_nColorCount <= 0 || m_colors.GetSize() > 0)
        return;
    const CAppUserFile settings;
    m_colors.SetSize(m_nColorCount);
    for (int i = 0; i < m_nColorCount; ++i)
        m_colors.SetAt(i, settings.ReadColor(i, GetDefaultColor(i)));
}

void CVrkWinApp::SaveColors()
{
    // SetTableColor changes only the table in memory; this writes it out under the same indexes
    // LoadColors reads.
    CAppUserFile settings;
    for (int i = 0; i < m_colors.GetSize(); ++i)
        settings.WriteColor(i, static_cast<COLORREF>(m_colors[i]));
}

// Commands.

void CVrkWinApp::OnFileOpenCommand()
{
    m_bOpenRunning = 1;
    // Clears the flag on every way out, including an exception from OnFileOpen.
    const ScopeExit done([this] { m_bOpenRunning = 0; });
    OnFileOpen();
}

BOOL CVrkWinApp::OnOpenRecentFileCommand(UINT nID)
{
    // TRUE marks the command as handled, so a refused one is not routed on to another handler.
    if (!CanOpenRecentFile())
        return TRUE;
    return OnOpenRecentFile(nID);
}

void CVrkWinApp::OnCompanyData()
{
    RunDialogOfClass("CFirmaDataDialog");
}

void CVrkWinApp::OnColors()
{
    // An answer of 0 from the dialog means there is nothing to repaint.
    if (RunDialogOfClass("CGrafikkFargerDialog") == 0)
        return;
    // The main frame makes its field brushes again; every view repaints.
    if (m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->SendMessage(WM_QV_COLORSCHANGED);
    CDocTemplate* mainTemplate = GetMainTemplate();
    if (!mainTemplate)
        return;
    for (POSITION docPos = mainTemplate->GetFirstDocPosition(); docPos;) {
        CDocument* document = mainTemplate->GetNextDoc(docPos);
        for (POSITION viewPos = document->GetFirstViewPosition(); viewPos;) {
            CView* view = document->GetNextView(viewPos);
            // A view object can exist without a window, and then it has nothing to send the
            // message to.
            if (view->GetSafeHwnd())
                view->SendMessage(WM_QV_COLORSCHANGED);
        }
    }
}

void CVrkWinApp::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
