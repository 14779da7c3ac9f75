/*
 * Feeds the punching check of a footing's plate and gathers its results. The X direction keeps its
 * sections in the plate member's list, the Z direction in m_sections, and the first section of
 * each is the pattern for the rest. SyncSectionRecords therefore has to give those first sections
 * their bars before InitControlSection and PrepareControlSection copy from them. AddLoadCases
 * turns the column forces into loads, and FillPunchingResults reads the finished sections into
 * lists found through the footing above this record.
 */
#include "programs/qvsoil/model/CGeoPlateStatikk.h"

#include "concrete/members/CBDekBjeTverr.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CQvGeoFlate.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/CTGPLastRec.h"
#include "concrete/plates/CTGPResult.h"
#include "concrete/plates/CollectPunchingResult.h"
#include "concrete/plates/PlateFactories.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CKombSnittGeoRec.h"
#include "programs/qvsoil/model/CStatikkStavGeo.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CGeoPlateStatikk, CBStatikkPlate, 510 | VERSIONABLE_SCHEMA)

namespace {

// Two extremes closer than this are one value (kN, kNm).
constexpr double kSameExtreme = 0.01;
// A section within this of the face of the load area is the section at
// the face, mm.
constexpr double kFaceTolerance = 1.0;

// Null for a missing list or a first record of another class, so callers test the answer before
// copying from it.
CBPlateTverr* FirstSection(const CQvRecordList* list)
{
    return list ? dynamic_cast<CBPlateTverr*>(list->GetAt(0)) : nullptr;
}

// Adding null asks the list to make the record itself. The answer is null when there is no list or
// nothing was made.
CQvRecord* Append(CQvRecordList* list)
{
    const POSITION at = list ? list->AddTail(nullptr) : nullptr;
    return at ? list->GetRecordAt(at) : nullptr;
}

void Empty(CQvRecordList* list)
{
    if (list)
        list->RemoveAll();
}

// Only the first record of the list stays.
void KeepFirst(CQvRecordList* list)
{
    // Running from the end keeps the remaining indices valid while records go, and index 0 is
    // never reached. A null list starts at 0, so the loop does not run.
    for (int i = list ? list->GetCount() - 1 : 0; i > 0; --i)
        list->RemoveAtIndex(i);
}

// The bottom bars of the last section of the member; null without one.
CBTArmStrekk* LastBottomBars(const CStavQvElem* member)
{
    const CQvRecordList* stations = member ? member->GetStations() : nullptr;
    const int count = stations ? stations->GetCount() : 0;
    auto* section = count > 0 ? dynamic_cast<CBDekBjeTverr*>(stations->GetAt(count - 1)) : nullptr;
    return section ? section->GetBarListById(CM_LIST_GIVEN_BOTTOM) : nullptr;
}

} // namespace

// Lists.

void CGeoPlateStatikk::Initialize()
{
    CBStatikkPlate::Initialize();
    MakePlateList(*this, GT_LIST_PUNCHING);
}

void CGeoPlateStatikk::ResetState(bool loading)
{
    // Outside loading the plate has to have a load area, as the column's shape and the loads are
    // kept in it. While loading, the list is left as it is.
    if (!loading && m_loadAreas && m_loadAreas->GetCount() == 0)
        m_loadAreas->AddTail(nullptr);
    CBStatikkPlate::ResetState(loading);
}

CQvRecordList** CGeoPlateStatikk::GetChildList(int typeId)
{
    if (typeId == GT_LIST_PUNCHING)
        return &m_geoResults;
    return CBStatikkPlate::GetChildList(typeId);
}

int CGeoPlateStatikk::GetChildListType(CQvRecordList* list) const
{
    // m_geoResults starts as null, so without the first test a null list would be taken for the
    // punching list.
    if (list && list == m_geoResults)
        return GT_LIST_PUNCHING;
    return CBStatikkPlate::GetChildListType(list);
}

CQvRecord* CGeoPlateStatikk::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Answering null here keeps the base class from making a record of its own for this list.
    if (list && list == m_geoResults)
        return nullptr;
    return CBStatikkPlate::CreateChild(list, kind, fieldId);
}

CQvLastflateRec* CGeoPlateStatikk::GetLoadArea() const
{
    return m_loadAreas ? dynamic_cast<CQvLastflateRec*>(m_loadAreas->GetAt(0)) : nullptr;
}

