#include "concrete/members/CBTBjeTverr.h"

#include "concrete/members/CBTArmSFQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "statics/model/StaticsFileVersions.h"

IMPLEMENT_SERIAL(CBTBjeTverr, CBBjelkeTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The first data version whose files hold the flange bar lists, and the
// mark of the older format.
constexpr int kVersionWithFlangeBars = 613;
constexpr int kOldFormatFlag = 0x10;

} // namespace

std::vector<int> CBTBjeTverr::GetOwnListTypes() const
{
    std::vector<int> types = CBBjelkeTverr::GetOwnListTypes();
    types.insert(types.end(), {CM_LIST_REQUIRED_FLANGE, CM_LIST_GIVEN_FLANGE});
    return types;
}

CQvRecordList** CBTBjeTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_FLANGE:
        return &m_requiredFlange;
    case CM_LIST_GIVEN_FLANGE:
        return &m_givenFlange;
    default:
        return CBBjelkeTverr::GetChildList(typeId);
    }
}

CQvRecord* CBTBjeTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    if (typeId == CM_LIST_REQUIRED_FLANGE || typeId == CM_LIST_GIVEN_FLANGE) {
        if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
            return record;
        return new CBTArmSFQvRec;
    }
    return CBBjelkeTverr::CreateChild(list, kind, fieldId);
}

CBTMinArmQvRec* CBTBjeTverr::CreateMinimumRecord()
{
    return new CBTMinArmT_BjeRec;
}

void CBTBjeTverr::ResetState(bool loading)
{
    for (CQvRecordList* list : {m_requiredFlange, m_givenFlange}) {
        if (auto* bars = dynamic_cast<CBTArmStrekk*>(list)) {
            bars->SetFaceFlag(0);
            bars->SetFlangeFlag(1);
        }
    }
    CBBjelkeTverr::ResetState(loading);
}

int CBTBjeTverr::GetFileFormatFlags(int& flags)
{
    return VersionedFormatFlags(GetFileDataVersion(), kVersionWithFlangeBars - 1, kOldFormatFlag, flags,
                                [this](int& f) { return CBBjelkeTverr::GetFileFormatFlags(f); });
}

bool CBTBjeTverr::IsMemberInFile(CObject* member) const
{
    if (member && (member == m_requiredFlange || member == m_givenFlange) &&
        GetFileDataVersion() < kVersionWithFlangeBars)
        return false;
    return CBBjelkeTverr::IsMemberInFile(member);
}
