/*
 * Runs the window in which a beam's reinforcement is drawn and edited. The view holds three
 * figures, for bars, stirrups and sections, while the frame has the tools, the ruler and the
 * status bar. The view makes the figures at its first initial update and hands them to the frame,
 * which cannot turn the cursor into beam positions before that. Messages about stored values or
 * resumed updates rebuild the pieces, and a message that names a record selects its piece and
 * scrolls to it. Some commands depend on the document's calculation state, which the frame reads
 * afresh and does not store.
 */
#include "programs/qvbeam/ui/CArmGrafFrame.h"

#include "framework/model/CQvRecordDocument.h"
#include "platform/app/CDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvStatusBar.h"
#include "framework/ui/CSelectDrawTool.h"
#include "platform/app/CCmdUI.h"
#include "platform/window/CWnd.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CKLArmBKBRec.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/ArmGrafResources.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "framework/graphics/CQvDrawObject.h"
#include "programs/qvbeam/ui/CArmFigure.h"
#include "programs/qvbeam/ui/CArmSnittDrawTool.h"
#include "programs/qvbeam/ui/CArmSnittFigure.h"
#include "programs/qvbeam/ui/CBArmFigure.h"
#include "programs/qvbeam/ui/CLArmDrawTool.h"
#include "programs/qvbeam/ui/CLArmFigure.h"
#include "statics/ui/StaticsEditorResources.h"

#include <iterator>

// The framework creates both classes at run time through their class objects, which requires a
// constructor without arguments.
IMPLEMENT_DYNCREATE(CArmGrafView, CBjelkeGraphicsView)
IMPLEMENT_DYNCREATE(CArmGrafFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CArmGrafView, CBjelkeGraphicsView)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnUpdatesResumed)
    ON_MESSAGE(WM_QV_VALUESTORED, OnValueStored)
    ON_MESSAGE(WM_QV_CALCSTATECHANGED, OnCalcStateChanged)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CArmGrafFrame, CBjelkeGraphicsFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_BJ_TOOL_SELECT, OnEditTool)
    ON_UPDATE_COMMAND_UI(ID_BJ_TOOL_SELECT, OnUpdateEditTool)
    ON_COMMAND(ID_QB_TOOL_BARS, OnBarTool)
    ON_UPDATE_COMMAND_UI(ID_QB_TOOL_BARS, OnUpdateBarTool)
    ON_COMMAND(ID_QB_TOOL_SECTION, OnSectionTool)
    ON_UPDATE_COMMAND_UI(ID_QB_TOOL_SECTION, OnUpdateSectionTool)
    ON_COMMAND(ID_QB_TOOL_AUTO, OnAuto)
    ON_UPDATE_COMMAND_UI(ID_QB_TOOL_AUTO, OnUpdateAuto)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BJ_PANE_SPAN_LABEL, ID_BJ_PANE_EXTENT, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// 5000 view units for 50000 mm, the beam's start 500 mm from the left.
constexpr float kFigureWidth = 5000.0f;
// Ten model units to one view unit, the same ratio CArmFigure uses for its height. Changing one of
// the widths alone would scale the two directions differently.
constexpr float kModelWidth = 50000.0f;
constexpr float kOriginX = 500.0f;
constexpr float kGridStep = 50.0f;
constexpr float kRulerStep = 1000.0f;
// "Vis trådkors", "Vis grid" and "Bruk grid".
constexpr DWORD kViewOptions = 0x36;

const UINT kPanes[] = {ID_BJ_PANE_BEAM_LABEL, ID_BJ_PANE_BEAM_X,       ID_BJ_PANE_SPAN_LABEL,
                       ID_BJ_PANE_SPAN_X,     ID_BJ_PANE_EXTENT_LABEL, ID_BJ_PANE_EXTENT};

// Null for a view without a document, for a document of another class and for a root that is not a
// beam, so the callers test it before use.
CBetBjelkeQvRec* RunOf(const CView* view)
{
    auto* document = view ? dynamic_cast<CQvRecordDocument*>(view->GetDocument()) : nullptr;
    return document ? CBetBjelkeQvRec::AsBeamRecord(document->GetRootRecord()) : nullptr;
}

} // namespace

// The view.

CArmGrafView::CArmGrafView()
{
    SetViewFlags(kViewOptions);
    SetGridStep(kGridStep);
    // Snapping and the visible grid are separate settings: positions snap from the start although
    // the grid is not drawn.
    SetSnap(TRUE);
    ShowGrid(FALSE);
    SetRulerSize(CQvSize(kRulerStep, kRulerStep));
}

