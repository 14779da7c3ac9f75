// The draw view's commands, its context menu, its options and the settings
// of its kind of view.
#include "framework/ui/CQvDrawView.h"

#include "framework/app/CQvWinApp.h"
#include "framework/app/CVrkWinApp.h"
#include "framework/graphics/CQvFigure.h"
#include "framework/model/QvCommandIds.h"
#include "framework/ui/CDrawMDIChildWnd.h"
#include "framework/ui/CGrafikkOpsjonerDialog.h"
#include "framework/ui/CQvDrawTool.h"
#include "framework/ui/CQvDrawViewData.h"
#include "framework/ui/CQvRuler.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/DrawResources.h"
#include "platform/app/CCmdUI.h"
#include "platform/app/CDocTemplate.h"
#include "platform/base/StringTable.h"
#include "platform/window/CControlBar.h"
#include "platform/window/CMenu.h"

namespace {

// Must stay equal to the limit SetScale uses, so that zooming in is greyed before SetScale starts
// to cut its factor.
constexpr double kScrollLimit = 2147483648.0;

// Shown by its own style (its frame may not show yet).
BOOL IsVisibleWindow(const CWnd* window)
{
    return window && window->GetSafeHwnd() && (window->GetStyle() & WS_VISIBLE) != 0;
}

// Shows or hides the window; answers whether that changed anything.
bool ShowIf(CWnd* window, BOOL show)
{
    // Comparing with show != FALSE lets any nonzero value count as shown. A missing window counts
    // as unchanged, so callers may pass null.
    if (!window || !window->GetSafeHwnd() || IsVisibleWindow(window) == (show != FALSE))
        return false;
    window->ShowWindow(show ? SW_SHOW : SW_HIDE);
    return true;
}

} // namespace

// Commands.

void CQvDrawView::OnCrosshair()
{
    m_bCrosshair = !m_bCrosshair;
    if (!m_bCrosshair)
        m_crosshair = CPoint(-1, -1);
}

void CQvDrawView::OnUpdateCrosshair(CCmdUI* pCmdUI)
{
    // One crosshair direction is enough to offer the command; DrawCrosshair then leaves out the
    // direction the view lacks.
    pCmdUI->Enable((m_dwFlags & (QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS)) != 0);
    pCmdUI->SetCheck(m_bCrosshair ? 1 : 0);
}

void CQvDrawView::OnShowGrid()
{
    m_bShowGrid = !m_bShowGrid;
    Invalidate(FALSE);
    UpdateWindow();
}

void CQvDrawView::OnUpdateShowGrid(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_dwFlags & (QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID)) != 0);
    pCmdUI->SetCheck(m_bShowGrid ? 1 : 0);
}

void CQvDrawView::OnSnap()
{
    // No repaint is needed: the setting only affects points snapped from now on.
    m_bSnap = !m_bSnap;
}

void CQvDrawView::OnUpdateSnap(CCmdUI* pCmdUI)
{
    pCmdUI->Enable((m_dwFlags & (QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID)) != 0);
    pCmdUI->SetCheck(m_bSnap ? 1 : 0);
}

void CQvDrawView::OnZoomIn()
{
    // Steps by half again but stops at exactly 1 on the way: from 0.25 the zooms are 0.375,
    // 0.5625, 0.84375, 1, 1.5, 2.25 and 3.375, after which SetZoom holds it at the default maximum
    // of 4.
    if (m_zoom < 1.0f && m_zoom * 1.5f > 1.0f)
        SetZoom(1.0f);
    else
        SetZoom(m_zoom * 1.5f);
}

void CQvDrawView::OnUpdateZoomIn(CCmdUI* pCmdUI)
{
    // The factor SetScale would get from the next full step. At zoom 1 and scale 1, a world
    // 2,000,000,000 high would need 3,000,000,000 units, over the limit, so the command is greyed.
    const double factor = m_scale != 0.0f ? 1.5 * m_zoom / m_scale : 1.5;
    pCmdUI->Enable(factor * m_worldSize.cx <= kScrollLimit && factor * m_worldSize.cy <= kScrollLimit &&
                   m_zoom < m_maxZoom);
}

