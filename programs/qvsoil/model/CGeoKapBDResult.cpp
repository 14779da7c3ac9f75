/*
 * Condenses the design cases of one section into a single row of figures, and describes those rows
 * for the file exchange. Each CollectSectionForces writes the name and position through
 * CollectPlace, walks the pairs of case and result from CasesOf, and puts the governing figures
 * into its fields by id. The checks have to be done first, since a case with no result linked to
 * it is passed over. The version methods keep fields that came later out of older files.
 */
#include "programs/qvsoil/model/CGeoKapBDResult.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTKapBDResult.h"
#include "concrete/members/CBTRisBDResult.h"
#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBTKapSResult.h"
#include "concrete/plates/CTKapSSnittRec.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsFileVersions.h"
#include "statics/model/StaticsListTypes.h"

#include <cmath>
#include <utility>
#include <vector>

// VERSIONABLE_SCHEMA lets MFC read objects stored under another schema number; without it a
// differing number makes the archive throw.
IMPLEMENT_SERIAL(CGeoSummaryRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoKapBDResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoRissBDResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CGeoKapSResult, CGeoSummaryRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CGeoKapBDResult)
IMPLEMENT_FIELD_MAP(CGeoRissBDResult)
IMPLEMENT_FIELD_MAP(CGeoKapSResult)

void CGeoSummaryRec::DefineSummaryFields(CQvDataExchange& dx, int valueCount, int typeId)
{
    CQvRecord::DefineFields(dx);
    DefineStringField(dx, m_name, 0);
    // Value i is field i + 1, because field 0 is the name: with valueCount 10, m_values[0] is
    // field 1 and m_values[9] is field 10. The array holds ten, so a larger count would run past
    // its end.
    for (int i = 0; i < valueCount; ++i)
        DefineFloatField(dx, m_values[i], i + 1);
    // A record for which no run is found still gets its fields, just not the formats of its type.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->DefineChildFields(dx, this, typeId);
}

void CGeoSummaryRec::CollectPlace(const CQvTverrElem& section, float offset)
{
    // A section with no geometry linked gets an empty name; its position is still written.
    const CQvRecord* geometry = section.GetRecordPtr(TV_GEOMETRY);
    PutString(geometry ? geometry->GetFieldText(0) : CString(), 0);
    PutFloat(section.GetPosition() + offset, 1);
}

namespace {

// A design case of the section's list with the result its check linked to
// it (field 2); cases without a result are left out.
template <class Case>
std::vector<std::pair<const Case*, const CQvRecord*>> CasesOf(const CQvTverrElem& section, int typeId)
{
    std::vector<std::pair<const Case*, const CQvRecord*>> cases;
    // The const_cast is needed to call GetChildList on a const section; the list is only read
    // here.
    for (const Case* c : RecordsOf<Case>(*const_cast<CQvTverrElem&>(section).GetChildList(typeId))) {
        if (const CQvRecord* result = c->GetRecordPtr(2))
            cases.emplace_back(c, result);
    }
    return cases;
}

float BarArea(const CQvTverrElem& section, int typeId)
{
    // A section of another class, or one without that bar list, gives area 0.
    const auto* slab = dynamic_cast<const CBDekBjeTverr*>(&section);
    CBTArmStrekk* bars = slab ? slab->GetBarListById(typeId) : nullptr;
    return bars ? static_cast<float>(bars->TotalArea()) : 0.0f;
}

} // namespace

int CGeoKapBDResult::CollectSectionForces(const CQvTverrElem& section, float offset)
{
    CollectPlace(section, offset);
    // The start values lie far outside real forces, so the first case sets both moment extremes
    // and both shears.
    float largest = -1e19f;
    float smallest = 1e19f;
    float largestShear = -1e19f;
    float largestReduced = -1e19f;
    float shear = 0.0f;
    float reduced = 0.0f;
    float bottomUse = 0.0f;
    float topUse = 0.0f;
    float shearUse = 0.0f;
    for (const auto& [c, r] : CasesOf<CTKapBDSnittRec>(section, ST_LIST_CAPACITY_SECTIONS)) {
        const float moment = c->GetFloat(KS_MOMENT);
        const float use = r->GetFloat(KR_MOMENT_UTIL);
        // A positive moment loads the top face, a negative one the bottom. Moments 20, -35 and 50
        // with utilisations 0.4, 0.6 and 0.8 end as largest 50, smallest -35, top 0.8 and bottom
        // 0.6. If no moment is negative, the bottom utilisation stays 0.
        if (moment > largest) {
            largest = moment;
            if (moment > 0.0f && use > topUse)
                topUse = use;
        }
        if (moment < smallest) {
            smallest = moment;
            if (moment < 0.0f && use > bottomUse)
                bottomUse = use;
        }
        // Magnitudes are compared but the signed value is kept: -120 after 90 gives -120. The two
        // shears may come from different cases, and the shear utilisation follows the reduced one.
        if (std::fabs(c->GetFloat(KS_STRUT_SHEAR)) > largestShear) {
            largestShear = std::fabs(c->GetFloat(KS_STRUT_SHEAR));
            shear = c->GetFloat(KS_STRUT_SHEAR);
        }
        if (std::fabs(c->GetFloat(KS_STIRRUP_SHEAR)) > largestReduced) {
            largestReduced = std::fabs(c->GetFloat(KS_STIRRUP_SHEAR));
            reduced = c->GetFloat(KS_STIRRUP_SHEAR);
            shearUse = r->GetFloat(KR_SHEAR_UTIL);
        }
    }
    PutFloat(smallest, GKB_MOMENT_PLUS);
    PutFloat(shear, GKB_SHEAR);
    PutFloat(reduced, GKB_REDUCED_SHEAR);
    PutFloat(bottomUse, GKB_BOTTOM_USE);
    PutFloat(topUse, GKB_TOP_USE);
    PutFloat(shearUse, GKB_SHEAR_USE);
    PutFloat(largest, GKB_MOMENT_MINUS);
    PutFloat(BarArea(section, CM_LIST_GIVEN_BOTTOM), GKB_BOTTOM_AREA);
    PutFloat(BarArea(section, CM_LIST_GIVEN_TOP), GKB_TOP_AREA);
    return 1;
}

