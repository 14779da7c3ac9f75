#include "programs/qvsoil/model/CGeotekBerRec.h"

#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_SERIAL(CGeotekBerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeotekBerRec)

void CGeotekBerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // Bit 1: a changed choice keeps the calculation state.
    SetRecordInfoFlags(dx, 0x2);
    const QvFieldOptions<bool> on{.flags = QV_FIELD_HAS_DEFAULT, .initial = 1};
    DefineBoolField(dx, m_stability, GB_STABILITY, on);
    DefineBoolField(dx, m_bearing, GB_BEARING, on);
    DefineBoolField(dx, m_reinforcement, GB_REINFORCEMENT, on);
    DefineBoolField(dx, m_capacity, GB_CAPACITY, on);
    DefineBoolField(dx, m_cracks, GB_CRACKS, on);
    DefineBoolField(dx, m_column, GB_COLUMN, on);
    DefineBoolField(dx, m_punching, GB_PUNCHING, on);
    DefineIntField(dx, m_mode, GB_REINFORCEMENT_MODE, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%i", .initial = 0});
}

int CGeotekBerRec::Calculate()
{
    return 0;
}

int CGeotekBerRec::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    if (version <= GT_VERSION_603)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

bool CGeotekBerRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == GB_REINFORCEMENT_MODE && version < GT_VERSION_520)
        return false;
    if ((fieldId == GB_BEARING || fieldId == GB_CRACKS) && version <= GT_VERSION_603)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

void CGeotekBerRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    if (loading && GetDocument() && GetFileDataVersion() < GT_VERSION_520)
        PutInt(m_reinforcement == 0 ? 1 : 0, GB_REINFORCEMENT_MODE);
}