void CArmGrafView::OnInitialUpdate()
{
    // The bars pointer stands for all three figures. A repeated initial update therefore keeps the
    // existing ones and only renews their link with the frame below.
    if (!m_pBars) {
        m_pBars = new CLArmFigure(kFigureWidth, kModelWidth, kOriginX, TRUE);
        m_pStirrups = new CBArmFigure(kFigureWidth, kModelWidth, kOriginX, TRUE);
        m_pSections = new CArmSnittFigure(kFigureWidth, kModelWidth, kOriginX);
        AddFigure(m_pSections);
        AddFigure(m_pBars);
        AddFigure(m_pStirrups);
        // All layouts are bound before the first figure creates its pieces. Keep the two steps
        // apart, so that no figure builds pieces while another is still unbound.
        m_pSections->BindLayout();
        m_pBars->BindLayouts();
        m_pStirrups->BindLayout();
        m_pSections->CreateObjects();
        m_pBars->CreateObjects();
        m_pStirrups->CreateObjects();
    }
    CBjelkeGraphicsView::OnInitialUpdate();
    // In a frame of another class the figures stay without one. CArmFigure allows for this: its
    // lengths are then simply not shown.
    if (auto* frame = dynamic_cast<CArmGrafFrame*>(GetParentFrame())) {
        m_pBars->SetFrame(frame);
        m_pStirrups->SetFrame(frame);
        m_pSections->SetFrame(frame);
        frame->SetFigures(m_pBars, m_pStirrups, m_pSections);
    }
    // Each figure's model area holds the whole beam: a beam longer than
    // the figures' first width can be scrolled to its end.
    for (CQvFigure* figure : {static_cast<CQvFigure*>(m_pSections), static_cast<CQvFigure*>(m_pBars),
                              static_cast<CQvFigure*>(m_pStirrups)})
        figure->GrowToExtents();
}

// Makes the pieces anew from the records. The repaint is asked for only once the window exists,
// since the figures may be rebuilt without one.
void CArmGrafView::RebuildFigures()
{
    for (int i = 0; i < GetFigureCount(); ++i)
        GetFigure(i)->CreateObjects();
    if (m_hWnd)
        Invalidate(FALSE);
}

LRESULT CArmGrafView::OnUpdatesResumed(WPARAM wParam, LPARAM lParam)
{
    // The pieces are renewed before the base class handles the message, so its work meets pieces
    // that match the records.
    RebuildFigures();
    return OnResumeUpdates(wParam, lParam);
}

LRESULT CArmGrafView::OnValueStored(WPARAM, LPARAM)
{
    RebuildFigures();
    return 0;
}

LRESULT CArmGrafView::OnCalcStateChanged(WPARAM wParam, LPARAM)
{
    // Only state 0 asks for a repaint. The pieces stay, as just the drawing is renewed.
    if (wParam == 0 && m_hWnd)
        Invalidate(FALSE);
    return 0;
}

// The record comes in wParam and the id of the table that shows it in lParam. The id picks the
// figure and the class the record must have. TRUE is also the answer for a table that has no
// figure here; FALSE means a wrong class, no figure yet or a failed selection.
LRESULT CArmGrafView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    CQvFigure* figure = nullptr;
    // A null record passes the class test for each of the tables, and it is then left to the
    // figure's own selection to deal with it.
    bool ofClass = record == nullptr;
    switch (static_cast<int>(lParam)) {
    case IDC_QB_BAR_GRID_BEAM:
    case IDC_QB_BAR_GRID_SLAB:
        figure = m_pBars;
        ofClass = ofClass || dynamic_cast<CKLArmSKBRec*>(record) != nullptr;
        break;
    case IDC_QB_STIRRUP_GRID:
        figure = m_pStirrups;
        ofClass = ofClass || dynamic_cast<CKLArmBKBRec*>(record) != nullptr;
        break;
    case IDC_QB_DRAWN_SECTION_GRID:
        figure = m_pSections;
        ofClass = ofClass || dynamic_cast<CArmSnittRec*>(record) != nullptr;
        break;
    default:
        return TRUE;
    }
    if (!figure || !ofClass)
        return FALSE;
    // Selection comes first, because the piece scrolled to below is the figure's current one.
    if (!figure->SelectByRecord(record))
        return FALSE;
    // The drawing chosen in the table is brought into the window.
    if (const CQvDrawObject* piece = figure->GetCurrentPiece()) {
        if (auto* beamLong = dynamic_cast<CArmFigure*>(figure))
            beamLong->EnsureVisible(piece->GetClientRect());
        else if (auto* markers = dynamic_cast<CArmSnittFigure*>(figure))
            markers->EnsureVisible(piece->GetClientRect());
    }
    return TRUE;
}

// The frame.

int CArmGrafFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The status bar is tested after its panes are asked for. A return of -1 makes the creation of
    // the window fail. The tool is chosen last, when bar and ruler are in place.
    CreatePanes(kPanes, static_cast<int>(std::size(kPanes)));
    if (!GetStatusBar() || !CreateHorzRuler())
        return -1;
    OnEditTool();
    return 0;
}

CArmGrafView* CArmGrafFrame::GetGraphView() const
{
    return dynamic_cast<CArmGrafView*>(GetView());
}

// Called from the view's initial update. The frame merely refers to the figures and does not
// delete them here.
void CArmGrafFrame::SetFigures(CLArmFigure* bars, CBArmFigure* stirrups, CArmSnittFigure* sections)
{
    m_pBars = bars;
    m_pStirrups = stirrups;
    m_pSections = sections;
}

