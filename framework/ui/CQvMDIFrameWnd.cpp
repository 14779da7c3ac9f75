/*
 * Runs the main window of an MDI program: status texts, docked bars, printing, placement, colours
 * and help. Commands routed through OnCmdMsg are stopped there while a calculation runs; otherwise
 * the message map leads them to the handlers. Printing goes through one child view, which is given
 * its document anew each time. OnArrangeCommand publishes the window command under way for the
 * child frames to read. The three brushes are made and deleted as a set, so the getters,
 * UpdateColors and OnDestroy all act on shared state.
 */
#include "framework/ui/CQvMDIFrameWnd.h"

#include "framework/model/CAppUserFile.h"
#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CQvCountrySettings.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvMessageHelpers.h"
#include "framework/ui/CHelpDockingWnd.h"
#include "framework/ui/CQvPrintView.h"
#include "framework/ui/IQvHelpPane.h"
#include "framework/ui/UiResources.h"
#include "platform/app/CDocument.h"
#include "platform/window/CControlBar.h"
#include "platform/window/CMDIChildWnd.h"
#include "platform/window/PlacementOnScreen.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CWinApp.h"
#include "platform/app/HelpFile.h"
#include "platform/base/CException.h"
#include "platform/dialog/CPrintDialog.h"
#include "platform/base/CFile.h"
#include "platform/base/StringTable.h"
#include "platform/window/CToolBar.h"
#include "platform/window/WinStyles.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CQvMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CQvMDIFrameWnd, CMDIFrameWnd)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_WININICHANGE()
    ON_COMMAND_EX_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnArrangeCommand)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateCascade)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT, OnUpdateArrange)
    ON_COMMAND(ID_QV_HELP_PANE, OnHelpPane)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_PANE, OnUpdateHelpPane)
    ON_COMMAND(ID_QV_HELP_SEARCH, OnHelpSearch)
    ON_COMMAND(ID_QV_HELP_USING, OnHelpUsing)
    ON_COMMAND(ID_QV_HELP_SUITE, OnHelpSuite)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_SEARCH, OnUpdateHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_USING, OnUpdateHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_QV_HELP_SUITE, OnUpdateHelpCommand)
    ON_UPDATE_COMMAND_UI(ID_HELP_INDEX, OnUpdateHelpCommand)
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
    // Null as well when the main window is of another class, so callers must test the result.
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

BOOL CQvMDIFrameWnd::CreateStatusBar()
{
    return CreateStatusBar(kQvStatusPanes, static_cast<int>(std::size(kQvStatusPanes)));
}

void CQvMDIFrameWnd::SetMessageText(UINT stringId, LPARAM lParam, BOOL repaintNow)
{
    // SendMessage returns after the text is set, so the repaint below shows the new text even when
    // the caller goes on working without returning to the message loop.
    SendMessage(WM_SETMESSAGESTRING, stringId, lParam);
    if (repaintNow && m_wndStatusBar.GetSafeHwnd())
        m_wndStatusBar.UpdateWindow();
}

void CQvMDIFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    // A prompt from the document is returned whole, before the cuts for length and line feed
    // below.
    if (nID == ID_QV_CALCULATE) {
        rMessage = GetMissingInputPrompt();
        if (!rMessage.IsEmpty())
            return;
    }
    rMessage = LoadStringText(nID);
    // A command without a text of its own, such as a window listed in the
    // window menu, shows the class library's.
    if (rMessage.IsEmpty())
        CMDIFrameWnd::GetMessageString(nID, rMessage);
    // The length is cut first, so a line feed beyond 255 characters no longer counts. In "Open a
    // file\nOpen" the last line feed is at index 11, and Left(11) keeps "Open a file". With
    // several line feeds only the part after the last one goes.
    rMessage = rMessage.Left(kMessageLength);
    const int lineFeed = rMessage.ReverseFind('\n');
    if (lineFeed >= 0)
        rMessage = rMessage.Left(lineFeed);
}

