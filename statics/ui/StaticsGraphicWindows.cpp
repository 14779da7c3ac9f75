/*
 * Runs the two graphic windows of the beam statics: one where the beam and its loads are drawn and
 * edited, one where result curves are shown. When the project tree shows a place, ShowPlace stores
 * the edit rights of the place in the view, lets the view take the record, and then has the frame
 * choose or drop a tool to match. The main-geometry view keeps its two figures and only changes
 * the load case, while the section-force view throws its curves away and builds new ones for each
 * place. The frames own no figures; they turn commands into tools, which pass to the view, and
 * write cursor positions into the status bar.
 */
#include "statics/ui/StaticsGraphicWindows.h"

#include "framework/model/CQvChangeView.h"
#include "platform/app/CCmdUI.h"
#include "framework/model/CQvRecordDocument.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvStatusBar.h"
#include "platform/app/CCreateContext.h"
#include "statics/model/CFeltKreftKBRec.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/StaticsHints.h"
#include "statics/ui/CBeamFigure.h"
#include "statics/ui/CBeamSelectTool.h"
#include "statics/ui/CBeamDrawTool.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CLoadDrawTool.h"
#include "statics/ui/CLoadFigure.h"
#include "statics/ui/CMinMaxDialog.h"
#include "statics/ui/CMinMaxFigure.h"
#include "statics/ui/CMinMaxTool.h"
#include "statics/ui/StaticsEditorResources.h"
#include "statics/ui/StaticsTableIds.h"

#include <algorithm>
#include <iterator>

// These make the classes creatable from their runtime class alone, which OnCreateClient relies on
// when it gets a view class from GetViewClass.
IMPLEMENT_DYNCREATE(CBjelkeGraphicsView, CQvDrawView)
IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafView, CBjelkeGraphicsView)
IMPLEMENT_DYNCREATE(CTKombKBSnittGrafView, CBjelkeGraphicsView)
IMPLEMENT_DYNCREATE(CBjelkeGraphicsFrame, CDrawMDIChildWnd)
IMPLEMENT_DYNCREATE(CKnuteOpplKBGrafFrame, CBjelkeGraphicsFrame)
IMPLEMENT_DYNCREATE(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)

BEGIN_MESSAGE_MAP(CBjelkeGraphicsView, CQvDrawView)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafView, CBjelkeGraphicsView)
    ON_WM_SIZE()
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
    ON_MESSAGE(ST_HINT_SECTIONS_CHANGED, OnSectionsChanged)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafView, CBjelkeGraphicsView)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnUpdatesResumed)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKnuteOpplKBGrafFrame, CBjelkeGraphicsFrame)
    ON_WM_CREATE()
    ON_COMMAND_RANGE(ID_BJ_TOOL_SELECT, ID_BJ_TOOL_TRAPEZOID_LOAD, OnTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BJ_TOOL_SELECT, ID_BJ_TOOL_TRAPEZOID_LOAD, OnUpdateTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BJ_PANE_SPAN_LABEL, ID_BJ_PANE_EXTENT, OnUpdatePane)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTKombKBSnittGrafFrame, CBjelkeGraphicsFrame)
    ON_WM_CREATE()
    ON_COMMAND(ID_BJ_TOOL_SELECT, OnDiagramTool)
    ON_UPDATE_COMMAND_UI(ID_BJ_TOOL_SELECT, OnUpdateDiagramTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_BJ_PANE_SPAN_LABEL, ID_BJ_PANE_BEAM_X, OnUpdatePane)
END_MESSAGE_MAP()

