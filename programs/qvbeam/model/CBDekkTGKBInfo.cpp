/*
 * Binds the columns of a slab geometry. Each call replaces the source, but the columns are set
 * only once, so the first call's forClipboard fixes the layout for good; SetMainSource asks for
 * the form's columns.
 */
#include "programs/qvbeam/model/CBDekkTGKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvbeam/model/BeamGeometryInfos.h"

IMPLEMENT_DYNAMIC(CBDekkTGKBInfo, CGenGeomInfo)

void CBDekkTGKBInfo::BindSection(CQvRecord* geometry, bool forClipboard)
{
    SetSource(geometry);
    if (GetColumnCount() > 0)
        return;
    if (forClipboard) {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 9);
        BindSectionValues(*this);
    } else {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 9);
        SetColumn(8, 8);
    }
}

void CBDekkTGKBInfo::SetMainSource(CQvDataSource* source)
{
    CGenGeomInfo::SetMainSource(source);
    BindSection(FirstGeometryOfKind(source, 3), false);
}
