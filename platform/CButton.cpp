/*
 * Gives CButton its runtime class information, with CWnd as base.
 */
#include "platform/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
