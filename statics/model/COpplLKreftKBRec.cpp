/*
 * Sums the support forces of one load case from the end rows of the spans that meet at the node.
 * Each call of Accumulate adds to the stored values, so Reset must come before a new run of sums.
 */
#include "statics/model/COpplLKreftKBRec.h"

#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/RecordCast.h"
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
    const float zeros[5] = {};
    PutFloats(zeros, 1, 5);
}

int COpplLKreftKBRec::Accumulate(int, const double row[3], const double factors[3])
{
    // These shares stand when the parent is not a CKnuteOpplKBElem: the whole moment goes to the
    // column below.
    float own = 0.0f, below = 1.0f, above = 0.0f;
    if (auto* node = RecordCast<CKnuteOpplKBElem>(GetParentRecord()))
        node->GetSpringShares(own, below, above);
    const double moment = factors[0] * row[0];
    // With c0 = 2, M = 5,000,000 Nmm and shares 0.2, 0.5 and 0.3, the moment grows by 10,000,000
    // and its shares by 2,000,000, 5,000,000 and 3,000,000.
    const double added[5] = {moment, factors[0] * row[1], moment * own, moment * below, moment * above};
    float sums[5];
    for (int i = 0; i < 5; ++i)
        sums[i] = static_cast<float>(m_values[i] + added[i]);
    PutFloats(sums, 1, 5);
    return 1;
}
