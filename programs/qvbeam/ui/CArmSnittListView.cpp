/*
 * Shows the document's reinforcement sections in a grid and, in the second view, draws the section
 * of the current row beside the table. UpdateForm binds the layout to the document root once both
 * grid and source exist, and the virtual SetUpGrid then gives each view its own columns. In the
 * view with the drawing, the grid subclass reports row changes to OnCurrentRowChanged and passes
 * typed span and station numbers to StoreSpanOrStation. m_pShown remembers the shown section and
 * is read through GetShownSection, which checks that it is still listed. The drawing comes from
 * one painter shared by the views; until SetSectionPainter has set it, the no-data message stands
 * in its place.
 */
#include "programs/qvbeam/ui/CArmSnittListView.h"

#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/CQvUndoList.h"
#include "framework/model/QvChangeFlags.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControlColData.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "platform/base/SysColor.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/gdi/CClientDC.h"
#include "platform/gdi/CPaintDC.h"
#include "programs/qvbeam/model/CArmSnittList.h"
#include "programs/qvbeam/model/CArmSnittRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "programs/qvbeam/ui/SectionMarkResources.h"
#include "statics/model/CStavKBList.h"
#include "statics/ui/StaticsGridSetup.h"
#include "statics/ui/StaticsViewSupport.h"

#include <cstddef>
#include <cstdlib>
#include <utility>

IMPLEMENT_DYNCREATE(CArmSnittListView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CArmSnittListViewNy, CArmSnittListView)
IMPLEMENT_DYNAMIC(CArmSnittSpreadControl, CSpreadControl)

BEGIN_MESSAGE_MAP(CArmSnittListView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CArmSnittListViewNy, CArmSnittListView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
    ON_MESSAGE(WM_QV_RESUMEUPDATES, OnCalculationEnded)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr double kColumnWidth = 5.0;
constexpr double kDrawnWidth = 6.5;
constexpr double kHeaderWidth = 3.27;
constexpr double kHeaderHeight = 12.5;
// The rows the table with the drawing shows.
constexpr int kVisibleRows = 14;
// The document's hint that the reinforcement was worked out again.
constexpr LPARAM kReinforcementRecalculated = 32872;

// The grid's columns of the table with the drawing.
constexpr int kSpanColumn = 2;
constexpr int kStationColumn = 3;
constexpr int kDrawnColumn = 5;

// Each entry ties a grid column to a record field, a control id, a heading text, a width and a
// cell type. Column 0 is the row heading and has field -1, as no field of the section stands
// behind it.
const StaticsGridColumn kListColumns[] = {
    {0, -1, 0, 0, kHeaderWidth, SS_CELL_EDIT},
    {1, ASC_NAME, IDC_QB_MARK_NAME, IDS_QB_MARK_NAME, kColumnWidth, SS_CELL_EDIT},
    {2, ASC_SPAN, IDC_QB_MARK_SPAN, IDS_QB_MARK_SPAN, kColumnWidth, SS_CELL_INTEGER},
    {3, ASC_POSITION, IDC_QB_MARK_DISTANCE, IDS_QB_MARK_DISTANCE, kColumnWidth, SS_CELL_EDIT},
};

// The station takes column 3 here and moves the distance to column 4, so kStationColumn must not
// be used on a grid set up from kListColumns, where column 3 is the distance.
const StaticsGridColumn kDrawnColumns[] = {
    {0, -1, 0, 0, kHeaderWidth, SS_CELL_EDIT},
    {1, ASC_NAME, IDC_QB_MARK_NAME, IDS_QB_MARK_NAME, kColumnWidth, SS_CELL_EDIT},
    {kSpanColumn, ASC_SPAN, IDC_QB_MARK_SPAN, IDS_QB_MARK_SPAN, kColumnWidth, SS_CELL_INTEGER},
    {kStationColumn, ASC_STATION, IDC_QB_MARK_STATION, IDS_QB_MARK_STATION, kColumnWidth, SS_CELL_INTEGER},
    {4, ASC_POSITION, IDC_QB_MARK_DISTANCE, IDS_QB_MARK_DISTANCE, kColumnWidth, SS_CELL_EDIT},
    {kDrawnColumn, ASC_DRAWN, IDC_QB_MARK_DRAWN, IDS_QB_MARK_DRAWN, kDrawnWidth, SS_CELL_COMBOBOX},
};

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The painter is a static inside the function, so it is constructed at the first call and can be
// set before any view exists. An empty one means that nothing draws sections, and callers test for
// that because calling an empty std::function throws.
CArmSnittListViewNy::SectionPainter& Painter()
{
    static CArmSnittListViewNy::SectionPainter painter;
    return painter;
}

// Limits the whole numbers a column accepts. Column data is counted from 0 without the row
// heading, so grid column 2 (the span) has its data at index 1. A column without data is left as
// it is.
void SetIntRange(CSpreadControl& grid, int gridColumn, int lower, int upper)
{
    if (CSpreadControlColData* data = grid.GetColData(gridColumn - 1)) {
        data->m_editData.SetIntMin(lower);
        data->m_editData.SetIntMax(upper);
    }
}

} // namespace

