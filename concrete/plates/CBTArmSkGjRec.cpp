/*
 * Declares the stored values of a punching summary and tells the file reader which of them a file
 * of a given data version holds. The field ids double as array positions, so the declaration
 * loops, the arrays and the version tests all depend on the numbering of the ids. Nothing is
 * calculated here.
 */
#include "concrete/plates/CBTArmSkGjRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBTArmSkGjRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmSkGjRec)

namespace {

// The first data versions whose files hold fields 6 to 8, fields 9 to 15
// and field 16.
constexpr int kVersionWithCompression = 520;
constexpr int kVersionWithCapacities = 604;
constexpr int kVersionWithBarArea = 605;

} // namespace

void CBTArmSkGjRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    // Ids 0 to 3 index m_values directly; id 4 is the integer count and so falls between the two
    // float arrays.
    for (int id = PS_POSITION; id <= PS_REQUIRED_AREA; ++id)
        DefineFloatField(dx, m_values[id], id, {.format = "%.0f"});
    DefineIntField(dx, m_count, PS_COUNT);
    for (int id = PS_UTILISATION; id <= PS_REQUIRED_PER_METRE; ++id) {
        const bool ratio = id == PS_UTILISATION || id == PS_COMPRESSION_RATIO;
        // The second array starts at id 5, so id 14 lands in its last element, 9. Inserting an id
        // in this range means resizing the array.
        DefineFloatField(dx, m_values2[id - PS_UTILISATION], id, {.format = ratio ? "%.2f" : "%.0f"});
    }
    DefineStringField(dx, m_name, PS_NAME);
    DefineFloatField(dx, m_barArea, PS_BAR_AREA, {.format = "%.0f"});
    AdjustFieldsForType(dx, *this, CP_TYPE_PUNCHING_SUMMARY);
}

int CBTArmSkGjRec::GetFileFormatFlags(int& flags)
{
    // The limit passed is 604, the last data version without the bar area, although such files
    // already hold the capacities.
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithBarArea - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTArmSkGjRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    // The tests add up: a file of version 510 lacks fields 6 to 16, one of 520 lacks 9 to 16 and
    // one of 604 lacks only field 16.
    if (fieldId >= PS_COMPRESSION_RATIO && fieldId <= PS_CAPACITY && version < kVersionWithCompression)
        return false;
    if (fieldId >= PS_CAPACITY_KV && fieldId <= PS_NAME && version < kVersionWithCapacities)
        return false;
    if (fieldId == PS_BAR_AREA && version < kVersionWithBarArea)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
