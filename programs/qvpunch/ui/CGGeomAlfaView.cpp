/*
 * Shows the load area, plate and edges as bound fields and the openings as a grid, and lets the
 * data decide which controls are visible or enabled. The first update sets the data sources, binds
 * the controls and starts watching the records behind them. Later field changes are gathered into
 * one posted reload, while a message about replaced data is answered at once. Both ways can end in
 * SetControls, which reads the plate layout and not the controls on the screen.
 */
#include "programs/qvpunch/ui/CGGeomAlfaView.h"

#include "concrete/plates/CQvGeoFlate.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CQvMDIFrameWnd.h"
#include "framework/ui/CQvWndDestination.h"
#include "framework/ui/IQvHelpPane.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvpunch/ui/CGjenTegneInfo.h"
#include "programs/qvpunch/ui/PunchForms.h"
#include "programs/qvpunch/ui/PunchResources.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/CStatGjenPlate.h"
#include "programs/qvpunch/model/PunchStrings.h"

#include <utility>

IMPLEMENT_DYNCREATE(CGGeomAlfaView, CVrkAlfaFormView)

BEGIN_MESSAGE_MAP(CGGeomAlfaView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_FIELDCHANGED, OnSettingChanged)
    ON_MESSAGE(WM_QV_DATAREPLACED, OnReloadKind)
    ON_MESSAGE(WM_QP_RELOADFORM, OnReloadForm)
END_MESSAGE_MAP()

namespace {

// The four edge flags and the four distances stand in consecutive columns in the order X1, X2, Z1,
// Z2, so Z1 has its flag at PG_COL_HAS_X1 + 2 and its distance at PG_COL_X1 + 2. SetControls
// counts on the same order.
const std::pair<int, int> kBindings[] = {
    {IDC_QP_SHAPE, PG_COL_SHAPE}, {IDC_QP_H, PG_COL_H},          {IDC_QP_B, PG_COL_B},
    {IDC_QP_D, PG_COL_D},         {IDC_QP_T, PG_COL_T},          {IDC_QP_HAS_X1, PG_COL_HAS_X1},
    {IDC_QP_HAS_X2, PG_COL_HAS_X1 + 1}, {IDC_QP_HAS_Z1, PG_COL_HAS_X1 + 2}, {IDC_QP_HAS_Z2, PG_COL_HAS_X1 + 3},
    {IDC_QP_X1, PG_COL_X1},       {IDC_QP_X2, PG_COL_X1 + 1},    {IDC_QP_Z1, PG_COL_X1 + 2},
    {IDC_QP_Z2, PG_COL_X1 + 3},
};

// The edges' check boxes and distances, in the order X1, X2, Z1, Z2.
const std::pair<int, int> kEdges[] = {
    {IDC_QP_HAS_X1, IDC_QP_X1}, {IDC_QP_HAS_X2, IDC_QP_X2}, {IDC_QP_HAS_Z1, IDC_QP_Z1}, {IDC_QP_HAS_Z2, IDC_QP_Z2}};

// What 0x8029 asks to reload.
constexpr WPARAM kReloadFields = 1;
constexpr WPARAM kReloadOpenings = 2;

} // namespace

CGGeomAlfaView::CGGeomAlfaView() : CVrkAlfaFormView(IDD_QP_GEOMETRY), m_pOpeningsInfo(new CGjenTegneInfoUtsp)
{
    RegisterPunchResources();
    SetDrawingInfo(new CGjenTegneInfoGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QP_HELP_GEOMETRY));
}

CGGeomAlfaView::~CGGeomAlfaView()
{
    // This view keeps the openings' drawing itself and must delete it; the geometry drawing was
    // handed to SetDrawingInfo and isn't deleted here.
    delete m_pOpeningsInfo;
}

void CGGeomAlfaView::OnInitialUpdate()
{
    CQvRecord* root = GetViewDocumentRoot(this);
    // Both layouts get the document's root before the base class runs its first update and before
    // any control is bound to them.
    m_plate.SetMainSource(root);
    m_openings.SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH | QV_FORM_STRETCH_HEIGHT, TRUE);
    for (const auto& [id, column] : kBindings)
        m_formData.BindSpreadInfo(id, &m_plate, column);
    SetComboChoices(*this, IDC_QP_SHAPE, IDS_QP_SHAPE_TEXTS, 2);
    m_pGrid = SetUpPunchGrid(m_formData, IDC_QP_OPENINGS_GRID, m_openings,
                             {{1, IDS_QP_OPENING_SHAPE, 0},
                              {2, IDS_QP_HU, 1},
                              {3, IDS_QP_BU, 2},
                              {4, IDS_QP_DU, 3},
                              {5, IDS_QP_XU, 4},
                              {6, IDS_QP_ZU, 5}},
                             false);
    // The form also works without the grid. With it, the shape choices are set before the sheet is
    // loaded.
    if (m_pGrid) {
        SetGridChoices(*m_pGrid, 1, IDS_QP_OPENING_SHAPE_TEXTS, 2);
        m_pGrid->ReloadSheet();
    }
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(root);
    CStatGjenPlate* model = run ? run->GetPlateModel() : nullptr;
    CQvLastflateRec* area = model ? model->GetLoadArea() : nullptr;
    // Shape, plate model and section geometry are separate records that this form shows together,
    // so all three are watched. One that can't be reached is passed as null.
    WatchSources(m_watch, this, {area ? area->GetShape() : nullptr, model, run ? run->GetSectionGeometry() : nullptr});
    m_formData.BroadcastUpdate();
    SetControls();
}