CArmSnittListView::CArmSnittListView() : CArmSnittListView(IDD_QB_SECTION_MARKS) {}

CArmSnittListView::CArmSnittListView(UINT templateId) : CVrkAlfaFormView(templateId)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_SECTION_MARKS);
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION_MARKS));
}

CArmSnittListView::~CArmSnittListView()
{
    // The grid lets its layout go while it still exists.
    if (m_hWnd)
        DestroyWindow();
}

// Null when the form has no such control or it is not a spread grid, so callers check the answer
// before using it.
CSpreadControl* CArmSnittListView::GetSectionGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_MARK_GRID));
}

void CArmSnittListView::UpdateForm()
{
    // The flag is set only when grid and source are both there, so a call that comes too early
    // changes nothing for good and a later one can still do the setup.
    if (m_bSetUp)
        return;
    m_layout.SetMainSource(GetViewDocumentRoot(this));
    CSpreadControl* grid = GetSectionGrid();
    if (!grid || !m_layout.GetSource())
        return;
    // Set before the grid is filled, so that an UpdateForm reached from within the setup returns
    // at once instead of setting up a second time.
    m_bSetUp = true;
    SetUpGrid(*grid);
    m_formData.BroadcastUpdate();
}

void CArmSnittListView::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kListColumns, kHeaderHeight);
}

LRESULT CArmSnittListView::OnShowRecord(WPARAM wParam, LPARAM)
{
    // The message carries the record as a CObject pointer in wParam; senders must convert to
    // CObject* before casting to an integer. Records of another type are answered with 0.
    auto* section = dynamic_cast<CArmSnittRec*>(reinterpret_cast<CObject*>(wParam));
    CSpreadControl* grid = GetSectionGrid();
    if (!section || !grid)
        return 0;
    return grid->SelectRecord(section);
}

// The table with the drawing.

void CArmSnittListViewNy::SetSectionPainter(SectionPainter painter)
{
    Painter() = std::move(painter);
}

bool CArmSnittListViewNy::PaintSection(CDC& dc, const CRect& area, CArmSnittRec& section)
{
    // Without a painter the answer is false, the same as when the painter could not draw.
    return Painter() && Painter()(dc, area, section);
}

CArmSnittListViewNy::CArmSnittListViewNy() : CArmSnittListView(IDD_QB_SECTION_MARKS_DRAWN) {}

// Looks for m_pShown among the list's present records by comparing addresses, without reaching
// into the record, because the section may have been deleted since it was chosen. Use this instead
// of m_pShown wherever the section is read.
CArmSnittRec* CArmSnittListViewNy::GetShownSection() const
{
    const CQvDataSource* list = m_layout.GetSource();
    for (int index = 0; list && m_pShown && index < list->GetCount(); ++index)
        if (list->GetAt(index) == m_pShown)
            return m_pShown;
    return nullptr;
}

// Only the section table gets the grid class that reports back to this view; any other id is
// answered with null.
CSpreadControl* CArmSnittListViewNy::CreateGridObject(int id)
{
    return id == IDC_QB_MARK_GRID ? new CArmSnittSpreadControl : nullptr;
}

void CArmSnittListViewNy::SetUpGrid(CSpreadControl& grid)
{
    SetUpStaticsGrid(grid, &m_layout, kDrawnColumns, kHeaderHeight);
    PlaceGrid(grid);
    // The stored values 1 and 0 read as yes and no in the drawn column. Both texts are added
    // before ApplyColChoices puts them to use.
    grid.AddColChoiceText(kDrawnColumn, 1, LoadStringText(IDS_QB_YES));
    grid.AddColChoiceText(kDrawnColumn, 0, LoadStringText(IDS_QB_NO));
    grid.ApplyColChoices(kDrawnColumn);
    int lower = 0;
    int upper = 0;
    if (m_layout.GetSpanRange(lower, upper))
        SetIntRange(grid, kSpanColumn, lower, upper);
    // No row has been entered yet, so the first section is chosen here to give the drawing and the
    // station limits a start.
    OnCurrentRowChanged(0);
}

