/*
 * Supplies the print format, flags, limits, defaults and calculation step for the fields of each
 * record type. SectFieldFormats is the way in: it picks a builder by type id, and the builders
 * return plain tables. An entry reads: field, format, flags, step mask, default, declared lower
 * limit, then the user's lower and upper limits. The mask ties a result field to the step that
 * produces it and is 0 for typed values. ApplyGroupKindDefaults works on field infos that already
 * exist and keeps their defaults in line with the element kind.
 */
#include "programs/qvsect/model/SectFormats.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvColInfo.h"
#include "framework/model/CQvRecordInfo.h"
#include "programs/qvsect/model/SectKinds.h"
#include "programs/qvsect/model/SectStrings.h"
#include "programs/qvsect/model/SectTypes.h"

namespace {

// Flag sets: an explicit default with the declared lower limit and the
// user's limits; the declared lower limit and the user's limits; the
// user's limits alone, with or without a default.
constexpr WORD kLimited =
    QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr WORD kLowerAndUser = QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr WORD kUser = QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
// A limit or default in an entry needs its flag here as well; a number in an unflagged slot is
// only a filler.
constexpr WORD kUserDefault = QV_FIELD_HAS_DEFAULT | kUser;
constexpr WORD kUtil = QV_FIELD_ABOVE_ONE;

// The section forces a check section takes, kN and kNm.
constexpr double kForce = 100000.0;

// The default diameter and cover of the groups: slabs, the other kinds.
constexpr double kSlabDiameter = 12.0;
constexpr double kDiameter = 16.0;
constexpr double kSlabCover = 25.0;
constexpr double kCover = 35.0;

using Formats = std::vector<SectFieldFormat>;

// Fields of one format and mask.
void Add(Formats& formats, std::initializer_list<int> ids, const char* format, WORD mask, WORD flags = 0)
{
    // Callers pass no default or limit flag, so the entry ends at the mask and the numeric slots
    // are left out.
    for (const int id : ids)
        formats.push_back({id, format, flags, mask});
}

// Section forces of check sections, between -100 000 and 100 000.
void AddForces(Formats& formats, std::initializer_list<int> ids, WORD flags = 0)
{
    // The two zeros fill the default and the declared lower limit, which kUser does not flag. The
    // cast is needed because OR on two WORDs gives an int, which the braces would refuse to
    // narrow.
    for (const int id : ids)
        formats.push_back({id, "%.0f", static_cast<WORD>(kUser | flags), 0, 0.0, 0.0, -kForce, kForce});
}

// Shares between 0 and 1, 1 by default.
void AddShares(Formats& formats, std::initializer_list<int> ids)
{
    // The first 1.0 is the default, the unflagged 0.0 after it a filler, and the last two numbers
    // are the user's range.
    for (const int id : ids)
        formats.push_back({id, "%.2f", kUserDefault, 0, 1.0, 0.0, 0.0, 1.0});
}

Formats GroupFormats(int kind)
{
    const bool slab = kind == SK_SLAB;
    // Only fields 0 and 1 depend on the kind. For a slab the first entry reads: default 12,
    // declared lower limit 1, user's range 3 to 40; for the other kinds the default is 16. Field 5
    // has a default of -1 and no limits that would exclude it.
    return {{0, "%.1f", kLimited, 0, slab ? kSlabDiameter : kDiameter, 1.0, 3.0, 40.0},
            {1, "%.0f", kLimited, 0, slab ? kSlabCover : kCover, 10.0, 15.0, 500.0},
            {2, "%.0f", kLimited, 0, 0.0, 10.0, 50.0, 1000.0},
            {3, "%i", kLimited, 0, 0.0, 1.0, 1.0, 20.0},
            {4, "%i", kLimited, 0, 1.0, 1.0, 1.0, 4.0},
            {5, "%.0f", QV_FIELD_HAS_DEFAULT, 0, -1.0}};
}

Formats StirrupFormats()
{
    // These defaults are the same for all kinds. In field 3 the default and both lower limits are
    // 2, so the starting value is also the smallest one.
    return {{0, "%.0f", kLimited, 0, 10.0, 1.0, 3.0, 32.0},
            {1, "%.0f", kLimited, 0, 25.0, 10.0, 15.0, 500.0},
            {2, "%.0f", kLimited, 0, 300.0, 10.0, 50.0, 500.0},
            {3, "%i", kLimited, 0, 2.0, 2.0, 2.0, 4.0}};
}

// The minimum records, each with those of its base.
void AddMinimum(Formats& f, int typeId)
{
    constexpr WORD m = QS_CALC_MINIMUM;
    switch (typeId) {
    case CM_TYPE_SECTION_MINIMUM:
        Add(f, {0, 2}, "%.0f", m);
        Add(f, {1, 3}, "%.1f", m);
        break;
    case CM_TYPE_SLAB_SECTION_MINIMUM:
        AddMinimum(f, CM_TYPE_SECTION_MINIMUM);
        Add(f, {4, 5, 6, 7, 8}, "%.0f", m);
        break;
    case CM_TYPE_BEAM_SECTION_MINIMUM:
        AddMinimum(f, CM_TYPE_SECTION_MINIMUM);
        Add(f, {4, 5}, "%i", m);
        Add(f, {6, 7, 8, 9}, "%.0f", m);
        break;
    case CM_TYPE_TBEAM_SECTION_MINIMUM:
        // The recursion adds the base's fields first, so ids along a chain must not overlap: a
        // T-beam gets 0 to 3 from the section, 4 to 9 from the beam and 10 to 12 here.
        AddMinimum(f, CM_TYPE_BEAM_SECTION_MINIMUM);
        Add(f, {10}, "%.0f", m);
        Add(f, {11}, "%.1f", m);
        Add(f, {12}, "%i", m);
        break;
    case CP_TYPE_COLUMN_MINIMUM:
        Add(f, {0, 1, 2}, "%.0f", m);
        break;
    case CP_TYPE_RECT_COLUMN_MINIMUM:
        AddMinimum(f, CP_TYPE_COLUMN_MINIMUM);
        Add(f, {3, 6}, "%.0f", m);
        Add(f, {4, 7}, "%.1f", m);
        Add(f, {5, 8}, "%i", m);
        break;
    case CP_TYPE_ROUND_COLUMN_MINIMUM:
        AddMinimum(f, CP_TYPE_COLUMN_MINIMUM);
        Add(f, {3}, "%.0f", m);
        Add(f, {4}, "%.1f", m);
        Add(f, {5}, "%i", m);
        break;
    // The wall minimums do not build on another type, so each lists its fields in full from 0.
    case QS_TYPE_DOUBLE_WALL_MINIMUM:
        Add(f, {0, 1, 3, 4, 6, 7, 8, 9}, "%.0f", m);
        Add(f, {2, 5}, "%.1f", m);
        break;
    case QS_TYPE_SINGLE_WALL_MINIMUM:
        Add(f, {0, 1, 3, 4}, "%.0f", m);
        Add(f, {2}, "%.1f", m);
        break;
    default:
        break;
    }
}

Formats ResultFormats(int typeId)
{
    // Stays empty for a type without a case, which means no formats rather than an error.
    Formats f;
    switch (typeId) {
    case CP_LIST_INTERACTION:
        Add(f, {0, 1, 2, 3, 4}, "%.1f", QS_CALC_NM);
        Add(f, {5}, "%.3f", QS_CALC_NM);
        break;
    case CP_LIST_STIFFNESS:
        Add(f, {0, 1}, "%.1f", QS_CALC_STIFFNESS);
        Add(f, {2, 3}, "%.2f", QS_CALC_STIFFNESS);
        Add(f, {4}, "%.3f", QS_CALC_STIFFNESS);
        Add(f, {5}, "%.0f", QS_CALC_STIFFNESS);
        break;
    case CP_LIST_CAPACITY_RESULTS:
        Add(f, {1, 2}, "%.1f", QS_CALC_CAPACITY);
        Add(f, {3}, "%.2f", QS_CALC_CAPACITY, kUtil);
        Add(f, {4, 5}, "%.2f", QS_CALC_CAPACITY);
        Add(f, {6}, "%.0f", QS_CALC_CAPACITY);
        Add(f, {7, 8}, "%.2f", QS_CALC_CAPACITY, kUtil);
        break;
    case CP_LIST_CRACK_RESULTS:
    // Both crack result types share this one table, so a change to it reaches columns and walls as
    // well as slabs and beams.
    case CM_LIST_CRACK_RESULTS:
        Add(f, {1}, "%.0f", QS_CALC_CRACK);
        Add(f, {2, 4, 6}, "%.2f", QS_CALC_CRACK);
        Add(f, {3, 7}, "%.2f", QS_CALC_CRACK, kUtil);
        Add(f, {5}, "%.1f", QS_CALC_CRACK);
        break;
    case CM_LIST_CAPACITY_RESULTS:
        // Fields 0, 7 and 8 get no entry here; a field that needs a format has to be listed by its
        // id.
        Add(f, {1, 5, 6}, "%.2f", QS_CALC_CAPACITY, kUtil);
        Add(f, {2, 3}, "%.2f", QS_CALC_CAPACITY);
        Add(f, {4}, "%.0f", QS_CALC_CAPACITY);
        Add(f, {9}, "%.0f", QS_CALC_CAPACITY, QV_FIELD_NEGATED);
        break;
    case CM_LIST_TORSION_RESULTS:
        Add(f, {1}, "%.2f", QS_CALC_TORSION, kUtil);
        Add(f, {2, 4, 6, 8, 9, 10}, "%.0f", QS_CALC_TORSION);
        Add(f, {3, 5, 7}, "%i", QS_CALC_TORSION);
        break;
    default:
        break;
    }
    return f;
}

Formats CheckSectionFormats(int typeId)
{
    // The fields of check sections are input, so their entries have a step mask of 0.
    Formats f;
    switch (typeId) {
    case CP_TYPE_CAPACITY_COMBINATION:
        AddForces(f, {3, 4, 5, 6, 8});
        AddShares(f, {7});
        break;
    case CP_TYPE_CRACK_COMBINATION:
        AddForces(f, {3, 4, 5, 6});
        AddShares(f, {7, 8});
        break;
    case CM_TYPE_CAPACITY_SECTION:
        // Two calls, because only fields 3 and 4 carry the negated flag; the forces 6, 7 and 8
        // keep their sign.
        AddForces(f, {3, 4}, QV_FIELD_NEGATED);
        AddForces(f, {6, 7, 8});
        break;
    case CM_TYPE_CRACK_SECTION:
        AddForces(f, {3, 4}, QV_FIELD_NEGATED);
        AddShares(f, {5, 6});
        break;
    case CM_TYPE_TORSION_SECTION:
        // A torsion section takes all entries of a capacity section and adds field 10. The
        // assignment replaces the whole table, so it has to come before AddForces.
        f = CheckSectionFormats(CM_TYPE_CAPACITY_SECTION);
        AddForces(f, {10});
        break;
    default:
        break;
    }
    return f;
}

// The general reinforcement data; those of a beam with the flange too.
Formats ReinforcementDataFormats(int typeId)
{
    Formats f = {{0, "%.1f", kLowerAndUser, 0, 12.0, 1.0, 3.0, 40.0},
                 {1, "%.1f", kLowerAndUser, 0, 12.0, 1.0, 3.0, 40.0},
                 {2, "%.0f", kLowerAndUser, 0, 10.0, 1.0, 3.0, 40.0},
                 {3, "%.0f", kLimited, 0, 35.0, 10.0, 15.0, 500.0},
                 {4, "%.0f", kLimited, 0, 35.0, 10.0, 15.0, 500.0},
                 {5, "%.0f", kLimited, 0, 35.0, 10.0, 15.0, 500.0}};
    // Only the beam's data have the flange fields. Field 6 has no entry for either type.
    if (typeId == CM_TYPE_BEAM_REINFORCEMENT_DATA) {
        f.push_back({7, "%.1f", kLimited, 0, 10.0, 1.0, 3.0, 40.0});
        f.push_back({8, "%.0f", kLimited, 0, 35.0, 10.0, 15.0, 500.0});
    }
    return f;
}

} // namespace

