// A combination of a geotechnical model in a form: its name (1552), its
// kind (1580) and its terms in grid 2003 (load case, criterion, largest
// and smallest factor, psi). CKombGeoResultView shows the calculated terms
// of the combination, whose factors may be changed but whose rows are
// fixed.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "framework/ui/CSpreadControl.h"
#include "programs/qvsoil/model/CEnkKombGeoInfo.h"
#include "programs/qvsoil/model/CKombGeoInfo.h"
#include "programs/qvsoil/model/LoadLayouts.h"

#include <memory>

class CKombGeoRec;

// The grid of the terms: the load case of a term is chosen by name, and
// its cells are cells of the terms' rows although they show the case's
// name.
class CKombGeoSpreadControl : public CSpreadControl {
    DECLARE_DYNAMIC(CKombGeoSpreadControl)
public:
    static constexpr int kLoadCaseColumn = 1;
    BOOL HasRecordCell(int column, int row) override;
};

class CKombGeoAlfaView : public CObjectItemView {
    DECLARE_DYNCREATE(CKombGeoAlfaView)
public:
    CKombGeoAlfaView();

    CSpreadControl* CreateGridObject(int id) override;
    int SetChangeView(CQvDataSource* source) override;
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_combination.GetSource() ? &m_combination : nullptr; }
    // A change of the load cases offers their names again.
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;
    // "Oversikt": the combinations in the project tree.
    void OnOverview() override;

    CSpreadControl* GetTermGrid() const;
    CKombGeoRec* GetCombination() const;
    CEnkKombGeoInfo& GetTermLayout() { return *m_terms; }

protected:
    CKombGeoAlfaView(UINT templateId, CEnkKombGeoInfo* terms);
    void Bind(CQvDataSource* combination);
    virtual void SetUpGrid(CSpreadControl& grid);
    virtual void SetUpKinds();
    void FillLoadCaseChoices();
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<CEnkKombGeoInfo> m_terms;
    CKombGeoInfo m_combination;
    CLasterGeoInfo m_loadCases;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};

class CKombGeoResultView : public CKombGeoAlfaView {
    DECLARE_DYNCREATE(CKombGeoResultView)
public:
    CKombGeoResultView();

    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    int OnBoundListChanged(CQvRecordList* list, CSpreadControl* grid) override;
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;
    void OnOverview() override;
    // "Editere": the record of the grid's active row in the project tree.
    void OnEdit() override;

protected:
    void SetUpGrid(CSpreadControl& grid) override;
    void SetUpKinds() override;
};
