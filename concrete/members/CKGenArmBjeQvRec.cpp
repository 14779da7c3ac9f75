/*
 * Extends the general reinforcement data with the flange bars of a beam. Defaults and covers each
 * run the base step first and then add the flange value, so they follow the base's order of
 * diameters before covers. The version checks keep the flange fields out of the reading of files
 * that lack them.
 */
#include "concrete/members/CKGenArmBjeQvRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CKGenArmBjeQvRec, CKGenArmQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CKGenArmBjeQvRec)

namespace {

// Files up to this data version lack the flange fields.
constexpr int kVersionWithoutFlange = 612;
constexpr float kFlangeDiameter = 12.0f;

} // namespace

void CKGenArmBjeQvRec::DefineFields(CQvDataExchange& dx)
{
    // Calls the shared declarations, not the base's DefineFields, which would already adjust the
    // fields for the base's list type.
    DefineGeneralFields(dx);
    DefineFloatField(dx, m_flangeDiameter, GA_FLANGE_DIAMETER,
                     {.flags = QV_FIELD_HAS_DEFAULT, .initial = kFlangeDiameter});
    DefineFloatField(dx, m_flangeCover, GA_FLANGE_COVER);
    DefineBoolField(dx, m_topBarsInFlange, GA_TOP_BARS_IN_FLANGE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineBoolField(dx, m_flangeDistribution, GA_FLANGE_DISTRIBUTION, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    DefineBoolField(dx, m_flangeInCrackCheck, GA_FLANGE_IN_CRACK_CHECK, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    AdjustFieldsForType(dx, *this, CM_TYPE_BEAM_REINFORCEMENT_DATA);
}

void CKGenArmBjeQvRec::SetDefaults()
{
    CKGenArmQvRec::SetDefaults();
    SetFloat(kFlangeDiameter, 0, nullptr, GA_FLANGE_DIAMETER);
}

void CKGenArmBjeQvRec::ComputeCovers(CBMatQvRec* material)
{
    CKGenArmQvRec::ComputeCovers(material);
    // No stirrup is added here: a 12 bar with a minimum cover of 25 gets 25, with a minimum of 10
    // it gets 12.
    if (material)
        SetFloat(std::max(m_flangeDiameter, material->MinimumCover()), 0, nullptr, GA_FLANGE_COVER);
}

int CKGenArmBjeQvRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithoutFlange, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CKGenArmQvRec::GetFileFormatFlags(f); });
}

bool CKGenArmBjeQvRec::IsFieldInFile(int fieldId) const
{
    // Ids 7 to 11 are absent up to and including version 612; from 613 on the base decides.
    if (fieldId >= GA_FLANGE_DIAMETER && fieldId <= GA_FLANGE_IN_CRACK_CHECK &&
        GetFileDataVersion() <= kVersionWithoutFlange)
        return false;
    return CKGenArmQvRec::IsFieldInFile(fieldId);
}
