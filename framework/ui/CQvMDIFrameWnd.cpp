#include "framework/ui/CQvMDIFrameWnd.h"

#include "framework/model/CAppUserFile.h"
#include "framework/app/CVrkDocument.h"
#include "framework/ui/CQvPrintView.h"
#include "framework/ui/UiResources.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CWinApp.h"
#include "platform/base/StringTable.h"

IMPLEMENT_DYNCREATE(CQvMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CQvMDIFrameWnd, CMDIFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// The longest status text the frame takes from the string table.
constexpr int kMessageLength = 255;

} // namespace

CQvMDIFrameWnd::CQvMDIFrameWnd()
{
    RegisterFrameworkUiResources();
}

CQvMDIFrameWnd* CQvMDIFrameWnd::GetMainFrame()
{
    return DynamicDowncast<CQvMDIFrameWnd>(AfxGetMainWnd());
}

BOOL CQvMDIFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE);
    return CMDIFrameWnd::PreCreateWindow(cs);
}

BOOL CQvMDIFrameWnd::CreateStatusBar(const UINT* indicators, int count)
{
    return m_wndStatusBar.Create(this) && m_wndStatusBar.SetIndicators(indicators, count);
}

void CQvMDIFrameWnd::SetMessageText(UINT stringId, LPARAM lParam, BOOL repaintNow)
{
    SendMessage(WM_SETMESSAGESTRING, stringId, lParam);
    if (repaintNow && m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.UpdateWindow();
}

void CQvMDIFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    rMessage = LoadStringText(nID).Left(kMessageLength);
    const int lineFeed = rMessage.ReverseFind('\n');
    if (lineFeed >= 0)
        rMessage = rMessage.Left(lineFeed);
}

LRESULT CQvMDIFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT lastMessage = m_nIDLastMessage;
    // A string id is shown from the string table; lParam then only says
    // whether the last prompt stays the frame's.
    const LRESULT result = CMDIFrameWnd::OnSetMessageString(wParam, wParam ? 0 : lParam);
    if (wParam && lParam == 1)
        m_nIDLastMessage = lastMessage;
    return result;
}

BOOL CQvMDIFrameWnd::AskPrintOptions(int& value)
{
    value = 0;
    return TRUE;
}

BOOL CQvMDIFrameWnd::BuildPrintFile(CDocument*, CQvPrintFile*& file)
{
    file = nullptr;
    return TRUE;
}

CQvPrintView* CQvMDIFrameWnd::PrintViewFor(CDocument* document)
{
    if (!m_pPrintView || !m_pPrintView->GetSafeHwnd()) {
        auto* view = new CQvPrintView;
        if (!view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, IDW_QV_PRINT_VIEW)) {
            delete view;
            return nullptr; // the command does nothing
        }
        m_pPrintView = view;
    }
    m_pPrintView->SetPrintDocument(document);
    return m_pPrintView;
}

void CQvMDIFrameWnd::PrintDocument(CDocument* document)
{
    if (CQvPrintView* view = PrintViewFor(document))
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CQvMDIFrameWnd::PreviewDocument(CDocument* document)
{
    if (CQvPrintView* view = PrintViewFor(document))
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
}

void CQvMDIFrameWnd::RestoreWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    if (!CAppUserFile().ReadMainWindowPlacement(placement))
        return;
    if (placement.showCmd == SW_SHOWMINIMIZED)
        placement.showCmd = placement.flags == WPF_RESTORETOMAXIMIZED ? SW_SHOWMAXIMIZED : SW_RESTORE;
    SetWindowPlacement(&placement);
    CWinApp* app = AfxGetApp();
    if (app && app->m_nCmdShow == SW_SHOWNORMAL)
        app->m_nCmdShow = static_cast<int>(placement.showCmd);
}

void CQvMDIFrameWnd::SaveWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(WINDOWPLACEMENT);
    if (GetWindowPlacement(&placement))
        CAppUserFile().WriteMainWindowPlacement(placement);
}

BOOL CQvMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CVrkDocument::GetRunningCalculations() > 0) {
        // No command may change the model under a running calculation.
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra)
            static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
        return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQvMDIFrameWnd::OnClose()
{
    if (CVrkDocument::GetRunningCalculations() > 0)
        return; // the calculation ends first
    CMDIFrameWnd::OnClose();
}