namespace {

// The figures of the statics windows: 5000 view units for 50000 mm, the
// beam's start 500 mm from the left.
constexpr float kFigureWidth = 5000.0f;
// With the figure width of 5000 units this gives 0.1 view unit per mm, so a span of 6000 mm is
// drawn 600 units long. Both windows use the same ratio.
constexpr float kModelWidth = 50000.0f;
constexpr float kOriginX = 500.0f;
constexpr float kGridStep = 50.0f;
// The ruler's labelled and short ticks (mm).
constexpr float kRulerMajorStep = 2000.0f;
// Four short steps make up one labelled step, 4 x 500 = 2000 mm.
constexpr float kRulerMinorStep = 500.0f;
constexpr UINT HID_BJ_MAIN_GEOMETRY_GRAPHICS = 0x20006;
constexpr UINT HID_BJ_SECTION_FORCE_GRAPHICS = 0x20013;

// Labels and values must alternate, starting with a label: CreatePanes tells them apart by odd and
// even index alone.
const UINT kMainGeometryPanes[] = {ID_BJ_PANE_BEAM_LABEL, ID_BJ_PANE_BEAM_X,       ID_BJ_PANE_SPAN_LABEL,
                                   ID_BJ_PANE_SPAN_X,     ID_BJ_PANE_EXTENT_LABEL, ID_BJ_PANE_EXTENT};
const UINT kSectionForcePanes[] = {ID_BJ_PANE_BEAM_LABEL, ID_BJ_PANE_BEAM_X, ID_BJ_PANE_SPAN_LABEL,
                                   ID_BJ_PANE_SPAN_X};

// The tools of the main-geometry window: command, tool id, support or load
// type.
struct ToolCommand {
    // The menu or toolbar command that starts the tool.
    UINT command;
    // The number the frame keeps in m_nTool while the tool is active. It starts at 1, since 0
    // there means no tool.
    int id;
    // Passed to the drawing tool as a support type for the beam tools and a load type for the load
    // tools. The select, section and trapezoid tools are created without it.
    int type;
};
// The types do not follow the order of the commands: the fixed support is type 6 and the uniform
// load type 0. A new command in the handled range needs a row here, or OnTool ignores it.
constexpr ToolCommand kTools[] = {
    {ID_BJ_TOOL_SELECT, 1, 0},           {ID_BJ_TOOL_CANTILEVER, 2, 0},      {ID_BJ_TOOL_SIMPLE, 3, 1},
    {ID_BJ_TOOL_FIXED, 4, 6},            {ID_BJ_TOOL_COLUMN_BELOW, 5, 3},    {ID_BJ_TOOL_COLUMN_ABOVE, 6, 4},
    {ID_BJ_TOOL_COLUMN_BOTH, 7, 5},      {ID_BJ_TOOL_SECTION, 8, 0},         {ID_BJ_TOOL_POINT_LOAD, 9, 1},
    {ID_BJ_TOOL_MOMENT_LOAD, 10, 2},     {ID_BJ_TOOL_UNIFORM_LOAD, 11, 0},   {ID_BJ_TOOL_TRAPEZOID_LOAD, 12, 3},
};

// The message map covers the whole range 2016 to 2031, but 2024 to 2027 have no row, so callers
// must be ready for null.
const ToolCommand* FindTool(UINT command)
{
    for (const ToolCommand& tool : kTools) {
        if (tool.command == command)
            return &tool;
    }
    return nullptr;
}

// Relies on the ids from the cantilever (2017) to the section tool (2023) being consecutive, with
// no load tool among them.
bool IsBeamTool(UINT command)
{
    return command >= ID_BJ_TOOL_CANTILEVER && command <= ID_BJ_TOOL_SECTION;
}

// Gives null for a null view or for a document that holds no records, so callers test the result
// before use.
CStatBjelkQvRec* RunOf(CView* view)
{
    auto* document = view ? dynamic_cast<CQvRecordDocument*>(view->GetDocument()) : nullptr;
    return document ? CStatBjelkQvRec::AsStatBjelkRec(document->GetRootRecord()) : nullptr;
}

// The place of the serviceability extremes in the spans' and the support
// nodes' lists (the ultimate ones are at 1).
constexpr int kServiceabilityPlace = 2;

// Tests for the very same list object, not for equal contents. The casts bring both sides to the
// same base class, so that the addresses can be compared.
bool IsSpanOrNodeList(CStatBjelkQvRec* run, const CQvDataSource* source)
{
    return run && source &&
           (source == static_cast<CQvDataSource*>(run->GetSpans()) ||
            source == static_cast<CQvDataSource*>(run->GetNodes()));
}

} // namespace

// A null view or one of another kind ends as 0, which means nothing may be edited.
DWORD EditStyleOf(const IQvFigureView* view)
{
    const auto* graphics = dynamic_cast<const CBjelkeGraphicsView*>(view);
    return graphics ? graphics->GetEditStyle() : 0;
}

