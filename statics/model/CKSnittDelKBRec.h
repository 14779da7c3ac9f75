// Which stations of a span the result tables show (field 0): 0 every
// station, 1 those of even index, 2 those of even index and the first four
// and the last four. A change of the mode passes it to the spans that
// follow; the record's changes never lower the calculation state.
#pragma once

#include "statics/model/CKSnittDelRec.h"

// Field id of the mode.
constexpr int SD_MODE = 0;

class CKSnittDelKBRec : public CKSnittDelRec {
    DECLARE_SERIAL(CKSnittDelKBRec)
    DECLARE_FIELD_MAP()
public:
    CKSnittDelKBRec() = default;

    int GetMode() const { return m_mode; }
    // Each station's shown flag (its field 1) by the mode.
    void ApplyToStations(CStavQvElem* span) override;

    void DefineFields(CQvDataExchange& dx) override;
    // After a change, the spans that follow take the mode.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    int GetKeptCalcState(int fieldId) const override;

protected:
    int m_mode = 0;
};
