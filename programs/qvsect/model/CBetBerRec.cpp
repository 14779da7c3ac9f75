/*
 * Describes the option fields to the framework and keeps files older than data version 520
 * loadable, leaving field 7 out of their layout and deriving it afterwards.
 */
#include "programs/qvsect/model/CBetBerRec.h"

#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBetBerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBetBerRec)

namespace {

// The first data version whose files hold the reinforcement mode.
constexpr int kVersionWithMode = 520;

} // namespace

void CBetBerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    // The ids 0 to 6 double as indexes into m_steps, so they must stay contiguous and within its
    // size.
    for (int id = BB_MINIMUM; id <= BB_STIFFNESS; ++id)
        DefineBoolField(dx, m_steps[id], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineIntField(dx, m_mode, BB_MODE, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 0});
}

void CBetBerRec::ResetState(bool loading)
{
    // Field 1 set gives mode 0, clear gives mode 1.
    if (loading && GetDocument() && GetFileDataVersion() < kVersionWithMode)
        PutInt(m_steps[BB_REQUIRED] ? 0 : 1, BB_MODE);
    CQvRecord::ResetState(loading);
}

int CBetBerRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithMode - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBetBerRec::IsFieldInFile(int fieldId) const
{
    // Keep this bound equal to the one in ResetState, which fills in the field skipped here.
    if (fieldId == BB_MODE && GetFileDataVersion() < kVersionWithMode)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
