/*
 * Holds twenty result values as an envelope over load combinations. Reset gives them their
 * starting values, and each GatherEnvelope call then merges one combination into them, so Reset
 * must come before the first call.
 */
#include "statics/model/COpplExtKreftKBRec.h"

#include "statics/model/COpplKKreftKBRec.h"
#include "statics/model/ResultSets.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsFieldMasks.h"

IMPLEMENT_SERIAL(COpplExtKreftKBRec, COpplExtKreftRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(COpplExtKreftKBRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    // The extremes start far outside real results: a first value of 35 is above -1e20 and below
    // 1e20, so it can replace either start.
    switch (fieldId) {
    case 1:
    case 11:
        return -1e20f;
    case 6:
    case 16:
        return 1e20f;
    default:
        return 0.0f;
    }
}

} // namespace

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19, 20};

// Fields 2, 7, 11 and 16 are not in the table and get no flag.
WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void COpplExtKreftKBRec::DefineFields(CQvDataExchange& dx)
{
    COpplExtKreftRec::DefineFields(dx);
    for (int id = 1; id <= 20; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

void COpplExtKreftKBRec::Reset()
{
    float start[20];
    for (int id = 1; id <= 20; ++id)
        start[id - 1] = StartValue(id);
    PutFloats(start, 1, 20);
}

int COpplExtKreftKBRec::GatherEnvelope(CQvRecord* combinationRecord)
{
    auto* combination = RecordCast<COpplKKreftKBRec>(combinationRecord);
    if (!combination)
        return 0;
    double values[20], source[20];
    // The merging is done on a copy in double; the members change only through StoreChanged at the
    // end.
    LoadValues(m_values, values, 20);
    for (int id = 1; id <= 20; ++id)
        source[id - 1] = combination->GetValue(id);
    GatherSets(values, ResultSetPair{1, 6, 5}, source);
    GatherSets(values, ResultSetPair{11, 16, 5}, source);
    StoreChanged(this, m_values, values, 20);
    return 1;
}
