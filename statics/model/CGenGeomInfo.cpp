#include "statics/model/CGenGeomInfo.h"

#include "framework/model/CQvRecord.h"

IMPLEMENT_DYNAMIC(CGenGeomInfo, CQvSpreadInfo)

namespace {

constexpr int kColumns = 9;

} // namespace

void CGenGeomInfo::BindRecord(CQvRecord* geometry)
{
    SetSource(geometry);
    if (GetColumnCount() > 0)
        return;
    for (int i = 0; i < kColumns; ++i)
        SetColumn(i, i);
}
