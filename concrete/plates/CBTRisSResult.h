// The result of the crack check of one crack combination of a column
// section (list 274, made as type 276). For an uncracked section fields 1,
// 2 and 4 to 7 hold the largest float value ("****") and field 3 is 0. Its
// changes leave the calculation state as it is.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids (declared in the order 0 to 5, 7, 6).
enum BTRisSResultField : int {
    SW_COMBINATION = 0,   // pointer to its crack combination
    SW_SPACING = 1,       // float, characteristic crack spacing sr, mm
    SW_MEAN_WIDTH = 2,    // float, mean crack width wm, mm
    SW_UTILISATION = 3,   // float, checked width / allowed width
    SW_WIDTH = 4,         // float, checked crack width w = wm kc, mm
    SW_ALLOWED_WIDTH = 5, // float, allowed crack width, mm
    SW_SHRINKAGE = 6,     // float, shrinkage strain, per mille
    SW_COVER_FACTOR = 7   // float, cover factor kc
};

class CBTRisSResult : public CQvRecord {
    DECLARE_SERIAL(CBTRisSResult)
    DECLARE_FIELD_MAP()
public:
    CBTRisSResult() = default;

    void DefineFields(CQvDataExchange& dx) override;
    // Kind 0: record number index of the section's list 136.
    CQvRecord* GetRelatedRecord(int kind, int index) override;

private:
    CQvRecordPtr m_combination;
    float m_values[7] = {};
};
