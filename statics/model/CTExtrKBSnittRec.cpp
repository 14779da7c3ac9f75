/*
 * Keeps running extremes over the combinations for one station. Reset puts the sixteen values at
 * their starts, then each GatherEnvelope call merges one combination record into them, so a new
 * run of merges needs Reset first. The field definitions and the file-version tests decide how the
 * same values are shown and filed.
 */
#include "statics/model/CTExtrKBSnittRec.h"

#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/ResultSets.h"
#include "statics/model/StaticsFieldMasks.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTExtrKBSnittRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    // The keys of the largest sets start far below, and those of the smallest far above, ordinary
    // results, so the first combination replaces them. From 0, a series of only negative moments
    // would leave the maximum at 0.
    switch (fieldId) {
    case 1:
    case 7:
        return -1e20f;
    case 4:
    case 10:
        return 1e20f;
    default:
        return 0.0f;
    }
}

} // namespace

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 4, 8, 11};

WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void CTExtrKBSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTExtrBDSnittRec::DefineFields(dx);
    for (int id = 1; id <= 16; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

void CTExtrKBSnittRec::Reset()
{
    float start[16];
    for (int id = 1; id <= 16; ++id)
        start[id - 1] = StartValue(id);
    PutFloats(start, 1, 16);
}

int CTExtrKBSnittRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), 606, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTExtrBDSnittRec::GetFileFormatFlags(f); });
}

bool CTExtrKBSnittRec::IsFieldInFile(int fieldId) const
{
    if (fieldId >= 13 && fieldId <= 16 && GetFileDataVersion() < 607)
        return false;
    return CTExtrBDSnittRec::IsFieldInFile(fieldId);
}

int CTExtrKBSnittRec::GatherEnvelope(CQvRecord* combinationRecord)
{
    // Every station's record is met in turn, of the same class.
    auto* combination = RecordCast<CTKombKBSnittRec>(combinationRecord);
    // A null record or one of another class leaves the envelope as it was.
    if (!combination)
        return 0;
    double values[16];
    double source[18];
    LoadValues(m_values, values, 16);
    for (int id = 1; id <= 18; ++id)
        source[id - 1] = combination->GetValue(id);
    // Tested before GatherSets renews the keys in values; afterwards a new extreme would no longer
    // beat the held one. With 120 held and 150 coming, fields 13 and 14 take the combination's 15
    // and 16; a second 150 changes nothing.
    if (source[0] > values[0]) {
        values[12] = source[14];
        values[13] = source[15];
    }
    if (source[3] < values[3]) {
        values[14] = source[16];
        values[15] = source[17];
    }
    GatherSets(values, ResultSetPair{1, 4, 3}, source);
    GatherSets(values, ResultSetPair{7, 10, 3}, source);
    StoreChanged(this, m_values, values, 16);
    return 1;
}
