/*
 * Holds the T-beam's own part of a member: one more child list for bars in the flange, and design
 * and checks run on a temporary flange width. The list hooks answer for that one list type and
 * pass other types to the base class. The three calculation overrides hand their base call as a
 * lambda to one helper, which swaps the section's overhangs for the acting ones, runs it and puts
 * the stored overhangs back.
 */
#include "concrete/members/CBTBjeStav.h"

#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBTBjeTverr.h"
#include "concrete/members/CKFlensQvRec.h"
#include "concrete/members/CKLArmSQvListe.h"
#include "concrete/members/CKLArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBTBjeStav, CBBjeStav, 510 | VERSIONABLE_SCHEMA)

CQvTverrElem* CBTBjeStav::CreateSection()
{
    return new CBTBjeTverr;
}

namespace {

// The data version in which the format of a T-beam bar last changed, and
// the first that holds its flange bar data.
constexpr int kLastChange = 612;
constexpr int kVersionWithFlangeBars = 613;
constexpr int kOldFormatFlag = 0x10;

} // namespace

std::vector<int> CBTBjeStav::GetOwnListTypes() const
{
    std::vector<int> types = CBBjeStav::GetOwnListTypes();
    types.push_back(CM_LIST_FLANGE_BAR_DATA);
    return types;
}

CQvRecordList** CBTBjeStav::GetChildList(int typeId)
{
    // The address of the pointer is returned, not the list, so that the caller can fill or replace
    // the slot itself.
    return typeId == CM_LIST_FLANGE_BAR_DATA ? &m_flangeBarData : CBBjeStav::GetChildList(typeId);
}

int CBTBjeStav::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kLastChange, kOldFormatFlag, flags,
                                [this](int& f) { return CBBjeStav::GetFileFormatFlags(f); });
}

bool CBTBjeStav::IsMemberInFile(CObject* member) const
{
    // The null test comes first because an unset flange list is null too and would otherwise match
    // a null member.
    if (member && member == m_flangeBarData && GetFileDataVersion() < kVersionWithFlangeBars)
        return false;
    return CBBjeStav::IsMemberInFile(member);
}

CQvRecord* CBTBjeStav::CreateOwnChild(int typeId)
{
    return typeId == CM_LIST_FLANGE_BAR_DATA ? new CKLArmSQvRec : CBBjeStav::CreateOwnChild(typeId);
}

void CBTBjeStav::ResetState(bool loading)
{
    // The flags are set before the base class resets its state, so that its work already meets the
    // list marked as flange bars.
    if (auto* flange = dynamic_cast<CKLArmSQvListe*>(m_flangeBarData)) {
        flange->SetFaceFlag(0);
        flange->SetFlangeFlag(1);
    }
    CBBjeStav::ResetState(loading);
}

namespace {

// The user's overhangs of a T-section, set back when the guard ends, also
// when a calculation is cancelled (thrown) half-way.
class ActingFlanges {
public:
    // The old overhangs are read in the initializer list, before the body overwrites them. The
    // geometry is held by reference and must outlive the guard.
    ActingFlanges(CBTBjeTGQvRec& geometry, float each)
        : m_geometry(geometry), m_left(geometry.GetLeftFlange()), m_right(geometry.GetRightFlange())
    {
        m_geometry.SetActingFlanges(each, each);
    }
    ~ActingFlanges() { m_geometry.SetActingFlanges(m_left, m_right); }
    ActingFlanges(const ActingFlanges&) = delete;
    ActingFlanges& operator=(const ActingFlanges&) = delete;

private:
    CBTBjeTGQvRec& m_geometry;
    float m_left;
    float m_right;
};

} // namespace

template <class Walk>
bool CBTBjeStav::WithActingFlanges(Walk walk)
{
    auto* flange = m_flanges ? dynamic_cast<CKFlensQvRec*>(m_flanges->GetAt(0)) : nullptr;
    auto* geometry = dynamic_cast<CBTBjeTGQvRec*>(FindSectionAt(0.0f, false));
    if (!flange || !geometry)
        return walk();
    // The width is split evenly: an effective value of 1200 gives 600 on each side, whatever the
    // user's overhangs are. The guard has to be a named local, since a temporary would set the
    // overhangs back before the walk starts.
    const ActingFlanges acting(*geometry, flange->GetValue() / 2.0f);
    return walk();
}

bool CBTBjeStav::DesignSections(CQvRecord* key, int mode)
{
    return WithActingFlanges([&] { return CBBjeStav::DesignSections(key, mode); });
}

bool CBTBjeStav::CheckSectionCapacities(CQvRecord* key, int mode)
{
    return WithActingFlanges([&] { return CBBjeStav::CheckSectionCapacities(key, mode); });
}

bool CBTBjeStav::CheckSectionCracks(CQvRecord* key, int mode)
{
    return WithActingFlanges([&] { return CBBjeStav::CheckSectionCracks(key, mode); });
}
