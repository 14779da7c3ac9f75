#include "statics/model/CKombKBInfo.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombKBRec.h"

void CKombKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    SetSource(source);
    SetColumn(0, KB_KIND);
    SetColumn(1, KB_NAME);
}

CQvRecord* CKombKBInfo::CreateRowRecord(int)
{
    return new CKombKBRec;
}

void CEnkKombKBInfo::SetMainSource(CQvDataSource* source)
{
    CQvSpreadInfo::SetMainSource(source);
    auto* combination = dynamic_cast<CKombQvRec*>(source);
    SetSource(combination ? combination->GetEntries() : nullptr);
    const int fields[] = {EK_LOAD_CASE, EK_MAX_FACTOR, EK_CRITERION, EK_MIN_FACTOR, EK_PSI, EK_LONG_TERM,
                          EK_CRACK_LOAD};
    for (int column = 0; column < 7; ++column)
        SetColumn(column, fields[column]);
}

CQvRecord* CEnkKombKBInfo::CreateRowRecord(int)
{
    return new CEnkKombQvRec;
}