CGFundProblem* CGeoPlateStatikk::GetFooting() const
{
    // The footing may be several owners up, so the search climbs until it meets one. Null means
    // the plate does not belong to a footing.
    for (CQvRecord* owner = GetParentRecord(); owner; owner = owner->GetParentRecord()) {
        if (auto* footing = dynamic_cast<CGFundProblem*>(owner))
            return footing;
    }
    return nullptr;
}

// The column on the plate and the sections.

void CGeoPlateStatikk::SetPlateValues(int kind, double size1, double size2, double x, double z)
{
    if (!m_loadAreas)
        return;
    if (m_loadAreas->GetCount() == 0)
        m_loadAreas->AddTail(nullptr);
    if (auto* area = dynamic_cast<CQvFlateRec*>(m_loadAreas->GetAt(0)))
        area->SetShape(kind, size1, size2, x, z);
}

CQvRecord* CGeoPlateStatikk::InsertByPosition(float position, CQvRecord* geometry)
{
    if (!m_sections)
        return nullptr;
    // The list is taken to be in ascending order, and the strict comparison puts a new section
    // after those at the same position: 300 added to 0, 300, 600 lands just before 600.
    POSITION pos = m_sections->GetHeadPosition();
    POSITION before = nullptr;
    while (pos) {
        // GetNextRecord moves pos on, so the place of the section being tested has to be kept for
        // InsertBefore.
        const POSITION current = pos;
        const CQvRecord* section = m_sections->GetNextRecord(pos);
        if (section && section->GetFloat(TV_POSITION) > position) {
            before = current;
            break;
        }
    }
    const POSITION added = before ? m_sections->InsertBefore(before, nullptr) : m_sections->AddTail(nullptr);
    CQvRecord* section = added ? m_sections->GetRecordAt(added) : nullptr;
    if (!section)
        return nullptr;
    section->PutFloat(position, TV_POSITION);
    section->SetRecordPtr(geometry, QV_CHANGE_POST_HOOK, nullptr, TV_GEOMETRY);
    return section;
}

// The column forces as loads of the load area.

int CGeoPlateStatikk::ClearLoadCases()
{
    const CQvLastflateRec* area = GetLoadArea();
    Empty(area ? area->GetLoads() : nullptr);
    return 1;
}

// Loads are appended to those already there, so several combinations add up until ClearLoadCases
// is called.
int CGeoPlateStatikk::AddLoadCases(CKombQvRec* combination)
{
    const CGFundProblem* footing = GetFooting();
    const CStavQvElem* column = footing && footing->GetFirstGeometry() ? footing->GetColumn() : nullptr;
    CQvTverrElem* section = column ? column->GetStation(0) : nullptr;
    if (!section)
        return 0;
    const CKombSnittGeoRec* r = CStatikkStavGeo::EnvelopeOf(section, combination);
    // The edges are in mm and the area in m2: a plate of 2000 by 3000 gives 6. The indices are
    // taken relative to SP_LEFT, where m_edge starts.
    const double area = double(m_edge[SP_BOTTOM - SP_LEFT] - m_edge[SP_TOP - SP_LEFT]) *
                        double(m_edge[SP_RIGHT - SP_LEFT] - m_edge[SP_LEFT - SP_LEFT]) / (1000.0 * 1000.0);
    // A combination without an envelope reads as 0 throughout, which gives one load without force.
    const auto value = [r](int id) { return r ? double(r->GetValue(id)) : 0.0; };
    // Index 0 holds the value from the envelope's maximum and index 1 that from its minimum. N and
    // Mb change sign on the way to the plate, Ma does not.
    const double N[2] = {-value(KS_AXIAL_MAX), -value(KS_AXIAL_MIN)};
    const double Ma[2] = {value(KS_M2_MAX), value(KS_M2_MIN)};
    const double Mb[2] = {-value(KS_MOMENT_MAX), -value(KS_MOMENT_MIN)};
    const auto varies = [](const double (&pair)[2]) { return std::fabs(pair[0] - pair[1]) > kSameExtreme; };
    const CQvLastflateRec* loadArea = GetLoadArea();
    CQvRecordList* loads = loadArea ? loadArea->GetLoads() : nullptr;
    // A force whose extremes agree within 0.01 takes part once, with index 0, so that equal loads
    // are not checked twice. If N and Mb vary and Ma does not, 2 x 1 x 2 = 4 loads result; the
    // most is 8.
    for (int n = 0; n < (varies(N) ? 2 : 1); ++n) {
        for (int a = 0; a < (varies(Ma) ? 2 : 1); ++a) {
            for (int b = 0; b < (varies(Mb) ? 2 : 1); ++b) {
                CQvRecord* load = Append(loads);
                if (!load)
                    return 1;
                load->PutFloat(static_cast<float>(N[n]), PL_FORCE);
                load->PutFloat(static_cast<float>(Ma[a]), PL_MOMENT_X);
                load->PutFloat(static_cast<float>(Mb[b]), PL_MOMENT_Z);
                // The pressure acts against the force: N = -600 kN on 6 m2 gives 100 kN/m2. A
                // plate without area gets 0, which avoids the division.
                load->PutFloat(area > 0.0 ? static_cast<float>(-N[n] / area) : 0.0f, PL_DISTRIBUTED);
            }
        }
    }
    return 1;
}

