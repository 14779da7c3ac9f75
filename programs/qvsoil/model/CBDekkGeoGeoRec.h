// The slab and wall section geometry of the geotechnical models: the slab
// geometry with the distance of the section from the top of the base slab
// (shown as the section position "Snitt").
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"

// Field id (besides those of the slab geometry).
constexpr int DG_LEVEL = 11; // float, mm from the top of the base slab

class CBDekkGeoGeoRec : public CBDekkTGQvRec {
    DECLARE_SERIAL(CBDekkGeoGeoRec)
    DECLARE_FIELD_MAP()
public:
    CBDekkGeoGeoRec() = default;

    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_level = 0.0f;
};
