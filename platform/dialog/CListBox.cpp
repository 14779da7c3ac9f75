/*
 * Ties CListBox to CWnd in the run-time class information.
 */
#include "platform/dialog/CListBox.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)
