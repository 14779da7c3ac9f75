// A calculated load case in a read-only form: its name (1504) and its
// single loads in grid 23235 (member, kind, direction, x1, q1, x2, q2).
// The case is the model's or a combination's; nothing here can be changed.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "programs/qvsoil/model/LoadLayouts.h"

class CLastGeoRec;

class CBerLastGeoAlfaView : public CObjectItemView {
    DECLARE_DYNCREATE(CBerLastGeoAlfaView)
public:
    CBerLastGeoAlfaView();

    void OnInitialUpdate() override;
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_name; }
    // "Oversikt": the model's calculated cases, or the combination that
    // owns the case.
    void OnOverview() override;

    CLastGeoRec* GetLoadCase() const;
    CSpreadControl* GetLoadGrid() const;

protected:
    void Bind(CQvRecord* loadCase);
    void SetUpGrid(CSpreadControl& grid);

    CLastGeoInfo m_name;
    CEnkLastGeoInfo m_loads;
    bool m_bBound = false;
};
