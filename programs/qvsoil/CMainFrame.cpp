/*
 * Builds the main window with its dockable tool bar, status bar and help pane, keeps their layout
 * between runs, and drives printing of the active soil document. OnCreate restores the bar state
 * that OnClose saves under the same name. The print commands find the active document and hand it
 * to the base class, while BuildPrintFile turns a document's calculated contents into a finished
 * print file.
 */
#include "programs/qvsoil/CMainFrame.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkDocument.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/model/CVrkPrintFile.h"
#include "framework/model/QvMessageHelpers.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/CException.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/SoilShellIds.h"
#include "programs/qvsoil/SoilShellResources.h"
#include "programs/qvsoil/CQvSoilDoc.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdatePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdatePrint)
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Each failed step returns -1, which makes the creation of the window fail.
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, IDW_QVSOIL_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_QVSOIL_MAINFRAME))
        return -1;
    m_wndToolBar.SetWindowText(LoadStringText(IDS_QVSOIL_TOOLBAR_TITLE));
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar, AFX_IDW_DOCKBAR_TOP);
    if (!CreateStatusBar(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    m_wndHelpPane.SetBarWidth(QVSOIL_HELP_PANE_WIDTH);
    if (!m_wndHelpPane.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, IDW_QVSOIL_HELP_PANE))
        return -1;
    m_wndHelpPane.EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    DockControlBar(&m_wndHelpPane, AFX_IDW_DOCKBAR_RIGHT);
    SetHelpPane(&m_wndHelpPane);
    m_wndHelpPane.RestoreRowHeights();
    // Comes last because a saved state is applied to bars that already exist, found by their
    // control ids; it overrides the default docking above.
    LoadBarState(LoadStringText(IDS_QVSOIL_MAIN_TOOLBAR));
    return 0;
}

void CMainFrame::OnClose()
{
    // While a calculation runs, neither the bars nor the placement are saved, but the base class
    // still gets the close request and decides what becomes of it.
    if (CVrkDocument::GetRunningCalculations() == 0) {
        if (m_wndToolBar.GetSafeHwnd())
            SaveBarState(LoadStringText(IDS_QVSOIL_MAIN_TOOLBAR));
        SaveWindowPlacement();
    }
    CQvMDIFrameWnd::OnClose();
}

void CMainFrame::OnDestroy()
{
    // The handle is taken out of the member before the base class runs, so the base finds no
    // default menu there. IsMenu then skips a handle that is no longer a menu, which must not be
    // destroyed twice.
    HMENU menu = m_hMenuDefault;
    m_hMenuDefault = nullptr;
    CQvMDIFrameWnd::OnDestroy();
    if (menu && ::IsMenu(menu))
        ::DestroyMenu(menu);
}

BOOL CMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    // The caller sees null on every failure path, since the pointer is set only after the printout
    // is complete.
    file = nullptr;
    auto* soil = dynamic_cast<CQvSoilDoc*>(document);
    CQvGeotekKjor* run = soil ? soil->GetRunRecord() : nullptr;
    CGeotekUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    if (!contents)
        return FALSE;
    try {
        std::unique_ptr<CVrkPrintFile> printFile(contents->WritePrintout(*soil));
        if (!printFile || !printFile->GetFile())
            return FALSE;
        printFile->WriteEnd();
        // Ownership passes to the caller here. If WriteEnd throws, the unique_ptr still holds the
        // object and deletes it.
        file = printFile.release();
    } catch (const CException& exception) {
        ReportException(exception);
        return FALSE;
    }
    return TRUE;
}

BOOL CMainFrame::AskPrintOptions(int& value)
{
    // No question is asked: the value is 0 and the printing goes on.
    value = 0;
    return TRUE;
}

namespace {

// Null when there is no active document or it is of another class; the print commands then do
// nothing and OnUpdatePrint greys them.
CQvSoilDoc* ActiveSoilDocument()
{
    auto* app = dynamic_cast<CQvWinApp*>(AfxGetApp());
    return app ? dynamic_cast<CQvSoilDoc*>(app->GetActiveDocument()) : nullptr;
}

} // namespace

void CMainFrame::OnFilePrint()
{
    if (CQvSoilDoc* document = ActiveSoilDocument())
        PrintDocument(document);
}

void CMainFrame::OnFilePrintPreview()
{
    if (CQvSoilDoc* document = ActiveSoilDocument())
        PreviewDocument(document);
}

void CMainFrame::OnUpdatePrint(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ActiveSoilDocument() != nullptr);
}
