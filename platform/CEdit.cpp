/*
 * Gives CEdit its runtime class information, with CWnd as base.
 */
#include "platform/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)