// Takes a row counted from 0. The section must be remembered first, as both calls after it ask
// GetShownSection.
void CArmSnittListViewNy::OnCurrentRowChanged(int row)
{
    m_pShown = m_layout.GetSection(row);
    UpdateStationRange();
    RedrawSection();
}

// The range belongs to the whole station column while the limits belong to one section's span, so
// it has to be set anew whenever the shown section or its span changes. Without a section or a
// span the column takes -1 to 100.
void CArmSnittListViewNy::UpdateStationRange()
{
    CSpreadControl* grid = GetSectionGrid();
    if (!grid)
        return;
    int lower = -1;
    int upper = 100;
    CArmSnittRec* shown = GetShownSection();
    if (shown && shown->GetSpan()) {
        // The limits are stored in the record and worked out on request, so they are refreshed
        // before they are read.
        shown->UpdateStationLimits();
        lower = shown->GetStationLower();
        upper = shown->GetStationUpper();
    }
    SetIntRange(*grid, kStationColumn, lower, upper);
}

// Writes through the layout, with row counted from 0 as in OnCurrentRowChanged. The span is stored
// as a choice and the station as a plain number. Columns other than these two are refused before
// an undo step is opened.
bool CArmSnittListViewNy::StoreSpanOrStation(int gridColumn, int row, int value)
{
    if (gridColumn != kSpanColumn && gridColumn != kStationColumn)
        return false;
    CQvRecordDocument* document = m_layout.GetDocument();
    CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    if (undo)
        undo->BeginAction(IDS_QV_ACTION_WRITE_DATA);
    if (gridColumn == kSpanColumn)
        m_layout.SetChoiceCell(value, kTyped, nullptr, ASC_SPAN, row);
    else
        m_layout.SetIntCell(value, kTyped, nullptr, ASC_STATION, row);
    // Each BeginAction needs its EndAction, so nothing between the two may return early.
    if (undo)
        undo->EndAction();
    // A new span brings other station limits, but the column follows the shown section only, so a
    // change in another row leaves the range alone.
    if (m_layout.GetSection(row) == GetShownSection())
        UpdateStationRange();
    RedrawSection();
    return true;
}

void CArmSnittListViewNy::PlaceGrid(CSpreadControl& grid)
{
    // The form takes a grid without other data controls for a table that
    // fills the view; this one keeps its place beside the drawing.
    m_formData.SetFlag(QV_FORM_ONE_GRID, FALSE);
    grid.SetExactResize(FALSE);
    grid.SetLongProperty(SSP_AUTOSIZE, 0);
    // The place is read from the dialog template by the grid's control id, so moving the table in
    // the template moves it here too.
    const DialogTemplate* form = FindDialogResource(m_nIDTemplate);
    for (std::size_t i = 0; form && i < form->count; ++i) {
        const DialogItemTemplate& item = form->items[i];
        if (item.id != grid.GetDlgCtrlID())
            continue;
        // The template gives position and size, while CRect takes corners: x 10 and cx 120 make a
        // right edge of 130. MapDialogRect then turns dialog units into pixels for the form's
        // font.
        CRect place(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&place);
        grid.MoveWindow(&place);
    }
}

void CArmSnittListViewNy::UpdateForm()
{
    // The base sets up only once, but the fitting runs at each call, since the grid may not have
    // had a row to measure before.
    CArmSnittListView::UpdateForm();
    if (CSpreadControl* grid = GetSectionGrid())
        FitGridToRows(*grid);
}

