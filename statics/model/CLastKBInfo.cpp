#include "statics/model/CLastKBInfo.h"

#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"

void CLastKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    SetSource(source);
    SetColumn(0, LCF_NAME);
    SetColumn(1, LK_CATEGORY);
    SetColumn(2, LK_DOMINANT);
}

CQvRecord* CLastKBInfo::CreateRowRecord(int)
{
    return new CLastKBRec;
}

void CEnkLastKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    auto* loadCase = dynamic_cast<CLastQvRec*>(source);
    SetSource(loadCase ? loadCase->GetLoads() : nullptr);
    // The type first: a load of another type is replaced by one of its own
    // before its values are set.
    const int fields[] = {EL_TYPE, EL_SPAN, EL_X1, EL_Q1, EL_LENGTH, EL_Q2};
    for (int column = 0; column < 6; ++column)
        SetColumn(column, fields[column]);
}

CQvRecord* CEnkLastKBInfo::CreateRowRecord(int)
{
    return CreateLoadOfType(LT_UNIFORM);
}
