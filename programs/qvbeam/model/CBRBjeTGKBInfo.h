// The layout of a rectangular beam section (kind 5): column 0 the name, 9 the width b, 10 the height h, 11 h0, 8 the
// standard mark; for the clipboard 0 and 9 to 11 with the section values 2
// to 7.
#pragma once

#include "statics/model/CGenGeomInfo.h"

class CBRBjeTGKBInfo : public CGenGeomInfo {
    DECLARE_DYNAMIC(CBRBjeTGKBInfo)
public:
    CBRBjeTGKBInfo() = default;

    // Shows the geometry; the columns (of the form, or of the clipboard)
    // are bound the first time.
    void BindSection(CQvRecord* geometry, bool forClipboard);
    // Given the root record: shows its first geometry of the kind.
    void SetMainSource(CQvDataSource* source) override;
};
