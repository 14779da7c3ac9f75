/*
 * Shows and edits the reinforcement of a section in grids of bar groups, with combo box and edits
 * for the stirrups of beams and columns. Each form's UpdateForm hands its own layout members to
 * the base, which points them at a list of the document and ties grid columns to layout columns.
 * The base also gives the grids their cell types, limits and heads. Walls and columns reuse the
 * bottom and top lists of slabs and beams for their two sides. Whether the second grid column
 * holds a spacing or a count is asked of the layout once it has its source.
 */
#include "programs/qvsect/ui/CBArmB1View.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecord.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "platform/window/WinMessages.h"
#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewSupport.h"
#include "programs/qvsect/model/SectKinds.h"
#include "statics/ui/BarDiameterColumn.h"

// The base takes constructor arguments and so cannot be created by its runtime class; the forms
// below have default constructors and can.
IMPLEMENT_DYNAMIC(CBArmB1View, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CBTArmDekkOB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmBjeOB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmRSoyOB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmSSoyLB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmBjeFB1View, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmDobbVeggView, CBArmB1View)
IMPLEMENT_DYNCREATE(CBTArmEnkVeggView, CBArmB1View)

namespace {

// Grid properties the set-up gives the cells (their meaning is the grid's).
constexpr int kStepProperty = 171;
constexpr int kIntegerProperty = 180;
constexpr int kHeaderProperty = 280;

// The heads of the columns and the help texts of the grid's columns.
constexpr UINT kGroupHead = 1208;     // "Arm.grp."
constexpr UINT kDiameterHead = 1218;  // "Ø (mm)"
constexpr UINT kSpacingHead = 1222;   // "cc (mm)"
constexpr UINT kCountHead = 1226;     // "n (stk)"
constexpr UINT kBundleHead = 1214;    // "n/b (stk)"
constexpr UINT kCoverHead = 1230;     // "c (mm)"
constexpr int kDiameterHelp = 1216;
constexpr int kSpacingHelp = 1220;
constexpr int kCountHelp = 1224;
constexpr int kBundleHelp = 1212;
constexpr int kCoverHelp = 1228;

// The layout's columns of a group (see CBTArmSB1Info).
constexpr int kDiameterColumn = 0;
// The layout's order is not the grid's: the cover is layout column 1 but grid column 4, so the two
// numberings must not be mixed.
constexpr int kCoverColumn = 1;
constexpr int kSpacingColumn = 2;
constexpr int kCountColumn = 3;
constexpr int kBundleColumn = 4;

// Gives a grid column whole-number cells with limits and a step. It moves the grid's current
// column and leaves the row alone, so the caller selects the row first and restores the position
// afterwards.
void SetIntegerCells(CSpreadControl* grid, int column, long step, long lowest, long highest)
{
    grid->SetColCellType(SS_CELL_INTEGER, column, FALSE);
    grid->SetCol(column);
    grid->SetBoolProperty(kIntegerProperty, TRUE);
    grid->SetLongProperty(kStepProperty, step);
    grid->SetLongProperty(SSP_INTEGERMIN, lowest);
    grid->SetLongProperty(SSP_INTEGERMAX, highest);
}

} // namespace

CBArmB1View::CBArmB1View(UINT templateId, UINT helpId, UINT infoId) : CVrkAlfaFormView(templateId)
{
    SetHelpId(helpId);
    SetDrawingTitleId(static_cast<int>(infoId));
}

// The result is also null when the control of the id is not a spreadsheet, because of the cast.
CSpreadControl* CBArmB1View::GetGrid(int id)
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(id));
}

