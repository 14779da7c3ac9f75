// The result of the ultimate checks of one capacity section (list 275 of a
// slab-beam section): the utilisations of moment and shear, the strains,
// the required stirrups and the capacities. Its changes leave the
// calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTKapBDResultField : int {
    KR_SECTION = 0,          // pointer to its capacity section
    KR_MOMENT_UTIL = 1,      // float, design moment / moment capacity
    KR_STEEL_STRAIN = 2,     // float, tension steel strain, per mille
    KR_CONCRETE_STRAIN = 3,  // float, compression-face strain, per mille
    KR_REQUIRED_STIRRUPS = 4, // float, required stirrup area, mm2 per metre
    KR_SHEAR_UTIL = 5,       // float, shear utilisation
    KR_STRUT_UTIL = 6,       // float, utilisation of the compression struts
    KR_CONCRETE_SHEAR = 7,   // float, shear capacity without shear reinforcement, kN
    KR_MOMENT_CAPACITY = 8,  // float, moment capacity, kNm
    KR_DESIGN_MOMENT = 9     // float, design moment, kNm
};

class CBTKapBDResult : public CQvRecord {
    DECLARE_SERIAL(CBTKapBDResult)
    DECLARE_FIELD_MAP()
public:
    CBTKapBDResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Kind 0: record number index of the section's list 135.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // A newer file is refused from data version 612 on; older files are
    // read field by field, without field 9 before 612.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    CQvRecordPtr m_section;
    float m_values[9] = {};
};
