#include "programs/qvsoil/model/SoilFieldFormats.h"

#include "framework/model/CQvColInfo.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr WORD DEF = QV_FIELD_HAS_DEFAULT;
constexpr WORD LOW = QV_FIELD_HAS_LOWER;
constexpr WORD UP = QV_FIELD_HAS_UPPER;
constexpr WORD ULOW = QV_FIELD_HAS_USER_LOWER;
constexpr WORD UUP = QV_FIELD_HAS_USER_UPPER;
constexpr WORD NEG = QV_FIELD_NEGATED;
constexpr WORD TEXT = QV_FIELD_STRING_ID;
constexpr WORD KIND = QV_FIELD_KIND;
constexpr WORD UTIL = QV_FIELD_ABOVE_ONE;

constexpr SoilFieldType I = SoilFieldType::Int;
constexpr SoilFieldType F = SoilFieldType::Float;
constexpr SoilFieldType S = SoilFieldType::String;

// The calculation masks: which steps must be valid for a value to show.
constexpr WORD kLoads = 0x26;     // stability, bearing capacity or capacity
constexpr WORD kMinimum = 0x10;
constexpr WORD kCapacity = 0x20;
constexpr WORD kCracks = 0x40;
constexpr WORD kColumn = 0xA0;
constexpr WORD kPunching = 0x100;

