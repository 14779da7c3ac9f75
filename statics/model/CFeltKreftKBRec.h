// The span forces of one combination or envelope: 1 position of the
// smallest moment (mm), 2 smallest moment, 3 moment and 4 shear at the left
// end, 5 moment and 6 shear at the right end, 7 a mark "**" when the
// largest moment lies inside the span.
#pragma once

#include "statics/model/CFeltKreftQvRec.h"

class CFeltKreftKBRec : public CFeltKreftQvRec {
    DECLARE_SERIAL(CFeltKreftKBRec)
    DECLARE_FIELD_MAP()
public:
    CFeltKreftKBRec() = default;

    // The value of field id (1 to 6).
    float GetValue(int fieldId) const { return m_values[fieldId - 1]; }

    // Fields 1 and 3 to 6 to 0; the smallest moment (2) starts at +1e20 for
    // a calculated combination or an envelope, else at 0.
    int Reset() override;
    // Station index of count at the position, with its record of the
    // combination or envelope: the end moments and shears, the smallest
    // moment and where it lies, and the mark "**" when the largest moment
    // peaks inside the span above both end values.
    int AddStation(CQvRecord* stationRecord, int index, int count, float position) override;
    void DefineFields(CQvDataExchange& dx) override;
    // Its place under a combination's span forces (index 0).
    CQvChangeView* GetChangeView(int index, bool lookupOnly) override;

protected:
    float m_values[6] = {};
    CString m_mark;
    // While the record is filled, not stored: the moment of the previous
    // station, the largest interior peak so far, and whether the moment
    // rises.
    float m_previousMoment = 0.0f;
    float m_peak = 0.0f;
    bool m_bRising = false;
};
