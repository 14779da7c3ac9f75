/*
 * Shows one beam span's sections as a read-only grid, with a constant look per table giving its
 * form, grid, help and column widths. A derived view passes its look and a new layout to the
 * shared base, which owns the layout and registers the forms before the first one is used. Each
 * way of choosing a span ends in Show, which binds the layout and the span fields, builds the grid
 * columns the first time, and then reloads the rows. Stepping goes through the project tree first
 * and falls back to showing the span directly. m_bSetUp records that a span has been shown, so
 * later form updates leave the choice alone.
 */
#include "programs/qvbeam/ui/CBeamSectionTableView.h"

#include "framework/model/QvCommandIds.h"
#include "platform/app/CCmdUI.h"
#include "framework/ui/C3WaySplitterFrame.h"
#include "framework/ui/CListOrItemView.h"
#include "framework/ui/CQvFormView.h"
#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "programs/qvbeam/ui/BeamTableSketches.h"
#include "platform/base/StandardIds.h"
#include "platform/base/StringTable.h"
#include "platform/dialog/DialogItems.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinStyles.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsTableIds.h"
#include "statics/ui/StaticsViewSupport.h"

#include <array>
#include <vector>

IMPLEMENT_DYNAMIC(CBeamSectionTableView, CTBasKBSnittAlfaView)
IMPLEMENT_DYNCREATE(CNodvKBResultView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CMomentKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CSkjaerKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CRissKBAlfaView, CBeamSectionTableView)
IMPLEMENT_DYNCREATE(CSammenSnittKBAlfaView, CBeamSectionTableView)

