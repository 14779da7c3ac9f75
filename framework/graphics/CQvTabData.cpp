/*
 * Defines the run-time class information that the header declares.
 */
#include "framework/graphics/CQvTabData.h"

IMPLEMENT_DYNAMIC(CQvTabData, CObject)
