/*
 * Supplies the run-time class information that links CStatic to CWnd.
 */
#include "platform/dialog/CStatic.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)