// The views.

CBjelkeGraphicsView::CBjelkeGraphicsView()
{
    SetRulerSize(CQvSize(kRulerMajorStep, kRulerMinorStep));
}

// The order matters. Selections are cleared while the old figures still exist, then the style and
// the record are set, and only then is the frame asked for a tool, because its answer depends on
// the style and on whether a load case is shown. A null place leaves the style at 0.
void CBjelkeGraphicsView::ShowPlace(CQvChangeView* place)
{
    // What was selected at the place shown before is not selected here
    // (where the loads are not drawn, no handles and no Delete for them).
    for (int index = 0; index < GetFigureCount(); ++index)
        GetFigure(index)->ResetSelection(FALSE);
    SetEditStyle(place ? place->GetViewFlags() : 0);
    ShowChangeView(place);
    if (auto* frame = dynamic_cast<CBjelkeGraphicsFrame*>(GetParentFrame()))
        frame->UpdateTools(TRUE);
    // A place can be shown before the window exists, and then there is nothing to repaint.
    if (m_hWnd)
        Invalidate(FALSE);
}

// The base view takes no record. ShowPlace does not look at the answer, so a refusal still leaves
// the new style in force.
BOOL CBjelkeGraphicsView::ShowChangeView(CQvChangeView*)
{
    return FALSE;
}

// Steps over the view's own frame to the one around it; null when either is missing.
CFrameWnd* CBjelkeGraphicsView::OuterFrame() const
{
    CFrameWnd* frame = GetParentFrame();
    return frame ? frame->GetParentFrame() : nullptr;
}

// The tools are updated on deactivation too, so a tool that is no longer allowed is dropped then,
// while an allowed one stays.
void CBjelkeGraphicsView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    CQvDrawView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    if (bActivate && pActivateView == this) {
        CFrameWnd* outer = OuterFrame();
        // FALSE keeps the outer frame from notifying the view, which would call this method again.
        if (outer && outer->GetActiveView() != this)
            outer->SetActiveView(this, FALSE);
    }
    if (auto* frame = dynamic_cast<CBjelkeGraphicsFrame*>(GetParentFrame()))
        frame->UpdateTools(bActivate);
}

// The outer frame still points to this view if it was the active one. The pointer is cleared
// before the base handler, while the chain of parent windows can still be followed.
void CBjelkeGraphicsView::OnDestroy()
{
    CFrameWnd* outer = OuterFrame();
    if (outer && outer->GetActiveView() == this)
        outer->SetActiveView(nullptr, FALSE);
    CQvDrawView::OnDestroy();
}

CKnuteOpplKBGrafView::CKnuteOpplKBGrafView()
{
    SetHelpContext(HID_BJ_MAIN_GEOMETRY_GRAPHICS);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    SetViewFlags(QV_VIEW_VERT_GRID | QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS);
}

// The figures are made once, on the first call, and exist before the base class does its own
// initial update. Later calls only renew the links between view, frame and figures.
void CKnuteOpplKBGrafView::OnInitialUpdate()
{
    if (!m_pBeamFigure) {
        m_pLoadFigure = new CLoadFigure(kFigureWidth, kModelWidth, kOriginX);
        m_pBeamFigure = new CBeamFigure(kFigureWidth, kModelWidth, kOriginX, 0);
        AddFigure(m_pLoadFigure);
        AddFigure(m_pBeamFigure);
        m_pBeamFigure->AttachToRunRecord();
        m_pBeamFigure->CreateObjects();
        m_pLoadFigure->AttachToRunRecord();
        m_pLoadFigure->CreateObjects();
    }
    CBjelkeGraphicsView::OnInitialUpdate();
    // The frame gets plain pointers for its tools and rulers, and the load figure gets the frame
    // back. In a frame of another class both links are left out.
    if (auto* frame = dynamic_cast<CKnuteOpplKBGrafFrame*>(GetParentFrame())) {
        frame->SetFigures(m_pLoadFigure, m_pBeamFigure);
        m_pLoadFigure->SetFrame(frame);
    }
    m_pBeamFigure->SetLoadFigure(m_pLoadFigure);
}

