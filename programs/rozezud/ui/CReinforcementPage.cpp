/*
 * Keeps the diameter lists and the cover field in step with the document's CArmOptions.
 * SetDocument takes the address of that record, OnSetActive copies it into the text buffers and
 * the controls, and the change handlers write back through m_pOptions. A newly chosen diameter is
 * stored first, then the results are reset and the document told, so listeners find the new value
 * in place. Without a disk document m_pOptions is null and a choice stores nothing.
 */
#include "programs/rozezud/ui/CReinforcementPage.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/ReinforcementFields.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNAMIC(CReinforcementPage, CInputPage)

BEGIN_MESSAGE_MAP(CReinforcementPage, CInputPage)
    ON_CBN_SELENDOK(IDC_ARM_PRIMARY, OnPrimaryChosen)
    ON_CBN_SELENDOK(IDC_ARM_SECONDARY, OnSecondaryChosen)
    ON_EN_CHANGE(IDC_ARM_COVER, OnChangeCover)
END_MESSAGE_MAP()

CReinforcementPage::CReinforcementPage(UINT nIDTemplate) : CInputPage(nIDTemplate)
{
    WatchChoiceList(IDC_ARM_PRIMARY, &m_strPrimary);
    WatchChoiceList(IDC_ARM_SECONDARY, &m_strSecondary);
}

void CReinforcementPage::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_ARM_PRIMARY, m_strPrimary);
    DDX_CBString(pDX, IDC_ARM_SECONDARY, m_strSecondary);
    DDX_Text(pDX, IDC_ARM_COVER, m_strCover);
}

BOOL CReinforcementPage::OnInitDialog()
{
    m_cbSecondary.SubclassDlgItem(IDC_ARM_SECONDARY, this);
    m_cbPrimary.SubclassDlgItem(IDC_ARM_PRIMARY, this);
    // The lists can be filled once they are attached to their controls, and they are filled before
    // the base's OnInitDialog so that their entries exist when the first texts are set.
    FillDiameters(m_cbPrimary);
    FillDiameters(m_cbSecondary);
    return CInputPage::OnInitDialog();
}

void CReinforcementPage::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    m_pOptions = m_pDiskDoc ? &m_pDiskDoc->GetOptions() : nullptr;
}

BOOL CReinforcementPage::OnSetActive()
{
    if (m_pOptions)
        ShowOptions(*m_pOptions);
    return CInputPage::OnSetActive();
}

void CReinforcementPage::ShowOptions(const CArmOptions& options)
{
    m_strPrimary = IntToText(options.PrimaryDiameter);
    m_strSecondary = IntToText(options.SecondaryDiameter);
    m_strCover = DoubleToText(options.Cover, 0);
    UpdateData(FALSE);
}

void CReinforcementPage::OnPrimaryDiameter(int) {}

int CReinforcementPage::TakeDiameter(const CComboBox& combo, int CArmOptions::*field, CString& buffer)
{
    const int diameter = SelectedDiameter(combo);
    // The member pointer selects the field, so one routine serves both lists. If 16 is chosen in
    // the primary list and is a bar diameter, PrimaryDiameter becomes 16 and the buffer "16".
    if (!IsBarDiameter(diameter) || !m_pOptions)
        return 0;
    m_pOptions->*field = diameter;
    buffer = IntToText(diameter);
    return diameter;
}

void CReinforcementPage::OnPrimaryChosen()
{
    const int diameter = TakeDiameter(m_cbPrimary, &CArmOptions::PrimaryDiameter, m_strPrimary);
    if (diameter == 0)
        return;
    OnPrimaryDiameter(diameter);
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CReinforcementPage::OnSecondaryChosen()
{
    if (TakeDiameter(m_cbSecondary, &CArmOptions::SecondaryDiameter, m_strSecondary) == 0)
        return;
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CReinforcementPage::OnChangeCover()
{
    OnNumericEdit(IDC_ARM_COVER, m_strCover, m_pOptions ? &m_pOptions->Cover : nullptr, kCoverRule);
}
