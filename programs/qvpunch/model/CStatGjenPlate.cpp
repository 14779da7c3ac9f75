// The plate model object: its lists, its set-up, the file, the sections it
// sets up and the check of the covers. The gathering of the results is in
// CStatGjenPlateResults.cpp, the printout and the drawing in
// CStatGjenPlatePrint.cpp.
#include "programs/qvpunch/model/CStatGjenPlate.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlateTverr.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/CBTArmSkjaer.h"
#include "concrete/plates/CBTArmSkjaerRec.h"
#include "concrete/plates/CQvLastflateRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "concrete/plates/PlateStrings.h"
#include "programs/qvpunch/model/CBTMinArmSkGjRec.h"
#include "programs/qvpunch/model/CQvGjennomKjor.h"
#include "programs/qvpunch/model/PunchTypes.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsFileVersions.h"

#include <algorithm>
#include <cmath>

// Keeps the result lists of the plate model object and sets up the sections the punching run works
// on. Initialize makes the lists in a fixed order that the lookups and the file share. ResetState
// puts a base section first in the X and Z lists, and later sections are copied from these, so the
// record at index 0 must be in place before any other is set up. The oblique direction builds its
// own first section from the X and Z base sections. The cover check reads the same two base
// sections.
IMPLEMENT_SERIAL(CStatGjenPlate, CBStatikkPlate, 510 | VERSIONABLE_SCHEMA)

namespace {

// The lists of the object, in the order it makes them (and the file holds
// them, after those of the base).
constexpr int kResultLists[] = {CP_LIST_PUNCHING_SUMMARY, QP_LIST_SHEAR_Z, QP_LIST_SHEAR_OBLIQUE, QP_LIST_SIDES_X,
                                QP_LIST_SIDES_Z,          QP_LIST_SIDES_OBLIQUE, QP_LIST_MINIMUM};

// The last data version whose files are asked list by list, and the first
// with the side and minimum lists.
constexpr int kLastListwiseVersion = 603;
constexpr int kVersionWithSides = 604;

// The tolerance of the cover check, mm.
constexpr float kCoverTolerance = 0.2f;

// The base section is whatever stands at index 0, so the order of a section list matters: trimming
// removes from the tail and leaves this record. A record of another class gives null.
CBPlateTverr* FirstSection(const CQvRecordList* list)
{
    return list ? dynamic_cast<CBPlateTverr*>(list->GetAt(0)) : nullptr;
}

// The first bar group of the section's given top bars; null without one.
const CBTArmSQvRec* FirstTopGroup(const CBPlateTverr* section)
{
    const CBTArmStrekk* bars = section ? section->GetBarListById(CM_LIST_GIVEN_TOP) : nullptr;
    return bars ? dynamic_cast<const CBTArmSQvRec*>(bars->GetAt(0)) : nullptr;
}

// A missing section or bar list counts as area 0, so InitObliqueSection can compare both
// directions without testing for null.
double AnchoredTopArea(const CBPlateTverr* section)
{
    CBTArmStrekk* bars = section ? section->GetBarListById(CM_LIST_GIVEN_TOP) : nullptr;
    return bars ? bars->AnchoredAreaSum() : 0.0;
}

} // namespace

// Lists.

