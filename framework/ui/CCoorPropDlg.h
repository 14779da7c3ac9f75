// "Koordinat egenskaper": the x and y of one corner of a coordinate figure,
// edited through a layout of the dialog's own on the corner's record. The
// edits store nothing while the user types; OK stores both as one undo
// action "Egenskaper...", and a refused value keeps the dialog open.
#pragma once

#include "framework/graphics/IQvPointDialog.h"
#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CQvDialog.h"

class CCoorPropDlg : public CQvDialog, public IQvPointDialog {
    DECLARE_DYNCREATE(CCoorPropDlg)
public:
    CCoorPropDlg();
    CCoorPropDlg(CQvSpreadInfo* figureLayout, int xColumn, int yColumn, int row, CWnd* parent);
    // The controls let the dialog's layout go while it still exists.
    ~CCoorPropDlg() override;

    void SetPoint(CQvSpreadInfo* figureLayout, int xColumn, int yColumn, int row, CWnd* parent) override;
    int RunModal() override { return static_cast<int>(DoModal()); }

    BOOL OnInitDialog() override;
    void OnOK() override;

    CQvSpreadInfo& GetLayout() { return m_layout; }

private:
    CQvSpreadInfo m_layout;
};