void CBArmB1View::SetUpGroupGrid(CSpreadControl* grid, bool spacing)
{
    if (!grid)
        return;
    grid->SetSheetFont("MS Sans Serif", 8.0f, 0, FALSE, FALSE, FALSE, FALSE);
    // The properties below go to the current cell, so the set-up moves it about; the old position
    // is put back at the end.
    const long oldColumn = grid->GetCol();
    const long oldRow = grid->GetRow();
    // Row -1 addresses whole columns, so the cell types and limits hold for every row.
    grid->SetRow(-1);
    grid->SetColWidthChars(-1, 6.13);
    grid->SetColWidthChars(0, 5.6);
    grid->SetColCellType(SS_CELL_COMBOBOX, 1, FALSE);
    grid->SetCol(1);
    grid->SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    // Column 2 holds either a spacing or a number of bars. Both start at 0, but one step is 25 for
    // a spacing and 1 for a number.
    if (spacing)
        SetIntegerCells(grid, 2, 25, 0, 2000);
    else
        SetIntegerCells(grid, 2, 1, 0, 200);
    // A bundle has at least one bar, so the lowest value is 1 and not 0 as in column 2.
    SetIntegerCells(grid, 3, 1, 1, 4);
    grid->SetColCellType(SS_CELL_EDIT, 4, FALSE);
    grid->SetCol(4);
    grid->SetLongProperty(SSP_TYPEKEPT, 1);
    grid->SetRowHeight(0, 12.5);
    // Row 0 with column -1 addresses the whole head row.
    grid->SetRow(0);
    grid->SetCol(-1);
    grid->SetLongProperty(kHeaderProperty, 2);
    grid->SetCellTextId(kGroupHead, 0, 0);
    grid->SetCellTextId(kDiameterHead, 1, 0);
    // The head follows the same flag as the limits above and the binding in BindGroupGrid; the
    // three must agree or the column shows one quantity under the name of the other.
    grid->SetCellTextId(spacing ? kSpacingHead : kCountHead, 2, 0);
    grid->SetCellTextId(kBundleHead, 3, 0);
    grid->SetCellTextId(kCoverHead, 4, 0);
    FillBarDiameterColumn(grid, 1);
    grid->SetCol(oldColumn);
    grid->SetRow(oldRow);
}

void CBArmB1View::BindGroupGrid(int gridId, CBTArmSB1Info& layout, int listType, int kind, bool setUpFirst)
{
    // The source is set before the grid is looked up, so the layout has it even on a form without
    // the grid, and before ShowsSpacing is asked about the kind.
    layout.SetSource(listType, kind, GetViewDocumentRoot(this));
    CSpreadControl* grid = GetGrid(gridId);
    if (!grid)
        return;
    const bool spacing = layout.ShowsSpacing();
    if (setUpFirst)
        SetUpGroupGrid(grid, spacing);
    grid->SetSpreadInfo(&layout);
    grid->SetColBinding(1, kDiameterHelp, kDiameterColumn);
    // Grid column 2 shows layout column 2 or 3, never both; the other one stays unbound.
    if (spacing)
        grid->SetColBinding(2, kSpacingHelp, kSpacingColumn);
    else
        grid->SetColBinding(2, kCountHelp, kCountColumn);
    grid->SetColBinding(3, kBundleHelp, kBundleColumn);
    grid->SetColBinding(4, kCoverHelp, kCoverColumn);
    // The set-up runs exactly once per call, either before or after the binding.
    if (!setUpFirst)
        SetUpGroupGrid(grid, spacing);
}

// The three controls share one layout and show its columns 0 to 2; the layout gets its source
// before they are bound to it.
void CBArmB1View::BindStirrups()
{
    m_stirrupLayout.SetMainSource(GetViewDocumentRoot(this));
    m_formData.BindSpreadInfo(IDC_QS_STIRRUP_DIAMETER, &m_stirrupLayout, 0);
    m_formData.BindSpreadInfo(IDC_QS_STIRRUP_COVER, &m_stirrupLayout, 1);
    m_formData.BindSpreadInfo(IDC_QS_STIRRUP_SPACING, &m_stirrupLayout, 2);
    FillDiameterList(IDC_QS_STIRRUP_DIAMETER);
}

// Does nothing on a form without the combo box. The diameters are added as text, so a sorted list
// would put "10" before "6"; the order here holds only in an unsorted one.
void CBArmB1View::FillDiameterList(int comboId)
{
    CWnd* combo = GetDlgItem(comboId);
    if (!combo)
        return;
    for (const char* text : {"6", "8", "10", "12", "14", "16", "20", "25", "32"})
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// Slabs.

CBTArmDekkOB1View::CBTArmDekkOB1View() : CBArmB1View(IDD_QS_SLAB_BARS, 0x20010, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoDekArmer);
}

void CBTArmDekkOB1View::UpdateForm()
{
    BindGroupGrid(IDC_QS_GRID_2001, m_bottom, CM_LIST_GIVEN_BOTTOM, SK_SLAB);
    BindGroupGrid(IDC_QS_GRID_2002, m_top, CM_LIST_GIVEN_TOP, SK_SLAB);
}

