/*
 * Edits the frame corner's concrete and reinforcement under one of two design standards. Each
 * activation asks the document which standard applies, fills the lists and labels for it, and puts
 * in fallback materials if the page last showed the material for the other standard. Choosing a
 * class or grade makes the material set its values for that standard, shows them, clears the
 * results and tells the document. The factors can then be typed over, and they are written back
 * once more when the page is left. The lists, the labels and the choice handlers must therefore
 * agree on the standard.
 */
#include "programs/rozezud/ui/CPropMaterial2.h"

#include "programs/rozezud/model/CDiskDoc.h"
#include "programs/rozezud/model/NumberText.h"
#include "programs/rozezud/ui/CInputDoc.h"
#include "programs/rozezud/ui/MaterialLists.h"
#include "programs/rozezud/ui/MaterialRules.h"
#include "programs/rozezud/ui/RozezudIds.h"

#include "platform/dialog/CDataExchange.h"

IMPLEMENT_DYNCREATE(CPropMaterial2, CInputPage)

BEGIN_MESSAGE_MAP(CPropMaterial2, CInputPage)
    ON_CBN_SELENDOK(IDC_MAT_CONCRETE, OnConcreteChosen)
    ON_CBN_SELENDOK(IDC_MAT_STEEL, OnSteelChosen)
    ON_EN_CHANGE(IDC_MAT_GMC, OnChangeGmc)
    ON_EN_CHANGE(IDC_MAT_GMS, OnChangeGms)
    ON_EN_CHANGE(IDC_MAT_EPM, OnChangeEpm)
    ON_EN_CHANGE(IDC_MAT_GN, OnChangeGn)
END_MESSAGE_MAP()

namespace {

// The marks the page leaves in the material's environment class: the
// standard it last showed the material for.
constexpr int kShownForNs3473 = -1;
// Both marks are negative, which keeps them apart from the classes 1 to 3 that CPropertyMaterial
// writes to the same field. A material carrying one of those classes is shown here without a
// fallback.
constexpr int kShownForBbk94 = -2;

constexpr int kFallbackClass = 35;
constexpr double kFallbackGrade = 500;

} // namespace

CPropMaterial2::CPropMaterial2() : CInputPage(IDD_FRAME_MATERIAL)
{
    WatchChoiceList(IDC_MAT_CONCRETE, &m_strConcrete);
    WatchChoiceList(IDC_MAT_STEEL, &m_strSteel);
}

void CPropMaterial2::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, IDC_MAT_CONCRETE, m_strConcrete);
    DDX_CBString(pDX, IDC_MAT_STEEL, m_strSteel);
    DDX_Text(pDX, IDC_MAT_FCN, m_strFcn);
    DDX_Text(pDX, IDC_MAT_GMC, m_strGmc);
    DDX_Text(pDX, IDC_MAT_GMS, m_strGms);
    DDX_Text(pDX, IDC_MAT_ECN, m_strEcn);
    DDX_Text(pDX, IDC_MAT_EPM, m_strEpm);
    DDX_Text(pDX, IDC_MAT_FCN_LABEL, m_strFcnLabel);
    DDX_Text(pDX, IDC_MAT_GMC_LABEL, m_strGmcLabel);
    DDX_Text(pDX, IDC_MAT_GN_LABEL, m_strGnLabel);
    DDX_Text(pDX, IDC_MAT_GN_NOTE, m_strGnNote);
    DDX_Text(pDX, IDC_MAT_GN, m_strGn);
    DDX_Text(pDX, IDC_MAT_GMS_LABEL, m_strGmsLabel);
}

// Only attaches the combo box objects to their controls. The lists are filled in OnSetActive
// instead, since the standard may have changed between two showings.
BOOL CPropMaterial2::OnInitDialog()
{
    m_cbConcrete.SubclassDlgItem(IDC_MAT_CONCRETE, this);
    m_cbSteel.SubclassDlgItem(IDC_MAT_STEEL, this);
    return CInputPage::OnInitDialog();
}

void CPropMaterial2::SetDocument(CInputDoc* pDoc)
{
    CInputPage::SetDocument(pDoc);
    // Points at the material held by the disk document rather than at a copy, so edits act on it
    // directly. A non-null m_pMaterial also means that m_pDiskDoc is set, which the BBK 94 calls
    // rely on when they read the options.
    m_pMaterial = m_pDiskDoc ? &m_pDiskDoc->GetMaterial() : nullptr;
}

void CPropMaterial2::ResetResults()
{
    if (m_pDiskDoc)
        m_pDiskDoc->GetRammeRes()->Reset();
}

// Without a document the page behaves as for NS 3473.
bool CPropMaterial2::UsesNs3473() const
{
    return !m_pDiskDoc || m_pDiskDoc->m_bNS3473 != 0;
}

