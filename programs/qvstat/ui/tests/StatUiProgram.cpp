/*
 * Assembles a small statics application for window tests: the constructor registers string tables,
 * window resources and menus, and the overrides hand the base class the template id, document
 * class, view class and main frame. The frame fills its tool bars with the same three file
 * buttons, without reading a tool bar resource, and docks them at the top.
 */
#include "StatUiProgram.h"

#include "platform/app/Resources.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "programs/qvstat/ui/StatStringTables.h"
#include "programs/qvstat/ui/StatUiResources.h"

#include <iterator>

namespace {

const MenuTemplateItem kMenu[] = {{0, MF_POPUP, 0, "&Fil"}, {1, 0, ID_APP_EXIT, "&Avslutt"}};
const UINT kButtons[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE};

// The bars of the program's own frame, but tool bars of no resource.
constexpr CBjelkeProgramFrame::Bars kBars = {0xE800,     0, IDS_QST_MAIN_TOOLBAR_TITLE, 59402, 0,
                                             IDS_QST_GRAPHICS_TOOLBAR_TITLE, 0x50002834, 59393, 0x50008200,
                                             0xE820,     0};

} // namespace

IMPLEMENT_DYNAMIC(CQvStatUiFrame, CBjelkeProgramFrame)

CQvStatUiFrame::CQvStatUiFrame() : CBjelkeProgramFrame(kBars) {}

BOOL CQvStatUiFrame::CreateToolBar(CToolBar& bar, UINT id, UINT, UINT titleId)
{
    // The buttons are set only once the window exists, and a failure of either step returns FALSE
    // before the bar gets its title or is docked.
    if (!bar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, id) ||
        !bar.SetButtons(kButtons, static_cast<int>(std::size(kButtons))))
        return FALSE;
    bar.SetWindowText(LoadStringText(titleId));
    bar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
    return TRUE;
}

CQvStatUiApp::CQvStatUiApp() : CBjelkeApp(QST_MODULE_ID, QST_NORM_ID, QST_APP_FLAGS)
{
    RegisterQvStatStringTables();
    SetProgramVersion(QST_PROGRAM_VERSION);
    RegisterQvStatUiResources();
    // Both ids get the same menu, since the frame loads with IDR_MAINFRAME while GetMainTemplateId
    // returns IDR_QVSTATTYPE.
    RegisterMenuResource(IDR_MAINFRAME, kMenu);
    RegisterMenuResource(IDR_QVSTATTYPE, kMenu);
}

UINT CQvStatUiApp::GetMainTemplateId() const
{
    return IDR_QVSTATTYPE;
}

CRuntimeClass* CQvStatUiApp::GetDocumentClass() const
{
    return RUNTIME_CLASS(CQvStatDoc);
}

CRuntimeClass* CQvStatUiApp::GetViewClass() const
{
    return RUNTIME_CLASS(CQvStatBjelkeTreeCView);
}

BOOL CQvStatUiApp::CreateMainFrame()
{
    return LoadMainFrame(new CQvStatUiFrame, IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
}
