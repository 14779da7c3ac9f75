// The section program's geometry of a rectangular column (kind 9); its
// table shows the buckling length of the member too.
#pragma once

#include "concrete/plates/CBRSoyTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBRSoyTGB1Rec : public SectGeometryLayer<CBRSoyTGQvRec, CBRSoyTGB1Info> {
    DECLARE_SERIAL(CBRSoyTGB1Rec)
public:
    CBRSoyTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
};