void CQvDrawView::OnZoomOut()
{
    // The same stop at 1 going down: from 4 the zooms are about 2.67, 1.78 and 1.19, then exactly
    // 1.
    if (m_zoom > 1.0f && m_zoom / 1.5f < 1.0f)
        SetZoom(1.0f);
    else
        SetZoom(m_zoom / 1.5f);
}

void CQvDrawView::OnUpdateZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_zoom > m_minZoom);
}

void CQvDrawView::OnOptions()
{
    RunOptionsDialog();
}

void CQvDrawView::OnColours()
{
    // Colours belong to the whole program, so the command is passed on to the application object.
    if (CWinApp* app = AfxGetApp())
        app->OnCmdMsg(ID_QV_COLORS, CN_COMMAND, nullptr, nullptr);
}

void CQvDrawView::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CQvDrawView::OnUpdateSelectTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetRadio(TRUE);
}

void CQvDrawView::OnDelete()
{
    // Works on the figure that holds the selection, which need not be the current one; Insert and
    // Properties go to the current figure.
    if (CQvFigure* figure = FindSelectingFigure())
        figure->DeleteSelection();
}

void CQvDrawView::OnUpdateDelete(CCmdUI* pCmdUI)
{
    // Finds the figure the same way as OnDelete, so that the state shown is that of the figure the
    // command would act on.
    CQvFigure* figure = FindSelectingFigure();
    pCmdUI->Enable(figure && figure->CanDelete(-1));
}

void CQvDrawView::OnInsert()
{
    if (m_pCurrentFigure)
        m_pCurrentFigure->Insert();
}

void CQvDrawView::OnUpdateInsert(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->CanInsert());
}

void CQvDrawView::OnProperties()
{
    if (m_pCurrentFigure)
        m_pCurrentFigure->ShowProperties();
}

void CQvDrawView::OnUpdateProperties(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pCurrentFigure && m_pCurrentFigure->CanShowProperties());
}

void CQvDrawView::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

// The context menu.

void CQvDrawView::BuildContextMenu(CMenu& menu)
{
    CQvFigure* figure = m_pCurrentFigure;
    // False when there is no current figure, which keeps the calls through figure below from being
    // reached with null.
    const bool selection = figure && !figure->GetSelection().empty();
    const auto item = [&](UINT id, UINT textId, bool enabled) {
        menu.AppendMenu(MF_STRING | (enabled ? 0u : static_cast<UINT>(MF_GRAYED)), id, LoadStringText(textId));
    };
    item(ID_QV_DRAW_DELETE, IDS_QV_DELETE_ITEM, selection && figure->CanDelete(-1));
    item(ID_QV_DRAW_INSERT, IDS_QV_INSERT_ITEM, selection && figure->CanInsert());
    menu.AppendMenu(MF_SEPARATOR);
    item(ID_QV_DRAW_OPTIONS, IDS_QV_OPTIONS_ITEM, true);
    item(ID_QV_DRAW_COLOURS, IDS_QV_COLOURS_ITEM, true);
    menu.AppendMenu(MF_SEPARATOR);
    // Also needs a piece under the last mouse point, a condition that the command's own update
    // handler doesn't have.
    item(ID_QV_DRAW_PROPERTIES, IDS_QV_PROPERTIES_ITEM,
         figure && figure->CanShowProperties() && figure->PieceAt(m_lastMouse) != nullptr);
}

// The windows of the frame the options concern.

CWnd* CQvDrawView::GetToolFieldBar() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    return frame ? frame->GetToolField() : nullptr;
}

CWnd* CQvDrawView::GetGraphicsToolBar() const
{
    CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    // Looked up from the main window, not the view's frame, so showing or hiding it affects every
    // draw view.
    return main && main->GetSafeHwnd() ? main->GetDescendantWindow(ID_QV_GRAPHICS_TOOLBAR, TRUE) : nullptr;
}

CWnd* CQvDrawView::GetStatusBarWnd() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    return frame ? frame->GetStatusBar() : nullptr;
}

