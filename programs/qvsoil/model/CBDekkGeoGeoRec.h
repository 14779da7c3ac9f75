// The slab and wall section geometry of the geotechnical models: the slab
// geometry with the distance of the section from the top of the base slab
// (shown as the section position "Snitt"). Its minimum reinforcement takes
// the diameters of the part's laid bars.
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
    // The minimum list (293) holds a CMinArmGeoRec.
    CQvRecord* CreateChild(CQvRecordList* list, int kind, int fieldId) override;

private:
    float m_level = 0.0f;
};