namespace {

using namespace DialogItems;

constexpr double kNarrow = 6.54;
constexpr double kWide = 8.17;
constexpr double kHeaderWidth = 4.09;
constexpr double kLowHeader = 12.5;
constexpr double kHighHeader = 21.0;

// Pairs of grid column and width, for the columns that differ from the look's default. Column 0 is
// the row header and takes kHeaderWidth instead.
constexpr std::pair<int, double> kRequiredWidths[] = {{1, kNarrow}};
constexpr std::pair<int, double> kMomentWidths[] = {{2, 8.99}, {6, 8.99}, {3, 7.76}, {7, 7.76}};
constexpr std::pair<int, double> kShearWidths[] = {{7, kWide}};
constexpr std::pair<int, double> kSummaryWidths[] = {{3, 6.99}, {7, 6.99}};

const SectionTableLook kRequired{IDD_QB_REQUIRED,     IDC_QB_REQUIRED_GRID, 0x20020, IDS_QB_HELP_REQUIRED,
                                 BeamTable::kRequired, kLowHeader,          kWide,   kRequiredWidths};
const SectionTableLook kMoment{IDD_QB_MOMENT,     IDC_QB_MOMENT_GRID, 0x2002E, IDS_QB_HELP_MOMENT_TABLE,
                               BeamTable::kMoment, kHighHeader,       kNarrow, kMomentWidths};
const SectionTableLook kShear{IDD_QB_SHEAR,     IDC_QB_SHEAR_GRID, 0x20032, IDS_QB_HELP_SHEAR_TABLE,
                              BeamTable::kShear, kLowHeader,       kNarrow, kShearWidths};
const SectionTableLook kCrack{IDD_QB_CRACK,     IDC_QB_CRACK_GRID, 0x2002F, IDS_QB_HELP_CRACK_TABLE,
                              BeamTable::kCrack, kLowHeader,       kNarrow, {}};
const SectionTableLook kSummary{IDD_QB_SECTION_SUMMARY,     IDC_QB_SECTION_SUMMARY_GRID, 0x20031,
                                IDS_QB_HELP_SECTION_SUMMARY, BeamTable::kExtendedSummary, kHighHeader,
                                kNarrow,                     kSummaryWidths};
// RegisterBeamSectionTableForms walks this list, so a new look must be added here or its form is
// not registered.
const SectionTableLook* const kLooks[] = {&kRequired, &kMoment, &kShear, &kCrack, &kSummary};

const StringTableEntry kHelpTexts[] = {
    {IDS_QB_HELP_MOMENT_TABLE, "\tMomentutnyttelse\n\nTabellen viser momentutnyttelsen i hvert snitt for "
                               "bruddgrenskombinasjoner. Bruksgrensekombinasjoner beregnes ikke."},
    {IDS_QB_HELP_SHEAR_TABLE, "\tSkjærutnyttelse\n\nTabellen viser skjærutnyttelsen i hvert snitt for "
                              "bruddgrenskombinasjoner. Bruksgrensekombinasjoner beregnes ikke."},
    {IDS_QB_HELP_CRACK_TABLE, "\tRissutnyttelse\n\nTabellen viser rissutnyttelsen i hvert snitt for "
                              "bruksgrenskombinasjoner. Bruddgrensekombinasjoner beregnes ikke."},
    {IDS_QB_HELP_SECTION_SUMMARY, "\tKapasitetskontroll for et felt\n\nTabellen viser kapasitetskontrollen for "
                                  "moment, skjær og riss, samt største nedbøyning, for hvert snitt i feltet."},
    {IDS_QB_HELP_REQUIRED, "\tArmeringsforslag\n\nHer kan du se nødvendig armering (indeks n) og innlagt effektiv "
                           "armering (indeks e)."},
};

// The form of a section table with its grid.
constexpr std::array<DialogItemTemplate, 7> FormItems(int gridId)
{
    // Only the grid id differs between the tables. The MaxCols and MaxRows given here are starting
    // values; SetUpGrid sets the column count from the table's own columns.
    return {{
        BarPlace(IDC_QV_NAVIGATION_PLACE),
        Label(IDC_STATIC, "Felt nummer", 7, 24, 46),
        Shown(IDC_BJ_SPAN_NUMBER, 56, 24, 30),
        Label(IDC_STATIC, "Spennvidde", 96, 24, 44),
        Shown(IDC_BJ_SPAN_LENGTH, 142, 24, 50),
        Label(IDC_STATIC, "mm", 196, 24, 20),
        Grid(gridId, "MaxCols=12 MaxRows=1", 4, 42, 420, 120),
    }};
}

CBetBjelkeQvRec* RunOf(CView* view)
{
    return CBetBjelkeQvRec::AsBeamRecord(GetViewDocumentRoot(view));
}

// The first pair naming the column wins. In kMoment, column 2 gives 8.99 and column 3 gives 7.76,
// while column 4 is not listed and gets the default 6.54.
double WidthOf(const SectionTableLook& look, int column)
{
    for (const auto& [each, width] : look.widths) {
        if (each == column)
            return width;
    }
    return look.defaultWidth;
}

} // namespace

void RegisterBeamSectionTableTexts()
{
    CStringTableRegistry::RegisterProgram(kHelpTexts);
}

void RegisterBeamSectionTableForms()
{
    // The initialiser of a function-local static runs once, so each view's constructor can call
    // this function at no cost after the first.
    static const bool registered = [] {
        static std::vector<std::array<DialogItemTemplate, 7>> items;
        static std::vector<DialogTemplate> forms;
        // Reserving room for all looks keeps the references returned by emplace_back valid:
        // without it, a growing vector would move the arrays and templates already handed on. Both
        // vectors are static so that their contents outlive this function.
        items.reserve(std::size(kLooks));
        forms.reserve(std::size(kLooks));
        for (const SectionTableLook* look : kLooks) {
            const auto& formItems = items.emplace_back(FormItems(look->gridId));
            const DialogTemplate& form = forms.emplace_back(Outline(kFormStyle, 430, 170, nullptr, formItems));
            RegisterDialogResource(look->templateId, form);
        }
        return true;
    }();
    (void)registered;
}