BOOL CQvDrawView::AreRulersVisible() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    // One visible ruler is enough, as both are shown and hidden together.
    return frame && (IsVisibleWindow(frame->GetHorzRuler()) || IsVisibleWindow(frame->GetVertRuler()));
}

BOOL CQvDrawView::HasHorzRuler() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    // Tells whether the frame has the ruler at all, even if it is hidden.
    return frame && frame->GetHorzRuler();
}

BOOL CQvDrawView::HasVertRuler() const
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    return frame && frame->GetVertRuler();
}

void CQvDrawView::ShowFrameWindows(BOOL toolField, BOOL graphicsToolBar, BOOL statusBar, BOOL rulers)
{
    CDrawMDIChildWnd* frame = GetDrawFrame();
    bool frameChanged = ShowIf(GetToolFieldBar(), toolField);
    // ShowIf stands to the left of || on purpose: the other way round, an earlier change would
    // short-circuit the call and the window would be left as it was.
    frameChanged = ShowIf(GetStatusBarWnd(), statusBar) || frameChanged;
    if (frame) {
        frameChanged = ShowIf(frame->GetHorzRuler(), rulers) || frameChanged;
        frameChanged = ShowIf(frame->GetVertRuler(), rulers) || frameChanged;
    }
    const bool mainChanged = ShowIf(GetGraphicsToolBar(), graphicsToolBar);
    // One layout after all the changes, and only if something changed. The graphics tool bar lies
    // in the main window, so that frame is laid out separately.
    if (frame && frameChanged)
        frame->RecalcLayout();
    CWinApp* app = AfxGetApp();
    if (mainChanged && app && app->m_pMainWnd && app->m_pMainWnd->IsFrameWnd())
        static_cast<CFrameWnd*>(app->m_pMainWnd)->RecalcLayout();
}

// Options.

void CQvDrawView::RunOptionsDialog()
{
    CGrafikkOpsjonerDialog dialog(this);
    CDrawMDIChildWnd* frame = GetDrawFrame();
    // m_enable tells which settings this view and frame can offer, and the other fields carry the
    // present values. Both are filled in before the dialog opens.
    dialog.m_enable[QV_ENABLE_TOOL_FIELD] = GetToolFieldBar() != nullptr;
    dialog.m_bShowToolField = IsVisibleWindow(GetToolFieldBar());
    dialog.m_enable[QV_ENABLE_TOOLBAR] = GetGraphicsToolBar() != nullptr;
    dialog.m_bShowGraphicsToolBar = IsVisibleWindow(GetGraphicsToolBar());
    dialog.m_enable[QV_ENABLE_STATUSBAR] = GetStatusBarWnd() != nullptr;
    dialog.m_bShowStatusBar = IsVisibleWindow(GetStatusBarWnd());
    dialog.m_enable[QV_ENABLE_RULERS] = frame && (frame->GetHorzRuler() || frame->GetVertRuler());
    dialog.m_bShowRulers = AreRulersVisible();
    dialog.m_bShowCrosshair = m_bCrosshair;
    dialog.m_bShowGrid = m_bShowGrid;
    dialog.m_bSnapToGrid = m_bSnap;
    const BOOL crosshair = (m_dwFlags & (QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS)) != 0;
    const BOOL grid = (m_dwFlags & (QV_VIEW_HORZ_GRID | QV_VIEW_VERT_GRID)) != 0;
    dialog.m_enable[QV_ENABLE_CROSSHAIR] = crosshair;
    dialog.m_enable[QV_ENABLE_GRID] = grid;
    dialog.m_enable[QV_ENABLE_SNAP] = grid;
    dialog.m_enable[QV_ENABLE_GRID_STEP] = grid;
    dialog.m_gridStep = m_gridStep;
    dialog.m_gridStepMin = 1.0f;
    dialog.m_gridStepMax = 9999.0f;
    // The dialog works in percent: a zoom of 1.5 is shown as 150 and multiplied by 0.01 on the way
    // back.
    dialog.m_zoom = m_zoom * 100.0f;
    dialog.m_zoomMin = m_minZoom * 100.0f;
    dialog.m_zoomMax = m_maxZoom * 100.0f;
    // Up to here the view is untouched, so leaving the dialog without OK changes nothing.
    if (dialog.DoModal() != IDOK)
        return;
    m_gridStep = dialog.m_gridStep;
    m_bShowGrid = dialog.m_bShowGrid;
    m_bSnap = dialog.m_bSnapToGrid;
    m_bCrosshair = dialog.m_bShowCrosshair;
    if (!m_bCrosshair)
        m_crosshair = CPoint(-1, -1);
    ShowFrameWindows(dialog.m_bShowToolField, dialog.m_bShowGraphicsToolBar, dialog.m_bShowStatusBar,
                     dialog.m_bShowRulers);
    // Last, because it rescales for the client area left by the new layout and repaints with the
    // new grid settings.
    SetZoom(dialog.m_zoom * 0.01f);
}

