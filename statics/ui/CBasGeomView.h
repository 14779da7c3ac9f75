// The item views of one section geometry. CBasGeomView is the base of every
// geometry view of the beam programs: "Oversikt" shows the list of the
// geometries, "Ny" makes a new geometry (of the kind the model asks for)
// and shows it. CGenGeomView is the view of a general geometry given by its
// area and second moment of area: its name (1871), I (1088), A (1092) and
// whether new spans take it (1772).
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "statics/model/CGenGeomInfo.h"

class CBasGeomView : public CObjectItemView {
    DECLARE_DYNAMIC(CBasGeomView)
public:
    explicit CBasGeomView(UINT nIDTemplate) : CObjectItemView(nIDTemplate) {}

    void OnOverview() override;
    void OnNew() override;
    // The same as "Ny", answering whether a geometry was made (not when the
    // user cancelled the choice of its kind).
    int NewGeometry();

protected:
    // A new geometry's form: the name field gets the focus, its default
    // text selected.
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

class CGenGeomView : public CBasGeomView {
    DECLARE_DYNCREATE(CGenGeomView)
public:
    CGenGeomView();

    // Bound to the first general geometry of the document's run record.
    void UpdateForm() override;
    // Shows the geometry of the place; 0 for a place without one.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    CGenGeomInfo& GetLayout() { return m_layout; }

protected:
    void BindControls();

    CGenGeomInfo m_layout;
    bool m_bBound = false;
};
