/*
 * Turns a stored load into what the statics of its member can add up. Each operation first
 * converts both intensities to vectors in the member's axes with GetLoadVector, then hands them to
 * a virtual function that the kind of load overrides, and adds the result to the given record. The
 * moments about nodes take another path: GetGeometry asks the kind for its resultant and places it
 * between the member's end points. The base versions here contribute nothing, so a kind overrides
 * only what it has.
 */
#include "programs/qvsoil/model/CEnkLastGeoRec.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGeoEndKreftRec.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CLastSnittGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/CStatikkStavGeo.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CEnkLastGeoRec, CEnkLastQvRec, 510 | VERSIONABLE_SCHEMA)

namespace {

// The faces of the zones of reduced shear lie at the inner faces of the
// supports.
constexpr int kInnerFaces = SG_EXTENT_INSIDE | 0x01;

// The effective depth of a design section: of a slab or wall section to
// its bottom bars, else what the section reports.
double EffectiveDepthOf(CQvTverrElem* section)
{
    if (auto* slab = dynamic_cast<CBDekBjeTverr*>(section))
        return slab->EffectiveDepth(true);
    return section ? section->GetEffectiveDepth(1) : 0.0;
}

} // namespace

bool CEnkLastGeoRec::GetLoadVector(int fieldId, LoadVector& vector)
{
    vector = {};
    const int direction = m_value2;
    // A direction outside the three axes leaves the vector 0 and still answers true: the load
    // counts as converted, without any intensity.
    if (direction < GT_DIRECTION_X || direction > GT_DIRECTION_Z)
        return true;
    vector[static_cast<std::size_t>(direction - 1)] = GetFloat(fieldId);
    if (m_value3 != GT_AXES_GLOBAL)
        return true;
    CStavQvElem* member = GetBar();
    const CQvMatrise* transform = member ? member->GetStaticsTransform() : nullptr;
    if (!transform || transform->GetRows() != 3 || transform->GetColumns() != 3) {
        // The vector already holds the global value here and is cleared so that no unrotated value
        // reaches the caller.
        vector = {};
        return false;
    }
    // The sums read the whole global vector while the result is being overwritten, hence the copy.
    // Component j is the sum of global[i] times At(i, j), so a load of 5 along the axis whose row
    // is (0, 1, 0) becomes (0, 5, 0).
    const LoadVector global = vector;
    for (int j = 0; j < 3; ++j) {
        double sum = 0.0;
        for (int i = 0; i < 3; ++i)
            sum += global[static_cast<std::size_t>(i)] * transform->At(i, j);
        vector[static_cast<std::size_t>(j)] = sum;
    }
    return true;
}

int CEnkLastGeoRec::FixedEndForces(int endCodes, float L, CQvEndKreftRec* endForces)
{
    LoadVector q1;
    LoadVector q2;
    if (!GetLoadVector(EL_Q1, q1) || !GetLoadVector(EL_Q2, q2))
        return 0;
    // The answer is 1 even with no record to add to, since it tells only whether the load could be
    // converted.
    if (endForces) {
        const CQvMatrise matrix = EndForces(q1, q2, L, GeoEndsOf(endCodes));
        endForces->Add(matrix.GetColumns(), matrix);
    }
    return 1;
}

int CEnkLastGeoRec::SectionForcesAt(int, float, float x, CTLastSnittRec* record)
{
    LoadVector q1;
    LoadVector q2;
    if (!GetLoadVector(EL_Q1, q1) || !GetLoadVector(EL_Q2, q2))
        return 0;
    if (auto* section = dynamic_cast<CLastSnittGeoRec*>(record)) {
        const SectionVector values = SectionForces(q1, q2, x);
        section->Add(static_cast<int>(values.size()), values.data());
    }
    return 1;
}

int CEnkLastGeoRec::ShearReductionAt(int endCodes, float L, float x, CTLastSnittRec* record)
{
    LoadVector q1;
    LoadVector q2;
    if (!GetLoadVector(EL_Q1, q1) || !GetLoadVector(EL_Q2, q2))
        return 0;
    if (auto* section = dynamic_cast<CLastSnittGeoRec*>(record)) {
        // The reduced shear is the fourth value; the zeros before it keep the first three free of
        // any contribution.
        const double values[4] = {0.0, 0.0, 0.0, ReducedShear(q1, q2, x, FacesAt(record, endCodes, L))};
        section->Add(4, values);
    }
    return 1;
}

ShearFaces CEnkLastGeoRec::FacesAt(CTLastSnittRec* record, int endCodes, float L)
{
    ShearFaces faces;
    faces.startHeld = IsStartHeldForShear(endCodes);
    faces.endHeld = IsEndHeldForShear(endCodes);
    // Without a statics bar the far face stays at the member's full length; with one, both faces
    // move to the inner faces of the supports.
    faces.s2 = L;
    auto* section = record ? dynamic_cast<CQvTverrElem*>(record->GetParentRecord()) : nullptr;
    // The depth is that of the section owning the record, and 0 when there is none.
    faces.d = EffectiveDepthOf(section);
    CStavQvElem* member = GetBar();
    if (auto* statics = member ? dynamic_cast<CStatikkStavGeo*>(member->GetStaticsBar()) : nullptr) {
        faces.s1 = statics->GetStartPosition(kInnerFaces);
        faces.s2 = statics->GetEndPosition(kInnerFaces);
    }
    return faces;
}

