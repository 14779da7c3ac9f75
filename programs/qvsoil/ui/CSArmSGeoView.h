// The splice bars between the rectangular footing and its column (help
// text "Armering i søylen"): a rectangular column's bars of the left and
// right sides and of the upper and lower sides in two grids, a circular
// column's in the first grid only, under its own label.
#pragma once

#include "framework/ui/CVrkAlfaFormView.h"
#include "programs/qvsoil/model/ReinforcementLayouts.h"

class CSArmSGeoView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CSArmSGeoView)
public:
    CSArmSGeoView();

    CSArmSGeoInfo& GetLayout(bool first) { return first ? m_first : m_second; }
    CQvSpreadInfo* GetSpreadInfo() override { return &m_first; }

    // The labels and the second grid of the footing's column shape.
    void ShowColumnShape();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    CSArmSGeoInfo m_first{1};
    CSArmSGeoInfo m_second{3};
};
