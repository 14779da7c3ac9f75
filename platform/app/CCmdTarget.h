// The base of everything that handles commands: documents, templates,
// windows and the application. A command is offered to a target's message
// map; routing targets (views, frames) pass it on to the next target.
#pragma once

#include "platform/base/CObject.h"
#include "platform/app/MessageMap.h"

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Offers a command (nCode CN_COMMAND or a control notification), an
    // update request (CN_UPDATE_COMMAND_UI with the CCmdUI as pExtra) or a
    // notification to this target's message map; answers whether it was
    // handled. With pHandlerInfo only asks whether a handler exists.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The wait cursor, counted: shown while any request is open.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // The first entry of this class's maps (most derived first) for the
    // message, code and id; null when none.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;
};

// The command code OnCmdMsg gets for a WM_NOTIFY notification.
constexpr int VkaloNotifyCode(UINT notifyCode)
{
    return static_cast<int>(MAKELONG(LOWORD(notifyCode), WM_NOTIFY));
}
