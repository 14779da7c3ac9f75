/*
 * Keeps a concrete material consistent: inputs such as the strength class, density and environment
 * drive the strengths, moduli, strains, crack data and covers. ResetState brings a new or loaded
 * record into order; afterwards OnChanged picks the derivation from the field that changed.
 * DeriveFromStrengthClass stores the class values and then refreshes this material's long-term
 * record in the section geometries of the run. Environment fields go through FillCrackData and
 * then UpdateCovers, in that order, because MinimumCover and GetCoverData read the crack data.
 */
#include "concrete/members/CBMatQvRec.h"

#include "concrete/members/CBMatSniRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/CRissdataQvRec.h"
#include "concrete/members/ConcreteChoices.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/members/ConcreteStrengthClass.h"
#include "concrete/members/ConcreteStrings.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBMatQvRec, CGenMatQvRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBMatQvRec)

namespace {

// Data versions of the material's format: up to the first, files lack the
// placing tolerance; below the second, the crack data; below the third,
// the edition, the exposure class and the working life.
constexpr int kVersionWithoutTolerance = 600;
constexpr int kVersionWithCrackData = 613;
constexpr int kVersionWithExposure = 615;

// The modulus of the reinforcing steel, MPa, and its ultimate strain, per mille.
constexpr float kSteelModulus = 200000.0f;
constexpr float kSteelUltimateStrain = 10.0f;

// The highest B class of a normal-weight concrete that passes the check.
constexpr double kHighestClass = 94.0;

// The exposure class that an environment class of the 5th edition becomes.
int ExposureOfEnvironment(int environment)
{
    switch (environment) {
    case CM_ENV_LA:
        return CM_EXPOSURE_X0;
    case CM_ENV_NA:
        return CM_EXPOSURE_XC3;
    case CM_ENV_MA:
        return CM_EXPOSURE_XD3;
    case CM_ENV_SA:
        return CM_EXPOSURE_XSA;
    default:
        return CM_EXPOSURE_XC3;
    }
}

} // namespace

