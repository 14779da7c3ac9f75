/*
 * Shows the lists of the statics input, and the combinations as results, in grids bound to a
 * layout whose main source is the run record. The base view does the common work: the first
 * UpdateForm that finds both a run and a grid binds the layout, lets the derived view set up its
 * columns, and tells the grid how many records there are. The derived views supply the layout, the
 * column table and what their buttons do. Opening a result row or making a new geometry ends in a
 * selection in the tree.
 */
#include "statics/ui/StaticsListViews.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/model/QvCommandIds.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/app/CCmdUI.h"
#include "platform/base/MessageBox.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/ui/CBjelkeDocument.h"
#include "statics/ui/CKombGenererDial.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CNodeListControlGeom, CNodeListControlStatic)
IMPLEMENT_DYNAMIC(CNodeListControlKombResult, CNodeListControlStatic)
IMPLEMENT_DYNAMIC(CStaticsListView, CObjectListView)
IMPLEMENT_DYNCREATE(CGenGeomListView, CStaticsListView)
IMPLEMENT_DYNCREATE(CSoylGeomListView, CStaticsListView)
IMPLEMENT_DYNCREATE(CLasterKBListView, CStaticsListView)
IMPLEMENT_DYNCREATE(CKombinasjonerKBListView, CStaticsListView)
IMPLEMENT_DYNCREATE(CKombResultKBListView, CKombinasjonerKBListView)

BEGIN_MESSAGE_MAP(CLasterKBListView, CStaticsListView)
    ON_BN_CLICKED(IDC_BJ_SELF_WEIGHT, OnSelfWeight)
    ON_MESSAGE(WM_QV_SETMODIFIED, OnSetModified)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CKombinasjonerKBListView, CStaticsListView)
    ON_BN_CLICKED(IDC_BJ_GENERATE, OnGenerate)
END_MESSAGE_MAP()

namespace {

// The list grids' header row.
constexpr double kListHeaderHeight = BJ_HEADER_HEIGHT;
constexpr double kNameWidth = 30.0;
constexpr double kKindWidth = 12.0;
// The places of a combination list shown as results.
constexpr int kResultPlaces[] = {1, 2};
// A combination's item among the results.
constexpr int kCombinationResultsPlace = 1;

// Grid columns count from 1 and layout columns from 0, so the kind is layout column 1 in grid
// column 2, the column whose choices SetUpColumns fills in below.
const StaticsGridColumn kSectionColumns[] = {
    {1, 0, 1871, 1871, kNameWidth, SS_CELL_STATICTEXT},
    {2, 1, 1068, 1070, kKindWidth, SS_CELL_STATICTEXT},
};
const StaticsGridColumn kColumnColumns[] = {{1, 0, 1870, 1870, kNameWidth, SS_CELL_STATICTEXT}};
const StaticsGridColumn kLoadCaseColumns[] = {{1, 0, 1108, 1108, kNameWidth, SS_CELL_STATICTEXT}};
const StaticsGridColumn kCombinationColumns[] = {{1, 0, 1160, 1160, kNameWidth, SS_CELL_STATICTEXT}};

} // namespace

// The combinations' results grid.

void CNodeListControlKombResult::OnSheetDblClick(long, long row)
{
    CQvSpreadInfo* layout = GetSpreadInfo();
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    // Row 0 is the header and gives no record; grid row 3 is record 2 of the layout.
    CQvRecord* combination = layout && row > 0 ? layout->RecordAt(0, static_cast<int>(row) - 1) : nullptr;
    if (!frame || !combination)
        return;
    // The change view index is 3 here, the section forces. When the tree cannot select that place,
    // the combination's own item among the results is selected instead.
    if (!frame->SelectSourceInTree(combination, GetChangeViewIndex()))
        frame->SelectSourceInTree(combination, kCombinationResultsPlace);
}

// The base.