CString CQvMDIFrameWnd::GetMissingInputPrompt() const
{
    // The active document's, while it refuses the calculation.
    CMDIChildWnd* child = MDIGetActive();
    auto* document = child ? dynamic_cast<CQvDocument*>(child->GetActiveDocument()) : nullptr;
    // Empty when no child is active, when its document is of another class, or when the input is
    // complete enough for CheckInput to accept it.
    if (!document || document->CheckInput())
        return CString();
    return document->GetMissingInputPrompt();
}

LRESULT CQvMDIFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // Read before the base call, which may replace it with the new id.
    const UINT lastMessage = m_nIDLastMessage;
    // A string id is shown from the string table; lParam then only says
    // whether the last prompt stays the frame's.
    const LRESULT result = CMDIFrameWnd::OnSetMessageString(wParam, wParam ? 0 : lParam);
    // Only a string id sent with lParam 1 puts the earlier id back; for id 0, lParam is the text
    // itself and went to the base class unchanged.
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

BOOL CQvMDIFrameWnd::EndWrittenPrintFile(const std::function<CVrkPrintFile*()>& write, CQvPrintFile*& file)
{
    file = nullptr;
    try {
        // Owns the file until release, so a missing inner file or an exception from WriteEnd
        // deletes it. In the exception case that happens before the failure is reported.
        std::unique_ptr<CVrkPrintFile> printFile(write());
        if (!printFile || !printFile->GetFile())
            return FALSE;
        printFile->WriteEnd();
        // Handed over only once the end is written. From here the caller holds the file; on every
        // FALSE the out parameter stays null.
        file = printFile.release();
    } catch (const CException& exception) {
        ReportException(exception);
        return FALSE;
    }
    return TRUE;
}

BOOL CQvMDIFrameWnd::CreateDockedToolBar(CToolBar& bar, DWORD style, UINT id, UINT resource, LPCTSTR title)
{
    // The buttons are loaded only into a bar that exists; if loading fails, the bar is left
    // created but undocked.
    if (!bar.Create(this, style, id) || !bar.LoadToolBar(resource))
        return FALSE;
    bar.SetWindowText(title);
    bar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    return TRUE;
}

BOOL CQvMDIFrameWnd::CreateDockedHelpPane(CHelpDockingWnd& pane, UINT id, LPCTSTR title)
{
    if (!pane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, id))
        return FALSE;
    if (title)
        pane.SetWindowText(title);
    pane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    DockControlBar(&pane, AFX_IDW_DOCKBAR_RIGHT);
    return TRUE;
}

CQvPrintView* CQvMDIFrameWnd::PrintViewFor(CDocument* document)
{
    // One view serves all documents. It is made when there is none yet or when it has no window
    // handle.
    if (!m_pPrintView || !m_pPrintView->GetSafeHwnd()) {
        auto* view = new CQvPrintView;
        // A view whose creation fails has deleted itself; the command
        // then does nothing.
        if (!view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), this, IDW_QV_PRINT_VIEW))
            return nullptr;
        // Set only after creation succeeded, so a failed attempt is not remembered and the next
        // print command tries again.
        m_pPrintView = view;
    }
    m_pPrintView->SetPrintDocument(document);
    return m_pPrintView;
}

void CQvMDIFrameWnd::PrintDocument(CDocument* document)
{
    // Sent straight to the view's window, so the view's own handlers take the command, and the
    // call returns when they are done.
    if (CQvPrintView* view = PrintViewFor(document))
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

void CQvMDIFrameWnd::PreviewDocument(CDocument* document)
{
    if (CQvPrintView* view = PrintViewFor(document))
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
}

void CQvMDIFrameWnd::OnPrintDocument()
{
    if (CDocument* document = GetDocumentToPrint())
        PrintDocument(document);
}

void CQvMDIFrameWnd::OnPreviewDocument()
{
    if (CDocument* document = GetDocumentToPrint())
        PreviewDocument(document);
}

void CQvMDIFrameWnd::OnPrinterSetup()
{
    // TRUE asks for the printer setup dialog instead of the print dialog.
    CPrintDialog dialog(TRUE);
    dialog.DoModal();
}

void CQvMDIFrameWnd::OnUpdatePrintDocument(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocumentToPrint() != nullptr);
}

