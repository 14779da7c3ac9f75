// The column geometries of the beam model (list 1235).
#pragma once

#include "framework/model/CQvRecordList.h"

class CSoyleGeomKBList : public CQvRecordList {
    DECLARE_SERIAL(CSoyleGeomKBList)
public:
    CSoyleGeomKBList() = default;
};
