// What the report prints of one span of the concrete beam (one record per
// span of list 1314 of the print contents, in span order): the required
// reinforcement, the summary of the capacity check and the moment, shear
// and crack tables of its sections.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids (bool).
enum DimFeltValgField : int {
    DV_REQUIRED = 0,
    DV_SUMMARY = 1,
    DV_MOMENT = 2,
    DV_SHEAR = 3,
    DV_CRACKS = 4
};
constexpr int DV_FIELD_COUNT = 5;

class CDimFeltValgRec : public CQvRecord {
    DECLARE_SERIAL(CDimFeltValgRec)
    DECLARE_FIELD_MAP()
public:
    CDimFeltValgRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    int m_choices[DV_FIELD_COUNT] = {};
};
