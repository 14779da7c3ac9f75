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
    // A position typed or pasted off the beam is refused with a message.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // Its tree item is labelled with its name, which the user may edit.
    CObject* CreateTreeNode(CQvChangeView* view) override;

    // Whether a load at this position (mm) stands on a beam of this span.
    static bool StandsOnBeam(float position, float span);

private:
    CString m_name;
    float m_value = 0.0f;
    float m_position = 0.0f;
};