// The sections of the plate.

int CGeoPlateStatikk::SyncSectionRecords(CStavQvElem* memberA, CStavQvElem* memberB)
{
    CBTArmStrekk* barsA = LastBottomBars(memberA);
    CBTArmStrekk* barsB = LastBottomBars(memberB);
    const CBPlate* plate = GetPlate();
    CQvRecordList* plateSections = plate ? plate->GetStations() : nullptr;
    CBPlateTverr* first = FirstSection(plateSections);
    CBPlateTverr* own = FirstSection(m_sections);
    // Everything is looked up before the first change, so an answer of 0 leaves both lists as they
    // were.
    if (!barsA || !barsB || !first || !own)
        return 0;
    // The sections removed here are the old copies. The pointers first and own stay valid because
    // KeepFirst spares index 0.
    KeepFirst(plateSections);
    KeepFirst(m_sections);
    if (CBTArmStrekk* target = first->GetBarListById(CM_LIST_GIVEN_BOTTOM))
        target->CopyFromList(barsA);
    if (CBTArmStrekk* target = own->GetBarListById(CM_LIST_GIVEN_BOTTOM))
        target->CopyFromList(barsB);
    return 1;
}

void CGeoPlateStatikk::InitControlSection(CBPlateTverr* section, double position)
{
    if (!section)
        return;
    CBPlateTverr* first = FirstSection(section->GetOwnerList());
    // The section is already in its list, so it can find itself as the first. It then becomes the
    // pattern at position 0, whatever position was passed, with the footing's first geometry.
    if (!first || first == section) {
        const CGFundProblem* footing = GetFooting();
        const CQvRecordList* geometries = footing ? footing->GetGeometries() : nullptr;
        section->PutFloat(0.0f, TV_POSITION);
        section->PutRecordPtr(geometries ? geometries->GetAt(0) : nullptr, TV_GEOMETRY);
        return;
    }
    section->CopyFromSection(*first, position);
    section->SelectBarLists(4);
}

// The area across the angle is a mean of both areas weighted by the squared sine and cosine, so it
// does not fall below the smaller one apart from rounding. With asX 800, asZ 500 and 30 degrees it
// is 200 + 375 = 575, and 75 has to be added.
double CGeoPlateStatikk::AddedDiagonalArea(double asX, double asZ, double angle)
{
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return asX * sine * sine + asZ * cosine * cosine - std::min(asX, asZ);
}

