// QvDemo's record panes: the beam's span, and one point load at a time
// with its name, value and position. Their fields are bound to the records.
#pragma once

#include "framework/model/CQvSpreadInfo.h"
#include "framework/ui/CObjectItemView.h"
#include "framework/ui/CVrkAlfaFormView.h"

constexpr UINT IDD_DEMO_RUN = 4300;
constexpr int IDC_DEMO_SPAN = 4301;
constexpr UINT IDD_DEMO_LOAD = 4310;
constexpr int IDC_DEMO_LOAD_NAME = 4311;
constexpr int IDC_DEMO_LOAD_VALUE = 4312;
constexpr int IDC_DEMO_LOAD_POSITION = 4313;

class CDemoRunView : public CVrkAlfaFormView {
    DECLARE_DYNCREATE(CDemoRunView)
public:
    // The help pane shows the form's title and the focused field's text.
    CDemoRunView();
    void OnInitialUpdate() override;
    CQvSpreadInfo* GetSpreadInfo() override { return &m_layout; }

protected:
    CQvSpreadInfo m_layout;
};

class CDemoLoadView : public CObjectItemView {
    DECLARE_DYNCREATE(CDemoLoadView)
public:
    CDemoLoadView();
    // The load of the selected tree item.
    int SetChangeView(CQvDataSource* source) override;
    CQvSpreadInfo* GetSpreadInfo() override { return m_layout.GetSource() ? &m_layout : nullptr; }

protected:
    CQvSpreadInfo m_layout;
};

// The templates of the two forms.
void RegisterDemoForms();
