// The tension-bar groups laid along a part of a wall, base slab or strip
// (CLArmSGeoRec, formats of record type 1047), of the rectangular footing
// with their lateral extent (CLArmFGeoRec, type 1041 besides), and the
// column splice bars (CSArmSGeoRec, type 1052). Here are their fields; how
// groups are generated, rounded and laid onto the members comes with the
// design of walls and footings.
#pragma once

#include "statics/model/CQvElemData.h"

// Field ids of a tension-bar group.
enum LArmSGeoField : int {
    LA_DIAMETER = 0,     // float, mm
    LA_COUNT = 1,        // int, number of bars (0: the spacing is given)
    LA_COVER = 2,        // float, mm
    LA_SPACING = 3,      // float, centre spacing, mm (0: the count is given)
    LA_START = 4,        // float, X1 (Y1 on the stem), mm
    LA_END = 5,          // float, X2 (Y2), mm
    LA_LENGTH = 6,       // float, X3 = X2 - X1, mm
    LA_START_FACTOR = 7, // float, anchorage factor at the start
    LA_END_FACTOR = 8,   // float, anchorage factor at the end
    LA_MARKER = 9,       // int, generated groups carry 0
    LA_REFERENCE = 10,   // record pointer
    LA_LATERAL_START = 11, // float, Z1 (X1 for the lists of the Z direction), mm
    LA_LATERAL_END = 12    // float, Z2 (X2), mm
};

// Field ids of the splice bars.
enum SArmSGeoField : int {
    SA_DIAMETER = 0, // float, mm
    SA_COUNT = 1,    // int
    SA_COVER = 2     // float, mm
};

class CLArmSGeoRec : public CQvElemData {
    DECLARE_SERIAL(CLArmSGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLArmSGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    // The fields 0 to 10, then the program's formats of the type.
    void DefineGroupFields(CQvDataExchange& dx, int typeId);

    float m_diameter = 0.0f;
    int m_count = 0;
    float m_cover = 0.0f;
    float m_spacing = 0.0f;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_length = 0.0f;
    float m_startFactor = 0.0f;
    float m_endFactor = 0.0f;
    int m_marker = 0;
    CQvRecordPtr m_reference;
};

class CLArmFGeoRec : public CLArmSGeoRec {
    DECLARE_SERIAL(CLArmFGeoRec)
    DECLARE_FIELD_MAP()
public:
    CLArmFGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_lateralStart = 0.0f;
    float m_lateralEnd = 0.0f;
};

class CSArmSGeoRec : public CQvElemData {
    DECLARE_SERIAL(CSArmSGeoRec)
    DECLARE_FIELD_MAP()
public:
    CSArmSGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_diameter = 0.0f;
    int m_count = 0;
    float m_cover = 0.0f;
};
