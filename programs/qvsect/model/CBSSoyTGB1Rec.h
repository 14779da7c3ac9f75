// The section program's geometry of a circular column (kind 10); its
// table shows the buckling length of the member too.
#pragma once

#include "concrete/plates/CBSSoyTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBSSoyTGB1Rec : public SectGeometryLayer<CBSSoyTGQvRec, CBSSoyTGB1Info> {
    DECLARE_SERIAL(CBSSoyTGB1Rec)
public:
    CBSSoyTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
};
