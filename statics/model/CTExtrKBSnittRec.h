// The section-force envelope of a station: the four sets of a combination
// record (fields 1 to 12) with the extremes over the combinations, and the
// long-term share and crack-load coefficient that belong to the largest
// moment (13, 14) and to the smallest moment (15, 16; files from data
// version 607).
#pragma once

#include "statics/model/CTExtrBDSnittRec.h"

class CTExtrKBSnittRec : public CTExtrBDSnittRec {
    DECLARE_SERIAL(CTExtrKBSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTExtrKBSnittRec() = default;

    // The value of field id (1 to 16).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    void Reset() override;
    // Takes each set of the combination's station record whose key beats
    // its own (ties keep the earlier combination); with the largest moment
    // go its long-term share and crack-load coefficient (13, 14), with the
    // smallest moment those of the smallest-moment set (15, 16).
    int GatherEnvelope(CQvRecord* combinationRecord) override;
    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 606 lack fields 13 to 16.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    float m_values[16] = {};
};
