/*
 * Shows one group of longitudinal bars, chosen by member kind, face and flange, as an editable
 * grid. The five concrete views differ only in the constants they hand to the shared base class,
 * which derives from them the grid's control, the texts, the meaning of the second column and the
 * records it accepts. UpdateForm binds the layout first, then the columns, then formats the grid
 * and finally broadcasts the data. FormatGrid is static and takes the same choices as arguments,
 * so it depends on no view. A request to show a record selects a row only when the bar belongs to
 * the view's face.
 */
#include "programs/qvbeam/ui/CKLArmSKBView.h"

#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CKLArmSKBRec.h"
#include "programs/qvbeam/ui/BeamBarSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/ui/BarDiameterColumn.h"
#include "statics/ui/StaticsViewSupport.h"

IMPLEMENT_DYNAMIC(CKLArmSKBView, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CKLArmSKBboView, CKLArmSKBView)
IMPLEMENT_DYNCREATE(CKLArmSKBbuView, CKLArmSKBView)
IMPLEMENT_DYNCREATE(CKLArmSKBdoView, CKLArmSKBView)
IMPLEMENT_DYNCREATE(CKLArmSKBduView, CKLArmSKBView)
IMPLEMENT_DYNCREATE(CKLArmSKBflView, CKLArmSKBView)

BEGIN_MESSAGE_MAP(CKLArmSKBView, CVrkAlfaFormView)
    ON_MESSAGE(WM_QV_SHOWRECORD, OnShowRecord)
END_MESSAGE_MAP()

namespace {

constexpr float kFontSize = 8.0f;
constexpr double kColumnWidth = 6.54;
constexpr double kHeaderWidth = 4.09;
constexpr double kHeaderHeight = 12.5;
// Grid properties the set-up gives the cells (their meaning is the grid's).
constexpr long kTypeKept = 1;
// Property numbers handed to the grid as they are; FormatGrid selects the column or row they apply
// to before it sets them.
constexpr int kStepProperty = 171;
constexpr int kIntegerProperty = 180;
constexpr int kHeaderProperty = 280;

// Columns 1 and 2 are bound one by one because their texts depend on the face; those from 3 to
// kLastColumn come from kSharedColumns.
constexpr int kDiameterColumn = 1;
constexpr int kCountColumn = 2;
constexpr int kLastColumn = 8;

// The number of bars of a beam's group, the spacing of a slab's.
constexpr long kFewestBars = 1;
constexpr long kMostBars = 100;
constexpr long kSmallestSpacing = 25;
constexpr long kLargestSpacing = 2000;

struct FaceTexts {
    UINT diameterHelp;
    UINT diameterHead;
    UINT countHelp;
    UINT countHead;
    UINT spacingHelp;
    UINT spacingHead;
};

const FaceTexts kTop = {IDS_QB_HELP_TOP_DIAMETER, IDS_QB_HEAD_TOP_DIAMETER, IDS_QB_HELP_TOP_COUNT,
                        IDS_QB_HEAD_TOP_COUNT,    IDS_QB_HELP_TOP_SPACING,  IDS_QB_HEAD_TOP_SPACING};
const FaceTexts kBottom = {IDS_QB_HELP_BOTTOM_DIAMETER, IDS_QB_HEAD_BOTTOM_DIAMETER, IDS_QB_HELP_BOTTOM_COUNT,
                           IDS_QB_HEAD_BOTTOM_COUNT,    IDS_QB_HELP_BOTTOM_SPACING,  IDS_QB_HEAD_BOTTOM_SPACING};
// The flange's bars are counted in beams only.
const FaceTexts kFlange = {IDS_QB_HELP_FLANGE_DIAMETER, IDS_QB_HEAD_FLANGE_DIAMETER, IDS_QB_HELP_FLANGE_COUNT,
                           IDS_QB_HEAD_FLANGE_COUNT,    IDS_QB_HELP_FLANGE_COUNT,    IDS_QB_HEAD_FLANGE_COUNT};

// The bottom is tested first, so the flange texts are reached only with bottom false, as the
// flange view passes it.
const FaceTexts& TextsOf(bool bottom, bool flange)
{
    return bottom ? kBottom : flange ? kFlange : kTop;
}

// Grid columns 3 to 8: the layout column, help text and header.
struct SharedColumn {
    int layoutColumn;
    UINT help;
    UINT head;
};
// The order here is the order on screen: UpdateForm and FormatGrid both count up from
// kCountColumn, so LA_DEPTH lands in column 3 and LA_END_FACTOR in column 8. Both read this one
// table, which keeps each header over its own data.
const SharedColumn kSharedColumns[] = {
    {LA_DEPTH, IDS_QB_HELP_BAR_DEPTH, IDS_QB_HEAD_BAR_DEPTH},
    {LA_START, IDS_QB_HELP_BAR_START, IDS_QB_HEAD_BAR_START},
    {LA_END, IDS_QB_HELP_BAR_END, IDS_QB_HEAD_BAR_END},
    {LA_LENGTH, IDS_QB_HELP_BAR_LENGTH, IDS_QB_HEAD_BAR_LENGTH},
    {LA_START_FACTOR, IDS_QB_HELP_BAR_START_FACTOR, IDS_QB_HEAD_BAR_START_FACTOR},
    {LA_END_FACTOR, IDS_QB_HELP_BAR_END_FACTOR, IDS_QB_HEAD_BAR_END_FACTOR},
};

// Slab and beam forms use different control ids for the grid; any kind other than the slab gets
// the beam's.
int GridOf(int modelKind)
{
    return modelKind == QB_MODEL_SLAB ? IDC_QB_BAR_GRID_SLAB : IDC_QB_BAR_GRID_BEAM;
}

} // namespace

