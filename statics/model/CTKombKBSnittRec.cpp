#include "statics/model/CTKombKBSnittRec.h"

#include "statics/model/StaticsFieldMasks.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CTKombKBSnittRec, CTKombSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTKombKBSnittRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
    switch (fieldId) {
    case 15:
    case 16:
    case 17:
    case 18:
        return 1.0f;
    default:
        return 0.0f;
    }
}

} // namespace

namespace {

// The moment fields, shown with the opposite sign.
constexpr int kNegated[] = {1, 4, 8, 11, 13};

WORD FlagsOf(int fieldId)
{
    for (const int id : kNegated) {
        if (id == fieldId)
            return QV_FIELD_NEGATED;
    }
    return 0;
}

} // namespace

void CTKombKBSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTKombSnittRec::DefineFields(dx);
    for (int id = 1; id <= 18; ++id)
        DefineFloatField(dx, m_values[id - 1], id, {.flags = FlagsOf(id), .mask = ST_MASK_STATICS, .format = "%.1f"});
}

void CTKombKBSnittRec::Reset()
{
    for (int id = 1; id <= 18; ++id)
        PutFloat(StartValue(id), id);
}

int CTKombKBSnittRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), 606, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CTKombSnittRec::GetFileFormatFlags(f); });
}

bool CTKombKBSnittRec::IsFieldInFile(int fieldId) const
{
    if (fieldId >= 15 && fieldId <= 18 && GetFileDataVersion() < 607)
        return false;
    return CTKombSnittRec::IsFieldInFile(fieldId);
}
