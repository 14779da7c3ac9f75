/*
 * Implements the run-time class information of CQvDataDestination, derived from CObject.
 */
#include "framework/core/CQvDataDestination.h"

IMPLEMENT_DYNAMIC(CQvDataDestination, CObject)
