/*
 * Turns an element kind into a new record through two switches, one for the geometry and one for
 * the member. Both cover the same eight kinds, so a new kind needs a case in each. Nothing here
 * keeps the pointers, so the caller takes over what it gets and has to allow for null.
 */
#include "programs/qvsect/model/SectKindRecords.h"

#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBRBjeStav.h"
#include "concrete/members/CBTBjeStav.h"
#include "concrete/members/CBVBjeStav.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBSSoyStav.h"
#include "programs/qvsect/model/CBDVegTGB1Rec.h"
#include "programs/qvsect/model/CBDekkTGB1Rec.h"
#include "programs/qvsect/model/CBEVegTGB1Rec.h"
#include "programs/qvsect/model/CBRBjeTGB1Rec.h"
#include "programs/qvsect/model/CBRSoyTGB1Rec.h"
#include "programs/qvsect/model/CBSSoyTGB1Rec.h"
#include "programs/qvsect/model/CBTBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVBjeTGB1Rec.h"
#include "programs/qvsect/model/CBVeggStav.h"
#include "programs/qvsect/model/SectKinds.h"

CQvRecord* CreateSectGeometry(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return new CBDekkTGB1Rec;
    case SK_RECT_BEAM:
        return new CBRBjeTGB1Rec;
    case SK_T_BEAM:
        return new CBTBjeTGB1Rec;
    // The arbitrary beam has a geometry and a member class of its own, although it shares the
    // minimum record of the rectangular beam.
    case SK_ARBITRARY_BEAM:
        return new CBVBjeTGB1Rec;
    case SK_RECT_COLUMN:
        return new CBRSoyTGB1Rec;
    case SK_ROUND_COLUMN:
        return new CBSSoyTGB1Rec;
    case SK_DOUBLE_WALL:
        return new CBDVegTGB1Rec;
    case SK_SINGLE_WALL:
        return new CBEVegTGB1Rec;
    default:
        return nullptr;
    }
}

CQvRecord* CreateSectMember(int kind)
{
    switch (kind) {
    case SK_SLAB:
        return new CBDekStav;
    case SK_RECT_BEAM:
        return new CBRBjeStav;
    case SK_T_BEAM:
        return new CBTBjeStav;
    case SK_ARBITRARY_BEAM:
        return new CBVBjeStav;
    case SK_RECT_COLUMN:
        return new CBRSoyStav;
    case SK_ROUND_COLUMN:
        return new CBSSoyStav;
    case SK_DOUBLE_WALL:
        // Unlike the six members above, which come from the concrete library, the wall members are
        // the program's own.
        return new CBVeggDobbelStav;
    case SK_SINGLE_WALL:
        return new CBVeggEnkelStav;
    default:
        return nullptr;
    }
}
