/*
 * Lists the section geometries of a beam run, one per row, and shows next to each the long-term
 * concrete values of a record linked to it. Bind sets the rows and columns, and GetLinkedRecord
 * then supplies the material record of a row.
 */
#include "programs/qvbeam/model/CBSniMatKBInfo.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTverrGeomKBList.h"

IMPLEMENT_DYNAMIC(CBSniMatKBInfo, CQvSpreadInfo)

void CBSniMatKBInfo::Bind(CQvDataSource* source, bool forClipboard)
{
    SetMainSource(source);
    CStatBjelkQvRec* run = source ? CStatBjelkQvRec::AsStatBjelkRec(source->GetRootRecord()) : nullptr;
    // Without a beam run the row source is null.
    SetSource(run ? run->GetSectionGeometries() : nullptr);
    // Columns already bound stay, so the first call decides whether column 0 exists.
    if (GetColumnCount() > 0)
        return;
    if (!forClipboard)
        SetColumn(0, TG_NAME);
    SetColumn(1, -1, MS_CREEP);
    SetColumn(2, -1, MS_LONG_TERM_E);
    SetColumn(3, -1, MS_SHRINKAGE);
}

CQvRecord* CBSniMatKBInfo::GetLinkedRecord(int, CQvRecord* rowRecord)
{
    // A geometry of another type, or one without a section list, gives null.
    const auto* geometry = dynamic_cast<CBetTGQvRec*>(rowRecord);
    CQvRecordList* sections = geometry ? geometry->GetMaterialSections() : nullptr;
    return sections ? sections->GetAt(0) : nullptr;
}