// Beams.

CBTArmBjeOB1View::CBTArmBjeOB1View() : CBArmB1View(IDD_QS_BEAM_BARS, 0x20011, IDS_QS_INFO_BARS) {}

// The schematic depends on the beam kind, which only the document knows, so it is chosen here and
// not in the constructor, and before the base's initial update.
void CBTArmBjeOB1View::OnInitialUpdate()
{
    SetDrawingInfoOfKind(*this, {{SK_RECT_BEAM, RUNTIME_CLASS(CBetanTegneInfoRBArmer)},
                          {SK_T_BEAM, RUNTIME_CLASS(CBetanTegneInfoTBArmer)},
                          {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBetanTegneInfoVBArmer)}});
    CBArmB1View::OnInitialUpdate();
}

// The rectangular, T and arbitrary beams all bind with the kind SK_RECT_BEAM. Grid 2002 holds the
// bottom bars here, but the top bars on the slab form.
void CBTArmBjeOB1View::UpdateForm()
{
    BindGroupGrid(IDC_QS_GRID_2002, m_bottom, CM_LIST_GIVEN_BOTTOM, SK_RECT_BEAM);
    BindGroupGrid(IDC_QS_GRID_2003, m_top, CM_LIST_GIVEN_TOP, SK_RECT_BEAM);
    BindStirrups();
}

// Columns.

CBTArmRSoyOB1View::CBTArmRSoyOB1View() : CBArmB1View(IDD_QS_RECT_COLUMN_BARS, 0x20013, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoRSArmer);
}

// The left side uses the list of the bottom bars and the right side that of the top bars, with the
// beam's kind.
void CBTArmRSoyOB1View::UpdateForm()
{
    BindGroupGrid(IDC_QS_LEFT_BARS, m_left, CM_LIST_GIVEN_BOTTOM, SK_RECT_BEAM);
    BindGroupGrid(IDC_QS_RIGHT_BARS, m_right, CM_LIST_GIVEN_TOP, SK_RECT_BEAM);
    BindStirrups();
}

CBTArmSSoyLB1View::CBTArmSSoyLB1View() : CBArmB1View(IDD_QS_ROUND_COLUMN_BARS, 0x20014, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoSSArmer);
}

// The ring has a single list of its own type, and this is the one grid set up before it is bound.
void CBTArmSSoyLB1View::UpdateForm()
{
    BindGroupGrid(IDC_QS_RING_BARS, m_ring, CP_LIST_GIVEN_BARS, SK_ROUND_COLUMN, true);
    BindStirrups();
}

// The T-beam's flange.

CBTArmBjeFB1View::CBTArmBjeFB1View() : CBArmB1View(IDD_QS_FLANGE_BARS, 0x200C2, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoTBArmer);
}

void CBTArmBjeFB1View::UpdateForm()
{
    BindGroupGrid(IDC_QS_FLANGE_GRID, m_flange, CM_LIST_GIVEN_FLANGE, SK_T_BEAM);
}

// Walls.

CBTArmDobbVeggView::CBTArmDobbVeggView() : CBArmB1View(IDD_QS_DOUBLE_WALL_BARS, 0x20010, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoDVeggArmer);
}

// The wall's left and right faces use the slab's bottom and top lists, with the slab's kind.
void CBTArmDobbVeggView::UpdateForm()
{
    BindGroupGrid(IDC_QS_GRID_2001, m_left, CM_LIST_GIVEN_BOTTOM, SK_SLAB);
    BindGroupGrid(IDC_QS_GRID_2002, m_right, CM_LIST_GIVEN_TOP, SK_SLAB);
}

CBTArmEnkVeggView::CBTArmEnkVeggView() : CBArmB1View(IDD_QS_SINGLE_WALL_BARS, 0x20010, IDS_QS_INFO_BARS)
{
    SetDrawingInfo(new CBetanTegneInfoDekArmer);
}

// With one layer of bars the wall needs only the bottom list, and it shares the slab's schematic.
void CBTArmEnkVeggView::UpdateForm()
{
    BindGroupGrid(IDC_QS_GRID_2001, m_centre, CM_LIST_GIVEN_BOTTOM, SK_SLAB);
}
