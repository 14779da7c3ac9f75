// One column geometry: its name, its type (the types the model offers), its
// length, second moment of area, fixity and modulus, and the dimensions of
// its type: h and b of a rectangular column, the outer and inner diameter of
// a circular one, h of a wall, none of a general one (whose second moment
// of area is typed). The form follows the type as it changes.
#pragma once

#include "framework/ui/CObjectItemView.h"
#include "statics/model/CSoylOpplQvInfo.h"

class CSoylOpplQvView : public CObjectItemView {
    DECLARE_DYNCREATE(CSoylOpplQvView)
public:
    CSoylOpplQvView();

    int SetChangeView(CQvDataSource* source) override;
    void UpdateForm() override;
    void OnInitialUpdate() override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }
    // "Oversikt": the column geometries.
    void OnOverview() override;
    // Shows the controls of the column's type, and the sketch of a
    // circular column for a circular one, else of a rectangular one.
    void ApplyType();

protected:
    void Bind(CQvDataSource* column);
    void SetUpTypes();
    void ShowSketchOf(bool circular);
    LRESULT OnFocusFirstField(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnTypeMayHaveChanged(WPARAM wParam, LPARAM lParam);

    CSoylOpplQvInfo m_layout;
    bool m_bSetUp = false;

    DECLARE_MESSAGE_MAP()
};
