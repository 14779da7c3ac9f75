// The result of the capacity and shear checks of one capacity combination
// of a column section (list 273, made as type 275). When the capacity is
// exceeded, fields 1, 2, 4 and 5 hold the largest float value ("****").
// Its changes leave the calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum BTKapSResultField : int {
    SR_COMBINATION = 0,      // pointer to its capacity combination
    SR_ECCENTRICITY_M = 1,   // float, moment of the additional eccentricity Ma, kNm
    SR_SECOND_ORDER_M = 2,   // float, second-order moment, kNm
    SR_UTILISATION = 3,      // float, load over capacity
    SR_STEEL_STRAIN = 4,     // float, tension-steel strain, per mille
    SR_CONCRETE_STRAIN = 5,  // float, compression-face strain, per mille
    SR_REQUIRED_STIRRUPS = 6, // float, required stirrup area, mm2 per metre
    SR_SHEAR_UTIL = 7,       // float, shear utilisation
    SR_STRUT_UTIL = 8,       // float, utilisation of the compression struts
    SR_CONCRETE_SHEAR = 9    // float, shear capacity of the concrete Vc, kN
};

class CBTKapSResult : public CQvRecord {
    DECLARE_SERIAL(CBTKapSResult)
    DECLARE_FIELD_MAP()
public:
    CBTKapSResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Kind 0: record number index of the section's list 135.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // Files before data version 613 are read field by field, without fields
    // 6 to 9; a newer file than the program is refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    CQvRecordPtr m_combination;
    float m_values[9] = {};
};
