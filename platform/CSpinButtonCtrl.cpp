/*
 * Gives CSpinButtonCtrl its runtime class information, with CWnd as base.
 */
#include "platform/CSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
