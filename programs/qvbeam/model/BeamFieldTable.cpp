/*
 * Holds one constant table of field settings for the record types and applies it to a record's
 * field declarations. Applying first marks the record info of the types that keep the calculation
 * state, then walks the table and, for each declared field of the type, adjusts the field as int
 * or float and sets its calculation mask. The table is searched from start to end on each call, so
 * its order matters only for the order in which rows are returned and applied.
 */
#include "programs/qvbeam/model/BeamFieldTable.h"

#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "statics/model/StaticsFieldRules.h"

#include <algorithm>

namespace {

// Short names for the flags, to keep a table row on one line. The flags of a row tell which of its
// five numbers count: DEF the first, LOW and UP the next two, ULOW and UUP the last two. Numbers
// left out at the end of a row are 0.
constexpr WORD DEF = QV_FIELD_HAS_DEFAULT;
constexpr WORD LOW = QV_FIELD_HAS_LOWER;
constexpr WORD UP = QV_FIELD_HAS_UPPER;
constexpr WORD ULOW = QV_FIELD_HAS_USER_LOWER;
constexpr WORD UUP = QV_FIELD_HAS_USER_UPPER;
constexpr WORD NEG = QV_FIELD_NEGATED;
constexpr WORD TEXT = QV_FIELD_STRING_ID;
constexpr WORD UTIL = QV_FIELD_ABOVE_ONE;

// The two values of a row's isInt, which picks the adjuster below.
constexpr bool I = true;
constexpr bool F = false;

// The text shown for a requirement code never set.
constexpr float kUnsetRequirement = 4156.0f;

// Rows with limits: default, declared lower and upper, user lower and upper.
const BeamFieldRow kRows[] = {
    // Displacements of a span: shown with the opposite sign.
    {145, 1, F, "%.1f", 0x004, NEG}, {145, 2, F, "%.1f", 0x004, NEG}, {145, 3, F, "%.1f", 0x004, NEG},
    {145, 4, F, "%.1f", 0x004, NEG}, {145, 5, F, "%.1f", 0x004, NEG}, {145, 6, F, "%.1f", 0x004, NEG},
    // Tension reinforcement sets of a section.
    {254, 4, I, "%i", 0, DEF | LOW | ULOW | UUP, 1, 1, 0, 1, 4},
    {254, 5, F, "%.0f", 0, DEF, -1},
    // Crack sections of a section.
    {284, 5, F, "%.2f", 0, DEF | ULOW | UUP, 1, 0, 0, 0, 1},
    {284, 6, F, "%.2f", 0, DEF | ULOW | UUP, 1, 0, 0, 0, 1},
    // Minimum reinforcement of a beam.
    {291, 0, F, "%.0f", 0x008, 0}, {291, 1, F, "%.0f", 0x008, 0}, {291, 2, I, "%i", 0x008, 0},
    {291, 3, F, "%.0f", 0x008, 0}, {291, 4, F, "%.0f", 0x008, 0}, {291, 5, I, "%i", 0x008, 0},
    {291, 6, F, "%.0f", 0x008, 0},
    // Minimum stirrups.
    {292, 0, F, "%.0f", 0x008, 0}, {292, 1, F, "%.0f", 0x008, 0}, {292, 2, F, "%.0f", 0x008, 0},
    {292, 3, F, "%.0f", 0x008, 0}, {292, 4, F, "%.0f", 0x008, 0},
    // Minimum reinforcement of a slab.
    {293, 0, F, "%.0f", 0x008, 0}, {293, 1, F, "%.0f", 0x008, 0}, {293, 2, F, "%.0f", 0x008, 0},
    {293, 3, F, "%.0f", 0x008, 0}, {293, 4, F, "%.0f", 0x008, 0}, {293, 5, F, "%.0f", 0x008, 0},
    {293, 6, F, "%.0f", 0x008, 0}, {293, 7, F, "%.0f", 0x008, 0}, {293, 8, F, "%.0f", 0x008, 0},
    // Minimum reinforcement of a T-beam.
    {294, 7, F, "%.0f", 0x008, 0}, {294, 8, F, "%.0f", 0x008, 0}, {294, 9, F, "%.0f", 0x008, 0},
    {294, 10, I, "%i", 0x008, 0}, {294, 11, I, "%i", 0x008, 0},
    // Unmet requirements.
    {331, 0, I, "%i", 0, 0}, {331, 1, F, "%.0f", 0, 0}, {331, 2, I, "%s", 0, DEF | TEXT, kUnsetRequirement},
    {331, 3, F, "%.0f", 0, 0},
    // Flange width.
    {333, 0, F, "%.0f", 0x040, 0},
    // General reinforcement data.
    {334, 0, F, "%.1f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {334, 1, F, "%.1f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {334, 2, F, "%.0f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {334, 3, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    {334, 4, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    {334, 5, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    {334, 6, F, "%.0f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 15, 0, 15},
    // General reinforcement data of beams.
    {336, 7, F, "%.1f", 0, DEF | LOW | ULOW | UUP, 10, 1, 0, 3, 40},
    {336, 8, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 10, 0, 15, 500},
    // Quantities.
    {1313, 0, F, "%.1f", 0x080, 0}, {1313, 1, F, "%.1f", 0x080, 0}, {1313, 2, F, "%.1f", 0x080, 0},
    {1313, 3, F, "%.0f", 0x080, 0}, {1313, 4, F, "%.0f", 0x080, 0},
    // Reinforcement of a span.
    {1323, 0, I, "%i", 0, DEF | LOW | ULOW, 1, 1, 100, 1, 20},
    {1323, 1, I, "%i", 0, DEF | LOW | ULOW, 1, 1, 100, 1, 20},
    // Longitudinal bars.
    {1324, 0, F, "%.1f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {1324, 1, I, "%i", 0, DEF | LOW | ULOW | UUP, 0, 1, 0, 1, 20},
    {1324, 2, F, "%.0f", 0, ULOW | UUP, 0, 0, 0, -1000, 1000},
    {1324, 3, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 0, 10, 0, 50, 1000},
    {1324, 4, F, "%.0f", 0, ULOW, 0, 0, 0, -500},
    {1324, 5, F, "%.0f", 0, ULOW, 0, 0, 0, 0},
    {1324, 6, F, "%.0f", 0, LOW | ULOW | UUP, 0, 50, 0, 100, 15000},
    {1324, 7, F, "%.2f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 1, 0, 1},
    {1324, 8, F, "%.2f", 0, DEF | LOW | UP | ULOW | UUP, 0, 0, 1, 0, 1},
    {1324, 9, I, "%i", 0, DEF | LOW | ULOW, -1, -1, 0, -1},
    // Stirrups.
    {1326, 1, F, "%.0f", 0, LOW | ULOW | UUP, 0, 1, 0, 3, 40},
    {1326, 2, I, "%i", 0, DEF | LOW | ULOW | UUP, 2, 2, 0, 2, 8},
    {1326, 3, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 35, 5, 0, 15, 100},
    {1326, 4, F, "%.0f", 0, DEF | LOW | ULOW | UUP, 300, 10, 0, 50, 500},
    {1326, 5, F, "%.0f", 0, ULOW, 0, 0, 0, -500},
    {1326, 6, F, "%.0f", 0, ULOW, 0, 0, 0, 0},
    // Required reinforcement of a section.
    {1341, 0, F, "%.0f", 0x200, 0}, {1341, 1, F, "%.0f", 0x200, 0}, {1341, 2, F, "%.0f", 0x010, 0},
    {1341, 3, F, "%.0f", 0x010, 0}, {1341, 4, F, "%.0f", 0x200, 0}, {1341, 5, F, "%.0f", 0x010, 0},
    // Summary of a span.
    {1342, 0, F, "%.0f", 0x040, 0}, {1342, 1, F, "%.2f", 0x040, UTIL}, {1342, 2, F, "%.0f", 0x040, 0},
    {1342, 3, F, "%.2f", 0x040, UTIL}, {1342, 4, F, "%.2f", 0x040, UTIL}, {1342, 5, F, "%.1f", 0x004, NEG},
    {1342, 6, F, "%.2f", 0x100, UTIL},
    // Summary of a section.
    {1343, 0, F, "%.1f", 0x040, NEG}, {1343, 1, F, "%.2f", 0x040, UTIL}, {1343, 2, F, "%.2f", 0x040, 0},
    {1343, 3, F, "%.2f", 0x040, 0}, {1343, 4, F, "%.1f", 0x040, NEG}, {1343, 5, F, "%.2f", 0x040, UTIL},
    {1343, 6, F, "%.2f", 0x040, 0}, {1343, 7, F, "%.2f", 0x040, 0}, {1343, 8, F, "%.2f", 0x040, UTIL},
    {1343, 9, F, "%.1f", 0x004, NEG}, {1343, 10, F, "%.2f", 0x100, UTIL},
    // Moment capacity.
    {1344, 0, F, "%.1f", 0x040, NEG}, {1344, 1, F, "%.2f", 0x040, UTIL}, {1344, 2, F, "%.2f", 0x040, 0},
    {1344, 3, F, "%.2f", 0x040, 0}, {1344, 4, F, "%.1f", 0x040, NEG}, {1344, 5, F, "%.2f", 0x040, UTIL},
    {1344, 6, F, "%.2f", 0x040, 0}, {1344, 7, F, "%.2f", 0x040, 0},
    // Shear capacity.
    {1345, 0, F, "%.1f", 0x040, 0}, {1345, 1, F, "%.1f", 0x040, 0}, {1345, 2, F, "%.0f", 0x040, 0},
    {1345, 3, F, "%.2f", 0x040, UTIL}, {1345, 4, F, "%.2f", 0x040, UTIL}, {1345, 5, F, "%.1f", 0x040, 0},
    // Cracks.
    {1346, 0, F, "%.1f", 0x100, NEG}, {1346, 1, F, "%.1f", 0x100, NEG}, {1346, 2, F, "%.0f", 0x100, 0},
    {1346, 3, F, "%.2f", 0x100, 0}, {1346, 4, F, "%.2f", 0x100, UTIL}, {1346, 5, F, "%.2f", 0x100, 0},
    {1346, 6, F, "%.1f", 0x100, 0}, {1346, 7, F, "%.2f", 0x100, 0}, {1346, 8, F, "%.2f", 0x100, UTIL},
};

// The types whose records never lower the calculation state.
constexpr int kKeepingTypes[] = {254, 258, 301, 302, 331};

} // namespace

// Copies the rows, so the caller may change or keep them without touching the table. Rows come in
// the order of the table; a new row belongs in its field's place within its type.
std::vector<BeamFieldRow> BeamFieldRows(int typeId)
{
    std::vector<BeamFieldRow> rows;
    for (const BeamFieldRow& row : kRows) {
        if (row.typeId == typeId)
            rows.push_back(row);
    }
    return rows;
}

// This list is independent of the table: 254 and 331 have rows as well, while 258, 301 and 302
// appear here alone.
bool BeamTypeKeepsCalcState(int typeId)
{
    return std::find(std::begin(kKeepingTypes), std::end(kKeepingTypes), typeId) != std::end(kKeepingTypes);
}

// The record must have declared its fields before this runs, since a row can only adjust a
// declaration that exists. Fields of the type without a row stay as they were declared.
void ApplyBeamFieldRows(CQvDataExchange& dx, int typeId)
{
    // Done before the rows and apart from them, so that a type without any row, such as 258, still
    // gets the flag. The flag is added to those already set, which stay.
    if (BeamTypeKeepsCalcState(typeId))
        dx.m_pInfo->SetRecordInfoFlags(dx.m_pInfo->GetRecordInfoFlags() | QV_INFO_KEEPS_CALC_STATE);
    for (const BeamFieldRow& row : kRows) {
        if (row.typeId != typeId)
            continue;
        // A row for an undeclared field is passed over without a message, so a wrong field id in
        // the table shows only as a field that keeps its declared settings.
        CQvColInfo* info = dx.m_pInfo->GetColInfo(row.fieldId);
        if (!info)
            continue; // only a field the record declared
        if (row.isInt) {
            // The table stores the numbers of int fields as floats too. The casts lose nothing,
            // because the int rows hold small whole numbers, such as 4156 for the unset
            // requirement; a fraction in an int row would be cut off here.
            AdjustIntField(dx, row.fieldId,
                           {.flags = row.flags, .format = row.format, .initial = static_cast<int>(row.initial),
                            .lower = static_cast<int>(row.lower), .upper = static_cast<int>(row.upper),
                            .userLower = static_cast<int>(row.userLower),
                            .userUpper = static_cast<int>(row.userUpper)});
        } else {
            // The five numbers are passed on whether or not their flag is set. Field 3 of type
            // 334, for example, hands over default 35, lower limit 10, upper 0 and user limits 15
            // and 500, but its flags lack UP, so the 0 is not marked as an upper limit.
            AdjustFloatField(dx, row.fieldId,
                             {.flags = row.flags, .format = row.format, .initial = row.initial, .lower = row.lower,
                              .upper = row.upper, .userLower = row.userLower, .userUpper = row.userUpper});
        }
        // Set for int and float fields alike, and also when the row's mask is 0, as for field 4 of
        // type 254. A row without a mask therefore does not mean that the declared one is kept.
        info->SetCalcMask(row.mask);
    }
}
