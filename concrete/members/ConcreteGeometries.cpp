/*
 * Maps a kind code to a newly allocated geometry object, which the caller receives as a pointer to
 * the common base class.
 */
#include "concrete/members/ConcreteGeometries.h"

#include "concrete/members/CBBjeTGQvRec.h"
#include "concrete/members/CBDeBjTGQvRec.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBTBjeTGQvRec.h"
#include "concrete/members/CBToveisTGQvRec.h"
#include "concrete/members/CBVBjeTGQvRec.h"

CBetTGQvRec* CreateConcreteGeometry(int kind)
{
    switch (kind) {
    case 1:
        return new CBetTGQvRec;
    case 2:
        return new CBDeBjTGQvRec;
    case 3:
        return new CBDekkTGQvRec;
    case 4:
        return new CBBjeTGQvRec;
    case 5:
        return new CBRBjeTGQvRec;
    case 6:
        return new CBTBjeTGQvRec;
    case 7:
        return new CBVBjeTGQvRec;
    case 11:
        return new CBToveisTGQvRec;
    // The codes have a gap: 8 to 10 end here like any unknown code, so callers must be ready for
    // null.
    default:
        return nullptr;
    }
}