// Only a load case is taken. For other places, or before the figures exist, the load figure keeps
// what it had and the answer is FALSE.
BOOL CKnuteOpplKBGrafView::ShowChangeView(CQvChangeView* place)
{
    auto* loadCase = place ? dynamic_cast<CLastKBRec*>(place->GetSource()) : nullptr;
    if (!loadCase || !m_pLoadFigure)
        return FALSE;
    m_pLoadFigure->ShowLoadCase(loadCase);
    return TRUE;
}

BOOL CKnuteOpplKBGrafView::CanEditBeam() const
{
    return (m_dwEditStyle & BJ_STYLE_EDIT_BEAM) != 0;
}

// Needs both a load case in the figure and the edit bit of the place. A place that only shows
// loads has the first without the second.
BOOL CKnuteOpplKBGrafView::CanEditFigureTable() const
{
    return m_pLoadFigure && m_pLoadFigure->HasLoadList() && (m_dwEditStyle & BJ_STYLE_EDIT_LOADS);
}

// Other sections change only what is drawn, so a repaint is enough and the base class is not asked
// to update.
void CKnuteOpplKBGrafView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == ST_HINT_SECTIONS_CHANGED) {
        Invalidate(FALSE);
        return;
    }
    CBjelkeGraphicsView::OnUpdate(pSender, lHint, pHint);
}

// Does nothing until both the window and the beam figure exist, because size messages can arrive
// before OnInitialUpdate.
void CKnuteOpplKBGrafView::KeepBeamInView()
{
    if (!m_pBeamFigure || !m_hWnd)
        return;
    // The beam figure is the lowest: its lower edge shown, the beam shows
    // with the loads standing on it.
    const CQvRect visible = GetVisibleArea();
    // The smaller y is the lower edge of the visible area, as y grows upwards. When that edge is
    // at or below the beam figure's offset, the beam already shows and the scroll position is left
    // alone.
    if (std::min(visible.m_p1.y, visible.m_p2.y) <= m_pBeamFigure->GetOffset().y)
        return;
    // Scrolls all the way down rather than just to the beam: with a limit of 300 and a position of
    // 120, it moves 180 device units.
    const int limit = GetScrollLimit(SB_VERT);
    const int position = GetDeviceScrollPosition().y;
    if (limit > position)
        OnScrollBy(CSize(0, limit - position), TRUE);
}

void CKnuteOpplKBGrafView::OnBecameLowerPane()
{
    KeepBeamInView();
}

// The base handler goes first, so that the visible area and the scroll limit are those of the new
// size. A minimised window reports zero sizes and is skipped.
void CKnuteOpplKBGrafView::OnSize(UINT nType, int cx, int cy)
{
    CBjelkeGraphicsView::OnSize(nType, cx, cy);
    // A pane lower than the figures (a window not maximised) would show
    // only the room above the beam.
    if (cx > 0 && cy > 0)
        KeepBeamInView();
}

// The same news can also come as a window message instead of a view update, and is answered with
// the same repaint.
LRESULT CKnuteOpplKBGrafView::OnSectionsChanged(WPARAM, LPARAM)
{
    Invalidate(FALSE);
    return 0;
}

// The message carries the record's address in wParam and the id of its table in lParam. While
// loads can be edited only rows of the load table select something, and support and span rows are
// passed over; otherwise it is the other way round. The answer is 1 in either case.
LRESULT CKnuteOpplKBGrafView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<CQvRecord*>(wParam);
    const int table = static_cast<int>(lParam);
    if (CanEditFigureTable()) {
        if (table == IDC_BJ_LOAD_GRID && m_pLoadFigure)
            m_pLoadFigure->SelectByRecord(record);
        return 1;
    }
    if ((table == IDC_BJ_SUPPORT_GRID || table == IDC_BJ_SPAN_GRID) && m_pBeamFigure)
        m_pBeamFigure->SelectByRecord(record);
    return 1;
}

CTKombKBSnittGrafView::CTKombKBSnittGrafView()
{
    SetHelpContext(HID_BJ_SECTION_FORCE_GRAPHICS);
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    SetViewFlags(QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS);
}

