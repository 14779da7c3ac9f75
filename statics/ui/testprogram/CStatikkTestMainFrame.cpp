/*
 * Builds the main window's bars in OnCreate once the base class has done its part: the status bar,
 * a docked tool bar filled from kButtons, the help pane, and last the saved layout applied over
 * them. A failed status bar or tool bar ends creation with -1; a help pane that can't be made is
 * simply left out.
 */
#include "statics/ui/testprogram/CStatikkTestMainFrame.h"

#include "framework/model/QvCommandIds.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsUiResources.h"
#include "statics/ui/testprogram/StatikkTestResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CStatikkTestMainFrame, CBjelkeMainFrame)

BEGIN_MESSAGE_MAP(CStatikkTestMainFrame, CBjelkeMainFrame)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

struct ToolButton {
    UINT id;
    const char* text;
};

// The row number is the button's index on the bar, and separators take an index too:
// ID_QV_CALCULATE is row 8, after the two separators at 3 and 7. A separator's null text marks it
// as having no caption.
const ToolButton kButtons[] = {
    {ID_FILE_NEW, "Ny"},
    {ID_FILE_OPEN, "Åpne"},
    {ID_FILE_SAVE, "Lagre"},
    {ID_SEPARATOR, nullptr},
    {ID_BJ_MAIN_GEOMETRY, "Hovedgeometri"},
    {ID_BJ_LOAD_CASES, "Lasttilfeller"},
    {ID_BJ_COMBINATIONS, "Kombinasjoner"},
    {ID_SEPARATOR, nullptr},
    {ID_QV_CALCULATE, "Beregn"},
    {ID_BJ_SPAN_FORCES, "Snittkrefter"},
    {ID_SEPARATOR, nullptr},
    // The tools of the graphic window.
    {ID_BJ_TOOL_SELECT, "Velg"},
    {ID_BJ_TOOL_CANTILEVER, "Utkrager"},
    {ID_BJ_TOOL_SIMPLE, "Fri"},
    {ID_BJ_TOOL_FIXED, "Innspent"},
    {ID_BJ_TOOL_COLUMN_BELOW, "Søyle u."},
    {ID_BJ_TOOL_COLUMN_ABOVE, "Søyle o."},
    {ID_BJ_TOOL_COLUMN_BOTH, "Søyle u./o."},
    {ID_BJ_TOOL_SECTION, "Std. tverrsnitt"},
    {ID_BJ_TOOL_POINT_LOAD, "Punkt"},
    {ID_BJ_TOOL_MOMENT_LOAD, "Moment"},
    {ID_BJ_TOOL_UNIFORM_LOAD, "Jevn"},
    {ID_BJ_TOOL_TRAPEZOID_LOAD, "Trapes"},
};

} // namespace

int CStatikkTestMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBjelkeMainFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar(kIndicators, std::size(kIndicators)))
        return -1;
    // The frame must accept docking before a bar can be docked in it.
    EnableDocking(CBRS_ALIGN_ANY);
    if (!m_wndMainToolBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, IDW_STATIKK_TOOLBAR))
        return -1;
    UINT ids[std::size(kButtons)];
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        ids[i] = kButtons[i].id;
    m_wndMainToolBar.SetButtons(ids, static_cast<int>(std::size(ids)));
    // Captions go on in a second pass because they are set by index, and the buttons exist only
    // after SetButtons.
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        if (kButtons[i].text)
            m_wndMainToolBar.SetButtonText(static_cast<int>(i), kButtons[i].text);
    }
    m_wndMainToolBar.SetWindowText("Standard");
    m_wndMainToolBar.EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndMainToolBar, AFX_IDW_DOCKBAR_TOP);
    if (CreateDockedHelpPane(m_wndHelpPane, IDW_STATIKK_HELP_PANE, nullptr)) {
        SetHelpPane(&m_wndHelpPane);
        m_wndHelpPane.RestoreRowHeights();
    }
    // Comes last because the saved state is matched to existing bars by their ids; a bar created
    // later would miss its stored place. The loaded text names the stored entry.
    LoadBarState(LoadStringText(IDS_BJ_MAIN_TOOLBAR));
    return 0;
}
