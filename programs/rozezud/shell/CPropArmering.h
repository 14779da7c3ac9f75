// The frame corner's reinforcement page (tab "Armering"): the diameters of
// the primary and secondary bars and the cover of the primary bars.
#pragma once

#include "programs/rozezud/shell/CInputPage.h"

#include "platform/dialog/CComboBox.h"

struct CArmOptions;

class CPropArmering : public CInputPage {
    DECLARE_DYNCREATE(CPropArmering)
public:
    CPropArmering();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;

    CComboBox m_cbSecondary;
    CComboBox m_cbPrimary;
    CString m_strPrimary;
    CString m_strSecondary;
    CString m_strCover;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPrimaryChosen();
    void OnSecondaryChosen();
    void OnChangeCover();

    CArmOptions* m_pOptions = nullptr;

    DECLARE_MESSAGE_MAP()
};