// The kind follows the choice of curves in BuildFigures, so the numbers in the dialog belong to
// the curve that was clicked. Change the two together.
CMinMaxDialog* CTKombKBSnittGrafView::CreateSectionDialog(CQvRecord* station, int spanIndex)
{
    auto* document = dynamic_cast<CVrkDocument*>(GetDocument());
    CStatBjelkQvRec* run = RunOf(this);
    int kind = m_pCombination ? CMinMaxDialog::kCombination : CMinMaxDialog::kUltimate;
    // Without a combination the ultimate extremes are the default. They give way at the
    // serviceability place, or when the run has no ultimate combinations.
    if (!m_pCombination && (m_serviceability || !(run && run->HasUlsCombinations())))
        kind = CMinMaxDialog::kServiceability;
    auto* dialog = new CStaMinMaxDialog(station, spanIndex, kind, m_pCombination, this);
    dialog->SetDocument(document);
    return dialog;
}

// Chooses the curves from three things: what the document has calculated, the combination shown,
// and the serviceability flag. It adds to the figures the view has, so old ones must be deleted
// first, as Rebuild does. Without a run record or results the view stays empty.
void CTKombKBSnittGrafView::BuildFigures()
{
    SetGridStep(kGridStep);
    SetSnap(TRUE);
    SetViewFlags(QV_VIEW_HORZ_CROSS | QV_VIEW_VERT_CROSS);
    CStatBjelkQvRec* run = RunOf(this);
    auto* document = dynamic_cast<CQvRecordDocument*>(GetDocument());
    if (!run || !document)
        return;
    // The two bits are separate: section forces can be calculated without displacements.
    const int state = document->GetCalcState();
    const bool statics = (state & BJ_CALC_STATICS) != 0;
    const bool displacements = (state & BJ_CALC_DISPLACEMENTS) != 0;
    std::vector<CMinMaxFigure*> figures;
    auto* combinations = dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations());
    // A combination marked as not calculated draws nothing at all, since the branch for the
    // extremes requires that no combination is set.
    if (m_pCombination && m_pCombination->GetInt(KB_KIND) != KB_KIND_NOT_CALCULATED) {
        const int kind = m_pCombination->GetInt(KB_KIND);
        // The place of the combination among the calculated ones, which the moment and shear
        // figures get; -1 without a combination list.
        const int uls = combinations ? combinations->CalculatedIndexOf(m_pCombination) : -1;
        if (statics) {
            figures.push_back(new CMinMaxMomentFigure(kFigureWidth, kModelWidth, kOriginX, 134, uls,
                                                      IDS_BJ_MOMENT_CURVES));
            figures.push_back(new CMinMaxSkjaerFigure(kFigureWidth, kModelWidth, kOriginX, 134, uls,
                                                      IDS_BJ_SHEAR_CURVES));
            // Only these two kinds have displacement curves. They use their own index from
            // SlsIndexOf, not the one used for moment and shear.
            if (displacements && (kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY)) {
                const int sls = combinations ? combinations->SlsIndexOf(m_pCombination) : -1;
                figures.push_back(new CMinMaxForskyFigure(kFigureWidth, kModelWidth, kOriginX, 144, sls,
                                                          IDS_BJ_DISPLACEMENT_CURVES));
            }
        }
    } else if (!m_pCombination) {
        // Ultimate curves come first when there are any. A run with serviceability combinations
        // only falls to the next branch, even away from the serviceability place.
        if (statics && run->HasUlsCombinations() && !m_serviceability) {
            figures.push_back(
                new CMinMaxMomentFigure(kFigureWidth, kModelWidth, kOriginX, 141, 0, IDS_BJ_ULS_MOMENT_CURVES));
            figures.push_back(
                new CMinMaxSkjaerFigure(kFigureWidth, kModelWidth, kOriginX, 141, 0, IDS_BJ_ULS_SHEAR_CURVES));
        } else if (statics) {
            figures.push_back(new CMinMaxMomentBruksFigure(kFigureWidth, kModelWidth, kOriginX, 141, 1));
            figures.push_back(new CMinMaxSkjaerBruksFigure(kFigureWidth, kModelWidth, kOriginX, 141, 1));
        }
        // Independent of the choice above: with both kinds calculated, the ultimate moment and
        // shear curves are shown together with the serviceability displacements.
        if (displacements && run->HasSlsCombinations())
            figures.push_back(new CMinMaxForskyFigure(kFigureWidth, kModelWidth, kOriginX, 147, 0,
                                                      IDS_BJ_SLS_DISPLACEMENT_CURVES));
    }
    // The figures are added in the order they were collected: moment, shear, displacement. The
    // vector holds them only until the view has them.
    for (CMinMaxFigure* figure : figures) {
        AddFigure(figure);
        figure->AttachToRunRecord();
    }
}

