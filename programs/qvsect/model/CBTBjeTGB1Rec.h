// The section program's geometry of a T-shaped beam (kind 6).
#pragma once

#include "concrete/members/CBTBjeTGQvRec.h"
#include "programs/qvsect/model/GeometryLayouts.h"
#include "programs/qvsect/model/SectGeometryLayer.h"

class CBTBjeTGB1Rec : public SectGeometryLayer<CBTBjeTGQvRec, CBTBjeTGB1Info> {
    DECLARE_SERIAL(CBTBjeTGB1Rec)
public:
    CBTBjeTGB1Rec() = default;

    const char* GetFormatName() const override;
    const char* GetViewName() const override;
    // Files before data version 613 hold neither minimum list (291,
    // 292): they are asked list by list.
    int GetFileFormatFlags(int& flags) override;
    bool IsMemberInFile(CObject* member) const override;
};
