/*
 * Gives a coordinate-editing window its rulers and a status bar showing the cursor's position, and
 * keeps track of which tool is active. UpdateRulers writes the position into panes that
 * CreateCoordinateBars must have set up first.
 */
#include "framework/ui/CCoorEditFrame.h"

#include "framework/graphics/CCoorFigure.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvDrawView.h"
#include "framework/ui/CQvStatusBar.h"
#include "platform/app/CCmdUI.h"

IMPLEMENT_DYNAMIC(CCoorEditFrame, CDrawMDIChildWnd)

BEGIN_MESSAGE_MAP(CCoorEditFrame, CDrawMDIChildWnd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QV_COOR_X_LABEL, ID_QV_COOR_Y_VALUE, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The order fixes the pane numbers used below: 0 and 2 are the labels, 1 and 3 the values.
const UINT kIndicators[] = {ID_QV_COOR_X_LABEL, ID_QV_COOR_X_VALUE, ID_QV_COOR_Y_LABEL, ID_QV_COOR_Y_VALUE};
// The label panes have no border.
constexpr UINT kNoBorders = 0x100;

CString WholeUnits(float value)
{
    CString text;
    text.Format("%.0f", static_cast<double>(value));
    // Rounding -0.3 to whole units gives "-0", which needs its sign removed.
    FixNegativeZero(text);
    return text;
}

} // namespace

BOOL CCoorEditFrame::CreateCoordinateBars()
{
    if (!CreateStatusBar() || !CreateHorzRuler() || !CreateVertRuler())
        return FALSE;
    CQvStatusBar* status = GetStatusBar();
    if (!status->SetIndicators(kIndicators, 4))
        return FALSE;
    for (const int pane : {0, 2})
        status->SetPaneStyle(pane, status->GetPaneStyle(pane) | kNoBorders);
    // The values' zeros only reserve their width: no coordinate is shown
    // before the cursor is over the view.
    for (const int pane : {1, 3})
        status->SetPaneText(pane, "");
    return TRUE;
}

void CCoorEditFrame::SetSelectMode(CQvDrawTool* tool)
{
    SetMode(tool, 1);
}

void CCoorEditFrame::SetInsertMode(CQvDrawTool* tool)
{
    SetMode(tool, 2);
}

// The caller gives the tool away: the view takes it, or it is deleted here when there is no view.
// The mode is recorded in both cases, 1 for select and 2 for insert, and decides which button
// UpdateModeButton ticks.
void CCoorEditFrame::SetMode(CQvDrawTool* tool, int mode)
{
    if (CQvDrawView* view = GetView())
        view->SetTool(tool, TRUE);
    else
        delete tool;
    m_nToolMode = mode;
}

void CCoorEditFrame::UpdateModeButton(CCmdUI* pCmdUI, int mode, BOOL enabled)
{
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(m_nToolMode == mode ? 1 : 0);
}

void CCoorEditFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    // A status pane whose command has no handler is disabled by the framework and its text is not
    // drawn, so enabling it keeps the coordinates visible.
    pCmdUI->Enable(TRUE);
}

void CCoorEditFrame::UpdateRulers(UINT flags, int x, int y)
{
    CDrawMDIChildWnd::UpdateRulers(flags, x, y);
    CQvStatusBar* status = GetStatusBar();
    CCoorFigure* figure = GetEditedFigure();
    // The rulers have been updated by now; the position is worked out only when a visible status
    // bar and a figure to convert it exist.
    if (!status || !status->GetSafeHwnd() || !(status->GetStyle() & WS_VISIBLE) || !figure)
        return;
    const CQvPoint model = figure->ClientToModel(CPoint(x, y));
    status->SetPaneText(1, WholeUnits(model.x));
    status->SetPaneText(3, WholeUnits(model.y));
}