// The comma expression registers the forms before the base class receives the template id. The
// look is kept by reference, so it must outlive the view, as the constants above do; the layout
// must come from new, because the destructor deletes it.
CBeamSectionTableView::CBeamSectionTableView(const SectionTableLook& look, CBeamSectionInfo* layout)
    : CTBasKBSnittAlfaView((RegisterBeamSectionTableForms(), look.templateId)), m_look(look), m_layout(layout)
{
    SetHelpId(look.helpContext);
    SetDrawingInfo(NewTableSketch(look.table));
    // One string id serves twice: the help text is also the title of the drawing.
    SetDrawingTitleId(static_cast<int>(look.helpText));
}

// The window must go before the layout is deleted, since the grid still points to it. Leaving this
// to a base destructor would be too late, as the layout would already be gone.
CBeamSectionTableView::~CBeamSectionTableView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
    delete m_layout;
}

CNodvKBResultView::CNodvKBResultView() : CBeamSectionTableView(kRequired, new CNodvKBResultInfo) {}

CMomentKBAlfaView::CMomentKBAlfaView() : CBeamSectionTableView(kMoment, new CMomentKBResultInfo) {}

CSkjaerKBAlfaView::CSkjaerKBAlfaView() : CBeamSectionTableView(kShear, new CSkjaerKBResultInfo) {}

CRissKBAlfaView::CRissKBAlfaView() : CBeamSectionTableView(kCrack, new CRissKBResultInfo) {}

CSammenSnittKBAlfaView::CSammenSnittKBAlfaView() : CBeamSectionTableView(kSummary, new CSammenSnittKBResultInfo) {}

CSpreadControl* CBeamSectionTableView::GetSectionGrid() const
{
    // Gives null when the target found under the id is not a spread control, so callers test the
    // result.
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(m_look.gridId));
}

void CBeamSectionTableView::OnInitialUpdate()
{
    CTBasKBSnittAlfaView::OnInitialUpdate();
    StretchGridWithView(*this, GetSectionGrid());
}

void CBeamSectionTableView::UpdateForm()
{
    // The flag is set by Show, not here. While the document has no span to show, each update tries
    // again; once a span is shown, an update no longer jumps back to the first.
    if (!m_bSetUp)
        ShowSpan(0);
}

// A missing root record, a missing list and an index outside 0 to count - 1 all leave the view as
// it is.
void CBeamSectionTableView::ShowSpan(int index)
{
    CBetBjelkeQvRec* run = RunOf(this);
    CStavKBList* spans = run ? run->GetSpans() : nullptr;
    if (!spans || index < 0 || index >= spans->GetCount())
        return;
    Show(dynamic_cast<CStavQvElem*>(spans->GetAt(index)));
}

// The cast decides: a source that is not a span, null included, is refused with 0 and the span
// shown stays.
int CBeamSectionTableView::SetChangeView(CQvDataSource* source)
{
    auto* span = dynamic_cast<CStavQvElem*>(source);
    if (!span)
        return 0;
    Show(span);
    return 1;
}

void CBeamSectionTableView::OnPrevious()
{
    StepSpan(-1);
}

void CBeamSectionTableView::OnNext()
{
    StepSpan(1);
}

// Finds the neighbour in the list that owns the current span. With three spans and the last one
// shown, a step of 1 gives index 2 + 1 = 3, which equals the count, so nothing happens; from the
// first, a step of -1 gives -1 and also stops.
void CBeamSectionTableView::StepSpan(int step)
{
    CQvRecord* span = GetSpan();
    CQvRecordList* spans = span ? span->GetOwnerList() : nullptr;
    const int index = spans ? spans->IndexOf(span) + step : -1;
    if (!spans || index < 0 || index >= spans->GetCount())
        return;
    // When the tree makes the selection, the span is shown through it, which keeps tree and table
    // in step. Only a false result makes the view change the span itself.
    if (!SelectInTree(spans->GetAt(index)))
        ShowSpan(index);
}

