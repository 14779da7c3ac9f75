/*
 * Routes commands and notifications to handlers found in message maps. OnCmdMsg works out the kind
 * of message, FindMessageEntry searches the maps from the object's own class towards its bases,
 * and the entry's function is called with the details in an AFX_MSGCALL. The wait cursor methods
 * pass on to AfxDoWaitCursor.
 */
#include "platform/app/CCmdTarget.h"

#include "platform/app/CCmdUI.h"
#include "platform/window/CWaitCursor.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The entry with a null function ends the search of a map, and the null base ends the chain.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

namespace {

bool CodeMatches(const AFX_MSGMAP_ENTRY& entry, UINT nMessage, UINT nCode)
{
    if (nMessage == WM_NOTIFY)
        return LOWORD(entry.nCode) == LOWORD(nCode);
    return entry.nCode == nCode;
}

} // namespace

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    // The most derived map comes first, so its entries hide those of the bases.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->pfn; ++entry) {
            if (entry->nMessage != nMessage)
                continue;
            // Commands and notifications must also fall in the entry's range of ids; other
            // messages ignore nID.
            if (nMessage == WM_COMMAND || nMessage == WM_NOTIFY) {
                if (CodeMatches(*entry, nMessage, nCode) && nID >= entry->nID && nID <= entry->nLastID)
                    return entry;
            } else if (entry->nCode == nCode) {
                return entry;
            }
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT message = WM_COMMAND;
    UINT code = static_cast<UINT>(nCode);
    // A notification carries WM_NOTIFY in its high word: 0x004E0005 is notification code 5.
    if (nCode != CN_UPDATE_COMMAND_UI && nCode != CN_EVENT && HIWORD(code) == WM_NOTIFY) {
        message = WM_NOTIFY;
        code = LOWORD(code);
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, code, nID);
    if (!entry)
        return FALSE;
    // A caller that passes pHandlerInfo only learns who would handle the command; nothing is run.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    AFX_MSGCALL call;
    call.message = message;
    call.nID = nID;
    call.nCode = nCode;
    call.pExtra = pExtra;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        CCmdUI* cmdUI = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call, so a handler can set it to let routing go on, which makes the
        // answer FALSE.
        cmdUI->m_bContinueRouting = FALSE;
        entry->pfn(this, call);
        return !cmdUI->m_bContinueRouting;
    }
    return entry->pfn(this, call);
}

void CCmdTarget::BeginWaitCursor()
{
    AfxDoWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    AfxDoWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    AfxDoWaitCursor(0);
}
