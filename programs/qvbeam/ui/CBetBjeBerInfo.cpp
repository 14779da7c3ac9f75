/*
 * Adds columns 2 to 6 to the base layout, numbered as the calculation dialog binds its controls.
 */
#include "programs/qvbeam/ui/CBetBjeBerInfo.h"

#include "programs/qvbeam/model/CBetBjeBerRec.h"

CBetBjeBerInfo::CBetBjeBerInfo(CStatBjelkQvRec* run) : CStaBjeBerInfo(run)
{
    SetColumn(2, BB_MINIMUM);
    SetColumn(3, BB_REQUIRED);
    SetColumn(4, BB_CAPACITY);
    SetColumn(5, BB_QUANTITIES);
    SetColumn(6, BB_MODE);
}
