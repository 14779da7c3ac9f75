/*
 * Holds CEdit's run-time class information; its methods are inline in the header.
 */
#include "platform/dialog/CEdit.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)
