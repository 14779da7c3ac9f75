// The table of the minimum and detailing requirements the calculation
// found unmet (form 316): one row per finding with its span, position,
// requirement and the value checked against. Read only.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CMinMangelKBInfo.h"

class CSpreadControl;

class CMinMangelKBView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CMinMangelKBView)
public:
    CMinMangelKBView();
    ~CMinMangelKBView() override;

    CMinMangelKBInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CSpreadControl* GetUnmetGrid() const;

    void OnInitialUpdate() override;
    // Binds the unmet requirements of the document's root record and sets
    // the grid up, once.
    void UpdateForm() override;

private:
    CMinMangelKBInfo m_layout;
    bool m_bSetUp = false;
};
