// The form of a slab section (kind 3): its name, the thickness t, the
// notional size h0 and whether new spans take it.
#pragma once

#include "programs/qvbeam/model/CBDekkTGKBInfo.h"
#include "statics/ui/CBasGeomView.h"

class CBDekkAlfaView : public CBasGeomView {
    DECLARE_DYNCREATE(CBDekkAlfaView)
public:
    CBDekkAlfaView();

    // Shown before the tree told the view its section: the first slab
    // section of the document.
    void UpdateForm() override;
    // Shows the slab section of the place; 0 for a place without one.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CBDekkTGKBInfo& GetLayout() { return m_layout; }

protected:
    void BindControls();

    CBDekkTGKBInfo m_layout;
    bool m_bBound = false;
};
