#include "concrete/plates/CKGenArmSkjRec.h"

#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "statics/model/StaticsFileVersions.h"

#include <cmath>
#include <numbers>

IMPLEMENT_SERIAL(CKGenArmSkjRec, CKGenArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmSkjRec)

namespace {

// The first data version whose files hold the punching reinforcement data.
constexpr int kVersionWithPunching = 604;

} // namespace

void CKGenArmSkjRec::DefineFields(CQvDataExchange& dx)
{
    // The fields of the general data take the formats and limits of their
    // own kind first, the punching fields those of this kind after.
    DefineGeneralFields(dx);
    AdjustFieldsForType(dx, *this, CM_LIST_REINFORCEMENT_DATA);
    DefineFloatField(dx, m_punchingDiameter, GS_PUNCHING_DIAMETER, {.format = "%.0f"});
    DefineFloatField(dx, m_punchingAngle, GS_PUNCHING_ANGLE, {.format = "%.1f"});
    DefineIntField(dx, m_singleLeg, GS_SINGLE_LEG);
    AdjustFieldsForType(dx, *this, CP_TYPE_PUNCHING_DATA);
}

double CKGenArmSkjRec::GetCotAngle() const
{
    if (!(m_punchingAngle > 0.0f))
        return 0.0;
    return 1.0 / std::tan(m_punchingAngle * std::numbers::pi / 180.0);
}

int CKGenArmSkjRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithPunching - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CKGenArmQvRec::GetFileFormatFlags(f); });
}

bool CKGenArmSkjRec::IsFieldInFile(int fieldId) const
{
    if (fieldId >= GS_PUNCHING_DIAMETER && fieldId <= GS_SINGLE_LEG && GetFileDataVersion() < kVersionWithPunching)
        return false;
    return CKGenArmQvRec::IsFieldInFile(fieldId);
}
