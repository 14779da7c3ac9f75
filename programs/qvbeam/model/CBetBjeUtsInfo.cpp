/*
 * Connects two layouts to the beam's print options: the print-contents record itself, and its list
 * of span choices. Both find that record through ContentsOf when given a main source, set it or
 * its list as their source, and then bind their columns once.
 */
#include "programs/qvbeam/model/CBetBjeUtsInfo.h"

#include "programs/qvbeam/model/CBetBjeUtsRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "programs/qvbeam/model/CDimFeltValgRec.h"

IMPLEMENT_DYNAMIC(CBetBjeUtsInfo, CQvSpreadInfo)
IMPLEMENT_DYNAMIC(CDimFeltValgInfo, CQvSpreadInfo)

namespace {

CBetBjeUtsRec* ContentsOf(CQvDataSource* source)
{
    // Null when the source is no beam record or its print options are of another type; the layouts
    // then show nothing.
    const CBetBjelkeQvRec* run = CBetBjelkeQvRec::AsBeamRecord(source);
    return run ? dynamic_cast<CBetBjeUtsRec*>(run->GetPrintOptions()) : nullptr;
}

} // namespace

void CBetBjeUtsInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    SetSource(ContentsOf(source));
    BindColumns();
}

void CBetBjeUtsInfo::BindColumns()
{
    if (GetColumnCount() > 0)
        return;
    // Column numbers start at zero: field 18 goes to column 0 and field 32 to column 14. The loop
    // relies on consecutive ids.
    for (int id = BU_KEPT_18; id <= BU_QUANTITIES; ++id)
        SetColumn(id - BU_KEPT_18, id);
}

void CDimFeltValgInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    CBetBjeUtsRec* contents = ContentsOf(source);
    SetSource(contents ? contents->GetDesignSpanChoices() : nullptr);
    BindColumns();
}

void CDimFeltValgInfo::BindColumns()
{
    if (GetColumnCount() > 0)
        return;
    // These ids start at 0, so they serve directly as column numbers.
    for (int id = DV_REQUIRED; id <= DV_CRACKS; ++id)
        SetColumn(id, id);
}