void CBMatQvRec::DefineFields(CQvDataExchange& dx)
{
    CGenMatQvRec::DefineFields(dx);
    constexpr WORD limited = CM_LIMITS_DEFAULT;
    DefineFloatField(dx, m_gammaC, BM_GAMMA_C, {.flags = limited, .format = "%.2f", .initial = 1.4f, .lower = 0.1f,
                                                .upper = 100.0f, .userLower = 1.0f, .userUpper = 2.0f});
    DefineFloatField(dx, m_gammaS, BM_GAMMA_S, {.flags = limited, .format = "%.2f", .initial = 1.25f, .lower = 0.1f,
                                                .upper = 100.0f, .userLower = 1.0f, .userUpper = 2.0f});
    DefineFloatField(dx, m_cClass, BM_C_CLASS, {.flags = limited, .format = "%.1f", .initial = 35.0f, .lower = 15.0f,
                                                .upper = 105.0f, .userLower = 15.0f, .userUpper = 105.0f});
    DefineFloatField(dx, m_density, BM_DENSITY, {.flags = limited, .format = "%.0f", .initial = 2400.0f,
                                                 .lower = 100.0f, .upper = 3000.0f, .userLower = 900.0f,
                                                 .userUpper = 2500.0f});
    DefineFloatField(dx, m_fsk, BM_FSK, {.flags = limited, .format = "%.0f", .initial = 500.0f, .lower = 100.0f,
                                         .upper = 3000.0f, .userLower = 230.0f, .userUpper = 1700.0f});
    DefineFloatField(dx, m_fskb, BM_FSKB, {.flags = limited, .format = "%.0f", .initial = 500.0f, .lower = 100.0f,
                                           .upper = 3000.0f, .userLower = 230.0f, .userUpper = 1700.0f});
    DefineFloatField(dx, m_humidity, BM_HUMIDITY, {.flags = limited, .format = "%.0f", .initial = 40.0f,
                                                   .lower = 0.0f, .upper = 100.0f, .userLower = 0.0f,
                                                   .userUpper = 100.0f});
    DefineFloatField(dx, m_age, BM_AGE, {.flags = limited, .format = "%.0f", .initial = 28.0f, .lower = 1.0f,
                                         .upper = 1000.0f, .userLower = 1.0f, .userUpper = 500.0f});
    DefineIntField(dx, m_environment, BM_ENVIRONMENT, {.flags = QV_FIELD_HAS_DEFAULT, .initial = CM_ENV_MA});
    DefineIntField(dx, m_corrosion, BM_CORROSION, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    DefineIntField(dx, m_steelType, BM_STEEL_TYPE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = CM_STEEL_RIBBED});
    DefineFloatField(dx, m_longTermShare, BM_LONG_TERM_SHARE,
                     {.flags = limited, .format = "%.3f", .initial = 1.0f, .lower = 0.0f, .upper = 1.0f,
                      .userLower = 0.0f, .userUpper = 1.0f});
    // From here to BM_FCN the fields have limits but no initial value, because
    // DeriveFromStrengthClass fills them.
    DefineFloatField(dx, m_eck, BM_ECK, {.flags = CM_LIMITS, .format = "%.0f", .lower = 1000.0f, .upper = 100000.0f,
                                         .userLower = 1000.0f, .userUpper = 40000.0f});
    DefineFloatField(dx, m_ecn, BM_ECN, {.flags = CM_LIMITS, .format = "%.0f", .lower = 1000.0f, .upper = 100000.0f,
                                         .userLower = 1000.0f, .userUpper = 40000.0f});
    DefineFloatField(dx, m_epsCnField, BM_EPS_CN, {.flags = CM_LIMITS, .format = "%.2f", .lower = -10.0f,
                                                   .upper = -0.1f, .userLower = -5.0f, .userUpper = -0.5f});
    DefineFloatField(dx, m_epsCoField, BM_EPS_CO, {.flags = CM_LIMITS, .format = "%.2f", .lower = -10.0f,
                                                   .upper = -0.1f, .userLower = -5.0f, .userUpper = -0.5f});
    DefineFloatField(dx, m_epsCuField, BM_EPS_CU, {.flags = CM_LIMITS, .format = "%.2f", .lower = -20.0f,
                                                   .upper = -0.1f, .userLower = -10.0f, .userUpper = -2.0f});
    DefineFloatField(dx, m_ftk, BM_FTK, {.flags = CM_LIMITS, .format = "%.2f", .lower = 0.0f, .upper = 10.0f,
                                         .userLower = 0.0f, .userUpper = 5.0f});
    DefineFloatField(dx, m_ftn, BM_FTN, {.flags = CM_LIMITS, .format = "%.2f", .lower = 0.0f, .upper = 10.0f,
                                         .userLower = 0.0f, .userUpper = 5.0f});
    DefineFloatField(dx, m_fcn, BM_FCN, {.flags = CM_LIMITS, .format = "%.2f", .lower = 1.0f, .upper = 200.0f,
                                         .userLower = 10.0f, .userUpper = 100.0f});
    DefineFloatField(dx, m_bClass, BM_B_CLASS, {.flags = limited, .format = "%.1f", .initial = 30.0f, .lower = 10.0f,
                                                .upper = 95.0f, .userLower = 10.0f, .userUpper = 95.0f});
    DefineFloatField(dx, m_es, BM_ES);
    DefineFloatField(dx, m_epsSu, BM_EPS_SU);
    DefineFloatField(dx, m_crackLoad, BM_CRACK_LOAD, {.flags = CM_LIMITS, .format = "%.2f", .lower = 0.5f,
                                                      .upper = 1.0f, .userLower = 0.5f, .userUpper = 1.0f});
    DefineFloatField(dx, m_tolerance, BM_TOLERANCE,
                     {.flags = QV_FIELD_HAS_DEFAULT | CM_LOWER_USER, .format = "%.1f", .initial = 10.0f,
                      .lower = 0.0f, .userLower = 5.0f, .userUpper = 50.0f});
    // A new material starts with the B class as its input; ResetState sets this to 0 for data
    // older than version 615.
    DefineBoolField(dx, m_sixthEdition, BM_SIXTH_EDITION, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 1});
    DefineIntField(dx, m_exposure, BM_EXPOSURE, {.flags = QV_FIELD_HAS_DEFAULT, .initial = CM_EXPOSURE_XC3});
    DefineFloatField(dx, m_designLife, BM_DESIGN_LIFE, {.flags = limited, .format = "%.0f", .initial = 50.0f,
                                                        .lower = 50.0f, .upper = 100.0f, .userLower = 50.0f,
                                                        .userUpper = 100.0f});
    AdjustFieldsForType(dx, *this, ST_LIST_MATERIALS);
}

