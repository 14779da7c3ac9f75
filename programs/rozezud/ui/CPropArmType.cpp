/*
 * Lets the user pick one of four anchorages with picture buttons. Showing the options presses the
 * button of the stored type; a click runs the other way, storing the type, clearing the corbel's
 * results and then telling the document. Pictures, checks and clicks share the numbering 1 to 4.
 */
#include "programs/rozezud/ui/CPropArmType.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/ui/InputPictures.h"
#include "programs/rozezud/ui/RozezudIds.h"

IMPLEMENT_DYNCREATE(CPropArmType, CReinforcementPage)

BEGIN_MESSAGE_MAP(CPropArmType, CReinforcementPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ARM_HOOP, IDC_ARM_S_HOOP, OnAnchorage)
END_MESSAGE_MAP()

namespace {

// The anchorage type of each button.
int AnchorageOfButton(UINT id)
{
    switch (id) {
    case IDC_ARM_LOOP: return 1;
    case IDC_ARM_HOOP: return 2;
    case IDC_ARM_PLATE: return 3;
    case IDC_ARM_S_HOOP: return 4;
    default: return 0;
    }
}

} // namespace

CPropArmType::CPropArmType() : CReinforcementPage(IDD_CORBEL_REINFORCEMENT)
{
    MakeAnchoragePicture(m_bmpLoop, 1);
    MakeAnchoragePicture(m_bmpHoop, 2);
    MakeAnchoragePicture(m_bmpPlate, 3);
    MakeAnchoragePicture(m_bmpSHoop, 4);
}

BOOL CPropArmType::OnInitDialog()
{
    // The button objects need their windows before a check or a bitmap can be set on them, so they
    // are attached ahead of the base class's part.
    m_btnLoop.SubclassDlgItem(IDC_ARM_LOOP, this);
    m_btnPlate.SubclassDlgItem(IDC_ARM_PLATE, this);
    m_btnHoop.SubclassDlgItem(IDC_ARM_HOOP, this);
    m_btnSHoop.SubclassDlgItem(IDC_ARM_S_HOOP, this);
    return CReinforcementPage::OnInitDialog();
}

void CPropArmType::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetKonsRes()->Reset();
}

void CPropArmType::SetAnchorageChecks(int type)
{
    // Type 3 presses only the plate; a number outside 1 to 4 leaves all four released.
    m_btnLoop.SetCheck(type == 1);
    m_btnHoop.SetCheck(type == 2);
    m_btnPlate.SetCheck(type == 3);
    m_btnSHoop.SetCheck(type == 4);
}

void CPropArmType::ShowOptions(const CArmOptions& options)
{
    m_nAnchorageType = options.AnchorageType;
    CReinforcementPage::ShowOptions(options);
    m_btnLoop.SetBitmap(m_bmpLoop);
    m_btnHoop.SetBitmap(m_bmpHoop);
    m_btnPlate.SetBitmap(m_bmpPlate);
    m_btnSHoop.SetBitmap(m_bmpSHoop);
    SetAnchorageChecks(m_nAnchorageType);
}

void CPropArmType::OnAnchorage(UINT nID)
{
    const int type = AnchorageOfButton(nID);
    // The message map catches a range of ids, so one that is none of the four buttons gives 0 and
    // changes nothing.
    if (type == 0)
        return;
    m_nAnchorageType = type;
    if (m_pOptions)
        m_pOptions->AnchorageType = type;
    SetAnchorageChecks(type);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}
