/*
 * Shows the punching results of one direction at a time in two grids. The tree item's list comes
 * to SetChangeView, which turns it into a direction for BindDirection; that points both layouts at
 * the direction, sets up and reloads the grids and sets the label. The section columns depend on
 * the shear type and are rebuilt at each binding. The layouts need their source before the first
 * binding, which OnInitialUpdate sees to.
 */
#include "programs/qvsoil/ui/CBTArmSkGeoView.h"

#include "framework/ui/CSpreadControl.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/ui/GeoMemberViewResources.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_DYNCREATE(CBTArmSkGeoView, CVrkAlfaFormView)

namespace {

// The common data: layout columns 0 to 7.
const GeoGridColumn kCommon[] = {
    {1, 0, IDS_GC_DIAMETER, IDS_GC_DIAMETER_HEAD},
    {2, 1, 24200, 24201, 24202},
    {3, 2, 24203, 24204, 24205},
    {4, 3, 24206, 24207, 24205},
    {5, 4, 24208, 24209, 24205},
    {6, 5, 24210, 24211},
    {7, 6, 24212, 24213, 24214},
    {8, 7, 24215, 24216, 24205},
};

// The sections: layout columns 0 to 8; column 3's help by the shear type.
constexpr UINT kStirrupCountHelp = 24225;
constexpr UINT kBarCountHelp = 24226;

// Only the third entry varies: its first text id is 24225 with stirrups and 24226 without. The
// first number of an entry is one more than its layout column.
std::vector<GeoGridColumn> SectionColumns(bool stirrups)
{
    return {{1, 0, 24220, 24221},
            {2, 1, 24222, 24223, 24224},
            {3, 2, stirrups ? kStirrupCountHelp : kBarCountHelp, 24227, 24228},
            {4, 3, 24229, 24230, 24231},
            {5, 4, 24232, 24233, 24205},
            {6, 5, 24234, 24235},
            {7, 6, 24236, 24237, 24238},
            {8, 7, 24239, 24240, 24214},
            {9, 8, 24241, 24242, 24214}};
}

// The type column of the width direction in the footing's general data.
constexpr int kWidthShearTypeColumn = 14;
constexpr int kStirrups = 0;

} // namespace

CBTArmSkGeoView::CBTArmSkGeoView() : CVrkAlfaFormView(IDD_GEO_PUNCHING)
{
    RegisterGeoMemberViewResources();
    SetDrawingInfo(new CTegneInfo);
    SetDrawingTitleId(static_cast<int>(IDS_GEO_HELP_PUNCHING));
}

void CBTArmSkGeoView::OnInitialUpdate()
{
    // All three layouts get the document's root first, since BindDirection reads the shear type
    // from m_general and fills the grids from the other two.
    CQvRecord* root = GetViewDocumentRoot(this);
    m_sections.SetMainSource(root);
    m_common.SetMainSource(root);
    m_general.SetMainSource(root);
    CVrkAlfaFormView::OnInitialUpdate();
    m_formData.SetFlag(QV_FORM_STRETCH_WIDTH, TRUE);
    // Shows the X direction until the tree chooses another.
    BindDirection(0);
}

bool CBTArmSkGeoView::StirrupsChosen()
{
    int type = -1;
    // A failed read counts as no stirrups, and so does any type but 0. BindDirection leaves
    // m_general's direction alone, so the width direction's type decides the help text for Z as
    // well.
    return m_general.GetIntCell(type, kWidthShearTypeColumn, 0) && type == kStirrups;
}

void CBTArmSkGeoView::BindDirection(int kind)
{
    const int direction = kind == 3 ? 3 : 0;
    // Both layouts change direction before the grids are reloaded; otherwise a grid would show the
    // direction bound before.
    m_sections.SetDirection(direction);
    m_common.SetDirection(direction);
    m_sectionColumns = SectionColumns(StirrupsChosen());
    SetUpGeoGrid(m_formData, IDC_GEO_GRID_PUNCHING_COMMON, m_common, kCommon, GeoGridKind::PunchingResult);
    if (CSpreadControl* grid = SetUpGeoGrid(m_formData, IDC_GEO_GRID_PUNCHING_SECTIONS, m_sections, m_sectionColumns,
                                            GeoGridKind::PunchingResult))
        grid->FullReload();
    // The grid is found by its control id, and the reload is skipped if there is no such grid.
    if (auto* grid = dynamic_cast<CSpreadControl*>(m_formData.FindEventTarget(IDC_GEO_GRID_PUNCHING_COMMON)))
        grid->FullReload();
    const UINT label = kind == 0 ? IDS_GEO_PUNCHING_X : kind == 3 ? IDS_GEO_PUNCHING_Z : 0;
    SetDlgItemText(IDC_GEO_PUNCHING_DIRECTION, label ? LoadStringText(label) : CString());
    m_formData.BroadcastUpdate();
}

int CBTArmSkGeoView::SetChangeView(CQvDataSource* source)
{
    const CQvGeotekKjor* run = CQvGeotekKjor::Of(GetViewDocumentRoot(this));
    // Compares addresses, not contents: only the run's own list for direction 3 gives Z. A null
    // source, a missing run or another list gives X.
    const bool lengthDirection = run && source && source == run->GetFootingList(3, 0);
    BindDirection(lengthDirection ? 3 : 0);
    return 1;
}