// The kinds' contributions; a load of no particular kind has none.

CQvMatrise CEnkLastGeoRec::EndForces(const LoadVector&, const LoadVector&, double, GeoEnds)
{
    return CQvMatrise(2, 4);
}

SectionVector CEnkLastGeoRec::SectionForces(const LoadVector&, const LoadVector&, double)
{
    return {};
}

double CEnkLastGeoRec::ReducedShear(const LoadVector&, const LoadVector&, double, const ShearFaces&)
{
    return 0.0;
}

bool CEnkLastGeoRec::Resultant(double, double&, double&)
{
    // A kind without a resultant makes GetGeometry answer false, and both moments then become 0.
    return false;
}

// Moments and geometry.

bool CEnkLastGeoRec::GetGeometry(LoadGeometry& geometry)
{
    CStavQvElem* member = GetBar();
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    // The output is filled only after every lookup has succeeded, so a false answer leaves it
    // unchanged.
    if (!member || !member->GetStartPoint(x0, y0, z0) || !member->GetEndPoint(x1, y1, z1))
        return false;
    double share = 0.0;
    double resultant = 0.0;
    if (!Resultant(member->GetLength(), share, resultant))
        return false;
    // The point lies at the given share of the way from start to end: a share of 0.5 between x = 0
    // and x = 4000 gives 2000.
    geometry.x = x0 + share * (double(x1) - x0);
    geometry.y = y0 + share * (double(y1) - y0);
    geometry.z = z0 + share * (double(z1) - z0);
    geometry.resultant = resultant;
    geometry.direction = m_value2;
    return true;
}

double CEnkLastGeoRec::MomentAbout(CKnuteQvElem* node)
{
    LoadGeometry load;
    float x = 0, y = 0, z = 0;
    if (!node || !node->GetCoordinates(x, y, z) || !GetGeometry(load))
        return 0.0;
    // A load along Z has no lever in this plane and gives 0. The division by 1000 turns the lever
    // from mm to m: 10 kN along Y at x = 2500, about a node at x = 500, gives 10 * 2000 / 1000 =
    // 20 kNm with a factor of 1.
    double lever = 0.0;
    if (load.direction == GT_DIRECTION_X)
        lever = y - load.y;
    else if (load.direction == GT_DIRECTION_Y)
        lever = load.x - x;
    return m_secondFactor * load.resultant * lever / 1000.0;
}

double CEnkLastGeoRec::MomentAboutOther(CKnuteQvElem* node)
{
    LoadGeometry load;
    float x = 0, y = 0, z = 0;
    if (!node || !node->GetCoordinates(x, y, z) || !GetGeometry(load))
        return 0.0;
    // Here loads along Y and Z count and one along X gives 0. The sign follows the order of the
    // subtraction: along Z, a load at y = 3000 has the lever 2000 about a node at y = 1000, and
    // -2000 with the two places exchanged.
    double lever = 0.0;
    if (load.direction == GT_DIRECTION_Y)
        lever = z - load.z;
    else if (load.direction == GT_DIRECTION_Z)
        lever = load.y - y;
    return m_firstFactor * load.resultant * lever / 1000.0;
}

// The record.

bool CEnkLastGeoRec::CalcStateCovers(int fieldId, int mask, int state) const
{
    // Only a load that belongs to no record answers for itself.
    if (const CQvRecord* loadCase = GetParentRecord())
        return loadCase->CalcStateCovers(fieldId, mask, state);
    return CEnkLastQvRec::CalcStateCovers(fieldId, mask, state);
}

void CEnkLastGeoRec::FormatField(CString& text, int fieldId, int flags, int baseId) const
{
    switch (fieldId) {
    case EL_TYPE:
        text = LoadStringText(static_cast<UINT>(IDS_GT_LOAD_KIND_BASE + m_type));
        return;
    case EL_VALUE_2:
        // A direction outside the range shows as empty, since the sum would otherwise name some
        // other string.
        text = m_value2 >= GT_DIRECTION_X && m_value2 <= GT_DIRECTION_Z
                   ? LoadStringText(static_cast<UINT>(IDS_GT_DIRECTION_BASE + m_value2 - 1))
                   : CString();
        return;
    case EL_SPAN: {
        const CQvRecord* member = GetRecordPtr(EL_SPAN);
        const CQvGeotekKjor* run = CQvGeotekKjor::Of(this);
        const CGeotekProblem* problem = run ? run->GetProblem() : nullptr;
        // The name follows from the member's place in its list, so it cannot be given without the
        // problem.
        text = member && problem ? problem->GetMemberName(member->GetIndexInList()) : CString();
        return;
    }
    default:
        CEnkLastQvRec::FormatField(text, fieldId, flags, baseId);
    }
}
