// One entry of a reinforcement-generation option (list 1323): a span or
// support number, or a from-to range of them. A number outside the beam is
// refused, and so is a range that ends before it starts.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum KArmFeltKBField : int {
    AF_FROM = 0, // int: the span or support number, the first of a range
    AF_TO = 1    // int: the last of a range (ranges of spans or of supports)
};

class CKArmFeltKBRec : public CQvRecord {
    DECLARE_SERIAL(CKArmFeltKBRec)
    DECLARE_FIELD_MAP()
public:
    CKArmFeltKBRec() = default;

    // The largest number an entry may hold: the number of spans, one more
    // for options about supports (kinds 4 and 5).
    int GetLargestNumber() const;

    void DefineFields(CQvDataExchange& dx) override;
    // A typed number below 1 or above the largest is refused with a message,
    // and so is a range's typed end below its start.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

private:
    int m_first = 1;
    int m_second = 1;
};