// ShowChangeView may already have built the curves, and building again would add them twice.
void CTKombKBSnittGrafView::OnInitialUpdate()
{
    if (GetFigureCount() == 0)
        BuildFigures();
    CBjelkeGraphicsView::OnInitialUpdate();
}

// All earlier figure pointers are dead after this, so none may be kept across a change of place.
// Scale and zoom go back to 1, and a zoom set by the user is lost.
void CTKombKBSnittGrafView::Rebuild()
{
    DeleteFigures();
    BuildFigures();
    SetScale(GetWorldSize().cx, GetWorldSize().cy, 1.0f, MM_LOMETRIC);
    SetZoom(1.0f);
}

BOOL CTKombKBSnittGrafView::ShowChangeView(CQvChangeView* place)
{
    CQvDataSource* source = place ? place->GetSource() : nullptr;
    // The place can hold a combination itself or a span's results, whose record pointer 0 leads to
    // the combination. Anything else leaves it null, which the rest of the class reads as showing
    // the extremes.
    if (auto* combination = dynamic_cast<CKombKBRec*>(source))
        m_pCombination = combination;
    else if (auto* forces = dynamic_cast<CFeltKreftKBRec*>(source))
        m_pCombination = forces->GetRecordPtr(0);
    else
        m_pCombination = nullptr;
    // The serviceability extremes of the spans or the supports show the
    // serviceability curves, whatever ultimate results there are.
    m_serviceability = !m_pCombination && place && place->GetIndexInSource() == kServiceabilityPlace &&
                       IsSpanOrNodeList(RunOf(this), source);
    // Must come after both members are set, since BuildFigures reads them.
    Rebuild();
    return TRUE;
}

// New results can change which curves exist, so the figures are built anew before the base handler
// resumes the updates.
LRESULT CTKombKBSnittGrafView::OnUpdatesResumed(WPARAM wParam, LPARAM lParam)
{
    Rebuild();
    return OnResumeUpdates(wParam, lParam);
}

// The frames.

BOOL CBjelkeGraphicsFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Works on a copy, so the caller's context keeps its own view class. The virtual GetViewClass
    // gives each frame its matching view.
    CCreateContext context = pContext ? *pContext : CCreateContext{};
    context.m_pNewViewClass = GetViewClass();
    CWnd* view = CreateView(&context);
    // Made active without a notice, so OnActivateView does not run yet and no tool is chosen
    // through it here.
    if (auto* created = DynamicDowncast<CView>(view))
        SetActiveView(created, FALSE);
    return view != nullptr;
}

// Takes over the tool in every case: it goes to the view, or is deleted when there is none.
void CBjelkeGraphicsFrame::SelectTool(CQvDrawTool* tool, int id)
{
    CQvDrawView* view = GetView();
    if (!view) {
        delete tool;
        return;
    }
    view->SetTool(tool, TRUE);
    // A null tool is stored as 0 whatever id was passed, so m_nTool is nonzero only while a tool
    // is set.
    m_nTool = tool ? id : 0;
    CQvFigure* figure = view->GetCurrentFigure();
    if (id != 1 && figure && !figure->GetSelection().empty())
        figure->ResetSelection(FALSE);
}