void CBMatQvRec::Initialize()
{
    CGenMatQvRec::Initialize();
    MakeConcreteList(*this, CM_LIST_REINFORCEMENT_DATA);
    MakeConcreteList(*this, CM_LIST_CRACK_DATA);
}

CQvRecordList** CBMatQvRec::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REINFORCEMENT_DATA:
        return &m_reinforcementData;
    case CM_LIST_CRACK_DATA:
        return &m_crackData;
    default:
        return CGenMatQvRec::GetChildList(typeId);
    }
}

int CBMatQvRec::GetChildListType(CQvRecordList* list) const
{
    // Null is tested first because both members are null until their lists exist, and a null
    // argument must go on to the base class.
    if (list && list == m_reinforcementData)
        return CM_LIST_REINFORCEMENT_DATA;
    if (list && list == m_crackData)
        return CM_LIST_CRACK_DATA;
    return CGenMatQvRec::GetChildListType(list);
}

CQvRecord* CBMatQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CM_LIST_REINFORCEMENT_DATA:
        return new CKGenArmQvRec;
    case CM_LIST_CRACK_DATA:
        return new CRissdataQvRec;
    default:
        return CGenMatQvRec::CreateChild(list, kind, fieldId);
    }
}

CKGenArmQvRec* CBMatQvRec::GetGeneralReinforcement() const
{
    // UpdateCovers and GetBarCentreDepthSum go through this virtual method, so an override that
    // answers null makes the first do nothing and the second return 0.
    return m_reinforcementData ? dynamic_cast<CKGenArmQvRec*>(m_reinforcementData->GetAt(0)) : nullptr;
}

CRissdataQvRec* CBMatQvRec::GetCrackData() const
{
    return m_crackData ? dynamic_cast<CRissdataQvRec*>(m_crackData->GetAt(0)) : nullptr;
}

// Visits nothing when the material has no run record, and skips records of another type than
// CBetTGQvRec. The position has already moved on when visit is called.
template <class Visit>
void CBMatQvRec::ForEachGeometry(Visit visit)
{
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* geometries = run ? *run->GetChildList(ST_LIST_SECTION_GEOMETRIES) : nullptr;
    if (!geometries)
        return;
    for (POSITION pos = geometries->GetHeadPosition(); pos;) {
        if (auto* geometry = dynamic_cast<CBetTGQvRec*>(geometries->GetNextRecord(pos)))
            visit(*geometry);
    }
}

// Life.

