// The layout of the reinforcement groups of one list of the model's
// section (254, 255, 256 or 260), one row per group. Its columns are the
// fields they show: 0 the diameter, 2 the spacing in slabs and walls or 3
// the number of bars in the other kinds (always the number in list 256), 4
// the bars per bundle and 1 the cover. Another list has no columns.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CBTArmSB1Info : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CBTArmSB1Info)
public:
    CBTArmSB1Info() = default;

    // Binds the layout to the list of the type of the section below the
    // root, with the columns of the element kind.
    void SetSource(int typeId, int kind, CQvDataSource* root);
    using CQvSpreadInfo::SetSource;

    // Whether the layout shows the spacing (else the number of bars).
    bool ShowsSpacing() const { return m_spacing; }

private:
    bool m_spacing = false;
};