// The member kind and the two face flags are fixed here and steer all later choices. The sketch
// knows only bottom (1) or not (0), so the flange view shows it with face 0.
CKLArmSKBView::CKLArmSKBView(UINT templateId, UINT helpId, int modelKind, bool bottom, bool flange)
    : CVrkAlfaFormView(templateId), m_modelKind(modelKind), m_bBottom(bottom), m_bFlange(flange)
{
    RegisterBeamUiResources();
    SetHelpId(helpId);
    auto* sketch = new CStrekkArmTegneInfo;
    sketch->SetFace(bottom ? 1 : 0);
    SetDrawingInfo(sketch);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_BARS));
}

CSpreadControl* CKLArmSKBView::GetBarGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(GridOf(m_modelKind)));
}

CStrekkArmTegneInfo* CKLArmSKBView::GetSketch() const
{
    return dynamic_cast<CStrekkArmTegneInfo*>(GetDrawingInfo());
}

// Runs to the end once. Without a grid or a source it returns before m_bSetUp is set, so that a
// later call can try again.
void CKLArmSKBView::UpdateForm()
{
    if (m_bSetUp)
        return;
    CSpreadControl* grid = GetBarGrid();
    if (!grid)
        return;
    // The layout needs face, flange and kind besides the root record, since they decide which bars
    // it presents; GetSource then tells whether the binding succeeded.
    m_layout.Bind(GetViewDocumentRoot(this), m_bBottom, m_bFlange, m_modelKind);
    if (!m_layout.GetSource())
        return;
    m_bSetUp = true;
    grid->SetSpreadInfo(&m_layout);
    const FaceTexts& texts = TextsOf(m_bBottom, m_bFlange);
    grid->SetColBinding(kDiameterColumn, static_cast<int>(texts.diameterHelp), LA_DIAMETER);
    if (m_modelKind == QB_MODEL_SLAB)
        grid->SetColBinding(kCountColumn, static_cast<int>(texts.spacingHelp), LA_SPACING);
    else
        grid->SetColBinding(kCountColumn, static_cast<int>(texts.countHelp), LA_BARS);
    // Pre-incremented in the loop, so the first shared column is the one after the count or
    // spacing column.
    int column = kCountColumn;
    for (const SharedColumn& shared : kSharedColumns)
        grid->SetColBinding(++column, static_cast<int>(shared.help), shared.layoutColumn);
    // The look is applied after the bindings, and the broadcast comes last, when columns and cell
    // types are ready for the data.
    FormatGrid(*grid, m_modelKind, m_bBottom, m_bFlange);
    if (!m_bFlange)
        grid->SetOptionBit32(TRUE);
    m_formData.BroadcastUpdate();
}

