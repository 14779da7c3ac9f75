// The form of a rectangular beam section (kind 5): its name, the height h,
// the width b, the notional size h0 and whether new spans take it.
#pragma once

#include "programs/qvbeam/model/CBRBjeTGKBInfo.h"
#include "statics/ui/CBasGeomView.h"

class CBRBjeAlfaView : public CBasGeomView {
    DECLARE_DYNCREATE(CBRBjeAlfaView)
public:
    CBRBjeAlfaView();

    // Shown before the tree told the view its section: the first
    // rectangular section of the document.
    void UpdateForm() override;
    // Shows the rectangular section of the place; 0 for a place without
    // one.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CBRBjeTGKBInfo& GetLayout() { return m_layout; }

protected:
    void BindControls();

    CBRBjeTGKBInfo m_layout;
    bool m_bBound = false;
};
