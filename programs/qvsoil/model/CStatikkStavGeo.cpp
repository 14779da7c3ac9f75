/*
 * Turns the member's combination envelopes into design cases for the concrete checks and places
 * the member's ends along its own axis. The end positions come from projecting a node's position
 * or support extent through a transform that is computed from the end nodes and then kept in the
 * object. The capacity cases use such a position to choose the end node whose support decides on
 * the shear reduction. Case records are appended one combination at a time, so the lists must be
 * emptied before a new calculation or the earlier cases stay in them.
 */
#include "programs/qvsoil/model/CStatikkStavGeo.h"

#include "concrete/members/CTKapBDSnittRec.h"
#include "concrete/members/CTRisBDSnittRec.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CStatikkStavGeo, CStatikkStav, 510 | VERSIONABLE_SCHEMA)

namespace {

// For coordinates of ordinary size this is in effect a test for exactly zero, not a geometric
// tolerance.
constexpr double kTiny = 1e-19;
// The start position (global) beyond which the support lies at the start.
constexpr double kSupportAtStart = 0.001;

// The support kinds that allow the reduction of a shear force acting in
// the direction of the start (g) or of the end (h).
bool ReducesTowardsStart(int kind)
{
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6;
}

// Kinds 1 and 3 allow the reduction towards the start alone, kind 4 towards the end alone, and 2,
// 5 and 6 both ways. Kind 0, which the caller also uses when no support node is found, allows
// neither.
bool ReducesTowardsEnd(int kind)
{
    return kind == 2 || kind == 4 || kind == 5 || kind == 6;
}

void SetRows(CQvMatrise& m, const double (&values)[3][3])
{
    m.Resize(3, 3);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m.At(i, j) = values[i][j];
    }
}

} // namespace

// The first call that finds both end points decides the answer, and later calls return it without
// looking at the nodes again. The matrices therefore belong to the coordinates of that first read.
// Missing end points leave the flag unset, so the next call tries again.
bool CStatikkStavGeo::BuildTransforms()
{
    if (m_bComputed)
        return m_bRotates;
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    if (!GetStartNodeCoordinates(1, x0, y0, z0) || !GetEndNodeCoordinates(1, x1, y1, z1))
        return false;
    const double dx = double(x1) - x0;
    const double dy = double(y1) - y0;
    const double dz = double(z1) - z0;
    m_bComputed = true;
    // A member inclined to both the x-y plane and the z axis gets no transform. That answer is
    // remembered too, and the getters then return null.
    if (std::fabs(dx) + std::fabs(dy) > kTiny && std::fabs(dz) > kTiny) {
        m_bRotates = false;
        return false;
    }
    if (std::fabs(dz) < kTiny) {
        // In the x-y plane (a member of no length included).
        const double phi = (dx == 0.0 && dy == 0.0) ? 0.0 : std::atan2(dy, dx);
        const double c = std::cos(phi);
        const double s = std::sin(phi);
        // The first column of T is the unit vector along the member, so a global row times T has
        // the distance along the axis as its first component. With dx = 3 and dy = 4, c is 0.6 and
        // s is 0.8, and the row (3, 4, 0) becomes (5, 0, 0).
        SetRows(m_transform, {{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}});
        SetRows(m_inverseTransform, {{c, s, 0.0}, {-s, c, 0.0}, {0.0, 0.0, 1.0}});
    } else {
        // Parallel to z: local axis 1 is global z.
        const double phi = std::atan2(dy, dz);
        const double c = std::cos(phi);
        const double s = std::sin(phi);
        // The first component of a transformed row is the global z coordinate whichever way the
        // member runs; the sign of dz affects the other two axes.
        SetRows(m_transform, {{0.0, s, c}, {0.0, c, -s}, {1.0, 0.0, 0.0}});
        SetRows(m_inverseTransform, {{0.0, 0.0, 1.0}, {s, c, 0.0}, {c, -s, 0.0}});
    }
    m_bRotates = true;
    return true;
}

CQvMatrise* CStatikkStavGeo::GetTransform()
{
    return BuildTransforms() ? &m_transform : nullptr;
}

CQvMatrise* CStatikkStavGeo::GetInverseTransform()
{
    return BuildTransforms() ? &m_inverseTransform : nullptr;
}

CKnuteOpplGeoElem* CStatikkStavGeo::EndNode(bool end) const
{
    CStavQvElem* bar = GetBar();
    return bar ? dynamic_cast<CKnuteOpplGeoElem*>(end ? bar->GetEndNode() : bar->GetStartNode()) : nullptr;
}

