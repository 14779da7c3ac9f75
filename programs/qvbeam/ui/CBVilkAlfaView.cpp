#include "programs/qvbeam/ui/CBVilkAlfaView.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "framework/model/QvWindowMessages.h"
#include "framework/ui/CSpreadControl.h"
#include "platform/dialog/SpreadSheetIds.h"
#include "programs/qvbeam/model/CBVBjeTGKBRec.h"
#include "programs/qvbeam/ui/BeamSectionSketches.h"
#include "programs/qvbeam/ui/BeamUiResources.h"
#include "statics/model/CStatBjelkQvRec.h"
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

} // namespace

CBVilkAlfaView::CBVilkAlfaView() : CBasGeomView(IDD_QB_ARBITRARY_SECTION)
{
    RegisterBeamUiResources();
    SetHelpId(HID_QB_ARBITRARY_SECTION);
    SetDrawingInfo(new CTrelkTegneInfoVBGeom);
    SetDrawingTitleId(static_cast<int>(IDS_QB_HELP_SECTION));
}

CSpreadControl* CBVilkAlfaView::GetCornerGrid() const
{
    return dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_QB_CORNER_GRID));
}

void CBVilkAlfaView::UpdateForm()
{
    if (!m_layout.GetSource()) {
        m_layout.SetMainSource(ViewRun(this));
        m_points.BindIndex(ViewRun(this), 0);
    }
    BindControls();
}

int CBVilkAlfaView::SetChangeView(CQvDataSource* source)
{
    auto* section = dynamic_cast<CBVBjeTGKBRec*>(source);
    if (!section)
        return 0;
    if (!m_layout.GetMainSource())
        m_layout.SetMainSource(ViewRun(this));
    m_layout.BindSection(section, false);
    m_points.BindSection(section);
    BindControls();
    if (CSpreadControl* grid = GetCornerGrid())
        grid->ReloadSheet();
    m_formData.BroadcastUpdate();
    return 1;
}

void CBVilkAlfaView::BindControls()
{
    // Once, when the layout has its section; afterwards the layouts only
    // change their records.
    if (m_bBound || !m_layout.GetSource())
        return;
    m_bBound = true;
    m_formData.BindSpreadInfo(IDC_QB_SECTION_NAME, &m_layout, 0);
    m_formData.BindSpreadInfo(IDC_QB_NOTIONAL_SIZE, &m_layout, 9);
    m_formData.BindSpreadInfo(IDC_QB_BEAM_WIDTH, &m_layout, 10);
    m_formData.BindSpreadInfo(IDC_QB_SECTION_STANDARD, &m_layout, 8);
    CSpreadControl* grid = GetCornerGrid();
    // The form stretches to the view's width and height, the grid with it.
    StretchGridWithView(*this, grid);
    if (grid) {
        grid->SetSpreadInfo(&m_points);
        grid->SetColBinding(1, static_cast<int>(IDS_QB_HELP_CORNER_Z), 0);
        grid->SetColBinding(2, static_cast<int>(IDS_QB_HELP_CORNER_Y), 1);
        SetUpGrid(*grid);
        grid->SetOptionBit32(TRUE);
    }
}

void CBVilkAlfaView::SetUpGrid(CSpreadControl& grid)
{
    grid.SetSheetFont(nullptr, kFontSize, 0, FALSE, FALSE, FALSE, FALSE);
    const long oldColumn = grid.GetCol();
    const long oldRow = grid.GetRow();
    grid.SetColWidthChars(-1, kColumnWidth);
    grid.SetColWidthChars(0, kHeaderWidth);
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
    if (!object)
        return 1;
    auto* corner = dynamic_cast<CBTGPunktQvRec*>(object);
    if (!corner)
        return 0;
    if (CSpreadControl* grid = GetCornerGrid())
        grid->SelectRecord(corner);
    return 1;
}
