/*
 * Shows the calculated minimum reinforcement, one form per element kind. Each subclass passes a
 * table of control ids and layout columns to the base and supplies its own layout through Layout.
 * UpdateForm then points that layout at the document and binds the controls. Most forms set their
 * schematic in the constructor; the beam form waits until its document tells the kind.
 */
#include "programs/qvsect/ui/CBMinArmB1View.h"

#include "framework/model/CQvRecord.h"

#include "programs/qvsect/ui/CBetanTegneInfo.h"
#include "programs/qvsect/ui/SectViewIds.h"
#include "programs/qvsect/ui/SectViewSupport.h"
#include "programs/qvsect/model/SectKinds.h"

IMPLEMENT_DYNAMIC(CBMinArmB1View, CVrkAlfaFormView)
IMPLEMENT_DYNCREATE(CBTMinArmDekkB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmBjeB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmTBjeB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmRSoyB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmSSoyB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmDVeggB1View, CBMinArmB1View)
IMPLEMENT_DYNCREATE(CBTMinArmEVeggB1View, CBMinArmB1View)

CBMinArmB1View::CBMinArmB1View(UINT templateId, UINT helpId, std::vector<std::pair<int, int>> bindings)
    : CVrkAlfaFormView(templateId), m_bindings(std::move(bindings))
{
    SetHelpId(helpId);
    SetDrawingTitleId(static_cast<int>(IDS_QS_INFO_MINIMUM));
}

// Layout is pure virtual in the base, so it is called here and not in the constructor, where the
// subclass's layout does not exist yet.
void CBMinArmB1View::UpdateForm()
{
    CSectMinimumInfo& layout = Layout();
    layout.SetMainSource(GetViewDocumentRoot(this));
    for (const auto& [id, column] : m_bindings)
        m_formData.BindSpreadInfo(id, &layout, column);
}

CBTMinArmDekkB1View::CBTMinArmDekkB1View()
    : CBMinArmB1View(IDD_QS_SLAB_MINIMUM, 0x20016,
                     {{1264, 0}, {1252, 1}, {1260, 2}, {1280, 3}, {1268, 4}, {1276, 5}, {1756, 6}, {1760, 7},
                      {1764, 8}})
{
    SetDrawingInfo(new CBetanTegneInfoDekArmer);
}

// The ids are shared with the slab form but the columns are not: 1260 is column 1 here and column
// 2 there. No schematic is set, as it depends on the kind.
CBTMinArmBjeB1View::CBTMinArmBjeB1View()
    : CBMinArmB1View(IDD_QS_BEAM_MINIMUM, 0x20015,
                     {{1264, 0}, {1260, 1}, {1256, 2}, {1280, 3}, {1276, 4}, {1272, 5}, {1304, 6}, {1296, 7},
                      {1300, 8}})
{
}

// The kind is read from the document, so the schematic is chosen here, before the base's initial
// update.
void CBTMinArmBjeB1View::OnInitialUpdate()
{
    // The T-beam has a view of its own.
    SetDrawingInfoOfKind(*this, {{SK_RECT_BEAM, RUNTIME_CLASS(CBetanTegneInfoRBArmer)},
                                 {SK_ARBITRARY_BEAM, RUNTIME_CLASS(CBetanTegneInfoVBArmer)}});
    CBMinArmB1View::OnInitialUpdate();
}

// The thirteen controls skip layout columns 1 and 5, which this form does not show; renumbering
// them without gaps would shift the later fields.
CBTMinArmTBjeB1View::CBTMinArmTBjeB1View()
    : CBMinArmB1View(IDD_QS_T_BEAM_MINIMUM, 0x200C1,
                     {{1264, 0}, {1260, 2}, {1256, 3}, {1280, 4}, {1276, 6}, {1272, 7}, {1304, 8}, {1296, 9},
                      {1300, 10}, {1772, 11}, {1780, 12}, {1768, 13}, {1776, 14}})
{
    SetDrawingInfo(new CBetanTegneInfoTBArmer);
}

CBTMinArmRSoyB1View::CBTMinArmRSoyB1View()
    : CBMinArmB1View(IDD_QS_RECT_COLUMN_MINIMUM, 0x20015,
                     {{1740, 0}, {1736, 1}, {1732, 2}, {1752, 3}, {1748, 4}, {1744, 5}, {1304, 6}, {1296, 7},
                      {1300, 8}})
{
    SetDrawingInfo(new CBetanTegneInfoRSArmer);
}

// The controls 1304, 1296 and 1300 show columns 3 to 5 here, but 6 to 8 for the rectangular
// column.
CBTMinArmSSoyB1View::CBTMinArmSSoyB1View()
    : CBMinArmB1View(IDD_QS_ROUND_COLUMN_MINIMUM, 0x20017,
                     {{1292, 0}, {1288, 1}, {1284, 2}, {1304, 3}, {1296, 4}, {1300, 5}})
{
    SetDrawingInfo(new CBetanTegneInfoSSArmer);
}

CBTMinArmDVeggB1View::CBTMinArmDVeggB1View()
    : CBMinArmB1View(IDD_QS_DOUBLE_WALL_MINIMUM, 0x20016,
                     {{1740, 0}, {1784, 1}, {1736, 2}, {1752, 3}, {1788, 4}, {1748, 5}, {1800, 6}, {1796, 7},
                      {1808, 8}, {1804, 9}})
{
    SetDrawingInfo(new CBetanTegneInfoDVeggArmer);
}

// Control 1288 is column 2 here and column 1 for the round column, so the tables cannot be
// exchanged.
CBTMinArmEVeggB1View::CBTMinArmEVeggB1View()
    : CBMinArmB1View(IDD_QS_SINGLE_WALL_MINIMUM, 0x20016, {{1292, 0}, {1792, 1}, {1288, 2}, {1816, 3}, {1812, 4}})
{
    SetDrawingInfo(new CBetanTegneInfoDekArmer);
}
