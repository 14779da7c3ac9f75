/*
 * Declares the fields of a crack result and decides which of them a file of a given data version
 * holds. DefineFields binds each member to its id and display format, while GetFileFormatFlags and
 * IsFieldInFile share one version constant and must keep to the same boundary. GetRelatedRecord
 * resolves the section pointer and leaves other kinds to the base class.
 */
#include "concrete/members/CBTRisBDResult.h"

#include "concrete/members/CheckRecordLinks.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CBTRisBDResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTRisBDResult)

void CBTRisBDResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    DefinePtrField(dx, m_section, RR_SECTION);
    struct Declared {
        int id;
        const char* format;
    };
    // The values lie at id - 1 because id 0 is the section pointer, so RR_COVER_RATIO (7) fills
    // m_values[6]; the declaration order does not affect the slot.
    for (const Declared field : {Declared{RR_SPACING, "%.0f"}, Declared{RR_WIDTH_W0K, "%.2f"},
                                 Declared{RR_UTILISATION, "%.2f"}, Declared{RR_WIDTH_W1K, "%.2f"},
                                 Declared{RR_ALLOWED_WIDTH, "%.2f"}, Declared{RR_COVER_RATIO, "%.2f"},
                                 Declared{RR_SHRINKAGE, "%.2f"}})
        DefineFloatField(dx, m_values[field.id - 1], field.id, {.format = field.format});
    AdjustFieldsForType(dx, *this, CM_LIST_CRACK_RESULTS);
}

CQvRecord* CBTRisBDResult::GetRelatedRecord(int kind, int index)
{
    if (kind == RR_SECTION)
        return SectionListRecordAt(*this, ST_LIST_CRACK_SECTIONS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CBTRisBDResult::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), CM_VERSION_WITH_CRACK_SHARES - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTRisBDResult::IsFieldInFile(int fieldId) const
{
    // The range takes in ids 4 to 7, shrinkage included: a version 606 file lacks these four, a
    // version 607 file can hold them.
    if (fieldId >= RR_WIDTH_W1K && fieldId <= RR_COVER_RATIO && GetFileDataVersion() < CM_VERSION_WITH_CRACK_SHARES)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
