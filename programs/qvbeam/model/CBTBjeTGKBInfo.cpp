/*
 * Maps a T-section's fields to layout columns, for the form or for the clipboard. SetMainSource
 * picks the section and passes it to BindSection, which changes the source each time but binds
 * columns only once.
 */
#include "programs/qvbeam/model/CBTBjeTGKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvbeam/model/BeamGeometryInfos.h"

IMPLEMENT_DYNAMIC(CBTBjeTGKBInfo, CGenGeomInfo)

void CBTBjeTGKBInfo::BindSection(CQvRecord* geometry, bool forClipboard)
{
    SetSource(geometry);
    if (GetColumnCount() > 0)
        return;
    if (forClipboard) {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 11);
        SetColumn(11, 12);
        SetColumn(12, 13);
        SetColumn(13, 14);
        SetColumn(14, 9);
        BindSectionValues(*this);
    } else {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 11);
        SetColumn(11, 12);
        SetColumn(12, 13);
        SetColumn(13, 14);
        // Field 9 comes last: columns 9 to 13 show fields 10 to 14.
        SetColumn(14, 9);
        SetColumn(8, 8);
    }
}

void CBTBjeTGKBInfo::SetMainSource(CQvDataSource* source)
{
    CGenGeomInfo::SetMainSource(source);
    // Binds the form columns if none are bound.
    BindSection(FirstGeometryOfKind(source, 6), false);
}
