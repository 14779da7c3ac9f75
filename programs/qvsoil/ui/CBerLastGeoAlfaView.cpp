/*
 * Shows one calculated load case at a time, its name through m_name and its single loads through
 * m_loads. OnInitialUpdate sets the sketch and, while no case is bound, passes the first
 * calculated case to Bind; SetChangeView passes on a case handed to the view. Bind gives both
 * layouts the record, sets up the controls once a case and the grid are both there, and refreshes
 * the display. OnOverview goes from the case on show back to what holds it.
 */
#include "programs/qvsoil/ui/CBerLastGeoAlfaView.h"

#include "framework/model/CQvRecordList.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CBerLastGeoAlfaView, CObjectItemView)

namespace {

// SetUpGrid attaches the choice texts by these two numbers, so they must stay the numbers the
// columns have in kLoadColumns.
constexpr int kKindColumn = 2;
constexpr int kDirectionColumn = 3;

const StaticsGridColumn kLoadColumns[] = {
    {0, -1, 0, 0, 3.27, SS_CELL_STATICTEXT},
    {1, ELC_MEMBER, 3120, 3122, 9.4, SS_CELL_STATICTEXT},
    {kKindColumn, ELC_KIND, 3124, 3126, 9.4, SS_CELL_STATICTEXT},
    {kDirectionColumn, ELC_DIRECTION, 3132, 3134, 6.54, SS_CELL_STATICTEXT},
    {4, ELC_X1, 3172, 3174, 6.54, SS_CELL_STATICTEXT},
    {5, ELC_Q1, 3176, 3178, 6.54, SS_CELL_STATICTEXT},
    {6, ELC_X2, 3184, 3186, 6.54, SS_CELL_STATICTEXT},
    {7, ELC_Q2, 3188, 3190, 6.54, SS_CELL_STATICTEXT},
};

const CQvGeotekKjor* RunOf(CView* view)
{
    return dynamic_cast<CQvGeotekKjor*>(GetViewDocumentRoot(view));
}

} // namespace

CBerLastGeoAlfaView::CBerLastGeoAlfaView() : CObjectItemView(IDD_LOAD_CALCULATED)
{
    RegisterInputViewResources();
    SetDrawingTitleId(static_cast<int>(IDS_GT_CALCULATED_LOAD_HELP));
}

CLastGeoRec* CBerLastGeoAlfaView::GetLoadCase() const
{
    return dynamic_cast<CLastGeoRec*>(m_name.GetSource());
}

CSpreadControl* CBerLastGeoAlfaView::GetLoadGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_LOAD_GRID));
}

void CBerLastGeoAlfaView::OnInitialUpdate()
{
    const CQvGeotekKjor* run = RunOf(this);
    if (CTegneInfo* sketch = CreateGeoBerLastInfo(run ? run->GetModel() : -1))
        SetDrawingInfo(sketch);
    // The controls are there (the grid subclassed) once the base has run:
    // only then can a case be bound to them.
    CObjectItemView::OnInitialUpdate();
    // A case already bound stays on show through a further initial update. With no calculated case
    // Bind gets null, m_bBound stays false, and the next initial update looks again.
    if (!m_bBound) {
        const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
        const CQvRecordList* cases = problem ? problem->GetCalculatedCases() : nullptr;
        Bind(cases && cases->GetCount() > 0 ? cases->GetAt(0) : nullptr);
    }
    // Repeated here because SetUpGrid has not run when there was no case to bind, and the empty
    // grid must be read-only too.
    if (CSpreadControl* grid = GetLoadGrid()) {
        grid->SetReadOnly(TRUE);
        grid->SetLineEditing(FALSE);
    }
}

// Returns 1 once the load case is shown; any other source, null included, gives 0 and leaves the
// present case alone.
int CBerLastGeoAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* loadCase = dynamic_cast<CLastGeoRec*>(source);
    if (!loadCase)
        return 0;
    Bind(loadCase);
    return 1;
}

void CBerLastGeoAlfaView::Bind(CQvRecord* loadCase)
{
    m_name.SetMainSource(GetViewDocumentRoot(this));
    m_name.BindRecord(loadCase);
    m_loads.BindCase(loadCase);
    // Bound once the grid is there to be set up; until then the case is
    // only remembered by the layouts.
    if (!m_bBound && loadCase && GetLoadGrid()) {
        // Lets this block run only once: later cases reuse the bound name control and the grid's
        // columns, and the choice texts are not added a second time.
        m_bBound = true;
        m_formData.BindSpreadInfo(IDC_LOAD_NAME, &m_name, 0);
        StretchGridWithView(*this, GetLoadGrid());
        if (CSpreadControl* grid = GetLoadGrid())
            SetUpGrid(*grid);
    }
    if (CSpreadControl* grid = GetLoadGrid())
        grid->ReloadSheet();
    m_formData.BroadcastUpdate();
}

void CBerLastGeoAlfaView::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_loads, kLoadColumns, 12.5);
    for (int kind = 0; kind < 4; ++kind)
        grid.AddColChoiceText(kKindColumn, kind, LoadStringText(IDS_GT_LOAD_KIND_BASE + static_cast<UINT>(kind)));
    grid.ApplyColChoices(kKindColumn);
    // The text for direction 0 lies one below the base id: 0 gives base - 1, 1 gives base and 3
    // gives base + 2. The kinds above start at their base itself.
    for (int direction = 0; direction < 4; ++direction)
        grid.AddColChoiceText(kDirectionColumn, direction, LoadStringText(IDS_GT_DIRECTION_BASE + static_cast<UINT>(direction) - 1));
    grid.ApplyColChoices(kDirectionColumn);
    grid.SetReadOnly(TRUE);
    grid.SetLineEditing(FALSE);
    grid.UpdateColColors();
}

void CBerLastGeoAlfaView::OnOverview()
{
    const CQvGeotekKjor* run = RunOf(this);
    CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    CLastGeoRec* loadCase = GetLoadCase();
    auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame());
    if (!frame || !problem || !loadCase)
        return;
    if (loadCase->GetOwnerList() == problem->GetCalculatedCases()) {
        frame->SelectListInTree(problem->GetCalculatedCases(), 0);
        return;
    }
    // A combination's own case: the combination that holds its list.
    if (CQvRecordList* list = loadCase->GetOwnerList())
        SelectInTree(list->GetOwnerRecord());
}