int CGeoRissBDResult::CollectSectionForces(const CQvTverrElem& section, float offset)
{
    CollectPlace(section, offset);
    // Starting below 0 lets a case with utilisation 0 still govern, and the strict comparison
    // keeps the first of equals.
    float greatest = -1.0f;
    const CQvRecord* governing = nullptr;
    const CQvRecord* result = nullptr;
    for (const auto& [c, r] : CasesOf<CTRisBDSnittRec>(section, ST_LIST_CRACK_SECTIONS)) {
        if (r->GetFloat(RR_UTILISATION) > greatest) {
            greatest = r->GetFloat(RR_UTILISATION);
            governing = c;
            result = r;
        }
    }
    // Without a governing case both pointers are null, and the copied figures become 0.
    const auto value = [](const CQvRecord* record, int fieldId) { return record ? record->GetFloat(fieldId) : 0.0f; };
    PutFloat(value(governing, RS_PERMANENT), GRB_PERMANENT);
    PutFloat(value(governing, RS_VARIABLE), GRB_VARIABLE);
    PutFloat(value(result, RR_SPACING), GRB_SPACING);
    PutFloat(value(result, RR_WIDTH_W0K), GRB_WIDTH_W0K);
    PutFloat(value(result, RR_WIDTH_W1K), GRB_WIDTH_W1K);
    PutFloat(value(result, RR_ALLOWED_WIDTH), GRB_ALLOWED);
    PutFloat(value(result, RR_COVER_RATIO), GRB_COVER_RATIO);
    PutFloat(value(result, RR_SHRINKAGE), GRB_SHRINKAGE);
    PutFloat(greatest, GRB_USE);
    return 1;
}

int CGeoKapSResult::CollectSectionForces(const CQvTverrElem& section, float offset)
{
    CollectPlace(section, offset);
    float greatest = -1.0f;
    const CQvRecord* governing = nullptr;
    const CQvRecord* result = nullptr;
    // The cases come from the same list id as those of the slab sections, but are read as another
    // record class.
    for (const auto& [c, r] : CasesOf<CTKapSSnittRec>(section, ST_LIST_CAPACITY_SECTIONS)) {
        if (r->GetFloat(SR_UTILISATION) > greatest) {
            greatest = r->GetFloat(SR_UTILISATION);
            governing = c;
            result = r;
        }
    }
    const auto value = [](const CQvRecord* record, int fieldId) { return record ? record->GetFloat(fieldId) : 0.0f; };
    PutFloat(value(governing, SC_PERMANENT_M), GKS_PERMANENT_M);
    PutFloat(value(governing, SC_VARIABLE_M), GKS_VARIABLE_M);
    PutFloat(value(governing, SC_PERMANENT_N), GKS_PERMANENT_N);
    PutFloat(value(governing, SC_VARIABLE_N), GKS_VARIABLE_N);
    PutFloat(value(result, SR_ECCENTRICITY_M), GKS_ECCENTRICITY);
    PutFloat(value(result, SR_SECOND_ORDER_M), GKS_ADDED_M);
    PutFloat(greatest, GKS_USE);
    return 1;
}

// The file.

int CGeoKapBDResult::GetFileFormatFlags(int& flags)
{
    // The limit passed is one below GT_VERSION_604, the same boundary that IsFieldInFile tests, so
    // the two have to change together.
    return VersionedFormatFlags(GetFileDataVersion(), GT_VERSION_604 - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CGeoSummaryRec::GetFileFormatFlags(f); });
}

bool CGeoKapBDResult::IsFieldInFile(int fieldId) const
{
    if (fieldId == GKB_MOMENT_MINUS && GetFileDataVersion() < GT_VERSION_604)
        return false;
    return CGeoSummaryRec::IsFieldInFile(fieldId);
}

int CGeoRissBDResult::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), GT_VERSION_607 - 1, QV_FILE_ASK_FIELDS, flags,
                                [this](int& f) { return CGeoSummaryRec::GetFileFormatFlags(f); });
}

bool CGeoRissBDResult::IsFieldInFile(int fieldId) const
{
    // The test is a range of ids, so it relies on fields 7 to 10 staying consecutive in the enum.
    if (fieldId >= GRB_WIDTH_W1K && fieldId <= GRB_COVER_RATIO && GetFileDataVersion() < GT_VERSION_607)
        return false;
    return CGeoSummaryRec::IsFieldInFile(fieldId);
}

void CGeoKapBDResult::DefineFields(CQvDataExchange& dx)
{
    DefineSummaryFields(dx, 10, GT_LIST_CAPACITY);
}

void CGeoRissBDResult::DefineFields(CQvDataExchange& dx)
{
    DefineSummaryFields(dx, 10, GT_LIST_CRACKS);
}

void CGeoKapSResult::DefineFields(CQvDataExchange& dx)
{
    // Eight values make fields 1 to 8; the last two places of m_values are not exchanged for this
    // type.
    DefineSummaryFields(dx, 8, GT_LIST_COLUMN_CAPACITY);
}
