// One load case: its name (edit 1108) and its loads (grid 2012: span, type,
// x1, q1, x2, q2). The loads may be edited where the load case's place
// allows the loads to be edited (an ordinary load case); the loads of the
// self-weight case, which the model makes, are shown read-only.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "statics/model/CLastKBInfo.h"
#include "statics/model/CStavKBInfo.h"

class CLastKBAlfaView : public CObjectItemView {
    DECLARE_DYNCREATE(CLastKBAlfaView)
public:
    CLastKBAlfaView();

    // Shows the load case.
    int SetChangeView(CQvDataSource* source) override;
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_loadCase.GetSource() ? &m_loadCase : nullptr; }
    // A change of the spans shows the loads again.
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;
    // "Oversikt": the load cases.
    void OnOverview() override;

    CSpreadControl* GetLoadGrid() const;
    // Whether the loads may be edited.
    BOOL IsEditable() const { return m_bEditable; }

protected:
    void Bind(CQvDataSource* loadCase);
    void SetUpGrid(CSpreadControl& grid);
    void ApplyEditing(CSpreadControl& grid);
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);

    CLastKBInfo m_loadCase;
    CEnkLastKBInfo m_loads;
    CStavKBInfo m_spans;
    BOOL m_bEditable = TRUE;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};
