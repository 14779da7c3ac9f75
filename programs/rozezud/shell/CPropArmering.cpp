/*
 * Edits the frame corner's bar diameters and cover in the document's options. The page shows the
 * options each time it becomes active, and a chosen diameter is stored, resets the frame corner's
 * results and is announced to the document. The primary diameter can also change the steel's
 * design strength.
 */
#include "programs/rozezud/shell/CPropArmering.h"

#include "programs/rozezud/calculation/CDiskDoc.h"
#include "programs/rozezud/calculation/NumberText.h"
#include "programs/rozezud/shell/ReinforcementFields.h"
#include "programs/rozezud/shell/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropArmering, CInputPage)

BEGIN_MESSAGE_MAP(CPropArmering, CInputPage)
    ON_CBN_SELENDOK(IDC_ARM_PRIMARY, OnPrimaryChosen)
    ON_CBN_SELENDOK(IDC_ARM_SECONDARY, OnSecondaryChosen)
    ON_EN_CHANGE(IDC_ARM_COVER, OnChangeCover)
END_MESSAGE_MAP()

namespace {

// The design strength of BBK 94's Ks60S bars follows their diameter.
constexpr int kKs60sThinBars = 16;
// Chosen for primary diameters up to and including kKs60sThinBars; thicker bars get the lower
// value below.
constexpr double kKs60sThinStrength = 620;
constexpr double kKs60sThickStrength = 590;

} // namespace

CPropArmering::CPropArmering() : CInputPage(IDD_FRAME_REINFORCEMENT)
{
    WatchChoiceList(IDC_ARM_PRIMARY, &m_strPrimary);
    WatchChoiceList(IDC_ARM_SECONDARY, &m_strSecondary);
}

void CPropArmering::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_ARM_PRIMARY, m_strPrimary);
    DDX_CBString(pDX, IDC_ARM_SECONDARY, m_strSecondary);
    DDX_Text(pDX, IDC_ARM_COVER, m_strCover);
}

BOOL CPropArmering::OnInitDialog()
{
    m_cbSecondary.SubclassDlgItem(IDC_ARM_SECONDARY, this);
    m_cbPrimary.SubclassDlgItem(IDC_ARM_PRIMARY, this);
    // The lists are filled after their members are attached and before the base class initialises
    // the page, so the entries already exist by then.
    FillDiameters(m_cbPrimary);
    FillDiameters(m_cbSecondary);
    return CInputPage::OnInitDialog();
}

void CPropArmering::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    // Set exactly when m_pDiskDoc is, so a handler that has checked m_pOptions may also use
    // m_pDiskDoc.
    m_pOptions = m_pDiskDoc ? &m_pDiskDoc->GetOptions() : nullptr;
}

void CPropArmering::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

BOOL CPropArmering::OnSetActive()
{
    if (m_pOptions) {
        m_strPrimary = IntToText(m_pOptions->PrimaryDiameter);
        m_strSecondary = IntToText(m_pOptions->SecondaryDiameter);
        m_strCover = DoubleToText(m_pOptions->Cover, 0);
        UpdateData(FALSE);
    }
    return CInputPage::OnSetActive();
}

void CPropArmering::OnPrimaryChosen()
{
    const int diameter = SelectedDiameter(m_cbPrimary);
    if (!IsBarDiameter(diameter) || !m_pOptions)
        return;
    m_pOptions->PrimaryDiameter = diameter;
    m_strPrimary = IntToText(diameter);
    // Held by reference, so that the new strength lands in the material itself and not in a copy.
    CRmat& steel = m_pDiskDoc->GetMaterial().GetRmat();
    // Under BBK 94 a Ks60S bar of 16 mm gives 620 and one of 20 mm gives 590. Other steels keep
    // their strength, and the secondary diameter has no say in it.
    if (m_pDiskDoc->m_bBBK94 && steel.Name == "Ks60S")
        steel.fsy = diameter <= kKs60sThinBars ? kKs60sThinStrength : kKs60sThickStrength;
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CPropArmering::OnSecondaryChosen()
{
    const int diameter = SelectedDiameter(m_cbSecondary);
    if (!IsBarDiameter(diameter) || !m_pOptions)
        return;
    m_pOptions->SecondaryDiameter = diameter;
    m_strSecondary = IntToText(diameter);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CPropArmering::OnChangeCover()
{
    OnNumericEdit(IDC_ARM_COVER, m_strCover, m_pOptions ? &m_pOptions->Cover : nullptr, kCoverRule);
}
