// The section program's geometry of a double-reinforced wall (kind 13).
#pragma once

#include "programs/qvsect/model/CBVeggTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBDVegTGB1Rec : public SectGeometryLayer<CBVeggDobbGQvRec, CBVeggTGB1Info> {
    DECLARE_SERIAL(CBDVegTGB1Rec)
public:
    CBDVegTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
};