// The settings of the view's kind.

WORD CQvDrawView::GetViewKind() const
{
    CQvWinApp* app = QvGetApp();
    CFrameWnd* frame = GetParentFrame();
    if (!app || !frame)
        return 0;
    // The pair of frame class and actual view class identifies the document template, whose
    // resource id serves as the kind. Zero means no application, frame or template, and then no
    // settings are loaded or saved.
    const CDocTemplate* found = app->FindDocTemplate(frame->GetRuntimeClass(), GetRuntimeClass());
    return found ? static_cast<WORD>(found->GetResourceId()) : 0;
}

void CQvDrawView::OnInitialUpdate()
{
    // Sets up the scroll sizes even for a view with no stored settings. The figures and view flags
    // must be in place by now.
    SetScale(m_worldSize.cx, m_worldSize.cy, 1.0f, MM_LOMETRIC);
    CQvWinApp* app = QvGetApp();
    const WORD kind = GetViewKind();
    auto* data = app && kind ? DynamicDowncast<CQvDrawViewData>(app->FindDrawViewData(kind)) : nullptr;
    if (!data)
        return;
    m_zoom = data->m_zoom;
    m_gridStep = data->m_gridStep;
    m_bSnap = data->m_bSnap;
    m_bShowGrid = data->m_bShowGrid;
    // A stored crosshair is taken over only by a view that can draw one.
    if (m_dwFlags & (QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS))
        m_bCrosshair = data->m_bCrosshair;
    ShowFrameWindows(data->m_bShowToolField, data->m_bShowGraphicsToolBar, data->m_bShowStatusBar,
                     data->m_bShowRulers);
    // Passes the stored zoom through the present limits and rescales, after the frame's windows
    // have taken their places.
    SetZoom(m_zoom);
}

void CQvDrawView::SaveViewSettings()
{
    // The figures save their own settings even when the view's kind is unknown and nothing more is
    // stored.
    for (CQvFigure* figure : m_figures)
        figure->OnSaveViewSettings();
    CQvWinApp* app = QvGetApp();
    const WORD kind = GetViewKind();
    if (!app || !kind)
        return;
    auto* data = DynamicDowncast<CQvDrawViewData>(app->FindDrawViewData(kind));
    if (!data) {
        data = new CQvDrawViewData;
        // The object is registered first and filled in below through the same pointer, so the
        // application has to keep this very object. Later views of the same kind share it, and the
        // last one saved decides.
        app->SetDrawViewData(kind, data);
    }
    data->m_zoom = m_zoom;
    data->m_gridStep = m_gridStep;
    data->m_bSnap = m_bSnap;
    data->m_bShowGrid = m_bShowGrid;
    data->m_bCrosshair = m_bCrosshair;
    // Read from the live windows, so saving must happen while the frame still has them; a missing
    // window is stored as hidden.
    data->m_bShowToolField = IsVisibleWindow(GetToolFieldBar());
    data->m_bShowGraphicsToolBar = IsVisibleWindow(GetGraphicsToolBar());
    data->m_bShowStatusBar = IsVisibleWindow(GetStatusBarWnd());
    data->m_bShowRulers = AreRulersVisible();
}
