#include "statics/model/COpplLKreftKBRec.h"

#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(COpplLKreftKBRec, COpplLKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplLKreftKBRec)

void COpplLKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    COpplLKreftRec::DefineFields(dx);
    for (int id = 1; id <= 5; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void COpplLKreftKBRec::Reset()
{
    for (int id = 1; id <= 5; ++id)
        PutFloat(0.0f, id);
}

int COpplLKreftKBRec::Accumulate(int, const double row[3], const double factors[3])
{
    float own = 0.0f, below = 1.0f, above = 0.0f;
    if (auto* node = dynamic_cast<CKnuteOpplKBElem*>(GetParentRecord()))
        node->GetSpringShares(own, below, above);
    const double moment = factors[0] * row[0];
    const double added[5] = {moment, factors[0] * row[1], moment * own, moment * below, moment * above};
    for (int id = 1; id <= 5; ++id)
        PutFloat(static_cast<float>(m_values[id - 1] + added[id - 1]), id);
    return 1;
}
