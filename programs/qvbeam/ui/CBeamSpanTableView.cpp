#include "programs/qvbeam/ui/CBeamSpanTableView.h"

#include "framework/model/CQvRecord.h"
#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBeamSpanTableView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CSammenFeltKBResultView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CForskyFeltKBetView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CKFlensKBView, CBeamSpanTableView)

namespace {

// Wide enough for the longest heading ("Mfmax/Mduk", "fmaxk (mm)").
constexpr double kColumnWidth = 8.99;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 12.5;
constexpr UINT kSpanHeading = 30043; // "Felt"

const DialogItemTemplate kSpanTableItems[] = {
    {"Button", "", IDC_QV_NAVIGATION_PLACE, BS_GROUPBOX, 4, 2, 120, 16},
    {SPREADSHEET_CLASS, "MaxCols=7 MaxRows=1", IDC_QB_SPAN_GRID, WS_VISIBLE | WS_BORDER | WS_TABSTOP, 4, 22, 330,
     110},
};

void RegisterSpanTables()
{
    static const bool registered = [] {
        static const DialogTemplate form{WS_CHILD, 0, 0, 340, 140, nullptr, "MS Sans Serif", 8, kSpanTableItems,
                                         std::size(kSpanTableItems)};
        for (const UINT id : {IDD_QB_SPAN_SUMMARY, IDD_QB_DISPLACEMENTS, IDD_QB_FLANGE_WIDTHS})
            RegisterDialogResource(id, form);
        RegisterBeamTableTexts();
        return true;
    }();
    (void)registered;
}

} // namespace

CBeamSpanTableView::CBeamSpanTableView(UINT templateId, CBeamSpanInfo* layout, BeamTable table)
    : CVrkAlfaFormView((RegisterSpanTables(), templateId)), m_layout(layout), m_table(table)
{
}

CBeamSpanTableView::~CBeamSpanTableView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
    delete m_layout;
}

CSammenFeltKBResultView::CSammenFeltKBResultView()
    : CBeamSpanTableView(IDD_QB_SPAN_SUMMARY, new CSammenFeltKBResultInfo, BeamTable::kCapacitySummary)
{
    SetHelpId(0x20030);
}

CForskyFeltKBetView::CForskyFeltKBetView()
    : CBeamSpanTableView(IDD_QB_DISPLACEMENTS, new CForskyFeltKBetInfo, BeamTable::kDisplacements)
{
    SetHelpId(0x20022);
}

CKFlensKBView::CKFlensKBView()
    : CBeamSpanTableView(IDD_QB_FLANGE_WIDTHS, new CKFlensKBInfo, BeamTable::kFlangeWidths)
{
    SetHelpId(0x2003B);
}

CSpreadControl* CBeamSpanTableView::GetSpanGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_SPAN_GRID));
}

void CBeamSpanTableView::OnInitialUpdate()
{
    CVrkAlfaFormView::OnInitialUpdate();
    StretchGridWithView(*this, GetSpanGrid());
}

void CBeamSpanTableView::UpdateForm()
{
    if (m_bSetUp)
        return;
    m_layout->SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetSpanGrid();
    if (!grid || !m_layout->GetSource())
        return;
    m_bSetUp = true;
    std::vector<StaticsGridColumn> columns{{0, -1, 0, kSpanHeading, kHeaderWidth, SS_CELL_STATICTEXT}};
    int column = 1;
    for (const BeamTableColumn& each : BeamTableColumns(m_table))
        columns.push_back({column++, each.column, each.explanation, each.heading, kColumnWidth, SS_CELL_STATICTEXT});
    grid->SetMaxCols(static_cast<long>(columns.size()) - 1);
    SetUpStaticsGrid(*grid, m_layout, columns, kHeaderHeight);
    m_formData.BroadcastUpdate();
}
