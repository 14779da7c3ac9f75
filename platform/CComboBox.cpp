/*
 * Gives CComboBox its runtime class information, with CWnd as base.
 */
#include "platform/CComboBox.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)
