/*
 * Keeps fifteen on/off report parts as bool fields and lets older documents load. Both the format
 * flags and the test for a field's presence go by the data version of the file, so a new field
 * needs its version in both.
 */
#include "programs/qvsect/model/CBetUtsRec.h"

#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBetUtsRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBetUtsRec)

namespace {

constexpr int kVersionWithDrawing = 520;
constexpr int kVersionWithUnmetMinimum = 617;

} // namespace

void CBetUtsRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    // The index is both the array slot and the field id, so the ids in BetUtsField have to run
    // from 0 without gaps.
    for (int id = 0; id < kFieldCount; ++id)
        DefineBoolField(dx, m_parts[id], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

int CBetUtsRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithUnmetMinimum - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBetUtsRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == BU_REINFORCEMENT_DRAWING && version < kVersionWithDrawing)
        return false;
    if (fieldId == BU_UNMET_MINIMUM && version < kVersionWithUnmetMinimum)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
