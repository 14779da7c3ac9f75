/*
 * Turns a type code into a new load object that the caller takes over; a code of 7, say, gives the
 * same class as 0.
 */
#include "statics/model/CLoadTypes.h"

#include "statics/model/CJevnLastKBRec.h"
#include "statics/model/CMomentLastKBRec.h"
#include "statics/model/CPunktLastKBRec.h"
#include "statics/model/CTrapesLastKBRec.h"

CEnkLastQvRec* CreateLoadOfType(int type)
{
    switch (type) {
    case LT_POINT:
        return new CPunktLastKBRec;
    case LT_MOMENT:
        return new CMomentLastKBRec;
    case LT_TRAPEZOID:
        return new CTrapesLastKBRec;
    default:
        return new CJevnLastKBRec;
    }
}
