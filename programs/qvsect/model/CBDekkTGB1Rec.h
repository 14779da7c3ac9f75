// The section program's geometry of a slab (kind 3): a strip 1000 mm wide
// of thickness t.
#pragma once

#include "concrete/members/CBDekkTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBDekkTGB1Rec : public SectGeometryLayer<CBDekkTGQvRec, CBDekkTGB1Info> {
    DECLARE_SERIAL(CBDekkTGB1Rec)
public:
    CBDekkTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
};
