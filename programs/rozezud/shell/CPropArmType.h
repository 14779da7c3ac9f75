// The corbel's reinforcement page (tab "Armeringstype"): the diameters of
// the primary and secondary bars, the cover of the primary bars, and the
// anchorage of the primary bars at the corbel's front, chosen with four
// picture buttons of which exactly one stays pressed.
#pragma once

#include "programs/rozezud/shell/CInputPage.h"

#include "platform/dialog/CButton.h"
#include "platform/dialog/CComboBox.h"
#include "platform/gdi/CBitmap.h"

struct CArmOptions;

class CPropArmType : public CInputPage {
    DECLARE_DYNCREATE(CPropArmType)
public:
    CPropArmType();

    void SetDocument(CInputDoc* pDoc) override;
    void ResetResults() override;
    BOOL OnSetActive() override;
    // Presses the button of the anchorage type and releases the others.
    void SetAnchorageChecks(int type);

    CComboBox m_cbSecondary;
    CComboBox m_cbPrimary;
    CButton m_btnLoop;
    CButton m_btnPlate;
    CButton m_btnHoop;
    CButton m_btnSHoop;
    CString m_strPrimary;
    CString m_strSecondary;
    CString m_strCover;
    CBitmap m_bmpLoop;
    CBitmap m_bmpHoop;
    CBitmap m_bmpPlate;
    CBitmap m_bmpSHoop;
    int m_nAnchorageType = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnAnchorage(UINT nID);
    void OnPrimaryChosen();
    void OnSecondaryChosen();
    void OnChangeCover();

    CArmOptions* m_pOptions = nullptr;

    DECLARE_MESSAGE_MAP()
};
