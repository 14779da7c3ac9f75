/*
 * Gives the limit classes their run-time class records, on which type tests and checked downcasts
 * rest.
 */
#include "framework/ui/CQvMinMaxData.h"

IMPLEMENT_DYNAMIC(CQvMinMaxData, CObject)
IMPLEMENT_DYNAMIC(CQvIntMinMaxData, CQvMinMaxData)
IMPLEMENT_DYNAMIC(CQvLongMinMaxData, CQvMinMaxData)
IMPLEMENT_DYNAMIC(CQvFloatMinMaxData, CQvMinMaxData)
IMPLEMENT_DYNAMIC(CQvDoubleMinMaxData, CQvMinMaxData)
