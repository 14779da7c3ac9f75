#include "statics/model/CTExtrKBSnittRec.h"

#include "statics/model/StaticsFieldMasks.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CTExtrKBSnittRec, CTExtrBDSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTExtrKBSnittRec)

namespace {

// The value a field starts from when the record is reset.
float StartValue(int fieldId)
{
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
    for (int id = 1; id <= 16; ++id)
        PutFloat(StartValue(id), id);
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
