/*
 * Edits the corbel's concrete, reinforcement and environment class, with NS 3473 as its only
 * standard. The lists are filled once when the dialog starts, and each activation brings the texts
 * and the environment buttons up to date from the shared material. Choosing a class or grade lets
 * the material set its values, shows them, clears the results and tells the document; typed
 * factors go through numeric rules and are stored again on leaving. The serviceability values are
 * shown but not written back from their texts.
 */
#include "programs/rozezud/ui/CPropertyMaterial.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/MaterialLists.h"
#include "programs/rozezud/ui/MaterialRules.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropertyMaterial, CInputPage)

BEGIN_MESSAGE_MAP(CPropertyMaterial, CInputPage)
    ON_CBN_SELENDOK(IDC_MAT_CONCRETE, OnConcreteChosen)
    ON_CBN_SELENDOK(IDC_MAT_STEEL, OnSteelChosen)
    ON_EN_CHANGE(IDC_MAT_GMC, OnChangeGmc)
    ON_EN_CHANGE(IDC_MAT_GMS, OnChangeGms)
    ON_EN_CHANGE(IDC_MAT_EPM, OnChangeEpm)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MAT_ENV_MA, IDC_MAT_ENV_LA, OnEnvironment)
END_MESSAGE_MAP()

CPropertyMaterial::CPropertyMaterial() : CInputPage(IDD_CORBEL_MATERIAL)
{
    WatchChoiceList(IDC_MAT_CONCRETE, &m_strConcrete);
    WatchChoiceList(IDC_MAT_STEEL, &m_strSteel);
}

void CPropertyMaterial::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_MAT_CONCRETE, m_strConcrete);
    DDX_CBString(pDX, IDC_MAT_STEEL, m_strSteel);
    DDX_Text(pDX, IDC_MAT_FCN, m_strFcn);
    DDX_Text(pDX, IDC_MAT_GMC, m_strGmc);
    DDX_Text(pDX, IDC_MAT_ECN_SLS, m_strEcnSls);
    DDX_Text(pDX, IDC_MAT_EPM_SLS, m_strEpmSls);
    DDX_Text(pDX, IDC_MAT_GMC_SLS, m_strGmcSls);
    DDX_Text(pDX, IDC_MAT_GMS_SLS, m_strGmsSls);
    DDX_Text(pDX, IDC_MAT_GMS, m_strGms);
    DDX_Text(pDX, IDC_MAT_ECN, m_strEcn);
    DDX_Text(pDX, IDC_MAT_EPM, m_strEpm);
}

// The combo boxes must be attached before they can be filled, and they are filled before the base
// class takes over, so the names are in place when a text is later selected in them.
BOOL CPropertyMaterial::OnInitDialog()
{
    m_cbConcrete.SubclassDlgItem(IDC_MAT_CONCRETE, this);
    m_cbSteel.SubclassDlgItem(IDC_MAT_STEEL, this);
    FillCombo(m_cbConcrete, ConcreteClassNames(true));
    FillCombo(m_cbSteel, SteelGradeNames(true));
    return CInputPage::OnInitDialog();
}

void CPropertyMaterial::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    m_pMaterial = m_pDiskDoc ? &m_pDiskDoc->GetMaterial() : nullptr;
}

// The material is shared by both kinds of element, so the element type decides whose results are
// cleared. For another type nothing is reset.
void CPropertyMaterial::ResetResults()
{
    if (!m_pDiskDoc)
        return;
    if (m_pDiskDoc->m_nElementType == ELEMENT_TYPE_CORBEL)
        m_pDiskDoc->GetKonsRes()->Reset();
    else if (m_pDiskDoc->m_nElementType == ELEMENT_TYPE_FRAME_CORNER)
        m_pDiskDoc->GetRammeRes()->Reset();
}

// Class 0 stands for no concrete chosen and leaves the texts untouched. Besides the design values
// this fills the serviceability texts from Eck and gcs, and it rebuilds the class name, so 35
// gives "C35".
void CPropertyMaterial::ShowConcrete(const CCmat& concrete)
{
    if (concrete.Class == 0)
        return;
    m_strFcn = DoubleToText(concrete.fcn, 3);
    m_strEcn = DoubleToText(concrete.Ecn, 3);
    m_strGmc = DoubleToText(concrete.gc, 3);
    m_strConcrete = "C" + IntToText(concrete.Class);
    m_strEcnSls = DoubleToText(concrete.Eck, 3);
    m_strGmcSls = DoubleToText(concrete.gcs, 3);
}

// Both strains are held as fractions and shown in per mille, so an esy of 0.0025 appears as 2.500.
// The name of the grade is left to the callers.
void CPropertyMaterial::ShowSteel(const CRmat& steel)
{
    if (steel.Grade < 1e-8)
        return;
    m_strGms = DoubleToText(steel.gs, 3);
    m_strEpm = DoubleToText(steel.epm * 1000, 3);
    m_strEpmSls = DoubleToText(steel.esy * 1000, 3);
    m_strGmsSls = DoubleToText(steel.gss, 3);
}

// Takes back only the three factors that have change handlers. The strain returns from per mille
// to a fraction, matching ShowSteel.
void CPropertyMaterial::StoreFactors(CMaterial& material)
{
    material.Rmat.epm = TextToDouble(m_strEpm) * kPerMille;
    material.Rmat.gs = TextToDouble(m_strGms);
    material.Cmat.gc = TextToDouble(m_strGmc);
}