// Projects the node's position or its support extent onto the member axis. An end node of another
// class, or a member without a transform, gives 0, so callers then work as if there were no extent
// or offset.
double CStatikkStavGeo::AlongAxis(bool end, bool extent)
{
    CKnuteOpplGeoElem* node = EndNode(end);
    const CQvMatrise* transform = GetTransform();
    if (!node || !transform)
        return 0.0;
    CQvMatrise row(1, 3);
    if (extent)
        node->GetExtentRow(row);
    else
        node->GetPositionRow(row);
    const CQvMatrise local = row.Multiply(*transform);
    return local.GetColumns() > 0 ? local.At(0, 0) : 0.0;
}

double CStatikkStavGeo::GetStartPosition(int flags)
{
    double position = 0.0;
    // SG_NO_EXTENT overrides the other two extent flags, and outside wins over inside if both are
    // set. With none of the three, no extent enters either.
    if (!(flags & SG_NO_EXTENT)) {
        if (flags & SG_EXTENT_OUTSIDE)
            position -= AlongAxis(false, true);
        else if (flags & SG_EXTENT_INSIDE)
            position += AlongAxis(false, true);
    }
    if (flags & SG_GLOBAL)
        position += AlongAxis(false, false);
    return position;
}

// Mirrors the start, with the extent's sign reversed. For a length of 3000 and a projected extent
// of 200, the local end is 3200 outside the support and 2800 at its inner face.
double CStatikkStavGeo::GetEndPosition(int flags)
{
    double position = 0.0;
    if (!(flags & SG_NO_EXTENT)) {
        if (flags & SG_EXTENT_OUTSIDE)
            position += AlongAxis(true, true);
        else if (flags & SG_EXTENT_INSIDE)
            position -= AlongAxis(true, true);
    }
    if (flags & SG_GLOBAL) {
        // The node coordinate already contains the member's length, so the length is added in the
        // local case alone.
        position += AlongAxis(true, false);
    } else {
        const CStavQvElem* bar = GetBar();
        position += bar ? bar->GetLength() : 0.0;
    }
    return position;
}

std::vector<CQvTverrElem*> CStatikkStavGeo::Sections() const
{
    const CStavQvElem* bar = GetBar();
    return RecordsOf<CQvTverrElem>(bar ? bar->GetStations() : nullptr);
}

// Empties the lists for all combinations at once. It belongs before the first combination is
// added; between two combinations it would delete the cases of the earlier one.
int CStatikkStavGeo::ClearCapacityCases()
{
    for (CQvTverrElem* section : Sections()) {
        if (CQvRecordList* cases = *section->GetChildList(ST_LIST_CAPACITY_SECTIONS))
            cases->RemoveAll();
    }
    return 1;
}

int CStatikkStavGeo::ClearCrackCases()
{
    for (CQvTverrElem* section : Sections()) {
        if (CQvRecordList* cases = *section->GetChildList(ST_LIST_CRACK_SECTIONS))
            cases->RemoveAll();
    }
    return 1;
}

// A result of another record class also gives null, and the callers skip such a section without
// writing a case.
CKombSnittGeoRec* CStatikkStavGeo::EnvelopeOf(CQvTverrElem* section, CKombQvRec* combination)
{
    return section ? dynamic_cast<CKombSnittGeoRec*>(section->GetCombinationResult(combination, -1)) : nullptr;
}

CQvRecord* CStatikkStavGeo::AppendCase(CQvTverrElem* section, int typeId, CKombQvRec* combination, int index)
{
    CQvRecordList* cases = section ? *section->GetChildList(typeId) : nullptr;
    const POSITION pos = cases ? cases->AddTail(nullptr) : nullptr;
    CQvRecord* record = pos ? cases->GetRecordAt(pos) : nullptr;
    if (!record)
        return nullptr;
    // Field 0 ties the case to its combination and field 1 tells the cases of one section and
    // combination apart.
    record->PutRecordPtr(combination, 0);
    record->PutInt(index, 1);
    return record;
}

void CStatikkStavGeo::FindExtremeMoments(CKombQvRec* combination, double& largest, double& largestAt,
                                         double& smallest, double& smallestAt)
{
    // The start values lie beyond real moments, so the first envelope found replaces them. They
    // also remain when sections exist but none has an envelope for this combination.
    largest = -1e19;
    smallest = 1e19;
    largestAt = 0.0;
    smallestAt = 0.0;
    for (CQvTverrElem* section : Sections()) {
        const CKombSnittGeoRec* envelope = EnvelopeOf(section, combination);
        if (!envelope)
            continue;
        if (envelope->GetValue(KS_MOMENT_MAX) > largest) {
            largest = envelope->GetValue(KS_MOMENT_MAX);
            largestAt = section->GetPosition();
        }
        if (envelope->GetValue(KS_MOMENT_MIN) < smallest) {
            smallest = envelope->GetValue(KS_MOMENT_MIN);
            smallestAt = section->GetPosition();
        }
    }
}