std::vector<SectFieldFormat> SectFieldFormats(int typeId, int kind)
{
    switch (typeId) {
    case CM_LIST_GIVEN_BOTTOM:
        // The one case that passes the kind on; for the other types the kind has no effect on the
        // answer.
        return GroupFormats(kind);
    case CM_LIST_GIVEN_STIRRUPS:
        return StirrupFormats();
    case CM_TYPE_SECTION_MINIMUM:
    case CM_TYPE_SLAB_SECTION_MINIMUM:
    case CM_TYPE_BEAM_SECTION_MINIMUM:
    case CM_TYPE_TBEAM_SECTION_MINIMUM:
    case CP_TYPE_COLUMN_MINIMUM:
    case CP_TYPE_RECT_COLUMN_MINIMUM:
    case CP_TYPE_ROUND_COLUMN_MINIMUM:
    case QS_TYPE_DOUBLE_WALL_MINIMUM:
    // The braces give the local table its own scope; without them the later case labels would jump
    // past its initialisation, which does not compile.
    case QS_TYPE_SINGLE_WALL_MINIMUM: {
        Formats f;
        AddMinimum(f, typeId);
        return f;
    }
    case CP_LIST_INTERACTION:
    case CP_LIST_STIFFNESS:
    case CP_LIST_CAPACITY_RESULTS:
    case CP_LIST_CRACK_RESULTS:
    case CM_LIST_CAPACITY_RESULTS:
    case CM_LIST_CRACK_RESULTS:
    case CM_LIST_TORSION_RESULTS:
        return ResultFormats(typeId);
    case CP_TYPE_CAPACITY_COMBINATION:
    case CP_TYPE_CRACK_COMBINATION:
    case CM_TYPE_CAPACITY_SECTION:
    case CM_TYPE_CRACK_SECTION:
    case CM_TYPE_TORSION_SECTION:
        return CheckSectionFormats(typeId);
    case QS_LIST_UNMET_MINIMUM:
        // For field 2 the default slot holds a string id instead of a number, as
        // QV_FIELD_STRING_ID marks. The other entries have neither flags nor limits.
        return {{0, "%i"},
                {1, "%.0f"},
                {2, "%s", static_cast<WORD>(QV_FIELD_STRING_ID | QV_FIELD_HAS_DEFAULT), 0, IDS_QS_UNMET_DEFAULT},
                {3, "%.0f"}};
    case CM_LIST_REINFORCEMENT_DATA:
    case CM_TYPE_BEAM_REINFORCEMENT_DATA:
        return ReinforcementDataFormats(typeId);
    default:
        return {};
    }
}

