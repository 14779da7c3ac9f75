// The form of a beam section of arbitrary shape (kind 7): its name, the
// notional size h0, the web's width bw for the shear check, whether new
// spans take it, and the grid of its corners (z and y).
#pragma once

#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"
#include "programs/qvbeam/model/CBVBjeTGKBInfo.h"
#include "statics/ui/CBasGeomView.h"

class CSpreadControl;

class CBVilkAlfaView : public CBasGeomView {
    DECLARE_DYNCREATE(CBVilkAlfaView)
public:
    CBVilkAlfaView();

    // Shown before the tree told the view its section: the first section
    // of arbitrary shape of the document.
    void UpdateForm() override;
    // Shows the section of the place and its corners; 0 for a place
    // without one.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CBVBjeTGKBInfo& GetLayout() { return m_layout; }
    CBTGPunkterKBInfo& GetPointLayout() { return m_points; }
    CSpreadControl* GetCornerGrid() const;

protected:
    void BindControls();
    void SetUpGrid(CSpreadControl& grid);
    // A record asked to be shown: a corner is selected in the grid; 0 for
    // any other record.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CBVBjeTGKBInfo m_layout;
    CBTGPunkterKBInfo m_points;
    bool m_bBound = false;

    DECLARE_MESSAGE_MAP()
};