// The lists must keep the order of the name vectors, because the choice handlers use the selected
// position as an index into the same vectors.
void CPropMaterial2::FillGradeLists(int ns3473)
{
    FillCombo(m_cbConcrete, ConcreteClassNames(ns3473 != 0));
    FillCombo(m_cbSteel, SteelGradeNames(ns3473 != 0));
}

// Class 0 means that no concrete is chosen; the texts then stay as they are. The controls change
// only at the caller's next UpdateData(FALSE).
void CPropMaterial2::ShowConcrete(const CCmat& concrete)
{
    if (concrete.Class == 0)
        return;
    m_strFcn = DoubleToText(concrete.fcn, 3);
    m_strEcn = DoubleToText(concrete.Ecn, 3);
    m_strGmc = DoubleToText(concrete.gc, 3);
}

// A grade is a double, so "none chosen" is tested as practically zero. The strain is held as a
// fraction and shown in per mille: 0.01 becomes 10.000. Gn is filled in here too, although it
// belongs to the material and not to the steel.
void CPropMaterial2::ShowSteel(const CMaterial& material)
{
    if (material.Rmat.Grade < 1e-8)
        return;
    m_strGms = DoubleToText(material.Rmat.gs, 3);
    m_strEpm = DoubleToText(material.Rmat.epm * 1000, 3);
    m_strGn = DoubleToText(material.Gn, 3);
}

// Writes back only the four values that can be typed; fcn and Ecn are shown but not stored.
// kPerMille undoes the factor 1000 of ShowSteel, so 10.000 becomes 0.01 again.
void CPropMaterial2::StoreFactors(CMaterial& material)
{
    material.Rmat.epm = TextToDouble(m_strEpm) * kPerMille;
    material.Rmat.gs = TextToDouble(m_strGms);
    material.Cmat.gc = TextToDouble(m_strGmc);
    material.Gn = TextToDouble(m_strGn);
}

// Both branches follow the same order: replace the material if its mark belongs to the other
// standard, build the texts, send them to the controls, and set the new mark last. Concrete and
// steel each test the old mark, so setting it earlier would keep the fallback from happening.
BOOL CPropMaterial2::OnSetActive()
{
    const bool ns3473 = UsesNs3473();
    FillGradeLists(ns3473);
    CWnd* gn = GetDlgItem(IDC_MAT_GN);
    if (ns3473) {
        if (m_pMaterial) {
            CMaterial& material = *m_pMaterial;
            m_strGnNote = " ";
            m_strGnLabel = " ";
            m_strGmsLabel = "gm = ";
            m_strGmcLabel = "gm = ";
            m_strFcnLabel = "fcn =";
            // With class 0 nothing has been chosen, so neither a fallback nor a name is put in.
            // For a material last shown for BBK 94 the class becomes 35 and the text "C35"; in the
            // other branch the same number gives "K35".
            if (material.Cmat.Class != 0) {
                if (material.Exposure == kShownForBbk94) {
                    material.Cmat.Class = kFallbackClass;
                    material.SetConcreteNS3473(kFallbackClass, 1.0, 1.0);
                }
                m_strConcrete = "C" + IntToText(material.Cmat.Class);
            }
            if (material.Rmat.Grade != 0) {
                if (material.Exposure == kShownForBbk94) {
                    material.Rmat.Grade = kFallbackGrade;
                    material.Rmat.Name = "B500C";
                    material.SetSteelNS3473(kFallbackGrade, 1.0, 1.0);
                }
                m_strSteel = material.Rmat.Name;
                m_nGrade = static_cast<int>(material.Rmat.Grade);
            }
            ShowConcrete(material.Cmat);
            ShowSteel(material);
            UpdateData(FALSE);
            material.Exposure = kShownForNs3473;
        }
        // The coefficient's edit is hidden under NS 3473, and its label and note are blanked
        // above. Its text is still filled and stored, so Gn keeps its value, as shown with three
        // decimals.
        if (gn)
            gn->ShowWindow(SW_HIDE);
    } else {
        m_strFcnLabel = "fck = ";
        m_strGnNote = "gn = koeff. for sikkerhetsklasse ";
        m_strGnLabel = "gn = ";
        m_strGmsLabel = "n*gm = ";
        m_strGmcLabel = "n*gm = ";
        if (gn)
            gn->ShowWindow(SW_SHOW);
        if (m_pMaterial) {
            CMaterial& material = *m_pMaterial;
            // Read before the mark overwrites the field at the end of this branch.
            m_nEnvClass = material.Exposure;
            if (material.Cmat.Class != 0) {
                if (material.Exposure == kShownForNs3473) {
                    material.Cmat.Class = kFallbackClass;
                    material.SetConcreteBBK94(kFallbackClass, 1.0, 1.0);
                }
                m_strConcrete = "K" + IntToText(material.Cmat.Class);
            }
            if (material.Rmat.Grade != 0) {
                if (material.Exposure == kShownForNs3473) {
                    material.Rmat.Grade = kFallbackGrade;
                    material.Rmat.Name = "K500";
                    // The BBK 94 steel values also take the primary bar diameter from the options,
                    // which the NS 3473 call does not need.
                    material.SetSteelBBK94(kFallbackGrade, 1.0, 1.0, m_pDiskDoc->GetOptions().PrimaryDiameter);
                }
                m_strSteel = material.Rmat.Name;
                m_nGrade = static_cast<int>(material.Rmat.Grade);
            }
            ShowConcrete(material.Cmat);
            ShowSteel(material);
            UpdateData(FALSE);
            material.Exposure = kShownForBbk94;
        }
    }
    return CInputPage::OnSetActive();
}

