/*
 * Defines the runtime class information of three small CObject classes.
 */
#include "framework/model/CQvLine.h"
#include "framework/model/CQvSize.h"

IMPLEMENT_DYNAMIC(CQvPoint, CObject)
IMPLEMENT_DYNAMIC(CQvSize, CObject)
IMPLEMENT_DYNAMIC(CQvRect, CObject)
