/*
 * Builds the main window with its bars, takes it down again, and gives the framework's print
 * commands their document and print file. Creation stops with -1 at the first step that fails, and
 * the bar state is loaded last, once the bars exist. Closing saves the layout under the same
 * string id that creation loads it by, so the two must change together. A printout runs from the
 * document through its run record to the print contents, which write it.
 */
#include "programs/qvsoil/shell/CMainFrame.h"

#include "framework/app/CQvWinApp.h"
#include "framework/model/CKjoringRecord.h"
#include "framework/ui/PrintCommandEntries.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/CMenu.h"
#include "platform/window/WinStyles.h"
#include "programs/qvsoil/ui/SoilShellIds.h"
#include "programs/qvsoil/ui/SoilShellResources.h"
#include "programs/qvsoil/ui/CQvSoilDoc.h"
#include "programs/qvsoil/model/CGeotekUtsRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"

IMPLEMENT_DYNCREATE(CMainFrame, CQvMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CQvMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_QV_PRINT_COMMAND(ID_FILE_PRINT)
    ON_QV_PREVIEW_COMMAND(ID_FILE_PRINT_PREVIEW)
    ON_QV_PRINTER_SETUP_COMMAND(ID_FILE_PRINT_SETUP)
END_MESSAGE_MAP()

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQvMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    if (!CreateDockedToolBar(m_wndToolBar, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, IDW_QVSOIL_TOOLBAR,
                             IDR_QVSOIL_MAINFRAME, LoadStringText(IDS_QVSOIL_TOOLBAR_TITLE)))
        return -1;
    if (!CreateStatusBar())
        return -1;
    m_wndHelpPane.SetBarWidth(QVSOIL_HELP_PANE_WIDTH);
    if (!CreateDockedHelpPane(m_wndHelpPane, IDW_QVSOIL_HELP_PANE, nullptr))
        return -1;
    SetHelpPane(&m_wndHelpPane);
    m_wndHelpPane.RestoreRowHeights();
    LoadBarState(LoadStringText(IDS_QVSOIL_MAIN_TOOLBAR));
    return 0;
}

void CMainFrame::OnClose()
{
    // Saved while the bars still exist; the base handler may destroy the window.
    SaveLayout(IDS_QVSOIL_MAIN_TOOLBAR);
    CQvMDIFrameWnd::OnClose();
}

void CMainFrame::OnDestroy()
{
    // The handle is kept and the member cleared first, so the base handler finds no default menu.
    // IsMenu then skips a menu already destroyed with the window.
    HMENU menu = m_hMenuDefault;
    m_hMenuDefault = nullptr;
    CQvMDIFrameWnd::OnDestroy();
    if (menu && ::IsMenu(menu))
        ::DestroyMenu(menu);
}

BOOL CMainFrame::BuildPrintFile(CDocument* document, CQvPrintFile*& file)
{
    // A document of another type, or one without run or contents, gives FALSE with file null.
    file = nullptr;
    auto* soil = dynamic_cast<CQvSoilDoc*>(document);
    CQvGeotekKjor* run = soil ? soil->GetRunRecord() : nullptr;
    CGeotekUtsRec* contents = run ? run->GetPrintContents() : nullptr;
    if (!contents)
        return FALSE;
    return EndWrittenPrintFile([&] { return contents->WritePrintout(*soil); }, file);
}

CDocument* CMainFrame::GetDocumentToPrint()
{
    return QvActiveDocument<CQvSoilDoc>();
}
