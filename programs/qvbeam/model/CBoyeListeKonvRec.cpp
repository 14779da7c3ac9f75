/*
 * Registers the options of the bending schedule as numbered fields, each with a default and, for
 * the numeric limits, bounds and a display format. The members themselves start at 0 or empty, so
 * the working values 0.5, 1000, 180 and the grade text come from the field definitions here.
 */
#include "programs/qvbeam/model/CBoyeListeKonvRec.h"

#include "framework/model/CQvRecordInfo.h"

#include <utility>

IMPLEMENT_SERIAL(CBoyeListeKonvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBoyeListeKonvRec)

namespace {

// One default shared by the three grade fields.
constexpr LPCTSTR kGrade = "B500C";
constexpr int kKeptCalcState = 0x0C12;

} // namespace

void CBoyeListeKonvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    SetRecordInfoFlags(dx, QV_INFO_KEEPS_CALC_STATE);
    constexpr WORD limited = QV_FIELD_HAS_DEFAULT | QV_FIELD_HAS_LOWER | QV_FIELD_HAS_UPPER |
                             QV_FIELD_HAS_USER_LOWER | QV_FIELD_HAS_USER_UPPER;
    DefineIntField(dx, m_stirrupShape, BL_STIRRUP_SHAPE, {.flags = QV_FIELD_HAS_DEFAULT});
    DefineIntField(dx, m_mainBarShape, BL_MAIN_BAR_SHAPE, {.flags = QV_FIELD_HAS_DEFAULT});
    DefineIntField(dx, m_hairpinShape, BL_HAIRPIN_SHAPE, {.flags = QV_FIELD_HAS_DEFAULT});
    DefineFloatField(dx, m_hairpinLimit, BL_HAIRPIN_LIMIT,
                     {.flags = limited, .format = "%.2f", .initial = 0.5f, .upper = 1.0f, .userUpper = 1.0f});
    DefineFloatField(dx, m_slabWidth, BL_SLAB_WIDTH,
                     {.flags = limited, .format = "%.0f", .initial = 1000.0f, .upper = 100000.0f,
                      .userUpper = 100000.0f});
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the plain braces after it are converted to that type. The default of 180 is also the upper
    // bound, so an angle can only be lowered from it.
    for (auto [member, id] : {std::pair{&m_stirrupAngle, BL_STIRRUP_ANGLE}, {&m_mainBarAngle, BL_MAIN_BAR_ANGLE},
                              {&m_hairpinAngle, BL_HAIRPIN_ANGLE}})
        DefineFloatField(dx, *member, id,
                         {.flags = limited, .format = "%.0f", .initial = 180.0f, .upper = 180.0f, .userUpper = 180.0f});
    for (auto [member, id] : {std::pair{&m_stirrupGrade, BL_STIRRUP_GRADE}, {&m_mainBarGrade, BL_MAIN_BAR_GRADE},
                              {&m_hairpinGrade, BL_HAIRPIN_GRADE}})
        DefineStringField(dx, *member, id, {.flags = QV_FIELD_HAS_DEFAULT, .initial = kGrade});
}

// The field id is ignored, so the answer is the same for every field.
int CBoyeListeKonvRec::GetKeptCalcState(int) const
{
    return kKeptCalcState;
}