void CStatGjenPlate::Initialize()
{
    CBStatikkPlate::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    for (const int typeId : kResultLists) {
        // The run record picks the list class for the id. Without a run record, or for an id it
        // does not know, a plain list takes its place, so that no result list stays null.
        CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
        if (!list)
            list = new CQvRecordList;
        list->SetOwned(true);
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

// Gives the address of the member, not the list, so that Initialize can store a new list through
// it.
CQvRecordList** CStatGjenPlate::GetChildList(int typeId)
{
    switch (typeId) {
    case CP_LIST_PUNCHING_SUMMARY:
        return &m_shearX;
    case QP_LIST_SHEAR_Z:
        return &m_shearZ;
    case QP_LIST_SHEAR_OBLIQUE:
        return &m_shearOblique;
    case QP_LIST_SIDES_X:
        return &m_sidesX;
    case QP_LIST_SIDES_Z:
        return &m_sidesZ;
    case QP_LIST_SIDES_OBLIQUE:
        return &m_sidesOblique;
    case QP_LIST_MINIMUM:
        return &m_minimum;
    default:
        return CBStatikkPlate::GetChildList(typeId);
    }
}

// Finds the type by comparing pointers. Null is turned away first, since it would otherwise match
// a member whose list is not made yet.
int CStatGjenPlate::GetChildListType(CQvRecordList* list) const
{
    if (!list)
        return 0;
    for (const int typeId : kResultLists) {
        if (*const_cast<CStatGjenPlate*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CBStatikkPlate::GetChildListType(list);
}

CQvRecord* CStatGjenPlate::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    switch (GetChildListType(list)) {
    case CP_LIST_PUNCHING_SUMMARY:
    case QP_LIST_SHEAR_Z:
    case QP_LIST_SHEAR_OBLIQUE:
    case QP_LIST_SIDES_X:
    case QP_LIST_SIDES_Z:
    case QP_LIST_SIDES_OBLIQUE:
        return new CBTArmSkGjRec;
    case QP_LIST_MINIMUM:
        return new CBTMinArmSkGjRec;
    default:
        return CBStatikkPlate::CreateChild(list, kind, fieldId);
    }
}

CQvLastflateRec* CStatGjenPlate::GetLoadArea() const
{
    return m_loadAreas ? dynamic_cast<CQvLastflateRec*>(m_loadAreas->GetAt(0)) : nullptr;
}

CQvRecordList* CStatGjenPlate::GetShearReinforcement(int kind) const
{
    switch (kind) {
    case QP_KIND_X:
        return m_shearX;
    case QP_KIND_Z:
        return m_shearZ;
    case QP_KIND_OBLIQUE:
        return m_shearOblique;
    default:
        return nullptr;
    }
}

CQvRecordList* CStatGjenPlate::GetShearCapacities(int kind) const
{
    switch (kind) {
    case QP_KIND_X:
        return m_sidesX;
    case QP_KIND_Z:
        return m_sidesZ;
    case QP_KIND_OBLIQUE:
        return m_sidesOblique;
    default:
        return nullptr;
    }
}

// Adding null leaves the making of the record to the list; the position then leads to the record
// it made.
CQvRecord* CStatGjenPlate::Append(CQvRecordList* list)
{
    const POSITION at = list ? list->AddTail(nullptr) : nullptr;
    return at ? list->GetRecordAt(at) : nullptr;
}

// Set-up and the file.

void CStatGjenPlate::ResetState(bool loading)
{
    // An object being read keeps what the file holds; only lists that are still empty are filled,
    // and this happens before the base resets its state.
    if (!loading) {
        if (m_loadAreas && m_loadAreas->GetCount() == 0)
            m_loadAreas->AddTail(nullptr);
        CBPlate* plate = GetPlate();
        for (CQvRecordList* sections : {plate ? plate->GetStations() : nullptr, m_sections}) {
            if (sections && sections->GetCount() == 0) {
                // The record is already in its list here, so InitSection finds it at index 0 and
                // treats it as the base section instead of copying.
                if (auto* base = dynamic_cast<CBPlateTverr*>(Append(sections)))
                    InitSection(base, 0.0);
            }
        }
    }
    CBStatikkPlate::ResetState(loading);
}

int CStatGjenPlate::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastListwiseVersion, QP_FILE_ASK_LISTS, flags,
                                [this](int& f) { return CBStatikkPlate::GetFileFormatFlags(f); });
}

bool CStatGjenPlate::IsMemberInFile(CObject* member) const
{
    const bool sideOrMinimum =
        member && (member == m_sidesX || member == m_sidesZ || member == m_sidesOblique || member == m_minimum);
    // Files of data version 603 do not hold these four lists, so they are left out there; from 604
    // on the base decides, as for the other members.
    if (sideOrMinimum && GetFileDataVersion() < kVersionWithSides)
        return false;
    return CBStatikkPlate::IsMemberInFile(member);
}

// The sections the punching run makes.

void CStatGjenPlate::InitSection(CBPlateTverr* section, double position)
{
    if (!section)
        return;
    // The place in the owner list decides: the first section, or one whose list has no section
    // first, becomes a base at position 0; any later one copies the first.
    CBPlateTverr* base = FirstSection(section->GetOwnerList());
    if (!base || base == section) {
        const CQvGjennomKjor* run = CQvGjennomKjor::Of(this);
        section->PutFloat(0.0f, TV_POSITION);
        section->PutRecordPtr(run ? run->GetSectionGeometry() : nullptr, TV_GEOMETRY);
        return;
    }
    section->CopyFromSection(*base, position);
    section->SelectBarLists(4);
}

int CStatGjenPlate::InitObliqueSection(CBPlateTverr* section, double position, double angle)
{
    if (!section)
        return 0;
    // Only the first oblique section is worked out from the angle. Later ones copy it, so the
    // angle passed with them has no effect.
    CBPlateTverr* first = FirstSection(m_diagonalSections);
    if (first && first != section) {
        section->CopyFromSection(*first, position);
        const CBTArmSkjaer* punching = section->GetGivenPunching();
        // The copy brings the punching group of the first section along; its count is set to 0 so
        // that the new section does not start with that section's number.
        if (CQvRecord* group = punching ? punching->GetAt(0) : nullptr)
            group->PutInt(0, SK_COUNT);
        return section->CopySecondPairToFirst();
    }
    const CQvGjennomKjor* run = CQvGjennomKjor::Of(this);
    section->PutFloat(0.0f, TV_POSITION);
    section->PutRecordPtr(run ? run->GetSectionGeometry() : nullptr, TV_GEOMETRY);
    const CBPlate* plate = GetPlate();
    CBPlateTverr* xBase = plate ? FirstSection(plate->GetStations()) : nullptr;
    CBPlateTverr* zBase = FirstSection(m_sections);
    const double asX = AnchoredTopArea(xBase);
    const double asZ = AnchoredTopArea(zBase);
    // On equal areas the Z section is taken. A direction without a base section has area 0 and can
    // be chosen as the smaller; then nothing is copied, and the section keeps the position and
    // geometry set above.
    CBPlateTverr* smaller = asX >= asZ ? zBase : xBase;
    if (smaller)
        section->CopyFromSection(*smaller, position);
    section->SelectBarLists(1);
    section->CopySecondPairToFirst();
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // The area across the oblique line weights X by the squared sine and Z by the squared cosine.
    // With 800 for X, 600 for Z and 45 degrees it is 700, so 100 is added to the 600 copied from
    // Z. At angle 0 it equals the Z area, and nothing is added.
    const double oblique = asX * sine * sine + asZ * cosine * cosine;
    const double added = oblique - std::min(asX, asZ);
    if (added > 0.0) {
        // A nonzero status ends the set-up before the pairs are made equal, and the caller gets it
        // as the answer.
        if (const int status = section->PlaceRequiredBars(added, section->GetBarList(false)))
            return status;
    }
    // Must follow the placing, so that bars added to the first pair reach the second as well.
    return section->CopyFirstPairToSecond();
}

// The check of the covers.

int CStatGjenPlate::CheckCovers()
{
    // Only the first given top group of each base section is compared; further groups do not enter
    // the check.
    const CBPlate* plate = GetPlate();
    const CBTArmSQvRec* x = FirstTopGroup(plate ? FirstSection(plate->GetStations()) : nullptr);
    const CBTArmSQvRec* z = FirstTopGroup(FirstSection(m_sections));
    if (!x || !z)
        return static_cast<int>(IDS_CP_NO_TENSION_BARS_GIVEN);
    // With covers 35 for X and 25 for Z and Z bars of 10, the X bars rest exactly on the Z bars. A
    // cover of 34.9 still passes through the tolerance, 34.5 conflicts, and a larger gap always
    // agrees. Equal covers conflict unless the Z diameter is within the tolerance.
    const float cX = x->GetFloat(BA_COVER);
    const float cZ = z->GetFloat(BA_COVER);
    // The bars with the smaller cover lie outermost; the others lie on them.
    const bool agree = cX >= cZ ? cX + kCoverTolerance >= cZ + z->GetFloat(BA_DIAMETER)
                                : cZ + kCoverTolerance >= cX + x->GetFloat(BA_DIAMETER);
    return agree ? 0 : static_cast<int>(IDS_CP_CONFLICTING_COVERS);
}
