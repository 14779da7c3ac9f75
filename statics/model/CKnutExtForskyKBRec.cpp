/*
 * Keeps the extremes of a node's displacements over a run of combinations. Reset must come first,
 * then GatherEnvelope once for each combination: it compares the combination's four sets with the
 * stored ones and takes over those that are more extreme.
 */
#include "statics/model/CKnutExtForskyKBRec.h"

#include "statics/model/CKnutKForskyKBRec.h"
#include "statics/model/ResultSets.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(CKnutExtForskyKBRec, CKnutExtForskyRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKnutExtForskyKBRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    case 1:
    case 5:
        // The keys start beyond any real displacement, so the first combination wins all four
        // sets. From 0 instead, a largest value of -0.001 would never be taken.
        return -1e20f;
    case 3:
    case 7:
        return 1e20f;
    default:
        return 0.0f;
    }
}

} // namespace

void CKnutExtForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CKnutExtForskyRec::DefineFields(dx);
    for (int id = 1; id <= 8; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.mask = ST_MASK_STATICS});
}

void CKnutExtForskyKBRec::Reset()
{
    float start[8];
    for (int id = 1; id <= 8; ++id)
        start[id - 1] = StartValue(id);
    PutFloats(start, 1, 8);
}

int CKnutExtForskyKBRec::GatherEnvelope(CQvRecord* combinationRecord)
{
    auto* combination = RecordCast<CKnutKForskyKBRec>(combinationRecord);
    if (!combination)
        return 0;
    double values[8], source[8];
    LoadValues(m_values, values, 8);
    for (int id = 1; id <= 8; ++id)
        source[id - 1] = combination->GetValue(id);
    // Largest set from field 1, smallest from field 3, two fields each, so a key and its companion
    // move together.
    GatherSets(values, ResultSetPair{1, 3, 2}, source);
    GatherSets(values, ResultSetPair{5, 7, 2}, source);
    StoreChanged(this, m_values, values, 8);
    return 1;
}
