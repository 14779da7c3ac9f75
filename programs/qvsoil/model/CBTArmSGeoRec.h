// The bar groups of the sections of a geotechnical model (lists 251, 252,
// 254 and 255): those of slab and wall sections (CBTArmSGeoRec) and of the
// footing's punching plate (CBTArmSkjGeoRec). A group takes its default
// diameter and cover from the general reinforcement data of the part its
// section's geometry names, for the group's face.
#pragma once

#include "concrete/plates/CBTArmSGjRec.h"

class CBTArmSGeoRec : public CBTArmSQvRec {
    DECLARE_SERIAL(CBTArmSGeoRec)
public:
    CBTArmSGeoRec() = default;

    // The geometry that the section holding the group links (its field 3).
    CQvRecord* GetSectionGeometry() const;
    // The general data of the part for the group's face.
    CKGenArmQvRec* GetReinforcementData() const override;
};

class CBTArmSkjGeoRec : public CBTArmSGjRec {
    DECLARE_SERIAL(CBTArmSkjGeoRec)
public:
    CBTArmSkjGeoRec() = default;

    CQvRecord* GetSectionGeometry() const;
    CKGenArmQvRec* GetReinforcementData() const override;
};
