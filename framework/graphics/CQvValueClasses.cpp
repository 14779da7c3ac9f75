/*
 * Gives three value classes derived from CObject their run-time class information.
 */
#include "framework/graphics/CQvLine.h"
#include "framework/graphics/CQvSize.h"

IMPLEMENT_DYNAMIC(CQvPoint, CObject)
IMPLEMENT_DYNAMIC(CQvSize, CObject)
IMPLEMENT_DYNAMIC(CQvRect, CObject)