void CBeamSectionTableView::OnUpdateNavigation(CCmdUI* pCmdUI)
{
    // Only the overview button is decided here; the other navigation commands, and the overview
    // where there is one, keep the base class's rules.
    if (pCmdUI->m_nID == ID_QV_NAV_OVERVIEW && !HasOverview())
        pCmdUI->Enable(FALSE);
    else
        CTBasKBSnittAlfaView::OnUpdateNavigation(pCmdUI);
}

// Selects the list of spans, not a single span, at the place of its summary. Without a root record
// or a splitter frame as parent the command does nothing.
void CSammenSnittKBAlfaView::OnOverview()
{
    CBetBjelkeQvRec* run = RunOf(this);
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    if (run && frame)
        frame->SelectSourceInTree(run->GetSpans(), QB_SPANS_SUMMARY_PLACE);
}

void CBeamSectionTableView::SetUpGrid()
{
    // The list starts with the row header, grid column 0, which has no source column (-1) and no
    // heading.
    std::vector<StaticsGridColumn> columns{{0, -1, 0, 0, kHeaderWidth, SS_CELL_STATICTEXT}};
    int column = 1;
    for (const BeamTableColumn& each : BeamTableColumns(m_look.table)) {
        // Grid columns count from 1 because of the row header, while the help lookup counts the
        // table's columns from 0. Grid column 3 therefore asks for the help of table column 2.
        columns.push_back({column, each.column, TableColumnHelpId(m_look.table, column - 1, each.explanation),
                           each.heading, WidthOf(m_look, column),
                           SS_CELL_STATICTEXT});
        ++column;
    }
    CSpreadControl* grid = GetSectionGrid();
    if (!grid)
        return;
    // The table only shows results: a row per section and none to append.
    grid->SetLineEditing(FALSE);
    // The list includes the row header, which is not counted as a column: six table columns make
    // seven entries and a maximum of 6.
    grid->SetMaxCols(static_cast<long>(columns.size()) - 1);
    SetUpStaticsGrid(*grid, m_layout, columns, m_look.headerHeight);
    // Headings of two lines.
    column = 1;
    // A second pass over the same columns, numbered from 1 again to match the first. It follows
    // the set-up, which was given just the first heading, and writes both lines into row 0, the
    // header row.
    for (const BeamTableColumn& each : BeamTableColumns(m_look.table)) {
        if (each.gridHeading2 != 0)
            grid->SetCellTextPair(each.heading, each.gridHeading2, column, 0);
        ++column;
    }
}

// The layout and the span fields are bound first, because the one-time set-up and the reload below
// work on the span just bound. A null span changes nothing.
void CBeamSectionTableView::Show(CStavQvElem* span)
{
    if (!span)
        return;
    m_layout->BindSpan(span);
    m_span.SetMainSource(span);
    m_span.SetSource(span);
    // Columns and field bindings do not depend on which span is shown, so they are made once, with
    // the first span. Later spans only need new sources and a reload.
    if (!m_bSetUp) {
        m_bSetUp = true;
        m_span.SetColumn(0, SB_LENGTH);
        SetUpGrid();
        m_formData.BindSpreadInfo(IDC_BJ_SPAN_LENGTH, &m_span, 0);
    }
    const CQvRecordList* spans = span->GetOwnerList();
    CString number;
    // Spans are numbered from 1, so the one at index 0 shows as 1. A span without an owner list
    // also shows as 1.
    number.Format("%d", spans ? spans->IndexOf(span) + 1 : 1);
    SetDlgItemText(IDC_BJ_SPAN_NUMBER, number);
    if (CSpreadControl* grid = GetSectionGrid())
        grid->ReloadSheet();
    // Comes last, so that the bound controls, the span length among them, are updated with the new
    // source in place.
    m_formData.BroadcastUpdate();
}