void CQvMDIFrameWnd::OnUpdatePrinterSetup(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvMDIFrameWnd::RestoreWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    if (!CAppUserFile().ReadMainWindowPlacement(placement))
        return;
    FitWindowPlacement(placement);
    // The program never starts minimised. A saved SW_SHOWMINIMIZED (2) becomes SW_SHOWMAXIMIZED
    // (3) when the flags are WPF_RESTORETOMAXIMIZED, and SW_RESTORE (9) when they are 0.
    if (placement.showCmd == SW_SHOWMINIMIZED)
        placement.showCmd = placement.flags == WPF_RESTORETOMAXIMIZED ? SW_SHOWMAXIMIZED : SW_RESTORE;
    SetWindowPlacement(&placement);
    CWinApp* app = AfxGetApp();
    // A start mode other than normal, such as a shortcut that asks for a maximised window, wins
    // over the saved one. The value counts only if this runs before the application shows the
    // window with m_nCmdShow.
    if (app && app->m_nCmdShow == SW_SHOWNORMAL)
        app->m_nCmdShow = static_cast<int>(placement.showCmd);
}

void CQvMDIFrameWnd::SaveWindowPlacement()
{
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement needs the length filled in beforehand.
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
        // TRUE claims commands and their updates as handled, so routing ends here and no later
        // target can run or enable them. Other notification codes answer FALSE and do not reach
        // the base class either.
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

void CQvMDIFrameWnd::SaveLayout(UINT barStateNameId)
{
    // Must be called while the frame and its bars still have their windows, since both the bar
    // state and the placement are read from them.
    if (CVrkDocument::GetRunningCalculations() != 0)
        return;
    CControlBar* mainToolBar = GetMainToolBar();
    if (mainToolBar && mainToolBar->GetSafeHwnd())
        SaveBarState(LoadStringText(barStateNameId));
    SaveWindowPlacement();
}

void CQvMDIFrameWnd::OnDestroy()
{
    DeleteFieldBrushes();
    CMDIFrameWnd::OnDestroy();
}

void CQvMDIFrameWnd::ShowBar(CControlBar* bar, BOOL show)
{
    if (bar)
        ShowControlBar(bar, show, FALSE);
}

// Brushes.

HBRUSH CQvMDIFrameWnd::GetHelpTextBrush()
{
    // One missing brush remakes all three, which deletes the other two as well. A handle from any
    // of the getters is therefore good only until the next CreateFieldBrushes or
    // DeleteFieldBrushes; fetch it again for each use.
    if (!m_pHelpTextBrush)
        CreateFieldBrushes();
    return m_pHelpTextBrush ? static_cast<HBRUSH>(*m_pHelpTextBrush) : nullptr;
}

HBRUSH CQvMDIFrameWnd::GetFieldBrush()
{
    if (!m_pFieldBrush)
        CreateFieldBrushes();
    return m_pFieldBrush ? static_cast<HBRUSH>(*m_pFieldBrush) : nullptr;
}

HBRUSH CQvMDIFrameWnd::GetAltFieldBrush()
{
    if (!m_pAltFieldBrush)
        CreateFieldBrushes();
    return m_pAltFieldBrush ? static_cast<HBRUSH>(*m_pAltFieldBrush) : nullptr;
}

BOOL CQvMDIFrameWnd::CreateFieldBrushes()
{
    DeleteFieldBrushes();
    const CQvWinApp* app = QvGetApp();
    auto make = [](COLORREF color) {
        auto* brush = new CBrush;
        // A brush that cannot be made becomes null, so its getter answers null and tries again on
        // the next call.
        if (!brush->CreateSolidBrush(color)) {
            delete brush;
            return static_cast<CBrush*>(nullptr);
        }
        return brush;
    };
    // The fixed colours serve only when there is no application object; help texts and fields then
    // share one colour.
    m_pHelpTextBrush = make(app ? app->GetUiColor5() : RGB(255, 255, 147));
    m_pFieldBrush = make(app ? app->GetUiColor6() : RGB(255, 255, 147));
    m_pAltFieldBrush = make(app ? app->GetUiColor3() : RGB(255, 127, 255));
    return m_pHelpTextBrush && m_pFieldBrush && m_pAltFieldBrush;
}

void CQvMDIFrameWnd::DeleteFieldBrushes()
{
    // Goes through the members' addresses so that each is set to null. Deleting twice is then
    // harmless, and a later getter makes new brushes.
    for (CBrush** brush : {&m_pHelpTextBrush, &m_pFieldBrush, &m_pAltFieldBrush}) {
        delete *brush;
        *brush = nullptr;
    }
}

void CQvMDIFrameWnd::UpdateColors()
{
    CreateFieldBrushes();
    if (m_pHelpPane)
        m_pHelpPane->Refresh();
}

// Regional settings.

void CQvMDIFrameWnd::OnWinIniChange(LPCTSTR lpszSection)
{
    CMDIFrameWnd::OnWinIniChange(lpszSection);
    // Nothing is redrawn when Reload answers false for this section. Otherwise only the active
    // child's document is updated, in all its views, as no sender is excluded.
    if (!CQvCountrySettings::Instance().Reload(lpszSection))
        return;
    CMDIChildWnd* child = MDIGetActive();
    if (CDocument* document = child ? child->GetActiveDocument() : nullptr)
        document->UpdateAllViews(nullptr, 0, nullptr);
}

// The window menu.

BOOL CQvMDIFrameWnd::OnArrangeCommand(UINT nID)
{
    // Set around the call because the child frames are moved during it: CQvMDIChildWnd reads the
    // command in OnWindowPosChanging. Back at 0, later moves are ordinary ones.
    m_nArrangeCommand = nID;
    const BOOL handled = OnMDIWindowCmd(nID);
    m_nArrangeCommand = 0;
    return handled;
}

void CQvMDIFrameWnd::OnUpdateArrange(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvMDIFrameWnd::OnUpdateCascade(CCmdUI* pCmdUI)
{
    BOOL maximised = FALSE;
    MDIGetActive(&maximised);
    // Cascading is offered unless the active child is maximised; the other arrange commands stay
    // enabled.
    pCmdUI->Enable(!maximised);
}

// The help pane.

void CQvMDIFrameWnd::OnHelpPane()
{
    // The help pane is known only by its interface, so the cast finds out whether it is also a
    // control bar. With no pane, or one that is not a bar, the command does nothing and
    // OnUpdateHelpPane shows it disabled.
    if (auto* bar = dynamic_cast<CControlBar*>(m_pHelpPane))
        ShowBar(bar, !bar->IsWindowVisible());
}

void CQvMDIFrameWnd::OnUpdateHelpPane(CCmdUI* pCmdUI)
{
    auto* bar = dynamic_cast<CControlBar*>(m_pHelpPane);
    pCmdUI->Enable(bar != nullptr);
    pCmdUI->SetCheck(bar && bar->IsWindowVisible());
}

// Help.

namespace {

// The suite's overview help file, which the application keeps.
CString SuiteHelpFile()
{
    const CQvWinApp* app = QvGetApp();
    return app ? app->GetHelpFilePath() : CString();
}

bool Exists(const CString& path)
{
    CFileStatus status;
    // An empty path, as when there is no application object, counts as absent without a look at
    // the disk.
    return !path.IsEmpty() && CFile::GetStatus(path, status);
}

} // namespace

void CQvMDIFrameWnd::OnHelpSearch()
{
    WinHelp(reinterpret_cast<DWORD_PTR>(""), HELP_PARTIALKEY);
}

void CQvMDIFrameWnd::OnHelpUsing()
{
    WinHelp(0, HELP_CONTEXT);
}

void CQvMDIFrameWnd::OnHelpSuite()
{
    const CString path = SuiteHelpFile();
    // Tested again here, since the file can disappear after the menu was updated; the command then
    // does nothing.
    if (Exists(path))
        ShowHelpFile(path);
}

void CQvMDIFrameWnd::OnUpdateHelpCommand(CCmdUI* pCmdUI)
{
    const CWinApp* app = AfxGetApp();
    // The suite command depends on the suite's own file, the other help commands on the program's
    // help file. Without an application object all of them are disabled.
    pCmdUI->Enable(pCmdUI->m_nID == ID_QV_HELP_SUITE ? Exists(SuiteHelpFile()) : app && app->HasHelpFile());
}
