/*
 * Maps kind codes and list ids to newly made column objects. Each function is a plain switch that
 * keeps no state and hands the new object to its caller, so the geometry and member switches must
 * cover the same kinds to give a column both parts.
 */
#include "concrete/plates/ColumnFactories.h"

#include "concrete/members/CBTArmBoyleRec.h"
#include "concrete/members/CBTArmNodvBoyle.h"
#include "concrete/members/CBTArmNodvStrekk.h"
#include "concrete/members/CBTArmStrekk.h"
#include "concrete/members/ConcreteListTypes.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBRSoyTGQvRec.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBSSoyTGQvRec.h"
#include "concrete/plates/CBSoyStavQvElem.h"
#include "concrete/plates/CBSoyTGQvRec.h"
#include "concrete/plates/PlateListTypes.h"

CBetTGQvRec* CreateColumnGeometry(int kind)
{
    switch (kind) {
    case CP_KIND_COLUMN:
        return new CBSoyTGQvRec;
    case CP_KIND_RECT_COLUMN:
        return new CBRSoyTGQvRec;
    case CP_KIND_ROUND_COLUMN:
        return new CBSSoyTGQvRec;
    // An unknown kind makes nothing, so callers must be ready for null.
    default:
        return nullptr;
    }
}

CBetStavQvElem* CreateColumnMember(int kind)
{
    switch (kind) {
    case CP_KIND_COLUMN:
        return new CBSoyStavQvElem;
    case CP_KIND_RECT_COLUMN:
        return new CBRSoyStav;
    case CP_KIND_ROUND_COLUMN:
        return new CBSSoyStav;
    default:
        return nullptr;
    }
}

CQvRecordList* CreateColumnList(int typeId)
{
    switch (typeId) {
    case CM_LIST_REQUIRED_BOTTOM:
    case CM_LIST_REQUIRED_TOP:
    case CP_LIST_REQUIRED_BARS:
        return new CBTArmNodvStrekk;
    case CM_LIST_GIVEN_BOTTOM:
    case CM_LIST_GIVEN_TOP:
    case CP_LIST_GIVEN_BARS:
        return new CBTArmStrekk;
    case CM_LIST_REQUIRED_STIRRUPS:
        return new CBTArmNodvBoyle;
    case CM_LIST_GIVEN_STIRRUPS:
        return new CBTArmBoyleRec;
    case CP_LIST_INTERACTION:
    case CP_LIST_STIFFNESS:
    // The result lists are made under 275 and 276, although the section addresses them as 273 and
    // 274; asking here for 273 or 274 gives null.
    case CP_MAKE_CAPACITY_RESULTS:
    case CP_MAKE_CRACK_RESULTS:
        return new CQvRecordList;
    default:
        return nullptr;
    }
}