CStaticsListView::CStaticsListView(UINT nIDTemplate, UINT titleId, UINT helpId) : CObjectListView(nIDTemplate)
{
    SetHelpId(helpId);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(titleId));
}

CSpreadControl* CStaticsListView::CreateGridObject(int id)
{
    // CreateListGrid is virtual, so a view changes its grid class there, and with it what a double
    // click does, without touching this id test. Other ids get null.
    return id == IDC_QV_LIST_GRID ? CreateListGrid() : nullptr;
}

CSpreadControl* CStaticsListView::GetListGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QV_LIST_GRID));
}

CQvSpreadInfo* CStaticsListView::GetSpreadInfo()
{
    // The layout is handed out once it has a source; until then the answer is null.
    CQvSpreadInfo& layout = Layout();
    return layout.GetSource() ? &layout : nullptr;
}

void CStaticsListView::UpdateForm()
{
    CStatBjelkQvRec* run = ViewRun(this);
    CSpreadControl* grid = GetListGrid();
    // The flag is set after this test, so a call that comes before the run or the grid exists does
    // no harm and a later one tries again. Once set up, the columns are not built a second time.
    if (!run || !grid || m_bSetUp)
        return;
    m_bSetUp = true;
    // The run goes in first, because the list counted below is read back from the layout. Without
    // a list the grid is told 0 records.
    Layout().SetMainSource(run);
    SetUpColumns(*grid);
    const CQvDataSource* list = Layout().GetSource();
    grid->SetLongProperty(QV_GRID_RECORD_COUNT, list ? list->GetCount() : 0);
}

void CStaticsListView::OnInitialUpdate()
{
    CObjectListView::OnInitialUpdate();
    // The grid keeps its place below the bar and the buttons.
    StretchGridWithView(*this, GetListGrid());
}

// The section geometries.

CGenGeomListView::CGenGeomListView() : CStaticsListView(IDD_BJ_SECTION_LIST, IDS_BJ_HELP_SECTION_LIST, HID_BJ_SECTION_LIST)
{
}

void CGenGeomListView::SetUpColumns(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kSectionColumns, kListHeaderHeight);
    // The cells of column 2 hold a kind number, and each pair from the run ties such a number to
    // the text shown for it. The choices take effect in ApplyColChoices, so it has to come after
    // the loop.
    if (const CStatBjelkQvRec* run = ViewRun(this)) {
        for (const auto& [kind, textId] : run->GetSectionKindChoices())
            grid.AddColChoice(2, kind, textId);
    }
    grid.ApplyColChoices(2);
}

void CGenGeomListView::OnNew()
{
    CStatBjelkQvRec* run = ViewRun(this);
    CTverrGeomKBList* geometries = run ? run->GetSectionGeometries() : nullptr;
    // Without a run, a list or a new geometry the pointer is null and the selection in the tree
    // stays where it was.
    if (CQvRecord* made = geometries ? geometries->CreateNewGeometry() : nullptr)
        SelectInTree(made);
}

// The column geometries.

CSoylGeomListView::CSoylGeomListView() : CStaticsListView(IDD_BJ_COLUMN_LIST, IDS_BJ_HELP_COLUMN_LIST, HID_BJ_COLUMN_LIST)
{
}

void CSoylGeomListView::SetUpColumns(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kColumnColumns, kListHeaderHeight);
}

// The load cases.

CLasterKBListView::CLasterKBListView()
    : CStaticsListView(IDD_BJ_LOAD_CASE_LIST, IDS_BJ_HELP_LOAD_CASE_LIST, HID_BJ_LOAD_CASE_LIST)
{
}

void CLasterKBListView::SetUpColumns(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kLoadCaseColumns, kListHeaderHeight);
}

void CLasterKBListView::OnInitialUpdate()
{
    CStaticsListView::OnInitialUpdate();
    // The button's text depends on the model, so it is set as soon as the base has initialised the
    // form.
    UpdateSelfWeightButton();
}