void CGGeomAlfaView::SetControls()
{
    // A shape that can't be read counts as -1, which matches neither rectangle nor circle, so the
    // size fields of both are hidden.
    int shape = -1;
    if (!m_plate.GetIntCell(shape, PG_COL_SHAPE, 0))
        shape = -1;
    ShowPunchControls(*this, {IDC_QP_H_LABEL, IDC_QP_H, IDC_QP_H_UNIT, IDC_QP_B_LABEL2, IDC_QP_B, IDC_QP_B_UNIT2},
                      shape == GF_RECTANGLE);
    ShowPunchControls(*this, {IDC_QP_D_LABEL, IDC_QP_D, IDC_QP_D_UNIT}, shape == GF_CIRCLE);
    // The sketch shows the sizes of the shape: drawn again for another one.
    if (shape != m_nSketchShape) {
        // Stored before the pane is refreshed, so the sketch is redrawn once per change of shape
        // and not each time the controls are decided.
        m_nSketchShape = shape;
        const CQvMDIFrameWnd* main = CQvMDIFrameWnd::GetMainFrame();
        if (IQvHelpPane* pane = main ? main->GetHelpPane() : nullptr)
            pane->Refresh();
    }
    int edge = 0;
    for (const auto& [check, distance] : kEdges) {
        int present = 0;
        // An edge is on only when its flag can be read and isn't 0. For the third pair, edge is 2,
        // so the flag of Z1 decides over IDC_QP_Z1. Turning an edge off disables its distance but
        // doesn't clear it.
        const bool on = m_plate.GetIntCell(present, PG_COL_HAS_X1 + edge, 0) && present != 0;
        EnablePunchControls(*this, {distance}, on);
        ++edge;
    }
}

LRESULT CGGeomAlfaView::OnSettingChanged(WPARAM, LPARAM)
{
    // Three changes in a row give one reload: the first posts it, and the other two find the flag
    // set.
    if (!m_bReloadPosted) {
        m_bReloadPosted = true;
        PostMessage(WM_QP_RELOADFORM, 0, 0);
    }
    return 1;
}

LRESULT CGGeomAlfaView::OnReloadForm(WPARAM, LPARAM)
{
    // Cleared first, so that a change during the broadcast posts another reload and isn't lost.
    m_bReloadPosted = false;
    m_formData.BroadcastUpdate();
    SetControls();
    return 0;
}

// Kind 1 reloads the shape and its sizes, decides the controls and reloads the grid as well; kind
// 2 reloads only the grid. Other kinds change nothing, yet the answer is still 1.
LRESULT CGGeomAlfaView::OnReloadKind(WPARAM wParam, LPARAM)
{
    if (wParam == kReloadFields) {
        for (const int id : {IDC_QP_SHAPE, IDC_QP_H, IDC_QP_B, IDC_QP_D})
            SendDlgItemMessage(id, WM_QV_RELOAD, 0, 0);
        SetControls();
    }
    if ((wParam == kReloadOpenings || wParam == kReloadFields) && m_pGrid)
        m_pGrid->FullReload();
    return 1;
}

void CGGeomAlfaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    CVrkAlfaFormView::OnUpdate(pSender, lHint, pHint);
    // An undo or a stored value can change the shape or an edge flag, so the controls are decided
    // again, after the base class has handled the update.
    if (lHint == WM_QV_UNDONE || lHint == WM_QV_VALUESTORED)
        SetControls();
}

void CGGeomAlfaView::ShowDrawingInfo(CTegneInfo* info, UINT templateId, int titleId, int focusedId, int helpId)
{
    // While the openings grid has the focus, its own drawing and title replace the ones passed in.
    // That drawing takes its document from the passed one each time, or null when there is none,
    // before it is shown.
    if (focusedId == IDC_QP_OPENINGS_GRID && m_pOpeningsInfo) {
        m_pOpeningsInfo->SetDocument(info ? info->GetDocument() : nullptr);
        CVrkAlfaFormView::ShowDrawingInfo(m_pOpeningsInfo, templateId, static_cast<int>(IDS_QP_HELP_OPENINGS),
                                          focusedId, helpId);
        return;
    }
    CVrkAlfaFormView::ShowDrawingInfo(info, templateId, titleId, focusedId, helpId);
}
