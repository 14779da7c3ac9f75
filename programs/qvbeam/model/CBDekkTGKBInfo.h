// The layout of a slab section (kind 3): column 0 the name, 9 the thickness t, 10 h0, 8 the standard mark; for the
// clipboard 0, 9 and 10 with the section values 2 to 7.
#pragma once

#include "statics/model/CGenGeomInfo.h"

class CBDekkTGKBInfo : public CGenGeomInfo {
    DECLARE_DYNAMIC(CBDekkTGKBInfo)
public:
    CBDekkTGKBInfo() = default;

    // Shows the geometry; the columns (of the form, or of the clipboard)
    // are bound the first time.
    void BindSection(CQvRecord* geometry, bool forClipboard);
    // Given the root record: shows its first geometry of the kind.
    void SetMainSource(CQvDataSource* source) override;
};
