/*
 * Declares the stored values of the beam's result records and ties each value to the calculation
 * step that makes it valid. Every DefineFields runs the same way: the base fields, then the values
 * through DefineValues, then the adjustment for the record's list type. The crack record also
 * handles files written before some of its fields existed.
 */
#include "programs/qvbeam/model/CBeamResultRec.h"

#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "framework/model/CQvDataSource.h"
#include "statics/model/StaticsFileVersions.h"
#include "programs/qvbeam/model/BeamListTypes.h"

IMPLEMENT_DYNAMIC(CBeamResultRec, CQvRecord)
IMPLEMENT_SERIAL(CNodvKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CNodvKBResult)
IMPLEMENT_SERIAL(CSammenFeltKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSammenFeltKBResult)
IMPLEMENT_SERIAL(CSammenSnittKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSammenSnittKBResult)
IMPLEMENT_SERIAL(CMomentKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CMomentKBResult)
IMPLEMENT_SERIAL(CSkjaerKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CSkjaerKBResult)
IMPLEMENT_SERIAL(CRissKBResult, CBeamResultRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CRissKBResult)

void CBeamResultRec::DefineValues(CQvDataExchange& dx, std::initializer_list<int> fieldIds, WORD mask)
{
    // The id is also the index into m_values and is not checked here. The highest id in use is 10,
    // so an id of 11 needs a larger kMaxValues.
    for (const int id : fieldIds)
        DefineFloatField(dx, m_values[id], id, {.mask = mask});
}

void CNodvKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // Split into four calls because the mask changes back and forth while the fields keep the
    // order 0 to 5.
    DefineValues(dx, {0, 1}, QB_CALC_SECTION_REINFORCEMENT);
    DefineValues(dx, {2, 3}, QB_CALC_REQUIRED);
    DefineValues(dx, {4}, QB_CALC_SECTION_REINFORCEMENT);
    DefineValues(dx, {5}, QB_CALC_REQUIRED);
    // Comes last because it works on the fields declared above.
    AdjustFieldsForType(dx, *this, QB_LIST_REQUIRED);
}

void CSammenFeltKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineValues(dx, {0, 1, 2, 3, 4}, QB_CALC_ULS_CHECK);
    // Deflections and cracks have their own masks, since those steps can be missing when the
    // capacity check has run.
    DefineValues(dx, {5}, QB_CALC_DEFLECTIONS);
    DefineValues(dx, {6}, QB_CALC_CRACKS);
    AdjustFieldsForType(dx, *this, QB_LIST_SPAN_SUMMARY);
}

void CSammenSnittKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineValues(dx, {0, 1, 2, 3, 4, 5, 6, 7, 8}, QB_CALC_ULS_CHECK);
    DefineValues(dx, {9}, QB_CALC_DEFLECTIONS);
    DefineValues(dx, {10}, QB_CALC_CRACKS);
    AdjustFieldsForType(dx, *this, QB_LIST_SECTION_SUMMARY);
}

void CMomentKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineValues(dx, {0, 1, 2, 3, 4, 5, 6, 7}, QB_CALC_ULS_CHECK);
    AdjustFieldsForType(dx, *this, QB_LIST_MOMENT_RESULTS);
}

void CSkjaerKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineValues(dx, {0, 1, 2, 3, 4, 5}, QB_CALC_ULS_CHECK);
    AdjustFieldsForType(dx, *this, QB_LIST_SHEAR_RESULTS);
}

// Sorting the ids here would swap fields 7 and 8 in the stored order.
void CRissKBResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    // Stored in the order 0 to 6, then 8, then 7.
    DefineValues(dx, {0, 1, 2, 3, 4, 5, 6, 8, 7}, QB_CALC_CRACKS);
    AdjustFieldsForType(dx, *this, QB_LIST_CRACK_RESULTS);
}

int CRissKBResult::GetFileFormatFlags(int& flags)
{
    // The limit is the last version without the extra crack fields, hence the minus one.
    return VersionedFormatFlags(GetFileDataVersion(), CM_VERSION_WITH_CRACK_SHARES - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CBeamResultRec::GetFileFormatFlags(f); });
}

bool CRissKBResult::IsFieldInFile(int fieldId) const
{
    // In a file of version 606, fields 5 to 8 are reported absent, while field 4 is left to the
    // base class.
    if (fieldId >= 5 && fieldId <= 8 && GetFileDataVersion() < CM_VERSION_WITH_CRACK_SHARES)
        return false;
    return CBeamResultRec::IsFieldInFile(fieldId);
}