int CArmGrafFrame::GetCalcState() const
{
    CArmGrafView* view = GetGraphView();
    auto* document = view ? dynamic_cast<CQvRecordDocument*>(view->GetDocument()) : nullptr;
    return document ? document->GetCalcState() : 0;
}

BOOL CArmGrafFrame::CanPlaceSections() const
{
    constexpr int needed = QB_CALC_STATICS | QB_CALC_SECTION_REINFORCEMENT;
    // Both results are needed. A plain test for non-zero would already pass with the statics
    // alone.
    return (GetCalcState() & needed) == needed;
}

void CArmGrafFrame::OnEditTool()
{
    // The second argument is the number the update handlers compare with m_nTool to set the check
    // mark, so it must match the tool passed with it.
    SelectTool(new CSelectDrawTool, QB_TOOL_EDIT);
}

void CArmGrafFrame::OnUpdateEditTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nTool == QB_TOOL_EDIT ? 1 : 0);
}

void CArmGrafFrame::OnBarTool()
{
    // The high bit of GetKeyState tells that Ctrl is down. It is read once, when the command is
    // handled, so pressing the key later does not change the tool already made.
    SelectTool(new CLArmDrawTool((GetKeyState(VK_CONTROL) & 0x8000) != 0), QB_TOOL_BARS);
}

void CArmGrafFrame::OnUpdateBarTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nTool == QB_TOOL_BARS ? 1 : 0);
}

void CArmGrafFrame::OnSectionTool()
{
    // Tested again here, because the state may have changed since the button was last updated.
    if (CanPlaceSections())
        SelectTool(new CArmSnittDrawTool, QB_TOOL_SECTION);
}

void CArmGrafFrame::OnUpdateSectionTool(CCmdUI* pCmdUI)
{
    const BOOL enabled = CanPlaceSections();
    // The update handler also changes the tool: if the results are lost while sections are being
    // placed, the window falls back to the edit tool, and no section can be placed on outdated
    // results.
    if (!enabled && m_nTool == QB_TOOL_SECTION)
        OnEditTool();
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(enabled && m_nTool == QB_TOOL_SECTION ? 1 : 0);
}

void CArmGrafFrame::OnAuto()
{
    CBetBjelkeQvRec* run = RunOf(GetGraphView());
    if (!run || !(GetCalcState() & QB_CALC_STATICS))
        return;
    // Flips the beam's own flag between 0 and 1. The setting lives in the record and not in the
    // frame, and the update handler reads it back from there.
    run->SetAutoRecalc(run->GetAutoRecalc() ? 0 : 1);
    if (CArmGrafView* view = GetGraphView())
        view->Invalidate(FALSE);
}

void CArmGrafFrame::OnUpdateAuto(CCmdUI* pCmdUI)
{
    CBetBjelkeQvRec* run = RunOf(GetGraphView());
    const bool statics = (GetCalcState() & QB_CALC_STATICS) != 0;
    pCmdUI->Enable(run && statics);
    pCmdUI->SetCheck(run && statics && run->GetAutoRecalc() ? 1 : 0);
}

void CArmGrafFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CArmGrafFrame::UpdateTools(BOOL activate)
{
    // A tool already chosen is kept when the window is activated again; the edit tool only fills
    // the gap when there is none.
    if (activate && m_nTool == QB_TOOL_NONE)
        OnEditTool();
}

// The status bar.

void CArmGrafFrame::ShowExtent(float length)
{
    ShowPaneValue(ID_BJ_PANE_EXTENT, length);
}

void CArmGrafFrame::ClearExtent()
{
    // An empty text is written instead of 0, which would read as a measured length.
    CQvStatusBar* bar = GetStatusBar();
    if (bar && bar->IsWindowVisible())
        bar->SetPaneText(bar->CommandToIndex(ID_BJ_PANE_EXTENT), "");
}

CString CArmGrafFrame::GetPaneText(UINT id) const
{
    CQvStatusBar* bar = GetStatusBar();
    return bar ? bar->GetPaneText(bar->CommandToIndex(id)) : CString();
}

void CArmGrafFrame::ShowCursorPosition(CPoint point)
{
    CArmGrafView* view = GetGraphView();
    if (!view || !m_pBars)
        return;
    // The bars serve as the default when no figure is current. Stirrups and sections convert the
    // point themselves, since a figure's model coordinates depend on its own place in the view.
    CArmFigure* figure = m_pBars;
    CQvFigure* current = view->GetCurrentFigure();
    if (current == m_pStirrups)
        figure = m_pStirrups;
    float along = 0.0f;
    float local = 0.0f;
    if (current == m_pSections && m_pSections)
        m_pSections->ModelToSpan(point, along, local);
    else
        figure->ModelToSpan(point, along, local);
    ShowPaneValue(ID_BJ_PANE_BEAM_X, along);
    ShowPaneValue(ID_BJ_PANE_SPAN_X, local);
}

void CArmGrafFrame::UpdateRulers(UINT flags, int x, int y)
{
    // The base class moves the rulers first; the same client point then goes to the two position
    // panes.
    CBjelkeGraphicsFrame::UpdateRulers(flags, x, y);
    ShowCursorPosition(CPoint(x, y));
}
