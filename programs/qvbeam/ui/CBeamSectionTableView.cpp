#include "programs/qvbeam/ui/CBeamSectionTableView.h"

#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/base/StandardIds.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

#include <vector>

IMPLEMENT_DYNAMIC(CBeamSectionTableView, CTBasKBSnittAlfaView)
IMPLEMENT_DYNCREATE(CNodvKBResultView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CMomentKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CSkjaerKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CRissKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CSammenSnittKBAlfaView, CBeamSectionTableView)

namespace {

constexpr DWORD kLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kShown = WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT;
constexpr DWORD kGrid = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
constexpr double kColumnWidth = 6.54;
constexpr double kWideColumn = 8.17;
constexpr double kHeaderWidth = 4.09;
constexpr double kLowHeader = 12.5;
constexpr double kHighHeader = 21.0;

const DialogItemTemplate kSectionTableItems[] = {
    {"Button", "", IDC_QV_NAVIGATION_PLACE, BS_GROUPBOX, 4, 2, 120, 16},
    {"Static", "Felt nummer", IDC_STATIC, kLabel, 7, 26, 46, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_NUMBER, kShown, 56, 24, 30, 12},
    {"Static", "Spennvidde", IDC_STATIC, kLabel, 96, 26, 44, 8},
    {"Edit", nullptr, IDC_BJ_SPAN_LENGTH, kShown, 142, 24, 50, 12},
    {"Static", "mm", IDC_STATIC, kLabel, 196, 26, 20, 8},
    {SPREADSHEET_CLASS, "MaxCols=12 MaxRows=1", IDC_QB_SECTION_GRID, kGrid, 4, 42, 420, 120},
};

CBetBjelkeQvRec* RunOf(CView* view)
{
    return CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(view));
}

} // namespace

void RegisterBeamSectionTables()
{
    static const bool registered = [] {
        static const DialogTemplate form{WS_CHILD, 0, 0, 430, 170, nullptr, "MS Sans Serif", 8, kSectionTableItems,
                                         std::size(kSectionTableItems)};
        for (const UINT id : {IDD_QB_REQUIRED, IDD_QB_SECTION_SUMMARY, IDD_QB_MOMENT, IDD_QB_SHEAR, IDD_QB_CRACK})
            RegisterDialogResource(id, form);
        RegisterBeamTableTexts();
        return true;
    }();
    (void)registered;
}

CBeamSectionTableView::CBeamSectionTableView(UINT templateId, CBeamSectionInfo* layout, BeamTable table,
                                             double headerHeight)
    : CTBasKBSnittAlfaView((RegisterBeamSectionTables(), templateId)), m_layout(layout), m_table(table),
      m_headerHeight(headerHeight)
{
}

CBeamSectionTableView::~CBeamSectionTableView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
    delete m_layout;
}

CNodvKBResultView::CNodvKBResultView()
    : CBeamSectionTableView(IDD_QB_REQUIRED, new CNodvKBResultInfo, BeamTable::kRequired, kLowHeader)
{
    SetHelpId(0x20020);
}

CMomentKBAlfaView::CMomentKBAlfaView()
    : CBeamSectionTableView(IDD_QB_MOMENT, new CMomentKBResultInfo, BeamTable::kMoment, kHighHeader)
{
    SetHelpId(0x2002E);
}

CSkjaerKBAlfaView::CSkjaerKBAlfaView()
    : CBeamSectionTableView(IDD_QB_SHEAR, new CSkjaerKBResultInfo, BeamTable::kShear, kLowHeader)
{
    SetHelpId(0x20032);
}

CRissKBAlfaView::CRissKBAlfaView()
    : CBeamSectionTableView(IDD_QB_CRACK, new CRissKBResultInfo, BeamTable::kCrack, kLowHeader)
{
    SetHelpId(0x2002F);
}

CSammenSnittKBAlfaView::CSammenSnittKBAlfaView()
    : CBeamSectionTableView(IDD_QB_SECTION_SUMMARY, new CSammenSnittKBResultInfo, BeamTable::kExtendedSummary,
                            kHighHeader)
{
    SetHelpId(0x20031);
}

CSpreadControl* CBeamSectionTableView::GetSectionGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_SECTION_GRID));
}

void CBeamSectionTableView::OnInitialUpdate()
{
    CTBasKBSnittAlfaView::OnInitialUpdate();
    StretchGridWithView(*this, GetSectionGrid());
}

void CBeamSectionTableView::UpdateForm()
{
    if (!m_bSetUp)
        ShowSpan(0);
}

void CBeamSectionTableView::ShowSpan(int index)
{
    CBetBjelkeQvRec* run = RunOf(this);
    CStavKBList* spans = run ? run->GetSpans() : nullptr;
    if (!spans || index < 0 || index >= spans->GetCount())
        return;
    Show(dynamic_cast<CStavQvElem*>(spans->GetAt(index)));
}

int CBeamSectionTableView::SetChangeView(CQvDataSource* source)
{
    auto* span = dynamic_cast<CStavQvElem*>(source);
    if (!span)
        return 0;
    Show(span);
    return 1;
}

void CBeamSectionTableView::Show(CStavQvElem* span)
{
    if (!span)
        return;
    m_layout->BindSpan(span);
    m_span.SetMainSource(span);
    m_span.SetSource(span);
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_span.SetColumn(0, SB_LENGTH);
        std::vector<StaticsGridColumn> columns{{0, -1, 0, 0, kHeaderWidth, SS_CELL_STATICTEXT}};
        int column = 1;
        for (const BeamTableColumn& each : BeamTableColumns(m_table))
            columns.push_back({column++, each.column, each.explanation, each.heading,
                               column == 2 ? kColumnWidth : kWideColumn, SS_CELL_STATICTEXT});
        if (CSpreadControl* grid = GetSectionGrid()) {
            grid->SetMaxCols(static_cast<long>(columns.size()) - 1);
            SetUpStaticsGrid(*grid, m_layout, columns, m_headerHeight);
        }
        m_formData.BindSpreadInfo(IDC_BJ_SPAN_LENGTH, &m_span, 0);
    }
    const CQvRecordList* spans = span->GetOwnerList();
    CString number;
    number.Format("%d", spans ? spans->IndexOf(span) + 1 : 1);
    SetDlgItemText(IDC_BJ_SPAN_NUMBER, number);
    if (CSpreadControl* grid = GetSectionGrid())
        grid->ReloadSheet();
    m_formData.BroadcastUpdate();
}
