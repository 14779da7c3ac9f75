#include "programs/qvsect/model/CBVeggTverr.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvsect/model/CBTMinArmVeggRec.h"
#include "programs/qvsect/model/CMinArmVeggDobbRec.h"
#include "programs/qvsect/model/CMinArmVeggEnkRec.h"

#include <algorithm>

IMPLEMENT_SERIAL(CBVeggTverr, CBSoyleTverr, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggDobbelTverr, CBVeggTverr, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CBVeggEnkelTverr, CBVeggTverr, 510 | VERSIONABLE_SCHEMA)

namespace {

// The face flags of the bar lists.
constexpr int kLeftFace = 1;
constexpr int kRightFace = 0;

} // namespace

CBTArmStrekk* CBVeggTverr::GetBarListById(int typeId) const
{
    return dynamic_cast<CBTArmStrekk*>(*const_cast<CBVeggTverr*>(this)->GetChildList(typeId));
}

std::vector<std::pair<int, int>> CBVeggTverr::GetColumnLists() const
{
    std::vector<std::pair<int, int>> lists = CBSoyleTverr::GetColumnLists();
    for (const int typeId : GetBarListTypes())
        lists.emplace_back(typeId, typeId);
    return lists;
}

CQvRecord* CBVeggTverr::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    const int typeId = GetChildListType(list);
    if (typeId == CM_LIST_REQUIRED_STIRRUPS || typeId == CM_LIST_GIVEN_STIRRUPS)
        return nullptr; // walls have no stirrups
    const std::vector<int> bars = GetBarListTypes();
    if (std::find(bars.begin(), bars.end(), typeId) != bars.end())
        return new CBTArmSQvRec;
    return CBSoyleTverr::CreateChild(list, kind, fieldId);
}

// The double-reinforced wall.

std::vector<int> CBVeggDobbelTverr::GetBarListTypes() const
{
    return {CM_LIST_REQUIRED_TOP, CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_TOP, CM_LIST_GIVEN_BOTTOM};
}

CQvRecordList** CBVeggDobbelTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_TOP:
        return &m_requiredRight;
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredLeft;
    case CM_LIST_GIVEN_TOP:
        return &m_givenRight;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenLeft;
    default:
        return CBVeggTverr::GetChildList(typeId);
    }
}

void CBVeggDobbelTverr::ResetState(bool loading)
{
    for (const int typeId : GetBarListTypes()) {
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(typeId == CM_LIST_REQUIRED_BOTTOM || typeId == CM_LIST_GIVEN_BOTTOM ? kLeftFace
                                                                                                  : kRightFace);
    }
    CBVeggTverr::ResetState(loading);
}

void CBVeggDobbelTverr::SelectBars(bool required)
{
    m_activeRight = GetBarListById(required ? CM_LIST_REQUIRED_TOP : CM_LIST_GIVEN_TOP);
    m_activeLeft = GetBarListById(required ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
}

CBTMinArmQvRec* CBVeggDobbelTverr::CreateMinimumRecord()
{
    return new CBTMinArmVeggDobbelRec;
}

double CBVeggDobbelTverr::GetMinBarDiameter(int side) const
{
    const CBTMinArmQvRec* minimum = GetMinReinforcement();
    if (!minimum)
        return 0.0;
    if (side == 1)
        return minimum->GetFloat(WD_LEFT_DIAMETER);
    if (side == 2)
        return minimum->GetFloat(WD_RIGHT_DIAMETER);
    return 0.0;
}

// The single-reinforced wall.

std::vector<int> CBVeggEnkelTverr::GetBarListTypes() const
{
    return {CM_LIST_REQUIRED_BOTTOM, CM_LIST_GIVEN_BOTTOM};
}

CQvRecordList** CBVeggEnkelTverr::GetChildList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_BOTTOM:
        return &m_requiredLayer;
    case CM_LIST_GIVEN_BOTTOM:
        return &m_givenLayer;
    default:
        return CBVeggTverr::GetChildList(typeId);
    }
}

void CBVeggEnkelTverr::ResetState(bool loading)
{
    for (const int typeId : GetBarListTypes()) {
        if (CBTArmStrekk* list = GetBarListById(typeId))
            list->SetFaceFlag(kLeftFace);
    }
    CBVeggTverr::ResetState(loading);
}

void CBVeggEnkelTverr::SelectBars(bool required)
{
    m_activeLayer = GetBarListById(required ? CM_LIST_REQUIRED_BOTTOM : CM_LIST_GIVEN_BOTTOM);
}

CBTMinArmQvRec* CBVeggEnkelTverr::CreateMinimumRecord()
{
    return new CBTMinArmVeggEnkelRec;
}

double CBVeggEnkelTverr::GetMinBarDiameter(int) const
{
    const CBTMinArmQvRec* minimum = GetMinReinforcement();
    return minimum ? minimum->GetFloat(WE_DIAMETER) : 0.0;
}
