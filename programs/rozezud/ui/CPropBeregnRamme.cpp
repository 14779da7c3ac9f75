/*
 * Switches a frame corner between two design standards and turns its crack check on or off. The
 * page loads its flags from the document once, at the first activation that has one. After that a
 * click that changes a flag clears the results, writes the flag to the document and tells it; a
 * change of standard also replaces the material.
 */
#include "programs/rozezud/ui/CPropBeregnRamme.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/RozezudIds.h"

IMPLEMENT_DYNCREATE(CPropBeregnRamme, CInputPage)

BEGIN_MESSAGE_MAP(CPropBeregnRamme, CInputPage)
    ON_BN_CLICKED(IDC_CALC_NS3473, OnNs3473)
    ON_BN_CLICKED(IDC_CALC_BBK94, OnBbk94)
    ON_BN_CLICKED(IDC_CALC_CRACK, OnCrackCheck)
END_MESSAGE_MAP()

namespace {

constexpr int kStandardClass = 35;
constexpr double kStandardGrade = 500;

} // namespace

CPropBeregnRamme::CPropBeregnRamme() : CInputPage(IDD_FRAME_CALCULATION)
{
}

void CPropBeregnRamme::SetDocument(CInputDoc* pDoc)
{
    // The base class's binding comes first because OnSetActive reads the document; without a
    // window the loading waits for the first activation.
    CInputPage::SetDocument(pDoc);
    if (GetSafeHwnd())
        OnSetActive();
}

void CPropBeregnRamme::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

BOOL CPropBeregnRamme::OnSetActive()
{
    // Later activations show the page's own flags and do not read the document again.
    if (m_pDiskDoc && !m_bShown) {
        m_bCrackCheck = m_pDiskDoc->m_bCrackCheck;
        m_bNS3473 = m_pDiskDoc->m_bNS3473;
        m_bBBK94 = m_pDiskDoc->m_bBBK94;
        m_bShown = true;
    }
    CheckDlgButton(IDC_CALC_CRACK, m_bCrackCheck ? 1 : 0);
    CheckDlgButton(IDC_CALC_NS3473, m_bNS3473 ? 1 : 0);
    CheckDlgButton(IDC_CALC_BBK94, m_bBBK94 ? 1 : 0);
    return CInputPage::OnSetActive();
}

void CPropBeregnRamme::OnNs3473()
{
    ChooseStandard(true);
}

void CPropBeregnRamme::OnBbk94()
{
    ChooseStandard(false);
}

void CPropBeregnRamme::ChooseStandard(bool ns3473)
{
    // A click on the standard already chosen keeps it, and the material the
    // user chose for it.
    if ((ns3473 ? m_bNS3473 : m_bBBK94) != 0) {
        // The click may already have altered the boxes, so both are set again from the unchanged
        // flags.
        CheckDlgButton(IDC_CALC_NS3473, m_bNS3473 ? 1 : 0);
        CheckDlgButton(IDC_CALC_BBK94, m_bBBK94 ? 1 : 0);
        return;
    }
    // The two flags are kept opposite: with NS 3473 chosen, a click on BBK 94 finds m_bBBK94 at 0,
    // gets past the test above and leaves 0 and 1 here.
    m_bNS3473 = ns3473 ? 1 : 0;
    m_bBBK94 = ns3473 ? 0 : 1;
    ResetResults();
    if (!m_pDiskDoc)
        return;
    m_pDiskDoc->m_bNS3473 = m_bNS3473;
    m_pDiskDoc->m_bBBK94 = m_bBBK94;
    CheckDlgButton(IDC_CALC_NS3473, m_bNS3473);
    CheckDlgButton(IDC_CALC_BBK94, m_bBBK94);
    TellDocument(HINT_OPTIONS);

    CMaterial& material = m_pDiskDoc->GetMaterial();
    material.Cmat.Class = kStandardClass;
    material.Rmat.Grade = kStandardGrade;
    if (ns3473) {
        material.SetConcreteNS3473(kStandardClass, 1.0, 1.0);
        material.Rmat.Name = "B500C";
        material.SetSteelNS3473(kStandardGrade, 1.0, 1.0);
    } else {
        material.SetConcreteBBK94(kStandardClass, 1.0, 1.0);
        material.Rmat.Name = "K500";
        // Unlike the NS 3473 call, this one also takes the primary bar diameter, read from the
        // options as they stand now.
        material.SetSteelBBK94(kStandardGrade, 1.0, 1.0, m_pDiskDoc->GetOptions().PrimaryDiameter);
    }
}

void CPropBeregnRamme::OnCrackCheck()
{
    m_bCrackCheck = !m_bCrackCheck;
    ResetResults();
    if (!m_pDiskDoc)
        return;
    m_pDiskDoc->m_bCrackCheck = m_bCrackCheck;
    CheckDlgButton(IDC_CALC_CRACK, m_bCrackCheck ? 1 : 0);
    TellDocument(HINT_OPTIONS);
}