void CLasterKBListView::UpdateSelfWeightButton()
{
    const CStatBjelkQvRec* run = ViewRun(this);
    const CLasterKBList* loadCases = run ? run->GetLoadCaseList() : nullptr;
    // Without a run or a load case list this is false, and the button offers the calculation.
    const bool has = loadCases && loadCases->HasSelfWeightCase();
    SetDlgItemText(IDC_BJ_SELF_WEIGHT, LoadStringText(has ? IDS_BJ_DELETE_SELF_WEIGHT : IDS_BJ_CALCULATE_SELF_WEIGHT));
}

void CLasterKBListView::OnSelfWeight()
{
    CStatBjelkQvRec* run = ViewRun(this);
    CLasterKBList* loadCases = run ? run->GetLoadCaseList() : nullptr;
    if (!loadCases)
        return;
    // The button works as a switch: a case that exists is removed, otherwise one is added, with a
    // message if that fails. The steps below run in each of these outcomes, so the text follows
    // what the list holds and not what was attempted.
    if (loadCases->HasSelfWeightCase())
        loadCases->RemoveSelfWeightCase();
    else if (!loadCases->AddSelfWeightCase())
        AfxMessageBox(LoadStringText(IDS_BJ_SELF_WEIGHT_FAILED), MB_OK | MB_ICONINFORMATION);
    UpdateSelfWeightButton();
    // The button's own window goes along as the message's last parameter, and this view as the
    // sender.
    if (CQvRecordDocument* document = run->GetDocument())
        document->SendToViews(WM_QV_SETMODIFIED, 1, reinterpret_cast<LPARAM>(GetDlgItem(IDC_BJ_SELF_WEIGHT)), this);
}

LRESULT CLasterKBListView::OnSetModified(WPARAM wParam, LPARAM lParam)
{
    // The form handles the message first and its answer is returned unchanged. The button is
    // refreshed afterwards, since the change may have added or removed the self-weight case.
    const LRESULT answer = FormAnswer(WM_QV_SETMODIFIED, wParam, lParam);
    UpdateSelfWeightButton();
    return answer;
}

// The combinations.

CKombinasjonerKBListView::CKombinasjonerKBListView()
    : CKombinasjonerKBListView(IDS_BJ_HELP_COMBINATION_LIST, HID_BJ_COMBINATION_LIST)
{
}

// The default constructor and the list of results both come through here, so they share one dialog
// template and differ in the ids they pass, if at all.
CKombinasjonerKBListView::CKombinasjonerKBListView(UINT titleId, UINT helpId)
    : CStaticsListView(IDD_BJ_COMBINATION_LIST, titleId, helpId)
{
}

void CKombinasjonerKBListView::SetUpColumns(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kCombinationColumns, kListHeaderHeight);
}

void CKombinasjonerKBListView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    // The base decides first, and the test below can then take New and Delete away. In the reverse
    // order the base could enable them again. At place 1 or 2 both are disabled; at place 0 the
    // base's decision stands.
    CStaticsListView::OnUpdateNavigation(pCmdUI);
    const int place = GetChangeViewIndex();
    const bool asResults = std::find(std::begin(kResultPlaces), std::end(kResultPlaces), place) != std::end(kResultPlaces);
    if (asResults && (pCmdUI->m_nID == ID_QV_NAV_NEW || pCmdUI->m_nID == ID_QV_NAV_DELETE))
        pCmdUI->Enable(FALSE);
}

void CKombinasjonerKBListView::OnGenerate()
{
    // The dialog works on a document of this type; with another one the button does nothing.
    auto* document = dynamic_cast<CVrkDocument*>(GetDocument());
    if (!document)
        return;
    CKombGenererDial dialog(document, this);
    dialog.DoModal();
}

// The combinations as results.

CKombResultKBListView::CKombResultKBListView()
    : CKombinasjonerKBListView(IDS_BJ_HELP_COMBINATION_LIST, HID_BJ_COMBINATION_LIST)
{
}