// Rows: default, declared lower and upper, user lower and upper.
const SoilFieldFormat kRows[] = {
    // Single loads of a load case. The kind and the direction are shown as
    // texts by the load record itself.
    {118, 0, I, "%i", KIND, kLoads},
    {118, 2, I, "%i", 0, kLoads},
    {118, 4, F, "%.0f", 0, kLoads},
    {118, 5, F, "%.0f", 0, kLoads},
    {118, 6, F, "%.1f", 0, kLoads},
    {118, 7, F, "%.1f", 0, kLoads},
    // Terms of a combination.
    {120, 1, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, -3, 3},
    {120, 3, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, -3, 3},
    {120, 4, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, -1, 1},
    {120, 5, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    {120, 6, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    // Bar groups of a section.
    {254, 4, I, "%i", DEF, 0, 1},
    {254, 5, F, "%.0f", DEF, 0, -1},
    // The minimum reinforcement of a concrete section.
    {261, 1, F, "%.1f", DEF, kMinimum, 12},
    {261, 3, F, "%.1f", DEF, kMinimum, 12},
    {261, 11, F, "%.0f", DEF, kMinimum, 10},
    // Capacity and crack combinations of sections.
    {281, 7, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    {282, 5, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    {282, 6, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    {284, 5, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    {284, 6, F, "%.2f", DEF | ULOW | UUP, 0, 1, 0, 0, 0, 1},
    // Minimum reinforcement of a slab section geometry.
    {293, 0, F, "%.0f", 0, kMinimum},
    {293, 1, F, "%.0f", 0, kMinimum},
    {293, 2, F, "%.0f", 0, kMinimum},
    {293, 3, F, "%.0f", 0, kMinimum},
    {293, 4, F, "%.0f", 0, kMinimum},
    {293, 5, F, "%.0f", 0, kMinimum},
    {293, 6, F, "%.0f", 0, kMinimum},
    {293, 7, F, "%.0f", 0, kMinimum},
    {293, 8, F, "%.0f", 0, kMinimum},
    // Punching summaries.
    {325, 0, F, "%.0f", 0, kPunching},
    {325, 1, F, "%.0f", 0, kPunching},
    {325, 2, F, "%.0f", 0, kPunching},
    {325, 3, F, "%.0f", 0, kPunching},
    {325, 4, I, "%i", 0, kPunching},
    {325, 5, F, "%.2f", UTIL, kPunching},
    {325, 6, F, "%.2f", UTIL, kPunching},
    {325, 7, F, "%.0f", 0, kPunching},
    {325, 8, F, "%.0f", 0, kPunching},
    {325, 9, F, "%.0f", 0, kPunching},
    {325, 10, F, "%.0f", 0, kPunching},
    {325, 11, F, "%.0f", 0, kPunching},
    {325, 12, F, "%.0f", 0, kPunching},
    {325, 13, F, "%.0f", 0, kPunching},
    {325, 14, F, "%.0f", 0, kPunching},
    {325, 15, S, nullptr, 0, kPunching},
    {325, 16, F, "%.0f", 0, kPunching},
    // General reinforcement data (the stored defaults of the diameters are
    // not in force).
    {334, 0, F, "%.1f", LOW | ULOW | UUP, 0, 12, 1, 0, 3, 40},
    {334, 1, F, "%.1f", LOW | ULOW | UUP, 0, 12, 1, 0, 3, 40},
    {334, 2, F, "%.0f", LOW | ULOW | UUP, 0, 10, 1, 0, 3, 40},
    {334, 3, F, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 10, 0, 15, 500},
    {334, 4, F, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 10, 0, 15, 500},
    {334, 5, F, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 10, 0, 15, 500},
    {334, 6, F, "%.0f", DEF | LOW | UP | ULOW | UUP, 0, 0, 0, 15, 0, 15},
    {335, 7, F, "%.1f", DEF | LOW | ULOW | UUP, 0, 16, 1, 0, 3, 55},
    {335, 8, F, "%.1f", DEF | LOW | UP | ULOW | UUP, 0, 45, 10, 90, 10, 90},
    {335, 9, I, "%s", DEF | TEXT, 0, 1},
    // Capacity results of slab and wall sections.
    {1025, 0, S, nullptr, 0, kCapacity},
    {1025, 1, F, "%.0f", 0, kCapacity},
    {1025, 2, F, "%.1f", NEG, kCapacity},
    {1025, 3, F, "%.1f", 0, kCapacity},
    {1025, 4, F, "%.1f", 0, kCapacity},
    {1025, 5, F, "%.2f", UTIL, kCapacity},
    {1025, 6, F, "%.0f", 0, kCapacity},
    {1025, 7, F, "%.2f", UTIL, kCapacity},
    {1025, 8, F, "%.0f", 0, kCapacity},
    {1025, 9, F, "%.2f", UTIL, kCapacity},
    {1025, 10, F, "%.1f", NEG, kCapacity},
    // Column results.
    {1028, 0, S, nullptr, 0, kColumn},
    {1028, 1, F, "%.0f", 0, kColumn},
    {1028, 2, F, "%.1f", 0, kColumn},
    {1028, 3, F, "%.1f", 0, kColumn},
    {1028, 4, F, "%.1f", 0, kColumn},
    {1028, 5, F, "%.1f", 0, kColumn},
    {1028, 6, F, "%.1f", 0, kColumn},
    {1028, 7, F, "%.1f", 0, kColumn},
    {1028, 8, F, "%.2f", UTIL, kColumn},
    // Crack results of slab and wall sections.
    {1032, 0, S, nullptr, 0, kCracks},
    {1032, 1, F, "%.0f", 0, kCracks},
    {1032, 2, F, "%.1f", NEG, kCracks},
    {1032, 3, F, "%.1f", NEG, kCracks},
    {1032, 4, F, "%.0f", 0, kCracks},
    {1032, 5, F, "%.2f", 0, kCracks},
    {1032, 6, F, "%.2f", UTIL, kCracks},
    {1032, 7, F, "%.2f", 0, kCracks},
    {1032, 8, F, "%.1f", 0, kCracks},
    {1032, 9, F, "%.2f", 0, kCracks},
    {1032, 10, F, "%.2f", UTIL, kCracks},
    // Tension bars of the footings: the lateral extent.
    {1041, 11, F, "%.0f", ULOW, 0, 0, 0, 0, -500},
    {1041, 12, F, "%.0f", ULOW, 0, 0, 0, 0, 0},
    // Tension bars of walls, base slabs and strips.
    {1047, 0, F, "%.1f", LOW | ULOW | UUP, 0, 12, 1, 0, 3, 40},
    {1047, 1, I, "%i", DEF | LOW | ULOW | UUP, 0, 0, 1, 0, 1, 20},
    {1047, 2, F, "%.0f", LOW | ULOW | UUP, 0, 0, 0, 0, 5, 1000},
    {1047, 3, F, "%.0f", DEF | LOW | ULOW | UUP, 0, 0, 10, 0, 50, 1000},
    {1047, 4, F, "%.0f", ULOW, 0, 0, 0, 0, -500},
    {1047, 5, F, "%.0f", ULOW, 0, 0, 0, 0, 0},
    {1047, 6, F, "%.0f", LOW | ULOW | UUP, 0, 0, 50, 0, 100, 15000},
    {1047, 7, F, "%.2f", DEF | LOW | UP | ULOW | UUP, 0, 0, 0, 1, 0, 1},
    {1047, 8, F, "%.2f", DEF | LOW | UP | ULOW | UUP, 0, 0, 0, 1, 0, 1},
    {1047, 9, I, "%i", DEF | LOW | ULOW, 0, -1, -1, 0, -1},
    // Column splice bars.
    {1052, 0, F, "%.1f", DEF | LOW | ULOW | UUP, 0, 16, 1, 0, 3, 55},
    {1052, 1, I, "%i", DEF | LOW | ULOW | UUP, 0, 0, 1, 0, 1, 20},
    {1052, 2, F, "%.0f", DEF | LOW | ULOW | UUP, 0, 35, 10, 0, 15, 500},
};

// The types whose records keep the calculation state when they change.
constexpr int kKeepingTypes[] = {254, 302, 1052};

} // namespace

std::vector<SoilFieldFormat> SoilFieldFormats(int typeId)
{
    std::vector<SoilFieldFormat> rows;
    std::copy_if(std::begin(kRows), std::end(kRows), std::back_inserter(rows),
                 [typeId](const SoilFieldFormat& row) { return row.typeId == typeId; });
    return rows;
}

bool SoilTypeKeepsCalcState(int typeId)
{
    return std::find(std::begin(kKeepingTypes), std::end(kKeepingTypes), typeId) != std::end(kKeepingTypes);
}
