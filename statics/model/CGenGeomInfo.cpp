/*
 * Binds a single geometry to a spread layout, with column i showing field i. The binding methods
 * that take an owner end in Bind, which sets the main source and columns only while the layout has
 * no columns; later calls just change the geometry shown. BindRecord does the same without
 * touching the main source.
 */
#include "statics/model/CGenGeomInfo.h"

#include "framework/model/CQvRecord.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNAMIC(CGenGeomInfo, CQvSpreadInfo)

namespace {

constexpr int kColumns = 9;
constexpr int kGeomRecordColumns = 8;

CTverrGeomKBList* GeometriesOf(CQvDataSource* owner)
{
    CStatBjelkQvRec* run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(owner));
    return run ? run->GetSectionGeometries() : nullptr;
}

} // namespace

CQvRecord* CGenGeomInfo::FindFirstKind0Geometry(CQvDataSource* run)
{
    const CTverrGeomKBList* geometries = GeometriesOf(run);
    return geometries ? geometries->FindFirstOfKind(0) : nullptr;
}

void CGenGeomInfo::BindRecord(CQvRecord* geometry)
{
    SetSource(geometry);
    if (GetColumnCount() > 0)
        return;
    for (int i = 0; i < kColumns; ++i)
        SetColumn(i, i);
}

void CGenGeomInfo::SetMainSource(CQvDataSource* source)
{
    CQvDataSource* owner = source ? source : GetMainSource();
    // Set here as well as in Bind, because Bind returns early when the run has no geometry of kind
    // 0 and the owner would otherwise be lost.
    if (GetColumnCount() == 0)
        CQvSpreadInfo::SetMainSource(owner);
    BindGeometry(owner, FindFirstKind0Geometry(owner));
}

void CGenGeomInfo::Bind(CQvDataSource* owner, CQvRecord* geometry, int columns)
{
    if (!geometry)
        return;
    const bool first = GetColumnCount() == 0;
    // The base version is called by name: the override would come back here through BindGeometry
    // while there are still no columns, without end.
    if (first)
        CQvSpreadInfo::SetMainSource(owner);
    SetSource(geometry);
    if (first) {
        for (int i = 0; i < columns; ++i)
            SetColumn(i, i);
    }
}

void CGenGeomInfo::BindGeometry(CQvDataSource* owner, CQvRecord* geometry)
{
    Bind(owner, geometry, kColumns);
}

void CGenGeomInfo::BindRecordAt(CQvDataSource* owner, int index)
{
    CTverrGeomKBList* geometries = GeometriesOf(owner);
    // An owner without a geometry list gives null, which leaves the layout as it was.
    BindGeometry(owner, geometries ? geometries->GetAt(index) : nullptr);
}

void CGenGeomInfo::BindGeomRecord(CQvDataSource* owner, CTGeomQvRec* geometry)
{
    Bind(owner, geometry, kGeomRecordColumns);
}
