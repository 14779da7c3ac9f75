// A record of the rectangular footing's list 1027, which the footing and
// its punching plate keep and the footing empties before every punching
// calculation: six plain values (fields 0 to 5) that nothing computes, kept
// so that documents holding such records read and write them whole.
#pragma once

#include "framework/model/CQvRecord.h"

class CBTArmSkGeoRec : public CQvRecord {
    DECLARE_SERIAL(CBTArmSkGeoRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 6;

    CBTArmSkGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_values[kFieldCount] = {};
};