// Without a status bar the window simply goes on. Of six panes, 0, 2 and 4 are labels and lose
// their borders, while 1, 3 and 5 are values and start empty.
void CBjelkeGraphicsFrame::CreatePanes(const UINT* ids, int count)
{
    if (!CreateStatusBar())
        return;
    CQvStatusBar* bar = GetStatusBar();
    bar->SetIndicators(ids, count);
    for (int i = 0; i < count; ++i) {
        const bool value = i % 2 == 1;
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        // The pane's id, style and width are read first, so that writing them back changes only
        // the border.
        bar->GetPaneInfo(i, id, style, width);
        bar->SetPaneInfo(i, id, value ? style : style | SBPS_NOBORDERS, width);
        if (value)
            bar->SetPaneText(i, "");
    }
}

// Rounds to whole numbers: 1234.6 shows as "1235", and -0.3, which formats as "-0", shows as "0".
// A hidden bar is not written to.
void CBjelkeGraphicsFrame::ShowPaneValue(UINT id, float value)
{
    CQvStatusBar* bar = GetStatusBar();
    if (!bar || !bar->IsWindowVisible())
        return;
    CString text;
    text.Format("%.0f", value);
    FixNegativeZero(text);
    bar->SetPaneText(bar->CommandToIndex(id), text);
}

// The main-geometry window.

int CKnuteOpplKBGrafFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreatePanes(kMainGeometryPanes, static_cast<int>(std::size(kMainGeometryPanes)));
    CreateHorzRuler();
    return 0;
}

CKnuteOpplKBGrafView* CKnuteOpplKBGrafFrame::GetGraphView() const
{
    return dynamic_cast<CKnuteOpplKBGrafView*>(GetView());
}

// The rights are asked from the view each time rather than kept in the frame, so they follow the
// place shown.
BOOL CKnuteOpplKBGrafFrame::CanEditBeam() const
{
    const CKnuteOpplKBGrafView* view = GetGraphView();
    return view && view->CanEditBeam();
}

BOOL CKnuteOpplKBGrafFrame::CanEditLoads() const
{
    const CKnuteOpplKBGrafView* view = GetGraphView();
    return view && view->CanEditFigureTable();
}

void CKnuteOpplKBGrafFrame::SetFigures(CLoadFigure* loads, CBeamFigure* beam)
{
    m_pLoadFigure = loads;
    m_pBeamFigure = beam;
}

// Only the select tool is checked for rights here, because UpdateTools calls it directly. The
// others are held back by OnUpdateTool, which disables their commands.
void CKnuteOpplKBGrafFrame::OnTool(UINT id)
{
    const ToolCommand* tool = FindTool(id);
    if (!tool)
        return;
    if (id == ID_BJ_TOOL_SELECT && !CanEditBeam() && !CanEditLoads()) {
        SelectTool(nullptr, 0);
        return;
    }
    // The section tool is tested before the beam tools because IsBeamTool covers its id as well;
    // the other way round it would become a support tool.
    CQvDrawTool* created = nullptr;
    if (id == ID_BJ_TOOL_SELECT)
        created = new CBeamSelectTool;
    else if (id == ID_BJ_TOOL_SECTION)
        created = new CBeamTvsnTool(0);
    else if (IsBeamTool(id))
        created = new CBeamDrawTool(tool->type);
    else if (id == ID_BJ_TOOL_TRAPEZOID_LOAD)
        created = new CTrapLoadDrawTool;
    else
        created = new CLoadDrawTool(tool->type);
    SelectTool(created, tool->id);
}

// An id without a row in kTools, such as 2024, stays disabled and unchecked. With m_nTool at 5,
// only the command for a column below is checked.
void CKnuteOpplKBGrafFrame::OnUpdateTool(CCmdUI* pCmdUI)
{
    const ToolCommand* tool = FindTool(pCmdUI->m_nID);
    bool enabled = false;
    if (pCmdUI->m_nID == ID_BJ_TOOL_SELECT)
        enabled = CanEditBeam() || CanEditLoads();
    else if (IsBeamTool(pCmdUI->m_nID))
        enabled = CanEditBeam();
    else if (tool)
        enabled = CanEditLoads();
    pCmdUI->Enable(enabled);
    pCmdUI->SetCheck(tool && m_nTool == tool->id ? 1 : 0);
}

