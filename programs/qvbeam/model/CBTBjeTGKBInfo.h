// The layout of a T-beam section (kind 6): column 0 the name, 9 to 13 b, h, t, bfv and bfh, 14 h0, 8 the
// standard mark; for the clipboard 0, 9 to 14 with the section values 2 to
// 7.
#pragma once

#include "statics/model/CGenGeomInfo.h"

class CBTBjeTGKBInfo : public CGenGeomInfo {
    DECLARE_DYNAMIC(CBTBjeTGKBInfo)
public:
    CBTBjeTGKBInfo() = default;

    // Shows the geometry; the columns (of the form, or of the clipboard)
    // are bound the first time.
    void BindSection(CQvRecord* geometry, bool forClipboard);
    // Given the root record: shows its first geometry of the kind.
    void SetMainSource(CQvDataSource* source) override;
};
