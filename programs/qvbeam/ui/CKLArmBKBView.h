// The table of the stirrups of a beam: one row per stirrup group with its
// span, diameter, legs, spacing, cover and range in the span.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvbeam/model/CKLArmBKBInfo.h"
#include "statics/model/CStavKBInfo.h"

class CSpreadControl;

// The diameters a bar column offers (6 to 40 mm); other diameters may be
// typed. The tables of the reinforcement share it.
void FillBarDiameterColumn(CSpreadControl& grid, int column);

class CKLArmBKBView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CKLArmBKBView)
public:
    CKLArmBKBView();

    CKLArmBKBInfo& GetLayout() { return m_layout; }
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CSpreadControl* GetStirrupGrid() const;

    // Binds the stirrups of the document's root record and sets the grid
    // up, once.
    void UpdateForm() override;
    // A change of the spans shows the stirrups' span numbers again.
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;

protected:
    void SetUpGrid(CSpreadControl& grid);
    // A record asked to be shown: a stirrup group is selected in the grid;
    // 0 for any other record.
    LRESULT OnShowRecord(WPARAM wParam, LPARAM lParam);

    CKLArmBKBInfo m_layout;
    CStavKBInfo m_spans;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};
