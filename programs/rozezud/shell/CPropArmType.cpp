/*
 * Moves the corbel's reinforcement choices between the controls and the document's options.
 * SetDocument finds the options, OnSetActive copies them into the text buffers and buttons, and
 * the handlers for anchorage and diameters write a choice straight back, reset the corbel results
 * and tell the document. The cover takes its own path through the base class's OnNumericEdit.
 */
#include "programs/rozezud/shell/CPropArmType.h"

#include "programs/rozezud/calculation/CDiskDoc.h"
#include "programs/rozezud/calculation/NumberText.h"
#include "programs/rozezud/shell/InputPictures.h"
#include "programs/rozezud/shell/ReinforcementFields.h"
#include "programs/rozezud/shell/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropArmType, CInputPage)

BEGIN_MESSAGE_MAP(CPropArmType, CInputPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_ARM_HOOP, IDC_ARM_S_HOOP, OnAnchorage)
    ON_CBN_SELENDOK(IDC_ARM_PRIMARY, OnPrimaryChosen)
    ON_CBN_SELENDOK(IDC_ARM_SECONDARY, OnSecondaryChosen)
    ON_EN_CHANGE(IDC_ARM_COVER, OnChangeCover)
END_MESSAGE_MAP()

namespace {

// The anchorage type of each button.
int AnchorageOfButton(UINT id)
{
    // The message map catches a whole range of ids, so one that belongs to none of the four
    // buttons gives 0, which OnAnchorage ignores.
    switch (id) {
    case IDC_ARM_LOOP: return 1;
    case IDC_ARM_HOOP: return 2;
    case IDC_ARM_PLATE: return 3;
    case IDC_ARM_S_HOOP: return 4;
    default: return 0;
    }
}

} // namespace

CPropArmType::CPropArmType() : CInputPage(IDD_CORBEL_REINFORCEMENT)
{
    WatchChoiceList(IDC_ARM_PRIMARY, &m_strPrimary);
    WatchChoiceList(IDC_ARM_SECONDARY, &m_strSecondary);
    // The pictures are made once, under the same type numbers that AnchorageOfButton returns;
    // OnSetActive puts them on the buttons.
    MakeAnchoragePicture(m_bmpLoop, 1);
    MakeAnchoragePicture(m_bmpHoop, 2);
    MakeAnchoragePicture(m_bmpPlate, 3);
    MakeAnchoragePicture(m_bmpSHoop, 4);
}

void CPropArmType::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_ARM_PRIMARY, m_strPrimary);
    DDX_CBString(pDX, IDC_ARM_SECONDARY, m_strSecondary);
    DDX_Text(pDX, IDC_ARM_COVER, m_strCover);
}

BOOL CPropArmType::OnInitDialog()
{
    // The members must be attached to their controls before FillDiameters can add entries through
    // them.
    m_cbSecondary.SubclassDlgItem(IDC_ARM_SECONDARY, this);
    m_cbPrimary.SubclassDlgItem(IDC_ARM_PRIMARY, this);
    m_btnLoop.SubclassDlgItem(IDC_ARM_LOOP, this);
    m_btnPlate.SubclassDlgItem(IDC_ARM_PLATE, this);
    m_btnHoop.SubclassDlgItem(IDC_ARM_HOOP, this);
    m_btnSHoop.SubclassDlgItem(IDC_ARM_S_HOOP, this);
    FillDiameters(m_cbPrimary);
    FillDiameters(m_cbSecondary);
    return CInputPage::OnInitDialog();
}

void CPropArmType::SetDocument(CInputDoc* pDoc)
{
    // The base class goes first because m_pDiskDoc is read right after it. The options pointer
    // leads into the document, so it has to be renewed with each change of document and is null
    // without a disk document.
    CInputPage::SetDocument(pDoc);
    m_pOptions = m_pDiskDoc ? &m_pDiskDoc->GetOptions() : nullptr;
}

void CPropArmType::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetKonsRes()->Reset();
}

void CPropArmType::SetAnchorageChecks(int type)
{
    // For types 1 to 4 one comparison holds; any other value leaves all four buttons released.
    m_btnLoop.SetCheck(type == 1);
    m_btnHoop.SetCheck(type == 2);
    m_btnPlate.SetCheck(type == 3);
    m_btnSHoop.SetCheck(type == 4);
}

BOOL CPropArmType::OnSetActive()
{
    if (m_pOptions) {
        m_nAnchorageType = m_pOptions->AnchorageType;
        m_strPrimary = IntToText(m_pOptions->PrimaryDiameter);
        m_strSecondary = IntToText(m_pOptions->SecondaryDiameter);
        m_strCover = DoubleToText(m_pOptions->Cover, 0);
        UpdateData(FALSE);
        m_btnLoop.SetBitmap(m_bmpLoop);
        m_btnHoop.SetBitmap(m_bmpHoop);
        m_btnPlate.SetBitmap(m_bmpPlate);
        m_btnSHoop.SetBitmap(m_bmpSHoop);
        SetAnchorageChecks(m_nAnchorageType);
    }
    return CInputPage::OnSetActive();
}

void CPropArmType::OnAnchorage(UINT nID)
{
    const int type = AnchorageOfButton(nID);
    if (type == 0)
        return;
    m_nAnchorageType = type;
    if (m_pOptions)
        m_pOptions->AnchorageType = type;
    SetAnchorageChecks(type);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CPropArmType::OnPrimaryChosen()
{
    // Without options, or when the choice is no bar diameter, the handler stops before it touches
    // the results or the document.
    const int diameter = SelectedDiameter(m_cbPrimary);
    if (!IsBarDiameter(diameter) || !m_pOptions)
        return;
    m_pOptions->PrimaryDiameter = diameter;
    m_strPrimary = IntToText(diameter);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CPropArmType::OnSecondaryChosen()
{
    const int diameter = SelectedDiameter(m_cbSecondary);
    if (!IsBarDiameter(diameter) || !m_pOptions)
        return;
    m_pOptions->SecondaryDiameter = diameter;
    m_strSecondary = IntToText(diameter);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CPropArmType::OnChangeCover()
{
    OnNumericEdit(IDC_ARM_COVER, m_strCover, m_pOptions ? &m_pOptions->Cover : nullptr, kCoverRule);
}
