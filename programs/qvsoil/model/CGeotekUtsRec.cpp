/*
 * Defines the print choices and tells the reading of a file which of them that file holds, judged
 * by its data version. Older files with fewer choices can thus be read without shifting the later
 * fields.
 */
#include "programs/qvsoil/model/CGeotekUtsRec.h"

#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/SoilListTypes.h"

IMPLEMENT_SERIAL(CGeotekUtsRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeotekUtsRec)

void CGeotekUtsRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // Bit 1: a changed choice keeps the calculation state.
    SetRecordInfoFlags(dx, 0x2);
    for (int id = 0; id < GU_FIELD_COUNT; ++id)
        DefineBoolField(dx, m_choices[id], id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
}

int CGeotekUtsRec::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    // Answers 0 for data newer than the program, whatever the base class answered.
    if (version > QV_PROGRAM_VERSION)
        return 0;
    if (version <= GT_VERSION_610)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

bool CGeotekUtsRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == GU_CAPACITY_FIGURE && version < GT_VERSION_520)
        return false;
    if ((fieldId == GU_CALCULATED_LOADS || fieldId == GU_BEARING || fieldId == GU_CRACKS) && version < GT_VERSION_604)
        return false;
    // Version 610 itself still lacks fields 14 to 16. A file of version 604 therefore holds fields
    // 0 to 13, and one of 519 lacks 6, 9, 12 and 13 as well.
    if (fieldId >= GU_COLUMN && version <= GT_VERSION_610)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