void CBMatQvRec::ResetState(bool loading)
{
    if (!loading) {
        // With QV_SOURCE_REPLACING set, both this step and its counterpart in OnClose are skipped,
        // so neither of them touches the geometries' long-term records.
        if (!HasState(QV_SOURCE_REPLACING))
            ForEachGeometry([this](CBetTGQvRec& geometry) { geometry.AddMaterialSection(this); });
        FillConcreteList(m_reinforcementData, 1);
    }
    CGenMatQvRec::ResetState(loading);
    // Data before version 615 lack the edition and the exposure class, so the 5th edition is set
    // and the exposure follows from the environment: CM_ENV_SA becomes CM_EXPOSURE_XSA. This has
    // to precede FillCrackData and DeriveFromStrengthClass, which read the results.
    if (GetDocument() && GetFileDataVersion() < kVersionWithExposure) {
        PutBool(0, BM_SIXTH_EDITION);
        PutInt(ExposureOfEnvironment(m_environment), BM_EXPOSURE);
    }
    // Data before version 613 have no crack list, so its record is made here and needs values from
    // the environment fields. A new minimum cover makes the present covers stale, hence the
    // pending flag.
    if (FillConcreteList(m_crackData, 1)) {
        m_bCoversPending = true;
        FillCrackData();
    }
    if (!loading) {
        // A new material shows the values of its class at once.
        DeriveFromStrengthClass(false);
        DeriveFactor26();
    }
    // The flag gathers two causes, a file without the placing tolerance and newly made crack data,
    // so that the covers are computed once, after both are settled.
    if (m_bCoversPending) {
        UpdateCovers();
        m_bCoversPending = false;
    }
    // These two mirror the density and the short-term modulus in the fields of the statics. They
    // are assigned directly, without the change handling that OnChanged uses for the same mirrors.
    m_weight = m_density;
    m_e = m_eck;
}

void CBMatQvRec::OnClose(bool quiet)
{
    // A quiet close leaves the geometries alone; otherwise the long-term records go before the
    // base class closes the material.
    if (!quiet && !HasState(QV_SOURCE_REPLACING))
        ForEachGeometry([this](CBetTGQvRec& geometry) { geometry.RemoveMaterialSection(this); });
    CGenMatQvRec::OnClose(quiet);
}

int CBMatQvRec::GetFileFormatFlags(int& flags)
{
    const int version = GetFileDataVersion();
    // Files up to version 600 lack the tolerance, which is part of the cover, so ResetState has to
    // compute the covers again.
    if (version <= kVersionWithoutTolerance)
        m_bCoversPending = true;
    return VersionedFormatFlags(version, kVersionWithExposure - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CGenMatQvRec::GetFileFormatFlags(f); });
}

bool CBMatQvRec::IsFieldInFile(int fieldId) const
{
    const int version = GetFileDataVersion();
    if (fieldId == BM_TOLERANCE && version <= kVersionWithoutTolerance)
        return false;
    // The range test relies on the ids 28 to 30 standing together. At version 610, for example,
    // the tolerance is in the file but these three fields are not.
    if (fieldId >= BM_SIXTH_EDITION && fieldId <= BM_DESIGN_LIFE && version < kVersionWithExposure)
        return false;
    return CGenMatQvRec::IsFieldInFile(fieldId);
}

bool CBMatQvRec::IsMemberInFile(CObject* member) const
{
    // Version 612 has no crack list, version 613 has one. The null test keeps a null member from
    // matching a list that is not made yet.
    if (member && member == m_crackData && GetFileDataVersion() < kVersionWithCrackData)
        return false;
    return CGenMatQvRec::IsMemberInFile(member);
}

// Edits.

bool CBMatQvRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    if (!CGenMatQvRec::OnChanged(value, flags, sender, fieldId))
        return false;
    // The pointer is read as a float just for float fields. A null value gives 0 here, and the two
    // mirrors below then take the stored member instead.
    const float newValue = value && GetFieldType(fieldId) == QV_TYPE_FLOAT ? *static_cast<float*>(value) : 0.0f;
    if (fieldId == BM_ECK)
        PutFloat(value ? newValue : m_eck, GM_E);
    if (fieldId == BM_DENSITY)
        SetFloat(value ? newValue : m_density, QV_CHANGE_POST_HOOK, nullptr, GM_WEIGHT);
    // The mirrors above follow each change the base class accepts, while these derivations need a
    // stored change that also carries the echo flag.
    if (IsStoredChange(flags) && (flags & QV_CHANGE_ECHO)) {
        switch (fieldId) {
        case BM_C_CLASS:
        case BM_B_CLASS:
            // A new class forces the refresh of the sections' long-term records, whereas a new
            // density refreshes them without force.
            DeriveFromStrengthClass(true);
            break;
        case BM_DENSITY:
            DeriveFromStrengthClass(false);
            break;
        case BM_HUMIDITY:
        case BM_AGE:
            ApplyToSections(true);
            break;
        case BM_LONG_TERM_SHARE:
            DeriveFactor26();
            break;
        case BM_ENVIRONMENT:
        case BM_CORROSION:
        case BM_SIXTH_EDITION:
        case BM_EXPOSURE:
        case BM_DESIGN_LIFE:
            FillCrackData();
            break;
        default:
            break;
        }
    }
    // This comes after the switch above so that the covers see crack data already filled. The
    // tolerance appears just here, since it adds to the cover without touching the crack data.
    if (IsStoredUserChange(flags)) {
        switch (fieldId) {
        case BM_ENVIRONMENT:
        case BM_CORROSION:
        case BM_TOLERANCE:
        case BM_SIXTH_EDITION:
        case BM_EXPOSURE:
        case BM_DESIGN_LIFE:
            UpdateCovers();
            break;
        default:
            break;
        }
    }
    return true;
}

