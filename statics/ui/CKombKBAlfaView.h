// One combination: its name (edit 1160), its kind (combo 1164) and its
// entries (grid 2002: load case by name, criterion, largest and smallest
// factor, psi, and in a design model the long-term share and the crack-load
// coefficient). The names of the load cases follow their list.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "statics/model/CKombKBInfo.h"
#include "statics/model/StaticsNameLists.h"

class CKombKBAlfaView : public CObjectItemView {
    DECLARE_DYNCREATE(CKombKBAlfaView)
public:
    CKombKBAlfaView();

    CSpreadControl* CreateGridObject(int id) override;
    int SetChangeView(CQvDataSource* source) override;
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_combination.GetSource() ? &m_combination : nullptr; }
    // A change of the load cases offers their names again.
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;
    // "Oversikt": the combinations.
    void OnOverview() override;

    CSpreadControl* GetTermGrid() const;

    // The choices of a factor column: the load factors 0, 0.9, 1.0, 1.2,
    // 1.35, 1.5 and the reduction factors 0.4, 0.5, 0.6, 0.7, 0.9, 1.0.
    static void FillLoadFactorChoices(CSpreadControl& grid, int column);
    static void FillReductionFactorChoices(CSpreadControl& grid, int column);

protected:
    void Bind(CQvDataSource* combination);
    void SetUpKinds(bool designModel);
    void SetUpGrid(CSpreadControl& grid, bool designModel);
    void FillLoadCaseChoices();
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);

    CKombKBInfo m_combination;
    CEnkKombKBInfo m_entries;
    CLasterKBListInfo m_loadCaseNames;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};
