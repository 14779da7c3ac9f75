// A reinforcement section: a named station of a span at which the
// reinforcement drawing shows the cross-section with its bars (list 1316
// of the root record). Its changes never lower the calculation state.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum ArmSnittField : int {
    AS_SPAN = 0,     // pointer to the span
    AS_STATION = 1,  // int, the station's index in the span
    AS_NAME = 2,     // string
    AS_POSITION = 3, // float, the station's distance from the span's left support, mm
    AS_DRAWN = 4     // bool: the section is drawn
};

class CArmSnittRec : public CQvRecord {
    DECLARE_SERIAL(CArmSnittRec)
    DECLARE_FIELD_MAP()
public:
    CArmSnittRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    CQvRecordPtr m_span;
    int m_station = 0;
    CString m_name;
    float m_position = 0.0f;
    int m_drawn = 0;
};