void CKLArmSKBView::FormatGrid(CSpreadControl& grid, int modelKind, bool bottom, bool flange)
{
    const bool slab = modelKind == QB_MODEL_SLAB;
    grid.SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    // The property calls below work on the grid's current column and row, so the position is saved
    // here and put back at the end; otherwise formatting would move the user's cell.
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetColWidthChars(-1, kColumnWidth);
    grid.SetColWidthChars(0, kHeaderWidth);
    grid.SetCol(-1);
    grid.SetRow(-1);
    grid.SetLongProperty(SSP_TYPEKEPT, kTypeKept);
    // Column -1 stands for all columns. The general type must come first, because the combo box
    // and integer columns below override it.
    grid.SetColCellType(SS_CELL_EDIT, -1, TRUE);
    // The diameters offered, and any other typed.
    grid.SetColCellType(SS_CELL_COMBOBOX, kDiameterColumn, TRUE);
    FillBarDiameterColumn(&grid, kDiameterColumn);
    grid.SetCol(kDiameterColumn);
    grid.SetRow(-1);
    grid.SetBoolProperty(SSP_COMBOEDITABLE, TRUE);
    grid.SetColCellType(SS_CELL_INTEGER, kCountColumn, TRUE);
    grid.SetCol(kCountColumn);
    grid.SetRow(-1);
    grid.SetBoolProperty(kIntegerProperty, TRUE);
    // Step and lower limit are the same number: a slab's spacing runs from 25 to 2000 in steps of
    // 25, a beam's count from 1 to 100 in steps of 1.
    grid.SetLongProperty(kStepProperty, slab ? kSmallestSpacing : kFewestBars);
    grid.SetLongProperty(SSP_INTEGERMIN, slab ? kSmallestSpacing : kFewestBars);
    grid.SetLongProperty(SSP_INTEGERMAX, slab ? kLargestSpacing : kMostBars);
    grid.SetRowHeight(0, kHeaderHeight);
    grid.SetRow(0);
    grid.SetCol(-1);
    grid.SetLongProperty(kHeaderProperty, 2);
    const FaceTexts& texts = TextsOf(bottom, flange);
    grid.SetCellTextId(texts.diameterHead, kDiameterColumn, 0);
    grid.SetCellTextId(slab ? texts.spacingHead : texts.countHead, kCountColumn, 0);
    int column = kCountColumn;
    for (const SharedColumn& shared : kSharedColumns) {
        // Stops at the last formatted column, so a longer table could not write headers beyond
        // column 8.
        if (++column > kLastColumn)
            break;
        grid.SetCellTextId(shared.head, column, 0);
    }
    grid.SetCol(oldColumn);
    grid.SetRow(oldRow);
}

LRESULT CKLArmSKBView::OnShowRecord(WPARAM wParam, LPARAM lParam)
{
    if (m_bFlange)
        return CWnd::DefWindowProc(WM_QV_SHOWRECORD, wParam, lParam);
    CObject* object = reinterpret_cast<CObject*>(wParam);
    // No record at all is answered with 1 and leaves the selection as it is; 0 is kept for a
    // record this view does not show.
    if (!object)
        return 1;
    auto* bar = dynamic_cast<CKLArmSKBRec*>(object);
    CSpreadControl* grid = GetBarGrid();
    // IsBottom is turned into a bool before the comparison, so any nonzero value counts as bottom.
    // A bottom bar sent to a top view gives true against false and is refused with 0.
    if (!bar || bar->IsFlange() || (bar->IsBottom() != 0) != m_bBottom || !grid)
        return 0;
    return grid->SelectRecord(bar);
}

CKLArmSKBboView::CKLArmSKBboView()
    : CKLArmSKBView(IDD_QB_BEAM_TOP_BARS, HID_QB_BEAM_TOP_BARS, QB_MODEL_BEAM, false, false)
{
}

CKLArmSKBbuView::CKLArmSKBbuView()
    : CKLArmSKBView(IDD_QB_BEAM_BOTTOM_BARS, HID_QB_BEAM_BOTTOM_BARS, QB_MODEL_BEAM, true, false)
{
}

CKLArmSKBdoView::CKLArmSKBdoView()
    : CKLArmSKBView(IDD_QB_SLAB_TOP_BARS, HID_QB_SLAB_TOP_BARS, QB_MODEL_SLAB, false, false)
{
}

CKLArmSKBduView::CKLArmSKBduView()
    : CKLArmSKBView(IDD_QB_SLAB_BOTTOM_BARS, HID_QB_SLAB_BOTTOM_BARS, QB_MODEL_SLAB, true, false)
{
}

CKLArmSKBflView::CKLArmSKBflView()
    : CKLArmSKBView(IDD_QB_FLANGE_BARS, HID_QB_FLANGE_BARS, QB_MODEL_BEAM, false, true)
{
}
