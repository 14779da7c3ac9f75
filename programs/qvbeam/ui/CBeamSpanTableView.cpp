/*
 * Shows all spans of a beam in one read-only grid, with a constant look per table for its form,
 * grid, help and column widths. The derived views differ in look and layout; the shared base
 * registers the forms, owns the layout, and on a form update binds it to the document's root
 * record and builds the columns. Until that binding gives a source, the set-up is left for a later
 * update. The summary adds its own grid class, and from there a double click or the edit command
 * turns a row into a span record and selects it in the project tree.
 */
#include "programs/qvbeam/ui/CBeamSpanTableView.h"

#include "framework/model/CQvDataSource.h"
#include "framework/model/CQvRecord.h"
#include "framework/model/CQvSpreadInfo.h"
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
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

#include <array>
#include <span>
#include <vector>

IMPLEMENT_DYNAMIC(CBeamSpanTableView, CTBasKBListAlfaView)
IMPLEMENT_DYNAMIC(CSammenFeltKBListControl, CNodeListControlStatic)
IMPLEMENT_DYNCREATE(CSammenFeltKBResultView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CForskyFeltKBetView, CBeamSpanTableView)
IMPLEMENT_DYNCREATE(CKFlensKBView, CBeamSpanTableView)

namespace {

using namespace DialogItems;

constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 12.5;
constexpr UINT kSpanHeading = 30043; // "Felt"

// Grid columns 2 and 4 of the summary are wider than its default of 6.54; the other two tables use
// their default throughout.
constexpr std::pair<int, double> kSummaryWidths[] = {{2, 8.99}, {4, 8.99}};

const SpanTableLook kSummary{IDD_QB_SPAN_SUMMARY,        IDC_QB_SPAN_SUMMARY_GRID, 0x20030, IDS_QB_HELP_SPAN_SUMMARY,
                             BeamTable::kCapacitySummary, 6.54,                     kSummaryWidths, true};
const SpanTableLook kDisplacements{IDD_QB_DISPLACEMENTS,     IDC_QB_DISPLACEMENT_GRID, 0x20022,
                                   IDS_QB_HELP_DISPLACEMENTS, BeamTable::kDisplacements, 7.56, {}, false};
const SpanTableLook kFlangeWidths{IDD_QB_FLANGE_WIDTHS,      IDC_QB_FLANGE_WIDTH_GRID, 0x2003B,
                                  IDS_QB_HELP_FLANGE_WIDTHS, BeamTable::kFlangeWidths, 8.17, {}, false};
// Each look must be listed here for its form to be registered.
const SpanTableLook* const kLooks[] = {&kSummary, &kDisplacements, &kFlangeWidths};

const StringTableEntry kHelpTexts[] = {
    {IDS_QB_HELP_SPAN_SUMMARY, "\tSammendrag kapasitetskontroll\n\nVed å dobbeltklikke i en linje får du frem alle "
                               "verdier for dette feltet."},
    {IDS_QB_HELP_DISPLACEMENTS, "\tForskyvninger for rarizevideza\n\nTabellen viser maksimale forskyvninger i hvert "
                                "felt for bruksgrenskombinasjoner. Bruddgrensekombinasjoner beregnes ikke."},
    {IDS_QB_HELP_FLANGE_WIDTHS, "Effektive flensbredder"},
};

// The form of a span table: the navigation bar's place above the grid, or
// the grid alone.
constexpr std::array<DialogItemTemplate, 2> FormItems(const SpanTableLook& look)
{
    // The array has two places in both cases. Without the navigation bar the grid comes first, the
    // second item stays empty, and the caller must cut it off. The grid then starts at 4 instead
    // of 22 and is 128 high instead of 110, so both forms end at 132.
    if (look.navigation)
        return {{
            BarPlace(IDC_QV_NAVIGATION_PLACE),
            Grid(look.gridId, "MaxCols=7 MaxRows=1", 4, 22, 330, 110),
        }};
    return {{
        Grid(look.gridId, "MaxCols=7 MaxRows=1", 4, 4, 330, 128),
    }};
}

void RegisterSpanTableForms()
{
    static const bool registered = [] {
        static std::vector<std::array<DialogItemTemplate, 2>> items;
        static std::vector<DialogTemplate> forms;
        // The spans made below view the arrays inside this vector. Room for all looks is reserved
        // first, because a reallocation would move the arrays and leave those spans dangling.
        items.reserve(std::size(kLooks));
        forms.reserve(std::size(kLooks));
        for (const SpanTableLook* look : kLooks) {
            const auto& formItems = items.emplace_back(FormItems(*look));
            // Leaves out the unused second item: the summary passes two items, the displacements
            // and the flange widths one.
            const std::size_t count = look->navigation ? 2 : 1;
            const DialogTemplate& form =
                forms.emplace_back(Outline(kFormStyle, 340, 140, nullptr, std::span(formItems).first(count)));
            RegisterDialogResource(look->templateId, form);
        }
        return true;
    }();
    (void)registered;
}

// Columns without a pair of their own get the look's default, so an empty list gives equal widths.
double WidthOf(const SpanTableLook& look, int column)
{
    for (const auto& [each, width] : look.widths) {
        if (each == column)
            return width;
    }
    return look.defaultWidth;
}

} // namespace

