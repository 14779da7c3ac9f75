/*
 * Finds a section geometry through a data source and sets up the value columns that layouts of
 * section geometries have in common.
 */
#include "programs/qvbeam/model/BeamGeometryInfos.h"

#include "framework/model/CQvSpreadInfo.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

CQvRecord* FirstGeometryOfKind(CQvDataSource* source, int kind)
{
    CStatBjelkQvRec* run = source ? CStatBjelkQvRec::AsStatBjelkRec(source->GetRootRecord()) : nullptr;
    // When the source's root record gives no run, the source itself may be the run, so it is tried
    // next.
    if (!run)
        run = CStatBjelkQvRec::AsStatBjelkRec(dynamic_cast<CQvRecord*>(source));
    CTverrGeomKBList* geometries = run ? run->GetSectionGeometries() : nullptr;
    return geometries ? geometries->FindFirstOfKind(kind) : nullptr;
}

void BindSectionValues(CQvSpreadInfo& layout)
{
    for (int field = TG_AREA; field <= TG_VALUE_7; ++field)
        layout.SetColumn(field, field);
}
