/*
 * Gives CStatic its runtime class information, with CWnd as base.
 */
#include "platform/CStatic.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