// Derived values.

bool CBMatQvRec::IsDerivedField(int fieldId) const
{
    switch (fieldId) {
    case BM_ECK:
    case BM_ECN:
    case BM_EPS_CN:
    case BM_EPS_CO:
    case BM_EPS_CU:
    case BM_FTK:
    case BM_FTN:
    case BM_FCN:
    case BM_ES:
    case BM_EPS_SU:
    case BM_CRACK_LOAD:
    case GM_E:      // the short-term modulus
    case GM_WEIGHT: // the density
        return true;
    // One class is the input and the other is derived from it, so the answer swaps with the
    // edition: the C class is derived under the 6th edition, the B class under the 5th.
    case BM_C_CLASS:
        return m_sixthEdition != 0;
    case BM_B_CLASS:
        return m_sixthEdition == 0;
    default:
        return CGenMatQvRec::IsDerivedField(fieldId);
    }
}

bool CBMatQvRec::IsLightweight() const
{
    return IsLightweightConcrete(m_density);
}

const char* CBMatQvRec::GetStrengthClassSymbol() const
{
    return IsLightweight() ? "LB" : "B";
}

int CBMatQvRec::CheckValues()
{
    const double ratio = m_density / CM_LIGHTWEIGHT_DENSITY;
    // For light-weight concrete the limit falls with the square of the density ratio: a ratio of
    // 0.8 gives k = 0.64 and a highest class of 94 * 0.64 = 60.2, so 60 passes and 65 does not.
    const double k = IsLightweight() ? ratio * ratio : 1.0;
    if (m_bClass > kHighestClass * k)
        return IDS_CM_LIGHTWEIGHT_CLASS;
    // A light-weight concrete so light that its linear branch reaches past
    // the strain at peak stress has a concrete curve without a peak.
    if (m_epsCnField < 0.0f && m_epsCoField >= m_epsCnField)
        return IDS_CM_LIGHTWEIGHT_CLASS;
    return 0;
}

void CBMatQvRec::DeriveFromStrengthClass(bool force)
{
    const bool sixth = m_sixthEdition != 0;
    // The class of the current edition goes in; the other one comes back as derivedClass and is
    // stored below, so that the two fields match.
    const ConcreteClassValues v = DeriveConcreteClassValues(sixth, sixth ? m_bClass : m_cClass, m_density);
    // Neither flag 0 here nor QV_CHANGE_POST_HOOK on the last SetFloat is the QV_CHANGE_ECHO that
    // OnChanged wants before it derives, so storing the other class does not ask for a new
    // derivation.
    const auto store = [this](double value, int fieldId) {
        SetFloat(static_cast<float>(value), 0, nullptr, fieldId);
    };
    store(v.eck, BM_ECK);
    store(v.eck, GM_E);
    store(v.ecn, BM_ECN);
    store(v.epsCn, BM_EPS_CN);
    store(v.epsCo, BM_EPS_CO);
    store(v.epsCu, BM_EPS_CU);
    store(v.ftk, BM_FTK);
    store(v.ftn, BM_FTN);
    store(v.fcn, BM_FCN);
    store(v.derivedClass, sixth ? BM_C_CLASS : BM_B_CLASS);
    store(kSteelModulus, BM_ES);
    SetFloat(kSteelUltimateStrain, QV_CHANGE_POST_HOOK, nullptr, BM_EPS_SU);
    m_curveCreep = -1.0; // the curve follows the new values
    ApplyToSections(force);
}