void RegisterBeamSpanTableTexts()
{
    CStringTableRegistry::RegisterProgram(kHelpTexts);
}

// The forms are registered in the comma expression, before the base class gets the template id.
// The view keeps a reference to the look and takes over the layout.
CBeamSpanTableView::CBeamSpanTableView(const SpanTableLook& look, CBeamSpanInfo* layout)
    : CTBasKBListAlfaView((RegisterSpanTableForms(), look.templateId)), m_look(look), m_layout(layout)
{
    SetHelpId(look.helpContext);
    SetDrawingInfo(NewTableSketch(look.table));
    SetDrawingTitleId(static_cast<int>(look.helpText));
}

// The layout is deleted here and the grid refers to it, so the window cannot be left for a base
// destructor to close.
CBeamSpanTableView::~CBeamSpanTableView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
    delete m_layout;
}

CSammenFeltKBResultView::CSammenFeltKBResultView() : CBeamSpanTableView(kSummary, new CSammenFeltKBResultInfo) {}

CForskyFeltKBetView::CForskyFeltKBetView() : CBeamSpanTableView(kDisplacements, new CForskyFeltKBetInfo) {}

CKFlensKBView::CKFlensKBView() : CBeamSpanTableView(kFlangeWidths, new CKFlensKBInfo) {}

CSpreadControl* CBeamSpanTableView::GetSpanGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(m_look.gridId));
}

CWnd* CBeamSpanTableView::GetGrid()
{
    // The control is looked up only once the view has a window; before that the answer is null.
    return GetSafeHwnd() ? GetDlgItem(m_look.gridId) : nullptr;
}

void CBeamSpanTableView::OnInitialUpdate()
{
    CTBasKBListAlfaView::OnInitialUpdate();
    StretchGridWithView(*this, GetSpanGrid());
}

void CBeamSpanTableView::UpdateForm()
{
    // The columns are built once. The flag is set only after both a grid and a source are found,
    // so an update that comes too early changes nothing lasting and the next one tries again.
    if (m_bSetUp)
        return;
    m_layout->SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetSpanGrid();
    if (!grid || !m_layout->GetSource())
        return;
    m_bSetUp = true;
    std::vector<StaticsGridColumn> columns{{0, -1, 0, kSpanHeading, kHeaderWidth, SS_CELL_STATICTEXT}};
    int column = 1;
    for (const BeamTableColumn& each : BeamTableColumns(m_look.table)) {
        // The grid numbers these columns from 1, after the row header; the help lookup numbers
        // them from 0, hence column - 1.
        columns.push_back({column, each.column, TableColumnHelpId(m_look.table, column - 1, each.explanation),
                           each.heading, WidthOf(m_look, column),
                           SS_CELL_STATICTEXT});
        ++column;
    }
    // The table only shows results: a row per span and none to append.
    grid->SetLineEditing(FALSE);
    // The row header is in the list but is not counted, so the maximum is one less than the number
    // of entries.
    grid->SetMaxCols(static_cast<long>(columns.size()) - 1);
    SetUpStaticsGrid(*grid, m_layout, columns, kHeaderHeight);
    // A list grid shows as many rows as its list has records.
    if (DynamicDowncast<CNodeListControlStatic>(grid))
        grid->SetLongProperty(QV_GRID_RECORD_COUNT, m_layout->GetSource()->GetCount());
    m_formData.BroadcastUpdate();
}

// The summary.

CSpreadControl* CSammenFeltKBResultView::CreateGridObject(int id)
{
    // The special grid class is made only for the summary's own grid id; other ids go to the base
    // class. OnEdit relies on this when it casts the grid.
    return id == GetLook().gridId ? new CSammenFeltKBListControl : CBeamSpanTableView::CreateGridObject(id);
}

void CSammenFeltKBResultView::OnEdit()
{
    auto* grid = dynamic_cast<CSammenFeltKBListControl*>(GetSpanGrid());
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    // SpanOfRow counts from 1 with the header as row 0, so the current row is raised by one:
    // current row 0 becomes row 1, the first span. A current row of -1 would become 0 and give
    // null, and nothing opens.
    CQvRecord* span = grid ? grid->SpanOfRow(GetCurrentRow() + 1) : nullptr;
    if (span && frame)
        frame->SelectSourceInTree(span, QB_SPAN_SECTION_SUMMARY_PLACE);
}

CQvRecord* CSammenFeltKBListControl::SpanOfRow(long row)
{
    // The rows are the records of the layout's list: the spans.
    CQvSpreadInfo* layout = GetSpreadInfo();
    CQvDataSource* spans = layout ? layout->GetSource() : nullptr;
    // Row 1 is the record at index 0 and row 3 the one at index 2. Row 0 or below, or a layout
    // that is missing or has no source yet, gives null.
    return row > 0 && spans ? spans->GetAt(static_cast<int>(row) - 1) : nullptr;
}

// The column is ignored, so any cell of the row will do. A double click on the header row finds no
// span and does nothing.
void CSammenFeltKBListControl::OnSheetDblClick(long, long row)
{
    CQvRecord* span = SpanOfRow(row);
    auto* frame = DynamicDowncast<C3WaySplitterFrame>(GetParentFrame());
    if (span && frame)
        frame->SelectSourceInTree(span, GetChangeViewIndex());
}
