// The layout of the section geometries (list 112): column 0 the name, 1 the
// kind. A row inserted through it is a geometry of the kind the model asks
// for: a general section in the statics, a slab in a concrete slab, else
// the kind the user picks (nothing is inserted when the user cancels).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CGenGeomListInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGenGeomListInfo)
public:
    CGenGeomListInfo() = default;

    // Given the run record: shows its geometries.
    void SetMainSource(CQvDataSource* source) override;
    int InsertRow(UINT flags, int row, CQvRecord* record, CObject* sender) override;
    // Whether the layout's columns are of the style; of style 1 only.
    bool IsColumnStyle(int style) const { return style == 1; }
};
