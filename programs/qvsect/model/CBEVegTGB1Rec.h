// The section program's geometry of a single-reinforced wall (kind 14).
// When the user changes the thickness, the general reinforcement data
// compute their covers anew, so that the one layer stays in the middle of
// the wall.
#pragma once

#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBEVegTGB1Rec : public SectGeometryLayer<CBVeggEnkGQvRec, CBVeggTGB1Info> {
    DECLARE_SERIAL(CBEVegTGB1Rec)
public:
    CBEVegTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    // The library's validation and reaction; after a thickness the user
    // stored, the covers anew. A stored change is always taken.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
};