void CArmSnittListViewNy::FitGridToRows(CSpreadControl& grid)
{
    // As high as its heading and its rows need, measured on its first row
    // once the grid holds one; the frame below the rows is as thick as the
    // one above the heading.
    CRect corner;
    CRect first;
    // Cell (0, 0) is the heading's corner and (0, 1) the heading of the first row. If either
    // cannot be measured, the grid keeps its height.
    if (!grid.GetCellRect(0, 0, corner) || !grid.GetCellRect(0, 1, first) || first.Height() <= 0)
        return;
    CRect window;
    grid.GetWindowRect(&window);
    // With a corner from 2 to 20 and rows 16 high this gives 20 + 14 * 16 + 2 = 246. The rows are
    // taken to be as high as the first.
    const int height = corner.bottom + kVisibleRows * first.Height() + corner.top;
    // Resizes only on a real difference, and changes the height alone: width, position and
    // stacking order stay.
    if (window.Height() != height)
        grid.SetWindowPos(nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CArmSnittListViewNy::ShowsNoDataMessage() const
{
    const CWnd* message = GetDlgItem(IDC_QB_MARK_NO_DATA);
    // Tests the message's own style bit rather than IsWindowVisible, which would also answer no
    // while the view around it is hidden.
    return message && (message->GetStyle() & WS_VISIBLE) != 0;
}

void CArmSnittListViewNy::RedrawSection()
{
    CWnd* area = GetDlgItem(IDC_QB_MARK_DRAWING);
    if (!area)
        return;
    bool drawn = false;
    CArmSnittRec* shown = GetShownSection();
    // Only a section with state 0 has what the drawing needs; in other states the message is shown
    // instead.
    if (shown && shown->GetSectionState() == 0 && Painter()) {
        CClientDC dc(area);
        CRect rect;
        area->GetClientRect(&rect);
        // Drawing at once, rather than waiting for a paint message, gives the painter's answer,
        // which decides whether the message is shown.
        drawn = Painter()(dc, rect, *shown);
    }
    if (CWnd* message = GetDlgItem(IDC_QB_MARK_NO_DATA))
        message->ShowWindow(drawn ? SW_HIDE : SW_SHOW);
    area->Invalidate();
}

void CArmSnittListViewNy::OnPaint()
{
    {
        // Constructing and destroying the paint DC validates the view's update region; without it
        // Windows would keep sending WM_PAINT. The block ends it before the drawing below, which
        // goes to the child window through a DC of its own.
        CPaintDC dc(this);
    }
    CWnd* area = GetDlgItem(IDC_QB_MARK_DRAWING);
    CArmSnittRec* shown = GetShownSection();
    if (!area || !shown || shown->GetSectionState() != 0 || !Painter())
        return;
    CClientDC dc(area);
    CRect rect;
    area->GetClientRect(&rect);
    // The old picture is cleared first, as the painter draws over whatever is in the area.
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
    Painter()(dc, rect, *shown);
}

void CArmSnittListViewNy::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // The base handles the update first; a new calculation can then change the bars of a section
    // that is still the shown one, which no row change would report.
    CArmSnittListView::OnUpdate(pSender, lHint, pHint);
    if (lHint == kReinforcementRecalculated)
        RedrawSection();
}

// Not virtual: this class's message map names its own handler, so the base's selection in the grid
// has to be called here.
LRESULT CArmSnittListViewNy::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    const LRESULT shown = CArmSnittListView::OnShowRecord(wParam, lParam);
    if (auto* section = dynamic_cast<CArmSnittRec*>(reinterpret_cast<CObject*>(wParam))) {
        // Set directly, so the drawing follows the record asked for even if selecting it in the
        // grid does not enter a new row.
        m_pShown = section;
        UpdateStationRange();
        RedrawSection();
    }
    return shown;
}

// The spans may have changed since SetUpGrid set the column's limits, so they are taken again. If
// no range can be had, the old one stays.
LRESULT CArmSnittListViewNy::OnCalculationEnded(WPARAM, LPARAM)
{
    int lower = 0;
    int upper = 0;
    CSpreadControl* grid = GetSectionGrid();
    if (grid && m_layout.GetSpanRange(lower, upper))
        SetIntRange(*grid, kSpanColumn, lower, upper);
    return 0;
}

// The grid.

void CArmSnittSpreadControl::OnActiveRowEntered(long oldRow, long newRow)
{
    CSpreadControl::OnActiveRowEntered(oldRow, newRow);
    // Grid rows count from 1 below the heading and the view's rows from 0, so grid row 3 is
    // section 2. A grid under another kind of parent reports nothing.
    if (auto* view = dynamic_cast<CArmSnittListViewNy*>(GetParent()))
        view->OnCurrentRowChanged(static_cast<int>(newRow) - 1);
}

// Sends typed span and station numbers through the view, which adds the undo step and refreshes
// limits and drawing. The other columns, and the heading row 0, take the usual way of the base
// class.
BOOL CArmSnittSpreadControl::StoreCellValue(CQvDataCell& cell, int column, int row, UINT flags, CObject* destination)
{
    auto* view = dynamic_cast<CArmSnittListViewNy*>(GetParent());
    if (view && (column == kSpanColumn || column == kStationColumn) && row >= 1) {
        const CString text = GetCellText(column, row);
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // The whole text must be a number: "3" ends at its terminator and is stored, "3a" stops at
        // the letter and an empty cell reads no digit, so both are refused and the record stays
        // unchanged.
        if (end == static_cast<const char*>(text) || *end != '\0')
            return FALSE;
        return view->StoreSpanOrStation(column, row - 1, static_cast<int>(value)) ? TRUE : FALSE;
    }
    return CSpreadControl::StoreCellValue(cell, column, row, flags, destination);
}
