// The layout of one section geometry: column i shows field i (0 to 8: the
// name, the kind, the area, the second moment of area, the standard mark
// and the values of the concrete geometries).
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CQvRecord;

class CGenGeomInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CGenGeomInfo)
public:
    CGenGeomInfo() = default;

    // Shows the geometry; the columns are bound the first time.
    void BindRecord(CQvRecord* geometry);
};
