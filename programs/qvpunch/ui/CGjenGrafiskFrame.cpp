/*
 * Builds the window around the drawing of the punching geometry and links its commands to the
 * drawing tools. While the window is created, the client view comes first, then the status bar and
 * the rulers, and last the select mode, which needs the view to take its tool. A mode command is
 * turned into a mode number, which picks the tool and is kept for the check marks of the buttons.
 * Cursor movements come in through UpdateRulers, which turns the position into plan coordinates
 * for the status bar.
 */
#include "programs/qvpunch/ui/CGjenGrafiskFrame.h"

#include "framework/graphics/CQvFigure.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocument.h"
#include "platform/app/CCreateContext.h"
#include "platform/window/WinStyles.h"
#include "programs/qvpunch/ui/CGjenFigure.h"
#include "programs/qvpunch/ui/CGjenGrafiskView.h"
#include "programs/qvpunch/ui/GjenDrawTools.h"
#include "programs/qvpunch/ui/PunchResources.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CGjennomGraphicsFrame, CDrawMDIChildWnd)
IMPLEMENT_DYNCREATE(CGjenGrafiskFrame, CGjennomGraphicsFrame)

BEGIN_MESSAGE_MAP(CGjenGrafiskFrame, CGjennomGraphicsFrame)
    ON_WM_CREATE()
    ON_COMMAND_EX_RANGE(ID_QP_MODE_SELECT, ID_QP_MODE_CIRCLE_OPENING, OnModeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QP_MODE_SELECT, ID_QP_MODE_CIRCLE_OPENING, OnUpdateModeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_QP_INDICATOR_X_LABEL, ID_QP_INDICATOR_Z, OnUpdateStatusPane)
END_MESSAGE_MAP()

namespace {

// The positions matter: panes 0 and 2 are the labels, panes 1 and 3 the values, and the code below
// addresses them by these numbers.
const UINT kIndicators[] = {ID_QP_INDICATOR_X_LABEL, ID_QP_INDICATOR_X, ID_QP_INDICATOR_Z_LABEL,
                            ID_QP_INDICATOR_Z};

// The tool of a mode (1 to 7).
CQvDrawTool* ToolOfMode(int mode)
{
    // Each call makes a new tool. The two variants of a piece share a class and differ in the
    // argument; mode 1 and unknown numbers give the select tool.
    switch (mode) {
    case 2: return new CPlatekantDrawTool(0);
    case 3: return new CPlatekantDrawTool(1);
    case 4: return new CLastflateDrawTool(0);
    case 5: return new CLastflateDrawTool(1);
    case 6: return new CUtsparingDrawTool(0);
    case 7: return new CUtsparingDrawTool(1);
    default: return new CSelectDrawTool;
    }
}

} // namespace

CGjenGrafiskView* CGjenGrafiskFrame::GetGrafiskView() const
{
    return DynamicDowncast<CGjenGrafiskView>(GetView());
}

BOOL CGjenGrafiskFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // In a pane of the workspace the context names no view.
    CCreateContext context = pContext ? *pContext : CCreateContext{};
    // The view class is set on a copy, so the caller's context stays unchanged while its document
    // and template are passed on.
    context.m_pNewViewClass = RUNTIME_CLASS(CGjenGrafiskView);
    auto* view = DynamicDowncast<CGjenGrafiskView>(CreateView(&context));
    if (!view)
        return FALSE;
    SetView(view);
    SetActiveView(view, FALSE);
    return TRUE;
}

int CGjenGrafiskFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Returning -1 from here makes the creation of the window fail, as it does for the status bar
    // and the rulers below.
    if (CGjennomGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStatusBar())
        return -1;
    CQvStatusBar* bar = GetStatusBar();
    bar->SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators)));
    bar->SetPaneStyle(0, SBPS_NOBORDERS);
    bar->SetPaneStyle(2, SBPS_NOBORDERS);
    // The values' zeros only reserve their width: no coordinate is shown
    // before the cursor is over the view.
    bar->SetPaneText(1, "");
    bar->SetPaneText(3, "");
    if (!CreateHorzRuler() || !CreateVertRuler())
        return -1;
    // The base class has created the view by now, so the first tool can be installed.
    SetMode(1);
    return 0;
}

BOOL CGjenGrafiskFrame::CreateInPane(CDocument* document, CWnd* parent)
{
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_pNewViewClass = RUNTIME_CLASS(CGjenGrafiskView);
    context.m_pNewDocTemplate = document ? document->GetDocTemplate() : nullptr;
    // The window starts with an empty rectangle and without WS_VISIBLE, so the caller has to size
    // and show it. The context travels with the creation to OnCreateClient.
    return Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), parent, nullptr, 0, &context);
}

void CGjenGrafiskFrame::SetMode(int mode)
{
    if (CQvDrawView* view = GetView())
        view->SetTool(ToolOfMode(mode), TRUE);
    // The mode is kept even when there is no view to take the tool.
    m_nMode = mode;
}

BOOL CGjenGrafiskFrame::OnModeCommand(UINT nID)
{
    // The command ids run in the order of the modes: 2035 less 2032 plus 1 is mode 4, the
    // rectangular load area.
    SetMode(static_cast<int>(nID - ID_QP_MODE_SELECT) + 1);
    return TRUE;
}

void CGjenGrafiskFrame::OnUpdateModeCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nMode == static_cast<int>(pCmdUI->m_nID - ID_QP_MODE_SELECT) + 1 ? 1 : 0);
}

void CGjenGrafiskFrame::OnUpdateStatusPane(CCmdUI* pCmdUI)
{
    // A disabled status pane shows no text in MFC, so the four panes are kept enabled.
    pCmdUI->Enable(TRUE);
}

void CGjenGrafiskFrame::UpdateRulers(UINT flags, int x, int y)
{
    CGjennomGraphicsFrame::UpdateRulers(flags, x, y);
    CQvStatusBar* bar = GetStatusBar();
    CQvDrawView* view = GetView();
    CQvFigure* figure = view ? view->GetFirstFigure() : nullptr;
    // A figure implies a view, so past this test the view can be used without a check of its own.
    if (!bar || !bar->GetSafeHwnd() || !(bar->GetStyle() & WS_VISIBLE) || !figure)
        return;
    CQvPoint model = figure->ClientToModel(CPoint(x, y));
    // The position the tools would take: on the grid while the view snaps.
    if (view->IsSnapOn()) {
        model.x = view->SnapValue(model.x);
        model.y = view->SnapValue(model.y);
    }
    CString text;
    text.Format("%.0f", static_cast<double>(model.x));
    // A value such as -0.3 is formatted as "-0", which this puts right.
    FixNegativeZero(text);
    bar->SetPaneText(1, text);
    // The plan's z runs against the drawing's y, so y = 250 is shown as -250.
    text.Format("%.0f", static_cast<double>(-model.y));
    FixNegativeZero(text);
    bar->SetPaneText(3, text);
}

void CGjenGrafiskFrame::ActivateFrame(int nCmdShow)
{
    CGjennomGraphicsFrame::ActivateFrame(nCmdShow);
    // The program's own view fits its zoom as well; another kind of draw view is only scrolled to
    // the origin.
    if (auto* view = DynamicDowncast<CGjenGrafiskView>(GetView()))
        view->CentreOnLoadArea();
    else if (CQvDrawView* other = GetView()) {
        if (CQvFigure* figure = other->GetFirstFigure())
            figure->EnsureVisible(CQvPoint(0, 0), QV_ANCHOR_CENTRE);
    }
}
