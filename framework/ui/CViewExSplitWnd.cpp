/*
 * Looks up the active pane through the parent frame, with the keyboard focus as fallback.
 */
#include "framework/ui/CViewExSplitWnd.h"

#include "platform/window/CFrameWnd.h"
#include "platform/window/CView.h"

IMPLEMENT_DYNAMIC(CViewExSplitWnd, CSplitterWnd)

CWnd* CViewExSplitWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* pane = nullptr;
    if (CFrameWnd* frame = GetParentFrame())
        pane = frame->GetActiveView();
    if (!pane)
        pane = CWnd::GetFocus();
    // IsChildPane only serves to fill in row and column; its answer does not change the pane
    // returned.
    if (pane)
        IsChildPane(pane, pRow, pCol);
    return pane;
}
