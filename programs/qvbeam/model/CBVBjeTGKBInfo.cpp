/*
 * Maps an arbitrary section's fields to equally numbered columns for the form or the clipboard.
 * SetMainSource selects the section and BindSection shows it.
 */
#include "programs/qvbeam/model/CBVBjeTGKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvbeam/model/BeamGeometryInfos.h"

IMPLEMENT_DYNAMIC(CBVBjeTGKBInfo, CGenGeomInfo)

void CBVBjeTGKBInfo::BindSection(CQvRecord* geometry, bool forClipboard)
{
    SetSource(geometry);
    // A later call with the other forClipboard value changes the source but not the columns.
    if (GetColumnCount() > 0)
        return;
    if (forClipboard) {
        SetColumn(0, 0);
        SetColumn(9, 9);
        SetColumn(10, 10);
        BindSectionValues(*this);
    } else {
        SetColumn(0, 0);
        SetColumn(9, 9);
        SetColumn(10, 10);
        SetColumn(8, 8);
    }
}

void CBVBjeTGKBInfo::SetMainSource(CQvDataSource* source)
{
    CGenGeomInfo::SetMainSource(source);
    BindSection(FirstGeometryOfKind(source, 7), false);
}
