// The form of a T-beam section (kind 6): its name, the height h, the
// flange's thickness t, the web's width b, the flange's widths left (bfv)
// and right (bfh) of the web, the notional size h0 and whether new spans
// take it.
#pragma once

#include "platform/base/CString.h"
#include "programs/qvbeam/model/CBTBjeTGKBInfo.h"
#include "statics/ui/CBasGeomView.h"

class CBTBjeAlfaView : public CBasGeomView {
    DECLARE_DYNCREATE(CBTBjeAlfaView)
public:
    CBTBjeAlfaView();
    explicit CBTBjeAlfaView(LPCTSTR text);

    // Shown before the tree told the view its section: the first T-beam
    // section of the document.
    void UpdateForm() override;
    // Shows the T-beam section of the place; 0 for a place without one.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CBTBjeTGKBInfo& GetLayout() { return m_layout; }
    const CString& GetText() const { return m_text; }

protected:
    void BindControls();

    CBTBjeTGKBInfo m_layout;
    CString m_text;
    bool m_bBound = false;
};
