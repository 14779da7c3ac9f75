// The lists of the statics input, each in a read-only grid with the
// navigation bar: the section geometries (name and kind), the column
// geometries, the load cases (with the button that adds or removes the
// self-weight case) and the combinations (with the button that generates
// them); and the combinations as results, whose rows open each
// combination's section forces. A double click on a row shows its record.
#pragma once

#include "framework/ui/CNodeListControlStatic.h"
#include "framework/ui/CObjectListView.h"
#include "statics/model/CGenGeomListInfo.h"
#include "statics/model/StaticsNameLists.h"

// The list grid of the section geometries: the name, and the kind as the
// run record names it.
class CNodeListControlGeom : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlGeom)
public:
    CNodeListControlGeom() = default;
};

// The base of the statics list views: the list grid (23235) of the list the
// layout shows, sized with the pane below the bar and the buttons.
class CStaticsListView : public CObjectListView {
    DECLARE_DYNAMIC(CStaticsListView)
public:
    CStaticsListView(UINT nIDTemplate, UINT titleId, UINT helpId);

    CSpreadControl* CreateGridObject(int id) override;
    void OnInitialUpdate() override;
    // The layout bound to the run record, and the grid to the layout.
    void UpdateForm() override;
    CQvSpreadInfo* GetSpreadInfo() override;
    CSpreadControl* GetListGrid() const;

protected:
    // The layout of the list.
    virtual CQvSpreadInfo& Layout() = 0;
    // The grid's columns after the layout is bound.
    virtual void SetUpColumns(CSpreadControl& grid) = 0;
    // The change view index of the records the grid's rows open.
    virtual int GetRowChangeViewIndex() const { return 0; }
    // A list grid of the view's kind.
    virtual CNodeListControlStatic* CreateListGrid() { return new CNodeListControlStatic(GetRowChangeViewIndex()); }

    bool m_bSetUp = false;
};

class CGenGeomListView : public CStaticsListView {
    DECLARE_DYNCREATE(CGenGeomListView)
public:
    CGenGeomListView();

    // "Ny": the list's own command for a new geometry, which asks the kind
    // where the model offers a choice; the new geometry is shown.
    void OnNew() override;

protected:
    CQvSpreadInfo& Layout() override { return m_layout; }
    void SetUpColumns(CSpreadControl& grid) override;
    CNodeListControlStatic* CreateListGrid() override { return new CNodeListControlGeom; }

    CGenGeomListInfo m_layout;
};

class CSoylGeomListView : public CStaticsListView {
    DECLARE_DYNCREATE(CSoylGeomListView)
public:
    CSoylGeomListView();

protected:
    CQvSpreadInfo& Layout() override { return m_layout; }
    void SetUpColumns(CSpreadControl& grid) override;

    CSoyleGeomListInfo m_layout;
};

class CLasterKBListView : public CStaticsListView {
    DECLARE_DYNCREATE(CLasterKBListView)
public:
    CLasterKBListView();

    void OnInitialUpdate() override;
    // "Beregne egenvekt" while the model has no self-weight case, else
    // "Slett egenvekt".
    void UpdateSelfWeightButton();

protected:
    CQvSpreadInfo& Layout() override { return m_layout; }
    void SetUpColumns(CSpreadControl& grid) override;
    // Adds the self-weight case, or removes it when there is one; every
    // view of the document hears of the button.
    void OnSelfWeight();
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);

    CLasterKBListInfo m_layout;

    DECLARE_MESSAGE_MAP()
};

class CKombinasjonerKBListView : public CStaticsListView {
    DECLARE_DYNCREATE(CKombinasjonerKBListView)
public:
    CKombinasjonerKBListView();

    // Shown as a result list (its places 1 and 2), no combination is added
    // or removed here.
    void OnUpdateNavigation(CCmdUI* pCmdUI) override;

protected:
    CKombinasjonerKBListView(UINT titleId, UINT helpId);
    CQvSpreadInfo& Layout() override { return m_layout; }
    void SetUpColumns(CSpreadControl& grid) override;
    // The generation of combinations ("Generering kombinasjoner").
    void OnGenerate();

    CKombinasjonerKBListInfo m_layout;

    DECLARE_MESSAGE_MAP()
};

// The list grid of the combinations as results: a double click opens the
// combination's section forces (its place 3), through the combination's
// item among the results while that item was not opened yet.
class CNodeListControlKombResult : public CNodeListControlStatic {
    DECLARE_DYNAMIC(CNodeListControlKombResult)
public:
    CNodeListControlKombResult() : CNodeListControlStatic(3) {}

protected:
    void OnSheetDblClick(long column, long row) override;
};

// The combinations as results: a row opens the combination's section
// forces.
class CKombResultKBListView : public CKombinasjonerKBListView {
    DECLARE_DYNCREATE(CKombResultKBListView)
public:
    CKombResultKBListView();

protected:
    int GetRowChangeViewIndex() const override { return 3; }
    CNodeListControlStatic* CreateListGrid() override { return new CNodeListControlKombResult; }
};
