/*
 * One corner layout, m_points, stands between the section and the grid. The binding hooks point it
 * at a section's corners, the grid takes its columns from it, and a reload once a section is shown
 * brings the new corners on screen. A message handler leads the other way, from a corner record to
 * its selection in the grid.
 */
#include "programs/qvbeam/ui/CBVilkAlfaView.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNCREATE(CBVilkAlfaView, CBasGeomView)

BEGIN_MESSAGE_MAP(CBVilkAlfaView, CBasGeomView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

constexpr float kFontSize = 8.0f;
constexpr double kColumnWidth = 12.28;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 12.5;
constexpr long kTypeKept = 1;
constexpr int kHeaderProperty = 280;
// "Hjørne", a text of the model.
constexpr UINT kCornerHead = 30019;

const BeamSectionControl kArbitraryControls[] = {
    {IDC_QB_SECTION_NAME, 0},
    {IDC_QB_NOTIONAL_SIZE, 9},
    {IDC_QB_BEAM_WIDTH, 10},
    {IDC_QB_SECTION_STANDARD, 8},
};

} // namespace

CBVilkAlfaView::CBVilkAlfaView()
    : BeamSectionView(IDD_QB_ARBITRARY_SECTION, HID_QB_ARBITRARY_SECTION, kArbitraryControls)
{
}

CSpreadControl* CBVilkAlfaView::GetCornerGrid() const
{
    // Null when the control is missing or is not a spread, so the callers test it before use.
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_CORNER_GRID));
}

void CBVilkAlfaView::OnFirstSection()
{
    m_points.BindIndex(ViewRun(this), 0);
}

void CBVilkAlfaView::OnSectionBound(CBVBjeTGKBRec& section)
{
    m_points.BindSection(&section);
}

void CBVilkAlfaView::BindMoreControls()
{
    CSpreadControl* grid = GetCornerGrid();
    // The form stretches to the view's width and height, the grid with it.
    StretchGridWithView(*this, grid);
    if (grid) {
        grid->SetSpreadInfo(&m_points);
        // Sheet columns count from 1, as column 0 holds the row headers, while the layout's fields
        // count from 0.
        grid->SetColBinding(1, static_cast<int>(IDS_QB_HELP_CORNER_Z), 0);
        grid->SetColBinding(2, static_cast<int>(IDS_QB_HELP_CORNER_Y), 1);
        SetUpGrid(*grid);
        grid->SetOptionBit32(TRUE);
    }
}

void CBVilkAlfaView::OnSectionShown()
{
    // Binding another section changes only what the layout points to, so the sheet has to be read
    // again.
    if (CSpreadControl* grid = GetCornerGrid())
        grid->ReloadSheet();
}

void CBVilkAlfaView::SetUpGrid(CSpreadControl& grid)
{
    grid.SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // The property calls below act on the current column and row, so these are saved here and put
    // back at the end.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetColWidthChars(-1, kColumnWidth);
    grid.SetColWidthChars(0, kHeaderWidth);
    // Column and row -1 address the whole sheet.
    grid.SetCol(-1);
    grid.SetRow(-1);
    grid.SetLongProperty(SSP_TYPEKEPT, kTypeKept);
    grid.SetColCellType(SS_CELL_EDIT, -1, TRUE);
    grid.SetRowHeight(0, kHeaderHeight);
    grid.SetRow(0);
    grid.SetCol(-1);
    grid.SetLongProperty(kHeaderProperty, 2);
    grid.SetCellTextId(kCornerHead, 0, 0);
    grid.SetCellTextId(IDS_QB_LABEL_Z, 1, 0);
    grid.SetCellTextId(IDS_QB_LABEL_Y, 2, 0);
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
}

LRESULT CBVilkAlfaView::OnShowRecord(WPARAM wParam, LPARAM)
{
    CObject* object = reinterpret_cast<CObject*>(wParam);
    // A null record answers 1 and leaves the selection alone.
    if (!object)
        return 1;
    auto* corner = dynamic_cast<CBTGPunktQvRec*>(object);
    if (!corner)
        return 0;
    if (CSpreadControl* grid = GetCornerGrid())
        grid->SelectRecord(corner);
    return 1;
}
