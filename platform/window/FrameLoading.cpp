#include "platform/window/FrameLoading.h"

#include "platform/window/CFrameWnd.h"

BOOL LoadFrameOrDelete(CFrameWnd* frame, UINT resourceId, DWORD style)
{
    // A creation that fails in a step of the frame destroys its window, and
    // the frame deletes itself with it: it must not be touched then. A frame
    // that failed otherwise is destroyed here.
    bool deleted = false;
    frame->WatchDeletion(&deleted);
    if (!frame->LoadFrame(resourceId, style)) {
        if (!deleted) {
            frame->WatchDeletion(nullptr);
            if (frame->GetSafeHwnd())
                frame->DestroyWindow();
            else
                delete frame;
        }
        return FALSE;
    }
    frame->WatchDeletion(nullptr);
    return TRUE;
}
