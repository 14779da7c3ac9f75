/*
 * Supplies the run-time class information that links CSpinButtonCtrl to its base CWnd.
 */
#include "platform/dialog/CSpinButtonCtrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
