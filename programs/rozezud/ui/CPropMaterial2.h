// The frame corner's material page (tab "Materiale"): concrete class and
// reinforcement grade with their factors, to the design standard chosen on
// the calculation page: NS 3473 1999 or BBK 94, whose lists, labels and
// safety-class coefficient it shows. The material falls back to the
// standard's C35 (K35) and "B500C" ("K500") when the page is shown for
// another standard than the last time.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

#include "platform/dialog/CComboBox.h"

class CCmat;
class CMaterial;
class CRmat;

class CPropMaterial2 : public CInputPage {
    DECLARE_DYNCREATE(CPropMaterial2)
public:
    CPropMaterial2();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void ShowConcrete(const CCmat& concrete);
    void ShowSteel(const CMaterial& material);
    void StoreFactors(CMaterial& material);
    // Fills the class and grade lists of the standard.
    void FillGradeLists(int ns3473);

    CComboBox m_cbConcrete;
    CComboBox m_cbSteel;
    CString m_strFcn;
    CString m_strGmc;
    CString m_strSteel;
    CString m_strConcrete;
    CString m_strEcnSls;
    CString m_strEpmSls;
    CString m_strGmcSls;
    CString m_strGmsSls;
    CString m_strGms;
    CString m_strEcn;
    CString m_strEpm;
    CString m_strFcnLabel = "fcn =";
    CString m_strGmcLabel = "gm =";
    CString m_strGnLabel;
    CString m_strGnNote;
    CString m_strGn;
    CString m_strGmsLabel = "gm =";
    int m_nConcreteClass = 35;
    int m_nGrade = 500;
    int m_nEnvClass = 2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnConcreteChosen();
    void OnSteelChosen();
    void OnChangeGmc();
    void OnChangeGms();
    void OnChangeEpm();
    void OnChangeGn();
    bool UsesNs3473() const;

    CMaterial* m_pMaterial = nullptr;

    DECLARE_MESSAGE_MAP()
};
