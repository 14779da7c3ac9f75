/*
 * Gives the abstract destination the runtime class that IsKindOf checks need.
 */
#include "framework/model/CQvDataDestination.h"

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)
