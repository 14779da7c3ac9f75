/*
 * Lays out one record as ten columns, each showing the field that has the column's own number.
 */
#include "statics/model/CSoylOpplQvInfo.h"

#include "framework/model/CQvRecord.h"

IMPLEMENT_DYNAMIC(CSoylOpplQvInfo, CQvSpreadInfo)

namespace {

constexpr int kColumns = 10;

} // namespace

void CSoylOpplQvInfo::BindRecord(CQvRecord* column)
{
    SetSource(column);
    if (GetColumnCount() > 0)
        return;
    for (int i = 0; i < kColumns; ++i)
        SetColumn(i, i);
}
