/*
 * Holds one station's share of a conjugate-beam integration. ComputeCurvatures turns the section
 * moments into curvatures, SegmentLoads turns a curvature into the reactions of a segment, and
 * ConjugateMoment turns reactions into a moment. AddByType sums what the integration hands it.
 * FieldOfType is the shared map from types to fields, so the curvatures must be computed before
 * SegmentLoads reads them.
 */
#include "statics/model/CTverrForskyKBRec.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTKombKBSnittRec.h"
#include "statics/model/StaticsFieldMasks.h"

#include <cmath>

IMPLEMENT_SERIAL(CTverrForskyKBRec, CTverrForskyExtKBRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTverrForskyKBRec)

namespace {

// kNm to Nmm.
constexpr double kMomentToNmm = 1000.0 * 1000.0;

// The field of a type, without and with the passes 1 and 3 exchanged; 0 for
// a type that has none.
int FieldOfType(int type, bool swap)
{
    // Only passes 1 and 3 trade places; pass 2 keeps its field either way. Type 257 gives field 3,
    // or 8 with swap. Field ids start at 1, so 0 is free to mean none.
    switch (type) {
    case 1:
        return swap ? 2 : 1;
    case 2:
        return 7;
    case 3:
        return swap ? 1 : 2;
    case TF_CURVATURE_TYPE + 1:
        return swap ? 8 : 3;
    case TF_CURVATURE_TYPE + 2:
        return 5;
    case TF_CURVATURE_TYPE + 3:
        return swap ? 3 : 8;
    case -1:
        return swap ? 9 : 4;
    case -2:
        return 6;
    case -3:
        return swap ? 4 : 9;
    default:
        return 0;
    }
}

// Whether the span starts or ends at a cantilever's free end.
bool HasFreeEnd(CStavQvElem* span)
{
    if (!span)
        return false;
    const int codes = span->GetEndCodes();
    // One end's code is the remainder and the other's the quotient, so both parts are tested for
    // 0, the free end.
    return codes % SB_END_CODE_FACTOR == 0 || codes / SB_END_CODE_FACTOR == 0;
}

} // namespace

void CTverrForskyKBRec::DefineFields(CQvDataExchange& dx)
{
    CTverrForskyExtKBRec::DefineFields(dx);
    // The displacements of this record carry no format of their own.
    for (const int id : {1, 2})
        RedefineFloatField(dx, id, {.mask = ST_MASK_DISPLACEMENTS});
    for (int id = 3; id <= 9; ++id)
        DefineFloatField(dx, m_passValues[id - 3], id, {.mask = ST_MASK_DISPLACEMENTS});
}

double CTverrForskyKBRec::ComputeCurvatures(float E, int& code)
{
    // The code stays 1 until both a section result and a usable stiffness are found, which lets
    // the caller tell a failure from a true curvature of 0.
    code = 1;
    const CQvRecordList* list = GetOwnerList();
    auto* station = list ? dynamic_cast<CQvTverrElem*>(list->GetOwnerRecord()) : nullptr;
    auto* combination = dynamic_cast<CKombQvRec*>(GetLink());
    if (!station || !combination)
        return 0.0;
    auto* result = dynamic_cast<CTKombKBSnittRec*>(station->GetCombinationResult(combination, -1));
    auto* geometry = dynamic_cast<CTGeomQvRec*>(station->GetRecordPtr(TV_GEOMETRY));
    const double stiffness = geometry ? static_cast<double>(E) * geometry->GetInertia() : 0.0;
    // Without a section result or a stiffness the curvature has no value:
    // the displacements are not computed rather than computed wrong.
    if (!result || !(stiffness > 0.0) || !std::isfinite(stiffness))
        return 0.0;
    code = 0;
    // For example, 100 kNm is 1e8 Nmm, and with a stiffness of 1e13 Nmm² the curvature is 1e-5 per
    // mm.
    const double largest = kMomentToNmm * result->GetValue(1) / stiffness;
    const double smallest = kMomentToNmm * result->GetValue(4) / stiffness;
    const double permanent = kMomentToNmm * result->GetValue(13) / stiffness;
    const bool exchanged = HasFreeEnd(station->GetParent());
    PutFloat(static_cast<float>(exchanged ? smallest : largest), 3);
    PutFloat(static_cast<float>(exchanged ? largest : smallest), 8);
    PutFloat(static_cast<float>(permanent), 5);
    return GetFloat(3);
}

int CTverrForskyKBRec::Reset()
{
    // The curvatures in 3, 5 and 8 are left out and survive a reset. The base's Reset is not
    // called, since its start values of -1e19 and 1e19 would spoil fields that are summed from 0.
    for (const int id : {1, 7, 2, 4, 6, 9})
        PutFloat(0.0f, id);
    return 1;
}

int CTverrForskyKBRec::AddByType(double value, int type)
{
    // Curvature types are refused here although FieldOfType knows them: curvatures are stored, not
    // summed.
    if (type == 0 || type < -3 || type > 3)
        return 0;
    const int fieldId = FieldOfType(type, false);
    PutFloat(static_cast<float>(GetFloat(fieldId) + value), fieldId);
    return 1;
}

double CTverrForskyKBRec::GetByType(int type, int swap)
{
    const int fieldId = FieldOfType(type, swap != 0);
    return fieldId ? GetFloat(fieldId) : 0.0;
}

double CTverrForskyKBRec::SegmentLoads(double& right, float L, float x, float xOther, int pass)
{
    // No swap here: ComputeCurvatures already stored the curvatures exchanged for a span with a
    // free end, and a second exchange would undo that.
    const double curvature = GetByType(TF_CURVATURE_TYPE + pass, 0);
    // With a curvature of 1e-5, stations at 2000 and 2500 and L = 6000, the area is 0.0025, of
    // which 0.00083 goes right and 0.00167 left. The two add up to the area. L must not be 0.
    const double area = curvature * std::fabs(static_cast<double>(x) - xOther) / 2.0;
    right = x * area / L;
    return area * (L - x) / L;
}

double CTverrForskyKBRec::ConjugateMoment(float L, float xA, float xB, float xC, double left, double right)
{
    // Left of the loads only the left reaction gives a moment, right of them only the right one. A
    // point strictly between xA and xB gets 0.
    if (xC <= xA)
        return xC * left;
    if (xC >= xB)
        return (L - xC) * right;
    return 0.0;
}
