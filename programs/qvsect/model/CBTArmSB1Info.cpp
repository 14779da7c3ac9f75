/*
 * Ties a layout to one reinforcement list of the run record's section and picks its columns by
 * list type and element kind. A root that is no run record gives a null source.
 */
#include "programs/qvsect/model/CBTArmSB1Info.h"

#include "concrete/members/CBTArmSQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsect/model/CZavudaa1QvRec.h"
#include "programs/qvsect/model/SectKinds.h"

IMPLEMENT_DYNAMIC(CBTArmSB1Info, CQvSpreadInfo)

namespace {

bool IsGroupList(int typeId)
{
    return typeId == CM_LIST_GIVEN_BOTTOM || typeId == CM_LIST_GIVEN_TOP || typeId == CP_LIST_GIVEN_BARS ||
           typeId == CM_LIST_GIVEN_FLANGE;
}

} // namespace

void CBTArmSB1Info::SetSource(int typeId, int kind, CQvDataSource* root)
{
    SetMainSource(root);
    const CZavudaa1QvRec* run = dynamic_cast<CZavudaa1QvRec*>(root);
    // One layout may be bound to list after list; columns left from the last one, such as the
    // other count column, must go first.
    UnbindAllColumns();
    SetSource(run ? run->GetSectionList(typeId) : nullptr);
    m_spacing = CountsBySpacing(kind) && typeId != CP_LIST_GIVEN_BARS;
    // m_spacing is already set here, so ShowsSpacing does not keep the answer of an earlier list.
    if (!IsGroupList(typeId))
        return;
    SetColumn(BA_DIAMETER, BA_DIAMETER);
    const int count = m_spacing ? BA_SPACING : BA_BARS;
    SetColumn(count, count);
    SetColumn(BA_BUNDLE, BA_BUNDLE);
    SetColumn(BA_COVER, BA_COVER);
}