// A disabled pane draws no text, so labels and values are always enabled.
void CKnuteOpplKBGrafFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// The select tool is started only when no tool is active, so a drawing tool in use survives a new
// activation. When neither beam nor loads may be edited, the tool is dropped even on activation.
void CKnuteOpplKBGrafFrame::UpdateTools(BOOL activate)
{
    const bool allowed = CanEditBeam() || CanEditLoads();
    if (allowed && activate && m_nTool == 0)
        OnTool(ID_BJ_TOOL_SELECT);
    else if (!allowed && m_nTool != 0)
        SelectTool(nullptr, 0);
}

void CKnuteOpplKBGrafFrame::ShowExtent(float extent)
{
    ShowPaneValue(ID_BJ_PANE_EXTENT, extent);
}

void CKnuteOpplKBGrafFrame::ClearExtent()
{
    CQvStatusBar* bar = GetStatusBar();
    if (bar && bar->IsWindowVisible())
        bar->SetPaneText(bar->CommandToIndex(ID_BJ_PANE_EXTENT), "");
}

// Unlike the methods that write the pane, this also reads a hidden bar and then gives the text
// last set.
CString CKnuteOpplKBGrafFrame::GetExtentText() const
{
    CQvStatusBar* bar = GetStatusBar();
    return bar ? bar->GetPaneText(bar->CommandToIndex(ID_BJ_PANE_EXTENT)) : CString();
}

// Runs as the cursor moves. The first value is measured along the whole beam, the second within
// the span; until SetFigures has been called only the rulers follow.
void CKnuteOpplKBGrafFrame::UpdateRulers(UINT flags, int x, int y)
{
    CBjelkeGraphicsFrame::UpdateRulers(flags, x, y);
    if (!m_pBeamFigure)
        return;
    float along = 0.0f;
    float local = 0.0f;
    m_pBeamFigure->LocateOnBeam(CPoint(x, y), along, local);
    ShowPaneValue(ID_BJ_PANE_BEAM_X, along);
    ShowPaneValue(ID_BJ_PANE_SPAN_X, local);
}

// The section-force window.

int CTKombKBSnittGrafFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base creation goes first, because the diagram tool below needs the view it makes;
    // without a view, SelectTool would delete the tool.
    if (CBjelkeGraphicsFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    CreatePanes(kSectionForcePanes, static_cast<int>(std::size(kSectionForcePanes)));
    CreateHorzRuler();
    // A new window starts with the diagram tool: a click on the curves
    // shows the station's forces.
    OnDiagramTool();
    return 0;
}

// This frame does not override UpdateTools, so the tool stays whatever the place allows. It has id
// 1, which also means that choosing it keeps the selection.
void CTKombKBSnittGrafFrame::OnDiagramTool()
{
    SelectTool(new CMinMaxTool, 1);
}

void CTKombKBSnittGrafFrame::OnUpdateDiagramTool(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_nTool == 1 ? 1 : 0);
}

void CTKombKBSnittGrafFrame::OnUpdatePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CTKombKBSnittGrafFrame::UpdateRulers(UINT flags, int x, int y)
{
    CBjelkeGraphicsFrame::UpdateRulers(flags, x, y);
    // The figure is fetched from the view each time, because Rebuild replaces the curves. With no
    // curve figure current, the panes keep their last values.
    auto* figure = GetView() ? dynamic_cast<CMinMaxFigure*>(GetView()->GetCurrentFigure()) : nullptr;
    if (!figure)
        return;
    float along = 0.0f;
    float local = 0.0f;
    figure->LocateOnBeam(CPoint(x, y), along, local);
    ShowPaneValue(ID_BJ_PANE_BEAM_X, along);
    ShowPaneValue(ID_BJ_PANE_SPAN_X, local);
}

// The results of the lookups are not used; what counts is that the four classes are named here, so
// that the program refers to them. A new window needs both its frame and its view in the list.
void RegisterStaticsGraphicWindows()
{
    for (const CRuntimeClass* windowClass :
         {RUNTIME_CLASS(CKnuteOpplKBGrafFrame), RUNTIME_CLASS(CTKombKBSnittGrafFrame),
          RUNTIME_CLASS(CKnuteOpplKBGrafView), RUNTIME_CLASS(CTKombKBSnittGrafView)})
        (void)CRuntimeClass::FromName(windowClass->m_lpszClassName);
}
