// A point load on QvDemo's beam: its name, its size and where it acts.
#pragma once

#include "framework/model/CQvRecord.h"

enum DemoLoadField : int {
    DL_NAME = 0,     // string
    DL_VALUE = 1,    // float, kN, downward positive
    DL_POSITION = 2  // float, mm from the left support
};

class CDemoLoad : public CQvRecord {
    DECLARE_SERIAL(CDemoLoad)
    DECLARE_FIELD_MAP()
public:
    CDemoLoad() = default;
    void DefineFields(CQvDataExchange& dx) override;
    // Its tree item is labelled with its name, which the user may edit.
    CObject* CreateTreeNode(CQvChangeView* view) override;

private:
    CString m_name;
    float m_value = 0.0f;
    float m_position = 0.0f;
};
