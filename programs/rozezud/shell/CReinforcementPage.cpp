/*
 * Holds what reinforcement pages have in common: two diameter lists and a cover field, tied to the
 * document's options. SetDocument finds the options and OnSetActive shows them through
 * ShowOptions. A chosen diameter passes through TakeDiameter, which checks and stores it; only
 * then are the results reset and the document told. For the primary bars OnPrimaryDiameter is
 * called in between.
 */
#include "programs/rozezud/shell/CReinforcementPage.h"

#include "programs/rozezud/calculation/CDiskDoc.h"
#include "programs/rozezud/calculation/NumberText.h"
#include "programs/rozezud/shell/CInputDoc.h"
#include "programs/rozezud/shell/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

#include <cfloat>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CReinforcementPage, CInputPage)

BEGIN_MESSAGE_MAP(CReinforcementPage, CInputPage)
    ON_CBN_SELENDOK(IDC_ARM_PRIMARY, OnPrimaryChosen)
    ON_CBN_SELENDOK(IDC_ARM_SECONDARY, OnSecondaryChosen)
    ON_EN_CHANGE(IDC_ARM_COVER, OnChangeCover)
END_MESSAGE_MAP()

namespace {

// Fills a diameter list: 6 to 40 mm.
void FillDiameters(CComboBox& combo)
{
    // Emptied first, so that filling the list again gives no duplicates.
    combo.ResetContent();
    for (const char* diameter : {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"})
        combo.AddString(diameter);
}

// The diameter of the selected item, or 0 without one.
int SelectedDiameter(const CComboBox& combo)
{
    // The index is negative when nothing is selected, and there is then no text to fetch.
    const int index = combo.GetCurSel();
    if (index < 0)
        return 0;
    CString text;
    combo.GetLBText(index, text);
    return std::atoi(text.c_str());
}

// Whether a diameter can be a bar of the program's: above 3 and at most 40 mm.
bool IsBarDiameter(int diameter)
{
    // 6 and 40 pass, 3 does not. The 0 that SelectedDiameter returns without a selection fails as
    // well, so callers need no separate test for it.
    return diameter > 3 && diameter <= 40;
}

// The cover: not negative and at most 1 m.
const NumericEditRule kCoverRule{{0, false, "Overdekning har negativ verdi"},
                                 kCoverRange,
                                 false,
                                 -DBL_MAX,
                                 1.0,
                                 true,
                                 false,
                                 false,
                                 HINT_REINFORCEMENT};

} // namespace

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
    FillDiameters(m_cbPrimary);
    FillDiameters(m_cbSecondary);
    return CInputPage::OnInitDialog();
}

void CReinforcementPage::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    // Points into the document and must follow it; null without a disk document, which OnSetActive
    // and TakeDiameter both check.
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
    // Copies the buffers to the controls, so they must all be filled before this call.
    UpdateData(FALSE);
}

// Does nothing here. OnPrimaryChosen calls it once the diameter is stored but before the results
// are reset and the document is told, so a change made at this point is covered by both.
void CReinforcementPage::OnPrimaryDiameter(int) {}

// Stores the list's diameter in the option that the member pointer names, and its text in the
// buffer. Returns 0 when nothing was stored; a real bar cannot give 0, since IsBarDiameter asks
// for more than 3.
int CReinforcementPage::TakeDiameter(const CComboBox& combo, int CArmOptions::*field, CString& buffer)
{
    const int diameter = SelectedDiameter(combo);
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
    // A rejected choice leaves the results standing, as nothing they depend on has changed.
    if (TakeDiameter(m_cbSecondary, &CArmOptions::SecondaryDiameter, m_strSecondary) == 0)
        return;
    ResetResults();
    TellDocument(HINT_REINFORCEMENT);
}

void CReinforcementPage::OnChangeCover()
{
    OnNumericEdit(IDC_ARM_COVER, m_strCover, m_pOptions ? &m_pOptions->Cover : nullptr, kCoverRule);
}