WORD SectRecordInfoFlags(int typeId)
{
    return typeId == QS_LIST_UNMET_MINIMUM ? QV_INFO_KEEPS_CALC_STATE : 0;
}

void ApplyGroupKindDefaults(CQvRecordInfo& groups, int kind)
{
    // An unknown kind has no defaults of its own, so the present ones are left alone.
    if (!IsSectKind(kind))
        return;
    const bool slab = kind == SK_SLAB;
    // Each pair holds the slab's value first, then that of the other kinds. The constants are
    // those of GroupFormats, and the comparison below works only while both use the same ones.
    const std::pair<int, std::pair<float, float>> defaults[] = {
        {0, {static_cast<float>(kSlabDiameter), static_cast<float>(kDiameter)}},
        {1, {static_cast<float>(kSlabCover), static_cast<float>(kCover)}}};
    for (const auto& [fieldId, values] : defaults) {
        CQvColInfo* info = groups.GetColInfo(fieldId);
        if (!info)
            continue;
        const float mine = slab ? values.first : values.second;
        const float other = slab ? values.second : values.first;
        // Replaces a default only if it is still that of the other group of kinds. Going from slab
        // to beam, a cover of 25 becomes 35, while a default of 30 matches neither value and
        // stays. Running it again for the same kind changes nothing. Both sides come from the same
        // constants cast to float, so the exact comparison holds.
        if (info->GetFloatStoredDefault() == other)
            info->SetFloatDefault(mine);
    }
}
