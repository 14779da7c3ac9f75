/*
 * Works out the creep number, long-term modulus and shrinkage of a material in the section
 * geometry that is the record's parent. Refresh reads the material's properties and the geometry's
 * notional size, and ResetState runs it after the base class has reset the record. A creep number
 * or modulus changed by the user sets a mark in OnChanged, and Refresh then leaves both alone
 * unless forced. Shrinkage is outside that mark and follows the inputs at each refresh.
 */
#include "concrete/members/CBMatSniRec.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/members/ConcreteFieldRules.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CBMatSniRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CBMatSniRec)

namespace {

// The data version up to which files lack the mark of the user's values.
constexpr int kVersionWithoutUserMark = 620;

// The creep factor of a concrete of the density (kg/m3).
double CreepDensityFactor(double density)
{
    const double ratio = density / 2200.0;
    if (density > 2200.0)
        return 1.0;
    if (density > 1800.0)
        return ratio * ratio;
    // The extra factor grows from 1.0 at 1800 to 1.3 at 1500, where it meets the constant below. A
    // density of 1650 gives 0.75 x 0.75 x 1.15, about 0.65.
    if (density > 1500.0)
        return ratio * ratio * (1.0 + (1800.0 - density) / 1000.0);
    return 1.3 * ratio * ratio;
}

} // namespace

void CBMatSniRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_creep, MS_CREEP, {.flags = CM_LIMITS, .format = "%.2f", .lower = 0.0f, .upper = 10.0f,
                                             .userLower = 0.0f, .userUpper = 10.0f});
    DefineFloatField(dx, m_longTermE, MS_LONG_TERM_E, {.flags = CM_LIMITS, .format = "%.0f", .lower = 1000.0f,
                                                       .upper = 100000.0f, .userLower = 1000.0f,
                                                       .userUpper = 40000.0f});
    DefineFloatField(dx, m_shrinkage, MS_SHRINKAGE);
    DefinePtrField(dx, m_material, MS_MATERIAL);
    DefineBoolField(dx, m_userSet, MS_USER_SET, {.flags = QV_FIELD_HAS_DEFAULT, .initial = 0});
    AdjustFieldsForType(dx, *this, CM_LIST_MATERIAL_SECTIONS);
}

CBMatQvRec* CBMatSniRec::GetMaterial() const
{
    return dynamic_cast<CBMatQvRec*>(GetRecordPtr(MS_MATERIAL));
}

CBetTGQvRec* CBMatSniRec::GetGeometry() const
{
    return dynamic_cast<CBetTGQvRec*>(GetParentRecord());
}

void CBMatSniRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // An undo or redo gives the values back by its own steps, as they were.
    if (GetDocumentOperation() != QV_DOCOP_UNDO_REDO)
        Refresh(false);
}

void CBMatSniRec::Refresh(bool force)
{
    CBMatQvRec* material = GetMaterial();
    // Without a material or a parent geometry the stored values stay as they are.
    CBetTGQvRec* geometry = GetGeometry();
    if (!material || !geometry)
        return;
    const double humidity = material->GetFloat(BM_HUMIDITY) / 100.0;
    // The lower bound of 1 keeps the cube root below from making a zero divisor when the geometry
    // has no size.
    const double h0 = std::max(1.0, static_cast<double>(geometry->GetNotionalSize()));
    if (force || m_userSet == 0) {
        const double age = material->GetFloat(BM_AGE);
        const double fck = material->GetFloat(BM_B_CLASS);
        // At 50 % humidity, h0 125, age 28, class value 25 and density 2200 or more, the creep
        // number is about 2.92; an ECK of 30000 then gives a long-term modulus of about 7660.
        const double basic = (1.0 + (1.0 - humidity) / (0.08 * std::cbrt(h0))) * 2.4 /
                             (0.1 + std::pow(age, 0.18)) * 8.3 / (3.0 + std::sqrt(fck));
        const double creep = CreepDensityFactor(material->GetFloat(BM_DENSITY)) * basic;
        const double eck = material->GetFloat(BM_ECK);
        SetFloat(static_cast<float>(creep), QV_CHANGE_POST_HOOK, nullptr, MS_CREEP);
        SetFloat(static_cast<float>(eck / (1.0 + creep)), QV_CHANGE_POST_HOOK, nullptr, MS_LONG_TERM_E);
        // A forced refresh also clears the mark, so later automatic refreshes replace the values
        // again.
        SetInt(0, QV_CHANGE_POST_HOOK, nullptr, MS_USER_SET);
    }
    // Negative because the concrete shortens. At 50 % humidity and h0 300 this gives about -0.45
    // per mille.
    const double shrinkage =
        -0.55 * (1.0 - humidity * humidity * humidity) * std::sqrt(25500.0 / (0.035 * h0 * h0 + 25500.0));
    SetFloat(static_cast<float>(shrinkage), QV_CHANGE_POST_HOOK, nullptr, MS_SHRINKAGE);
}

bool CBMatSniRec::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // The limits come first, so a refused value neither sets the mark nor touches the modulus.
    if (!PassesFieldLimits(*this, flags, fieldId, value))
        return false;
    if (IsStoredUserChange(flags) && (fieldId == MS_CREEP || fieldId == MS_LONG_TERM_E)) {
        SetInt(1, QV_CHANGE_POST_HOOK, nullptr, MS_USER_SET);
        // Only the creep number carries over to the other field: creep 2 with an ECK of 30000
        // stores 10000, while a typed modulus leaves the creep number unchanged.
        if (fieldId == MS_CREEP) {
            const CBMatQvRec* material = GetMaterial();
            const float eck = material ? material->GetFloat(BM_ECK) : 0.0f;
            SetFloat(eck / (1.0f + m_creep), QV_CHANGE_POST_HOOK, nullptr, MS_LONG_TERM_E);
        }
    }
    return CQvRecord::OnChanged(value, flags, sender, fieldId);
}

CQvRecord* CBMatSniRec::GetRelatedRecord(int kind, int index)
{
    if (kind == MS_MATERIAL)
        return RunListRecordAt(this, ST_LIST_MATERIALS, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

int CBMatSniRec::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithoutUserMark, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CQvRecord::GetFileFormatFlags(f); });
}

bool CBMatSniRec::IsFieldInFile(int fieldId) const
{
    if (fieldId == MS_USER_SET && GetFileDataVersion() <= kVersionWithoutUserMark)
        return false;
    return CQvRecord::IsFieldInFile(fieldId);
}
