/*
 * Shows the corner points of one arbitrary-shape section as rows of two coordinates. BindIndex
 * finds the section by number and hands it to BindSection, which does the binding.
 */
#include "programs/qvbeam/model/CBTGPunkterKBInfo.h"

#include "concrete/members/CBTGPunktQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/RecordsOf.h"

IMPLEMENT_DYNAMIC(CBTGPunkterKBInfo, CQvSpreadInfo)

void CBTGPunkterKBInfo::BindSection(CQvRecord* geometry)
{
    // Null or a section of another type clears both sources.
    const auto* polygon = dynamic_cast<CBVBjeTGQvRec*>(geometry);
    SetMainSource(polygon ? polygon->GetPoints() : nullptr);
    SetSource(polygon ? polygon->GetPoints() : nullptr);
    if (GetColumnCount() > 0)
        return;
    SetColumn(0, PT_Z);
    SetColumn(1, PT_Y);
}

void CBTGPunkterKBInfo::BindIndex(CQvDataSource* source, int index)
{
    CStatBjelkQvRec* run = source ? CStatBjelkQvRec::AsStatBjelkRec(source->GetRootRecord()) : nullptr;
    const std::vector<CBVBjeTGQvRec*> polygons = RecordsOf<CBVBjeTGQvRec>(run ? run->GetSectionGeometries() : nullptr);
    // The index counts arbitrary shapes only: among kinds 5, 7, 6, 7, index 1 is the fourth
    // geometry. An index out of range clears the layout.
    BindSection(index >= 0 && index < static_cast<int>(polygons.size()) ? polygons[static_cast<size_t>(index)]
                                                                          : nullptr);
}
