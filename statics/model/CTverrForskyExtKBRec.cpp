/*
 * Keeps the largest and smallest displacement met so far. Reset sets the starting values, and each
 * GatherEnvelope can only widen the pair, so Reset must come before the first record of a new
 * envelope.
 */
#include "statics/model/CTverrForskyExtKBRec.h"

#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CTverrForskyExtKBRec, CGenForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTverrForskyExtKBRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    // The first gathered value replaces these far limits. Starting from 0 instead, displacements
    // of 2 and 5 mm would leave a smallest of 0.
    case 1:
        return -1e19f;
    case 2:
        return 1e19f;
    default:
        return 0.0f;
    }
}

} // namespace

void CTverrForskyExtKBRec::DefineFields(CQvDataExchange& dx)
{
    CGenForskyRec::DefineFields(dx);
    for (int id = 1; id <= 2; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = QV_FIELD_NEGATED, .mask = ST_MASK_DISPLACEMENTS,
                                                    .format = "%.1f"});
}

int CTverrForskyExtKBRec::Reset()
{
    for (int id = 1; id <= 2; ++id)
        PutFloat(StartValue(id), id);
    return 1;
}

int CTverrForskyExtKBRec::GatherEnvelope(CQvRecord* combinationRecord)
{
    // A combination without a record leaves the envelope as it is and still counts as success.
    if (!combinationRecord)
        return 1;
    const float largest = combinationRecord->GetFloat(1);
    const float smallest = combinationRecord->GetFloat(2);
    if (largest > m_values[0])
        PutFloat(largest, 1);
    if (smallest < m_values[1])
        PutFloat(smallest, 2);
    return 1;
}