BOOL CPropertyMaterial::OnSetActive()
{
    if (m_pMaterial) {
        m_nEnvClass = m_pMaterial->Exposure;
        if (m_pMaterial->Cmat.Class != 0)
            m_strConcrete = "C" + IntToText(m_pMaterial->Cmat.Class);
        if (m_pMaterial->Rmat.Grade != 0) {
            m_strSteel = m_pMaterial->Rmat.Name;
            m_nGrade = static_cast<int>(m_pMaterial->Rmat.Grade);
        }
        ShowConcrete(m_pMaterial->Cmat);
        ShowSteel(m_pMaterial->Rmat);
        UpdateData(FALSE);
    }
    // Stands outside the test for a material, so the buttons are also set without one, from the
    // class the page already holds.
    CheckEnvironment();
    return CInputPage::OnSetActive();
}

// The pending edits are settled first and the controls then copied to the members, because
// StoreFactors reads only the members.
BOOL CPropertyMaterial::OnKillActive()
{
    SettleFields();
    if (m_pMaterial) {
        UpdateData(TRUE);
        StoreFactors(*m_pMaterial);
    }
    return CInputPage::OnKillActive();
}

// At most one button is pressed. A value outside 1 to 3, such as the negative marks CPropMaterial2
// leaves in Exposure, presses none of them.
void CPropertyMaterial::CheckEnvironment()
{
    CheckDlgButton(IDC_MAT_ENV_MA, m_nEnvClass == 1);
    CheckDlgButton(IDC_MAT_ENV_NA, m_nEnvClass == 2);
    CheckDlgButton(IDC_MAT_ENV_LA, m_nEnvClass == 3);
}

// The selected position indexes the same vector that filled the list, so the two must keep the
// same order. The class is the number after one letter: "C35" gives 35.
void CPropertyMaterial::OnConcreteChosen()
{
    const std::vector<CString>& names = ConcreteClassNames(true);
    const int index = m_cbConcrete.GetCurSel();
    if (index < 0 || index >= static_cast<int>(names.size()) || !m_pMaterial)
        return;
    m_strConcrete = names[static_cast<std::size_t>(index)];
    m_nConcreteClass = NumberAfterLetters(m_strConcrete, 1);
    m_pMaterial->Cmat.Class = m_nConcreteClass;
    m_pMaterial->SetConcreteNS3473(m_nConcreteClass, 1.0, 1.0);
    ShowConcrete(m_pMaterial->Cmat);
    UpdateData(FALSE);
    ResetResults();
    TellDocument(HINT_MATERIAL);
}

// Accepts only the first two grades, and takes the number after one letter, so "B500C" gives 500.
// Number and name are both stored in the material: OnSetActive shows the name and uses the number
// to tell whether a grade is chosen.
void CPropertyMaterial::OnSteelChosen()
{
    const std::vector<CString>& names = SteelGradeNames(true);
    const int index = m_cbSteel.GetCurSel();
    if (index < 0 || index > 1 || !m_pMaterial)
        return;
    m_nGrade = NumberAfterLetters(names[static_cast<std::size_t>(index)], 1);
    m_pMaterial->Rmat.Grade = m_nGrade;
    m_pMaterial->Rmat.Name = names[static_cast<std::size_t>(index)];
    m_pMaterial->SetSteelNS3473(m_nGrade, 1.0, 1.0);
    m_strSteel = m_pMaterial->Rmat.Name;
    ShowSteel(m_pMaterial->Rmat);
    UpdateData(FALSE);
    ResetResults();
    TellDocument(HINT_MATERIAL);
}

void CPropertyMaterial::OnChangeGmc()
{
    OnNumericEdit(IDC_MAT_GMC, m_strGmc, m_pMaterial ? &m_pMaterial->Cmat.gc : nullptr,
                  MaterialRule(kFactorMessage, kMaterialFactorRange, 1.0));
}

void CPropertyMaterial::OnChangeGms()
{
    OnNumericEdit(IDC_MAT_GMS, m_strGms, m_pMaterial ? &m_pMaterial->Rmat.gs : nullptr,
                  MaterialRule(kFactorMessage, kMaterialFactorRange, 1.0));
}

// kPerMille scales the typed per mille to the fraction in the record, the reverse of the factor
// 1000 in ShowSteel.
void CPropertyMaterial::OnChangeEpm()
{
    OnNumericEdit(IDC_MAT_EPM, m_strEpm, m_pMaterial ? &m_pMaterial->Rmat.epm : nullptr,
                  MaterialRule(kStrainMessage, kSteelStrainRange, kPerMille));
}

void CPropertyMaterial::OnEnvironment(UINT nID)
{
    ResetResults();
    // Turns the button's id into a class by its distance from the first one: IDC_MAT_ENV_MA gives
    // 0 + 1 = 1. The ids of MA, NA and LA must therefore follow one another in that order to agree
    // with CheckEnvironment.
    m_nEnvClass = static_cast<int>(nID - IDC_MAT_ENV_MA) + 1;
    if (m_pMaterial)
        m_pMaterial->Exposure = m_nEnvClass;
}
