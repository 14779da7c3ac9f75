/*
 * Gives CComboBox its run-time class record, with CWnd as the base.
 */
#include "platform/dialog/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)