// SettleFields comes before UpdateData(TRUE), so that StoreFactors reads the texts as they stand
// after the pending edits are finished.
BOOL CPropMaterial2::OnKillActive()
{
    SettleFields();
    if (m_pMaterial) {
        UpdateData(TRUE);
        StoreFactors(*m_pMaterial);
    }
    return CInputPage::OnKillActive();
}

void CPropMaterial2::OnConcreteChosen()
{
    const bool ns3473 = UsesNs3473();
    const std::vector<CString>& names = ConcreteClassNames(ns3473);
    const int index = m_cbConcrete.GetCurSel();
    // GetCurSel gives -1 when nothing is selected. The test also keeps the index inside the
    // vector.
    if (index < 0 || index >= static_cast<int>(names.size()) || !m_pMaterial)
        return;
    // The text member must be updated before UpdateData(FALSE) below, which would otherwise put
    // the former class back in the combo box.
    m_strConcrete = names[static_cast<std::size_t>(index)];
    m_nConcreteClass = NumberAfterLetters(m_strConcrete, 1);
    m_pMaterial->Cmat.Class = m_nConcreteClass;
    if (ns3473)
        m_pMaterial->SetConcreteNS3473(m_nConcreteClass, 1.0, 1.0);
    else
        m_pMaterial->SetConcreteBBK94(m_nConcreteClass, 1.0, 1.0);
    ShowConcrete(m_pMaterial->Cmat);
    UpdateData(FALSE);
    // The results were computed for the former material, so they are cleared before the document
    // is told of the change.
    ResetResults();
    TellDocument(HINT_MATERIAL);
}

void CPropMaterial2::OnSteelChosen()
{
    const bool ns3473 = UsesNs3473();
    const std::vector<CString>& names = SteelGradeNames(ns3473);
    const int index = m_cbSteel.GetCurSel();
    // Only the first two grades of a list are accepted.
    if (index < 0 || index > 1 || !m_pMaterial)
        return;
    const CString& name = names[static_cast<std::size_t>(index)];
    // "Ks60S" has two letters before its number.
    m_nGrade = NumberAfterLetters(name, !ns3473 && index == 1 ? 2 : 1);
    m_pMaterial->Rmat.Grade = m_nGrade;
    m_pMaterial->Rmat.Name = name;
    if (ns3473)
        m_pMaterial->SetSteelNS3473(m_nGrade, 1.0, 1.0);
    else
        m_pMaterial->SetSteelBBK94(m_nGrade, 1.0, 1.0, m_pDiskDoc->GetOptions().PrimaryDiameter);
    m_strSteel = name;
    ShowSteel(*m_pMaterial);
    UpdateData(FALSE);
    ResetResults();
    TellDocument(HINT_MATERIAL);
}

void CPropMaterial2::OnChangeGmc()
{
    OnNumericEdit(IDC_MAT_GMC, m_strGmc, m_pMaterial ? &m_pMaterial->Cmat.gc : nullptr,
                  MaterialRule(kFactorMessage, kMaterialFactorRange, 1.0));
}

void CPropMaterial2::OnChangeGms()
{
    OnNumericEdit(IDC_MAT_GMS, m_strGms, m_pMaterial ? &m_pMaterial->Rmat.gs : nullptr,
                  MaterialRule(kFactorMessage, kMaterialFactorRange, 1.0));
}

// The text is in per mille but the record holds a fraction, so kPerMille is given as the scale:
// typing 10 stores 0.01. The other factors use the scale 1.0.
void CPropMaterial2::OnChangeEpm()
{
    OnNumericEdit(IDC_MAT_EPM, m_strEpm, m_pMaterial ? &m_pMaterial->Rmat.epm : nullptr,
                  MaterialRule(kStrainMessage, kSteelStrainRange, kPerMille));
}

void CPropMaterial2::OnChangeGn()
{
    OnNumericEdit(IDC_MAT_GN, m_strGn, m_pMaterial ? &m_pMaterial->Gn : nullptr, MaterialRule(kSafetyMessage, kMaterialFactorRange, 1.0));
}