// The term is used when it acts against V, and it is capped so that the shear cannot change sign.
// V = 100 with u = -30 gives 70, and with u = -150 gives 0; V = -100 with u = 40 gives -60 where
// negative shear may be reduced.
double CStatikkStavGeo::ReducedShear(double V, double u, bool positiveAllowed, bool negativeAllowed)
{
    if (V > 0.0)
        return positiveAllowed && u <= 0.0 ? V + std::max(u, -V) : V;
    if (V < 0.0)
        return negativeAllowed && u >= 0.0 ? V + std::min(u, -V) : V;
    return u;
}

int CStatikkStavGeo::AddCapacityCases(CKombQvRec* combination)
{
    double largest = 0.0;
    double smallest = 0.0;
    double largestAt = 0.0;
    double smallestAt = 0.0;
    // The member-wide extremes must be known before the first section is written, because every
    // case carries one of them as its limit moment.
    FindExtremeMoments(combination, largest, largestAt, smallest, smallestAt);
    // The support of the member: at the start when the start lies off the
    // origin along the axis, else at the end.
    const bool atStart = GetStartPosition(SG_GLOBAL) > kSupportAtStart;
    CKnuteOpplGeoElem* support = EndNode(!atStart);
    const int kind = support ? support->GetSupportType() : 0;
    const bool g = ReducesTowardsStart(kind);
    const bool h = ReducesTowardsEnd(kind);
    // Which sign of shear acts towards the support depends on the end it lies at, so the two
    // permissions change places. Kind 1 at the start lets positive shear be reduced, and at the
    // end negative shear.
    const bool positiveAllowed = atStart ? g : h;
    const bool negativeAllowed = atStart ? h : g;
    for (CQvTverrElem* section : Sections()) {
        const CKombSnittGeoRec* r = EnvelopeOf(section, combination);
        if (!r)
            continue;
        const float a = r->GetValue(KS_MOMENT_MAX);
        const float b = r->GetValue(KS_MOMENT_MIN);
        float V = r->GetValue(KS_SHEAR_MAX);
        float u = r->GetValue(KS_REDUCED_AT_MAX);
        // The shear of larger magnitude governs and takes its own reduced-shear term along; a
        // mixed pair would belong to different load situations. With 80 and -120 the section uses
        // -120, and equal magnitudes keep the maximum.
        if (std::fabs(V) < std::fabs(r->GetValue(KS_SHEAR_MIN))) {
            V = r->GetValue(KS_SHEAR_MIN);
            u = r->GetValue(KS_REDUCED_AT_MIN);
        }
        const auto reduced = static_cast<float>(ReducedShear(V, u, positiveAllowed, negativeAllowed));
        const auto write = [&](int index, float moment) {
            CQvRecord* record = AppendCase(section, ST_LIST_CAPACITY_SECTIONS, combination, index);
            if (!record)
                return;
            record->PutFloat(moment, KS_MOMENT);
            // The full shear goes to the shift and strut fields; the reduction reaches the stirrup
            // field alone.
            record->PutFloat(V, KS_SHIFT_SHEAR);
            record->PutFloat(V, KS_STRUT_SHEAR);
            record->PutFloat(reduced, KS_STIRRUP_SHEAR);
            // The limit is the member's extreme on the same side as this moment; a moment of 0
            // takes the smallest.
            record->PutFloat(static_cast<float>(moment > 0.0f ? largest : smallest), KS_LIMIT_MOMENT);
        };
        write(0, a);
        // Equal extremes would give the same case twice, so the second is written for a smaller
        // moment alone.
        if (b < a)
            write(1, b);
    }
    return 1;
}

// Index 0 is the positive side and index 1 the negative, also when just one is written. Moments 50
// and 20 give one case of 20 plus 30; 50 and -10 give 0 plus 50 and 0 plus -10. Where both are 0
// there is no case.
int CStatikkStavGeo::AddCrackCases(CKombQvRec* combination)
{
    for (CQvTverrElem* section : Sections()) {
        const CKombSnittGeoRec* r = EnvelopeOf(section, combination);
        if (!r)
            continue;
        const float a = r->GetValue(KS_MOMENT_MAX);
        const float b = r->GetValue(KS_MOMENT_MIN);
        const auto write = [&](int index, float permanent, float total) {
            if (CQvRecord* record = AppendCase(section, ST_LIST_CRACK_SECTIONS, combination, index)) {
                record->PutFloat(permanent, RS_PERMANENT);
                record->PutFloat(total - permanent, RS_VARIABLE);
            }
        };
        // The permanent part: the moment of the same sign and smaller
        // magnitude, or 0.
        if (a > 0.0f)
            write(0, std::max(b, 0.0f), a);
        if (b < 0.0f)
            write(1, std::min(a, 0.0f), b);
    }
    return 1;
}
