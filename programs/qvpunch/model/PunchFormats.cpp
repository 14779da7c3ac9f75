#include "programs/qvpunch/model/PunchFormats.h"

#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "framework/model/CQvColInfo.h"
#include "programs/qvpunch/model/PunchTypes.h"

namespace {

// The flag sets of the table: an explicit default with the declared lower
// limit and the user's limits; with the declared upper limit instead; with
// both declared limits; the user's limits with a default.
constexpr WORD kLower = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr WORD kUpper = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_UPPER | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
constexpr WORD kBoth = kLower | QV_FIELD_HAS_UPPER;
constexpr WORD kUser = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
// A choice shown as the text of its value, with a default.
constexpr WORD kChoice = QV_FIELD_HAS_DEFAULT | QV_FIELD_STRING_ID;
// A utilisation: marked above 1 (and the flag 0x20 the program has always
// given it).
constexpr WORD kUtilisation = QV_FIELD_ABOVE_ONE | 0x20;

// The results are shown once a calculation succeeded.
constexpr WORD kResult = QP_CALC_PUNCHING;

// Forces, moments and the distributed load take the user's limits.
constexpr double kForce = 100000.0;
constexpr double kLoad = 10000.0;
constexpr double kSize = 10000.0;
constexpr double kEdge = 100000.0;

using Formats = std::vector<PunchFieldFormat>;

// The same declaration for each of the fields.
void Add(Formats& formats, std::initializer_list<int> ids, const PunchFieldFormat& format)
{
    for (const int id : ids) {
        PunchFieldFormat one = format;
        one.fieldId = id;
        formats.push_back(one);
    }
}

Formats ShapeFormats()
{
    Formats f{{0, QV_FIELD_KIND | kChoice, 0, "%s", 0.0}};
    Add(f, {1, 2, 3}, {0, kLower, 0, "%.0f", 200.0, 0.0, 0.0, 0.0, kSize});
    Add(f, {4, 5}, {0, kUser, 0, "%.0f", 0.0, 0.0, 0.0, -kSize, kSize});
    return f;
}

Formats BarGroupFormats()
{
    return {{0, kLower, 0, "%.1f", 12.0, 1.0, 0.0, 3.0, 40.0},
            {1, kLower, 0, "%.0f", 25.0, 10.0, 0.0, 15.0, 500.0},
            {2, kLower, 0, "%.0f", 0.0, 10.0, 0.0, 50.0, 1000.0},
            {3, kLower, 0, "%i", 0.0, 1.0, 0.0, 1.0, 20.0},
            {4, kLower, 0, "%i", 1.0, 1.0, 0.0, 1.0, 4.0},
            {5, QV_FIELD_HAS_DEFAULT, 0, "%.0f", -1.0}};
}

Formats PunchingResultFormats()
{
    Formats f;
    Add(f, {1, 3, 4}, {0, 0, kResult, "%.2f"});
    Add(f, {2, 5, 6, 7, 8, 9, 10, 11}, {0, 0, kResult, "%.0f"});
    f.push_back({12, 0, kResult, nullptr});
    return f;
}

Formats LoadFormats()
{
    Formats f;
    Add(f, {1, 2, 3}, {0, kUser, 0, "%.0f", 0.0, 0.0, 0.0, -kForce, kForce});
    f.push_back({4, kUser, 0, "%.1f", 0.0, 0.0, 0.0, -kLoad, kLoad});
    return f;
}

Formats PunchingGroupFormats()
{
    return {{0, 0, 0, "%.0f"}, {2, 0, 0, "%.0f"}, {1, 0, 0, "%.1f"}, {3, 0, kResult, "%i"}, {6, kChoice, 0, "%s", 1.0}};
}

Formats EdgeFormats()
{
    Formats f;
    Add(f, {0, 1, 2, 3}, {0, QV_FIELD_HAS_DEFAULT, 0, nullptr, 0.0});
    Add(f, {4, 6}, {0, kUpper, 0, "%.0f", 0.0, 0.0, 0.0, -kEdge, 0.0});
    Add(f, {5, 7}, {0, kLower, 0, "%.0f", 0.0, 0.0, 0.0, 0.0, kEdge});
    return f;
}

Formats PunchingSummaryFormats()
{
    Formats f;
    Add(f, {0, 1, 2, 3}, {0, 0, kResult, "%.0f"});
    f.push_back({4, 0, kResult, "%i"});
    Add(f, {5, 6}, {0, kUtilisation, kResult, "%.2f"});
    Add(f, {7, 8, 9, 10, 11, 12, 13, 14}, {0, 0, kResult, "%.0f"});
    f.push_back({15, 0, kResult, nullptr});
    return f;
}

Formats PunchingDataFormats()
{
    return {{7, kLower, 0, "%.0f", 16.0, 1.0, 0.0, 3.0, 55.0},
            {8, kBoth, 0, "%.1f", 45.0, 10.0, 90.0, 10.0, 90.0},
            {9, kChoice, 0, "%s", 1.0}};
}

Formats MinimumFormats()
{
    Formats f{{0, 0, kResult, nullptr}};
    Add(f, {1, 2, 3, 4, 5, 6}, {0, 0, kResult, "%.0f"});
    return f;
}

} // namespace

std::vector<PunchFieldFormat> PunchFieldFormats(int typeId)
{
    switch (typeId) {
    case CP_TYPE_SHAPE:
        return ShapeFormats();
    case CM_LIST_GIVEN_BOTTOM: // the general tension bar group
        return BarGroupFormats();
    case CP_TYPE_PUNCHING_RESULT:
        return PunchingResultFormats();
    case CP_TYPE_PLATE_LOAD:
        return LoadFormats();
    case CP_TYPE_PUNCHING_GROUP:
        return PunchingGroupFormats();
    case CP_TYPE_PLATE_MODEL:
        return EdgeFormats();
    case CP_TYPE_PLATE_BAR_GROUP:
        return {{7, kLower, 0, "%.0f", 0.0, 10.0, 0.0, 50.0, 1000.0}};
    case CP_TYPE_PUNCHING_SUMMARY:
        return PunchingSummaryFormats();
    case CP_TYPE_PUNCHING_DATA:
        return PunchingDataFormats();
    case QP_TYPE_MINIMUM:
        return MinimumFormats();
    default:
        return {};
    }
}
