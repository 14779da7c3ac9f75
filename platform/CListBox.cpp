/*
 * Gives CListBox its runtime class information, with CWnd as base.
 */
#include "platform/CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)
