// The corbel's reinforcement page (tab "Armeringstype"): the diameters of
// the primary and secondary bars, the cover of the primary bars, and the
// anchorage of the primary bars at the corbel's front, chosen with four
// picture buttons of which exactly one stays pressed.
#pragma once

#include "programs/rozezud/ui/CReinforcementPage.h"

#include "platform/dialog/CButton.h"
#include "platform/gdi/CBitmap.h"

class CPropArmType : public CReinforcementPage {
    DECLARE_DYNCREATE(CPropArmType)
public:
    CPropArmType();

    void ResetResults() override;
    // Presses the button of the anchorage type and releases the others.
    void SetAnchorageChecks(int type);

    CButton m_btnLoop;
    CButton m_btnPlate;
    CButton m_btnHoop;
    CButton m_btnSHoop;
    CBitmap m_bmpLoop;
    CBitmap m_bmpHoop;
    CBitmap m_bmpPlate;
    CBitmap m_bmpSHoop;
    int m_nAnchorageType = 1;

protected:
    BOOL OnInitDialog() override;
    // The fields and the pressed anchorage button.
    void ShowOptions(const CArmOptions& options) override;
    void OnAnchorage(UINT nID);

    DECLARE_MESSAGE_MAP()
};
