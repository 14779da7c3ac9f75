// The corbel's material page (tab "Materiale"): concrete class and
// reinforcement grade to NS 3473, the material factors and the largest
// steel strain, the derived strengths, and the environment class.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

#include "platform/dialog/CComboBox.h"

class CCmat;
class CMaterial;
class CRmat;

class CPropertyMaterial : public CInputPage {
    DECLARE_DYNCREATE(CPropertyMaterial)
public:
    CPropertyMaterial();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    void ShowConcrete(const CCmat& concrete);
    void ShowSteel(const CRmat& steel);
    // The factors and the strain as their texts say.
    void StoreFactors(CMaterial& material);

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
    void OnEnvironment(UINT nID);
    void CheckEnvironment();

    CMaterial* m_pMaterial = nullptr;

    DECLARE_MESSAGE_MAP()
};
