// The layouts of the lists the statics show by name: the column geometries
// (list 1235, column 0 the name), the load cases (list 117, column 0 the
// name) and the combinations (list 119, column 0 the name). Each is given
// the run record and shows its list. Tables list the records through them,
// and the choices of a column that names a record of the list follow them.
#pragma once

#include "framework/model/CQvSpreadInfo.h"

class CSoyleGeomListInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CSoyleGeomListInfo)
public:
    CSoyleGeomListInfo() = default;
    void SetMainSource(CQvDataSource* source) override;
};

class CLasterKBListInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CLasterKBListInfo)
public:
    CLasterKBListInfo() = default;
    void SetMainSource(CQvDataSource* source) override;
};

class CKombinasjonerKBListInfo : public CQvSpreadInfo {
    DECLARE_DYNAMIC(CKombinasjonerKBListInfo)
public:
    CKombinasjonerKBListInfo() = default;
    void SetMainSource(CQvDataSource* source) override;
};