int CGeoPlateStatikk::PrepareControlSection(CBPlateTverr* section, double position, double angle)
{
    if (!section)
        return 0;
    CBPlateTverr* first = FirstSection(m_diagonalSections);
    // Later diagonal sections take over the finished first one, including the bars added for the
    // angle, so the area is not worked out again.
    if (first && first != section) {
        section->CopyFromSection(*first, position);
        const CBTArmSkjaer* punching = section->GetGivenPunching();
        // The copy brings the first section's punching group along; its count is set to 0 so that
        // this section starts without that reinforcement.
        if (CQvRecord* group = punching ? punching->GetAt(0) : nullptr)
            group->PutInt(0, SK_COUNT);
        return section->CopySecondPairToFirst();
    }
    InitControlSection(section, position);
    // The tension bars of the footing are its bottom bars.
    const int tension = GetDirection() ? CM_LIST_GIVEN_BOTTOM : CM_LIST_GIVEN_TOP;
    const auto anchoredArea = [tension](const CBPlateTverr* base) {
        CBTArmStrekk* bars = base ? base->GetBarListById(tension) : nullptr;
        return bars ? bars->AnchoredAreaSum() : 0.0;
    };
    const CBPlate* plate = GetPlate();
    CBPlateTverr* memberBase = plate ? FirstSection(plate->GetStations()) : nullptr;
    CBPlateTverr* plateBase = FirstSection(m_sections);
    const double d = anchoredArea(memberBase);
    const double e = anchoredArea(plateBase);
    // The base has to be the smaller area, because AddedDiagonalArea counts from the smaller one.
    // With d 800 and e 500 the Z section is copied; equal areas also take Z. A missing section
    // counts as area 0, and if it is chosen nothing is copied and the section keeps what
    // InitControlSection gave it.
    if (CBPlateTverr* smaller = d >= e ? plateBase : memberBase)
        section->CopyFromSection(*smaller, position);
    section->SelectBarLists(1);
    section->CopySecondPairToFirst();
    const double added = AddedDiagonalArea(d, e, angle);
    if (added > 0.0) {
        // A status other than 0 ends the method here, before the second pair has received the
        // added bars.
        if (const int status = section->PlaceRequiredBars(added, section->GetBarList(GetDirection() != 0)))
            return status;
    }
    // The sections copied from this one take the added bars too.
    section->CopyFirstPairToSecond();
    return 0;
}

// The results.

int CGeoPlateStatikk::FillPunchingResults()
{
    const CGFundProblem* footing = GetFooting();
    CQvRecordList* lists[4] = {};
    if (footing) {
        lists[0] = footing->GetPunchingList(0, 0);
        lists[1] = footing->GetPunchingList(0, 1);
        lists[2] = footing->GetPunchingList(3, 0);
        lists[3] = footing->GetPunchingList(3, 1);
    }
    // All four lists are emptied before anything is collected, so rows of an earlier calculation
    // do not remain when a direction has no sections.
    for (CQvRecordList* list : lists)
        Empty(list);
    // The sides of the load area, a circle as the square of equal area.
    const CQvLastflateRec* area = GetLoadArea();
    const double a = area ? area->GetSideLength(GF_SIDE_RIGHT, GF_SIZE_EQUAL_AREA) : 0.0;
    const double b = area ? area->GetSideLength(GF_SIDE_BOTTOM, GF_SIZE_EQUAL_AREA) : 0.0;
    const CBPlate* plate = GetPlate();
    CollectDirection(plate ? plate->GetStations() : nullptr, a, lists[0], lists[1]);
    CollectDirection(m_sections, b, lists[2], lists[3]);
    return 1;
}

void CGeoPlateStatikk::CollectDirection(const CQvRecordList* sections, double face, CQvRecordList* perSection,
                                        CQvRecordList* common)
{
    // The common record is made before the loop, so it exists even when no section reaches the
    // face.
    CQvRecord* overall = Append(common);
    for (POSITION pos = sections ? sections->GetHeadPosition() : nullptr; pos;) {
        auto* section = dynamic_cast<CBPlateTverr*>(sections->GetNextRecord(pos));
        if (!section)
            continue;
        // Sections on either side of the column count alike, by their distance. With face 200, one
        // at 199 is passed over, one at 200 goes into the common record only, and one at 201 keeps
        // its own row.
        const double d = std::fabs(section->GetFloat(TV_POSITION));
        if (!(d > face - kFaceTolerance))
            continue;
        CQvRecord* record = Append(perSection);
        if (!record || !overall)
            continue;
        CollectPunchingResult(*record, *section, *overall);
        double lower = 0.0, upper = 0.0;
        const CTGPResult* governing = FindGoverningPunching(*section).result;
        // Without a governing result, or one without an extent, the two side fields are not
        // written here.
        if (governing && governing->GetSideExtent(lower, upper)) {
            record->PutFloat(static_cast<float>(lower), GP_SIDE_LOWER);
            record->PutFloat(static_cast<float>(upper), GP_SIDE_UPPER);
        }
        // The section at the face counts for the common record only.
        if (d < face + kFaceTolerance)
            perSection->RemoveAtIndex(perSection->IndexOf(record));
    }
}
