// The corbel's calculation page (tab "Beregning"): the check of the bar
// stress for crack width, or the theoretical solution of the primary
// reinforcement with its two layout limits; the two options exclude each
// other.
#pragma once

#include "programs/rozezud/ui/CInputPage.h"

class CPropBeregning : public CInputPage {
    DECLARE_DYNCREATE(CPropBeregning)
public:
    CPropBeregning();

    void ResetResults() override;
    BOOL OnSetActive() override;

    CString m_strSpacing = "0";
    CString m_strSections = "2";

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCrackCheck();
    void OnTheoretical();
    void OnChangeSpacing();
    void OnChangeSections();
    void EnableOptions();

    bool m_bShown = false;
    int m_bCrackCheck = 0;
    int m_bTheoretical = 0;

    DECLARE_MESSAGE_MAP()
};
