/*
 * Binds the columns of a kind 5 geometry, with fields 10, 11 and 9 in columns 9 to 11. The form
 * adds column 8, the clipboard the section values; whichever is bound first stays, while the
 * source changes with each call.
 */
#include "programs/qvbeam/model/CBRBjeTGKBInfo.h"

#include "framework/model/CQvRecord.h"
#include "programs/qvbeam/model/BeamGeometryInfos.h"

IMPLEMENT_DYNAMIC(CBRBjeTGKBInfo, CGenGeomInfo)

void CBRBjeTGKBInfo::BindSection(CQvRecord* geometry, bool forClipboard)
{
    SetSource(geometry);
    if (GetColumnCount() > 0)
        return;
    if (forClipboard) {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 11);
        SetColumn(11, 9);
        BindSectionValues(*this);
    } else {
        SetColumn(0, 0);
        SetColumn(9, 10);
        SetColumn(10, 11);
        SetColumn(11, 9);
        SetColumn(8, 8);
    }
}

void CBRBjeTGKBInfo::SetMainSource(CQvDataSource* source)
{
    CGenGeomInfo::SetMainSource(source);
    BindSection(FirstGeometryOfKind(source, 5), false);
}
