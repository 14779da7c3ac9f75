// A punching summary (type 325): the summary of one plate section (its
// governing punching values) and also the common record of one direction
// (the largest compression ratio, the capacities, the chosen punching
// reinforcement), both filled by CollectPunchingResult. Fields 6 to 8 are
// absent in files before data version 520, fields 9 to 15 before 604 and
// field 16 up to 604; files before 605 are read field by field. Its
// changes leave the calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"
#include "platform/base/CString.h"

// Field ids.
enum BTArmSkGjField : int {
    PS_POSITION = 0,              // float, the section's position, mm
    PS_DIAMETER = 1,              // float, common: diameter of the chosen punching reinforcement, mm
    PS_ANGLE = 2,                 // float, common: its angle, degrees
    PS_REQUIRED_AREA = 3,         // float, largest required Asw of a side, mm2
    PS_COUNT = 4,                 // int, bars of the first chosen punching group
    PS_UTILISATION = 5,           // float, governing utilisation
    PS_COMPRESSION_RATIO = 6,     // float, common: largest compression ratio
    PS_FORCE_PER_LENGTH = 7,      // float, kN/m
    PS_CAPACITY = 8,              // float, common: capacity per length without kv, kN/m
    PS_CAPACITY_KV = 9,           // float, common: capacity per length with kv, kN/m
    PS_COMPRESSION_CAPACITY = 10, // float, common: compression capacity per length, kN/m
    PS_LARGEST_BAR_AREA = 11,     // float, common: largest bar area that counts, mm2/m
    PS_UPPER_CAPACITY = 12,       // float, common: upper capacity per length, kN/m
    PS_SIDE_LENGTH = 13,          // float, L, mm
    PS_REQUIRED_PER_METRE = 14,   // float, Asw per metre, mm2/m
    PS_NAME = 15,                 // string, the name of the governing result
    PS_BAR_AREA = 16              // float, bar area of the direction's bar list, mm2/m
};

class CBTArmSkGjRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmSkGjRec)
    DECLARE_FIELD_MAP()
public:
    CBTArmSkGjRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_values[4] = {};   // 0 to 3
    int m_count = 0;          // 4
    float m_values2[10] = {}; // 5 to 14
    CString m_name;           // 15
    float m_barArea = 0.0f;   // 16
};
