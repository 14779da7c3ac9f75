/*
 * Shows one load case in a form whose load fields depend on the model: wall, footing or strip.
 * SetChangeView, or OnInitialUpdate if no case has been bound yet, passes a load case to Bind,
 * which points the layout to it, connects the controls once and refreshes the form. The derived
 * views supply the layout, the drawing and, through GetBindings, the pairs of control and layout
 * column.
 */
#include "programs/qvsoil/ui/CLastGeoAlfaView.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "programs/qvsoil/ui/CGeoTegneInfo.h"
#include "programs/qvsoil/ui/InputViewResources.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CLastGeoAlfaView, CObjectItemView)
IMPLEMENT_DYNCREATE(CLastStotteView, CLastGeoAlfaView)
IMPLEMENT_DYNCREATE(CLastFundView, CLastGeoAlfaView)
IMPLEMENT_DYNCREATE(CLastStripeView, CLastGeoAlfaView)

BEGIN_MESSAGE_MAP(CLastGeoAlfaView, CObjectItemView)
    ON_MESSAGE(WM_QV_FOCUSFIRSTFIELD, OnFocusFirstField)
END_MESSAGE_MAP()

CLastGeoAlfaView::CLastGeoAlfaView(UINT templateId, CLastGeoInfo* layout)
    : CObjectItemView(templateId), m_layout(layout)
{
    RegisterInputViewResources();
    // The footing and strip views replace this title in their own constructors, which run later;
    // the wall view keeps it.
    SetDrawingTitleId(static_cast<int>(IDS_GT_LOAD_HELP));
}

CLastGeoRec* CLastGeoAlfaView::GetLoadCase() const
{
    return dynamic_cast<CLastGeoRec*>(m_layout->GetSource());
}

void CLastGeoAlfaView::OnInitialUpdate()
{
    CObjectItemView::OnInitialUpdate();
    // The first load case until the tree tells another; bound after the
    // form's own update, which sets its controls up afresh.
    if (!m_bBound) {
        const CQvGeotekKjor* run = dynamic_cast<CQvGeotekKjor*>(GetViewDocumentRoot(this));
        const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
        const CQvRecordList* cases = problem ? problem->GetLoadCases() : nullptr;
        // With no load cases this binds null, which leaves m_bBound false, so the first real case
        // still connects the controls.
        Bind(cases && cases->GetCount() > 0 ? cases->GetAt(0) : nullptr);
    }
}

int CLastGeoAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* loadCase = dynamic_cast<CLastGeoRec*>(source);
    // A source that is no load case is refused with 0, and the form keeps its present one.
    if (!loadCase)
        return 0;
    Bind(loadCase);
    return 1;
}

void CLastGeoAlfaView::Bind(CQvRecord* loadCase)
{
    m_layout->SetMainSource(GetViewDocumentRoot(this));
    m_layout->BindRecord(loadCase);
    if (!m_bBound && loadCase) {
        m_bBound = true;
        m_formData.BindSpreadInfo(IDC_LOAD_NAME, m_layout.get(), 0);
        // GetBindings is virtual, so it is asked here and not in the base constructor, where the
        // derived version could not be reached. Column 0 is the name, and the loads start at
        // column 1.
        for (const Binding& binding : GetBindings())
            m_formData.BindSpreadInfo(binding.control, m_layout.get(), binding.column);
    }
    // Kept in step with the bound case, and emptied when there is none.
    m_name = loadCase ? loadCase->GetString(LCF_NAME) : CString();
    m_formData.BroadcastUpdate();
}

void CLastGeoAlfaView::OnOverview()
{
    const CQvGeotekKjor* run = dynamic_cast<CQvGeotekKjor*>(GetViewDocumentRoot(this));
    CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
    if (auto* frame = dynamic_cast<C3WaySplitterFrame*>(GetParentFrame()); frame && problem)
        frame->SelectListInTree(problem->GetLoadCases(), 0);
}

LRESULT CLastGeoAlfaView::OnFocusFirstField(WPARAM, LPARAM)
{
    // The caret is scrolled into view only after the focus has gone to a default name; without a
    // load case nothing happens.
    if (CLastGeoRec* loadCase = GetLoadCase(); loadCase && FocusDefaultName(this, IDC_LOAD_NAME, loadCase, LCF_NAME)) {
        if (CWnd* edit = GetDlgItem(IDC_LOAD_NAME))
            edit->SendMessage(EM_SCROLLCARET, 0, 0);
    }
    return 0;
}

CLastStotteView::CLastStotteView() : CLastGeoAlfaView(IDD_LOAD_WALL, new CLastStotteInfo)
{
    SetDrawingInfo(new CGStotteTegneInfoLast);
}

std::span<const CLastGeoAlfaView::Binding> CLastStotteView::GetBindings() const
{
    // Static, because the returned span merely points to the array and must stay valid after the
    // call.
    static constexpr Binding kBindings[] = {
        {IDC_LOAD_WALL_N, 1}, {IDC_LOAD_WALL_M, 2}, {IDC_LOAD_WALL_H, 3}, {IDC_LOAD_WALL_P, 4}};
    return kBindings;
}

CLastFundView::CLastFundView() : CLastGeoAlfaView(IDD_LOAD_FOOTING, new CLastFundInfo)
{
    SetDrawingInfo(new CGFundamTegneInfoLast);
    SetDrawingTitleId(static_cast<int>(IDS_GT_FOOTING_LOAD_HELP));
}

std::span<const CLastGeoAlfaView::Binding> CLastFundView::GetBindings() const
{
    // The column numbers belong to this view's own layout: HX is column 4 here but column 3 in the
    // strip view, and MZ is 3 against 2.
    static constexpr Binding kBindings[] = {
        {IDC_LOAD_N, 1}, {IDC_LOAD_MX, 2}, {IDC_LOAD_MZ, 3}, {IDC_LOAD_HX, 4}, {IDC_LOAD_HZ, 5}};
    return kBindings;
}

CLastStripeView::CLastStripeView() : CLastGeoAlfaView(IDD_LOAD_STRIP, new CLastStripeInfo)
{
    SetDrawingInfo(new CGStripeTegneInfoLast);
    SetDrawingTitleId(static_cast<int>(IDS_GT_FOOTING_LOAD_HELP));
}

std::span<const CLastGeoAlfaView::Binding> CLastStripeView::GetBindings() const
{
    static constexpr Binding kBindings[] = {{IDC_LOAD_N, 1}, {IDC_LOAD_MZ, 2}, {IDC_LOAD_HX, 3}};
    return kBindings;
}
