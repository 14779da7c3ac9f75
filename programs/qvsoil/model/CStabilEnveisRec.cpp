#include "programs/qvsoil/model/CStabilEnveisRec.h"

#include "framework/model/QvProgram.h"
#include "programs/qvsoil/model/SoilListTypes.h"

#include <cfloat>

IMPLEMENT_SERIAL(CStabilEnveisRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CStabilToveisRec, CStabilEnveisRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStabilEnveisRec)
IMPLEMENT_FIELD_MAP(CStabilToveisRec)

namespace {

struct ResultField {
    const char* format;
    WORD flags;
    WORD mask;
};

constexpr WORD kUtil = QV_FIELD_ABOVE_ONE;

// Fields 1 to 10, and 11 to 16 of the second direction.
constexpr ResultField kOneWay[] = {{"%.0f", 0, 6},     {"%.0f", 0, 4},     {"%.1f", 0, 6},     {"%.1f", 0, 4},
                                   {"%.2f", kUtil, 2}, {"%.2f", kUtil, 4}, {"%.2f", kUtil, 4}, {"%.0f", 0, 2},
                                   {"%.1f", 0, 2},     {"%.1f", 0, 2}};
constexpr ResultField kSecondWay[] = {{"%.0f", 0, 6}, {"%.0f", 0, 4}, {"%.1f", 0, 4},
                                      {"%.2f", kUtil, 2}, {"%.1f", 0, 2}, {"%.1f", 0, 2}};

} // namespace

void CStabilEnveisRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, 0);
    DefinePtrField(dx, m_combination, 0);
    for (int i = 0; i < 10; ++i)
        DefineFloatField(dx, m_values[i], i + 1,
                         {.flags = kOneWay[i].flags, .mask = kOneWay[i].mask, .format = kOneWay[i].format});
}

void CStabilToveisRec::DefineFields(CQvDataExchange& dx)
{
    CStabilEnveisRec::DefineFields(dx);
    for (int i = 0; i < 6; ++i)
        DefineFloatField(dx, m_second[i], i + 11,
                         {.flags = kSecondWay[i].flags, .mask = kSecondWay[i].mask, .format = kSecondWay[i].format});
}

int CStabilEnveisRec::GetFileFormatFlags(int& flags)
{
    const int answer = CQvRecord::GetFileFormatFlags(flags);
    const int version = GetFileDataVersion();
    if (version > QV_PROGRAM_VERSION)
        return 0;
    if (version <= GT_VERSION_603)
        flags |= QV_FILE_ASK_FIELDS;
    return answer;
}

bool CStabilEnveisRec::IsFieldInFile(int fieldId) const
{
    if ((fieldId == 9 || fieldId == 10) && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}

bool CStabilToveisRec::IsFieldInFile(int fieldId) const
{
    if (fieldId >= 14 && fieldId <= 16 && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CStabilEnveisRec::IsFieldInFile(fieldId);
}