void CBMatQvRec::DeriveFactor26()
{
    // A share of 1.0 gives 1.0 and a share of 0.5 gives 0.7. Shares below 1/6 would fall under
    // 0.5, the lower limit of the field, and are held there.
    SetFloat(std::max(0.5f, 0.4f + 0.6f * m_longTermShare), QV_CHANGE_POST_HOOK, nullptr, BM_CRACK_LOAD);
}

void CBMatQvRec::Recalculate()
{
    DeriveFromStrengthClass(false);
    DeriveFactor26();
    // DeriveFromStrengthClass has already refreshed the sections, but before field 26 was set;
    // this second pass comes after it.
    ApplyToSections(false);
}

void CBMatQvRec::ApplyToSections(bool force)
{
    ForEachGeometry([this, force](CBetTGQvRec& geometry) {
        if (CBMatSniRec* section = geometry.FindMaterialSection(this))
            section->Refresh(force);
    });
}

void CBMatQvRec::FillCrackData()
{
    if (CRissdataQvRec* crack = GetCrackData())
        crack->SetFromEnvironment(m_sixthEdition != 0, m_environment, m_exposure, m_corrosion, m_designLife);
}

void CBMatQvRec::UpdateCovers()
{
    if (CKGenArmQvRec* data = GetGeneralReinforcement())
        data->ComputeCovers(this);
}

float CBMatQvRec::MinimumCover() const
{
    const CRissdataQvRec* crack = GetCrackData();
    // Without crack data the tolerance alone remains: 10 mm, against 35 mm with a minimum cover of
    // 25.
    return m_tolerance + (crack ? crack->GetMinimumCover() : 0.0f);
}

void CBMatQvRec::GetCoverData(float& crackWidth, float& cover, float& factor, float& steelFactor) const
{
    crackWidth = 0.0f;
    // The outputs are set first so that they hold values without a crack record too: width and
    // factor 0, and the bare tolerance as cover.
    cover = m_tolerance;
    factor = 0.0f;
    if (const CRissdataQvRec* crack = GetCrackData()) {
        float minimum = 0.0f;
        crack->GetCrackData(crackWidth, minimum, factor);
        cover = minimum + m_tolerance;
    }
    switch (m_steelType) {
    case CM_STEEL_RIBBED:
        steelFactor = 0.75f;
        break;
    case CM_STEEL_INDENTED:
    // Mesh shares the factor of indented bars here but has a lower one of its own in
    // GetSteelTypeFactor, so the two switches group the types differently.
    case CM_STEEL_MESH:
        steelFactor = 1.15f;
        break;
    case CM_STEEL_PLAIN:
        steelFactor = 1.5f;
        break;
    default:
        steelFactor = 0.0f;
        break;
    }
}

float CBMatQvRec::GetSteelTypeFactor() const
{
    switch (m_steelType) {
    case CM_STEEL_RIBBED:
        return 1.4f;
    case CM_STEEL_INDENTED:
        return 1.2f;
    case CM_STEEL_PLAIN:
        return 0.9f;
    case CM_STEEL_MESH:
        return 0.5f;
    default:
        // An unknown type gives 0, so a caller that divides by the factor has to test it first.
        return 0.0f;
    }
}

int CBMatQvRec::GetFactorPair(float& longTermShare, float& crackLoad) const
{
    longTermShare = m_longTermShare;
    crackLoad = m_crackLoad;
    return 1;
}

float CBMatQvRec::GetBarCentreDepthSum() const
{
    const CKGenArmQvRec* data = GetGeneralReinforcement();
    // Without reinforcement data the sum is 0, as if the bar centres lay on the faces.
    return data ? data->BarCentreDistance(true) + data->BarCentreDistance(false) : 0.0f;
}
