// The section program's geometry of a rectangular beam (kind 5).
#pragma once

#include "concrete/members/CBRBjeTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBRBjeTGB1Rec : public SectGeometryLayer<CBRBjeTGQvRec, CBRBjeTGB1Info> {
    DECLARE_SERIAL(CBRBjeTGB1Rec)
public:
    CBRBjeTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    // Files before data version 613 hold neither minimum list (291,
    // 292): they are asked list by list.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
};
