/*
 * Holds one group of punching bars, gives it its starting values and computes its area. A new
 * group looks up its parent section and copies diameter, angle and legs from that section's
 * punching data, while a loaded one skips this step. Area builds on UnitArea, and the count takes
 * precedence over the spacing. The leg flag is subject to the data version of the file.
 */
#include "concrete/plates/CBTArmSkjaerRec.h"

#include "concrete/members/CZavudaTverr.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ReinforcementBars.h"
#include "concrete/plates/CKGenArmSkjRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBTArmSkjaerRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBTArmSkjaerRec)

namespace {

// The first data version whose files hold the single-leg flag.
constexpr int kVersionWithLegs = 604;

} // namespace

void CBTArmSkjaerRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_diameter, SK_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_angle, SK_ANGLE, {.format = "%.1f"});
    DefineFloatField(dx, m_spacing, SK_SPACING, {.format = "%.0f"});
    DefineIntField(dx, m_count, SK_COUNT);
    DefineFloatField(dx, m_value4, SK_VALUE_4);
    DefineFloatField(dx, m_value5, SK_VALUE_5);
    DefineIntField(dx, m_singleLeg, SK_SINGLE_LEG);
    AdjustFieldsForType(dx, *this, CP_TYPE_PUNCHING_GROUP);
}

void CBTArmSkjaerRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // A group being loaded takes its values from the file, so the section's present data must not
    // be put in their place.
    if (loading)
        return;
    const auto* section = dynamic_cast<const CZavudaTverr*>(GetParentRecord());
    const auto* data = section ? dynamic_cast<const CKGenArmSkjRec*>(section->GetReinforcementData()) : nullptr;
    // Without a column or plate section as parent, or with reinforcement data of another kind, the
    // group keeps what the base reset left.
    if (!data)
        return;
    PutFloat(data->GetFloat(GS_PUNCHING_DIAMETER), SK_DIAMETER);
    PutFloat(data->GetFloat(GS_PUNCHING_ANGLE), SK_ANGLE);
    PutInt(data->GetInt(GS_SINGLE_LEG), SK_SINGLE_LEG);
}

double CBTArmSkjaerRec::UnitArea() const
{
    // Any flag other than 0 counts as one leg. A 12 mm bar gives 113 mm2 with one leg and 226 mm2
    // with two.
    return BarArea(m_diameter) * (m_singleLeg != 0 ? 1.0 : 2.0);
}

double CBTArmSkjaerRec::Area() const
{
    // A count hides the spacing: six two-legged 12 mm units give 1357 mm2 whatever the spacing,
    // and only without a count does a spacing of 200 mm give 1131 mm2 per metre. The two results
    // differ in unit.
    if (m_count > 0)
        return m_count * UnitArea();
    if (m_spacing > 0.0f)
        return UnitArea() * 1000.0 / m_spacing;
    return 0.0;
}

int CBTArmSkjaerRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithLegs - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBTArmSkjaerRec::IsFieldInFile(int fieldId) const
{
    // Only the leg flag depends on the version; the other fields are left to the base class.
    if (fieldId == SK_SINGLE_LEG && GetFileDataVersion() < kVersionWithLegs)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
