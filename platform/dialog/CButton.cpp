/*
 * Gives CButton its run-time class record, with CWnd as the base.
 */
#include "platform/dialog/CButton.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
