/*
 * Keeps the paths of a drop in a heap record that the HDROP points to. MakeDropHandle copies the
 * paths in, DragQueryFile reads them, and DragFinish frees the record, after which the handle must
 * not be used.
 */
#include "platform/window/DropFiles.h"

#include "platform/base/CString.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

#include <algorithm>
#include <cstring>

using namespace vkalo::peer;

struct HDROP__ {
    std::vector<CString> paths;
};

HDROP MakeDropHandle(const std::vector<CString>& paths)
{
    HDROP drop = new HDROP__;
    drop->paths = paths;
    return drop;
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch)
{
    if (!hDrop)
        return 0;
    // Tested before the range check, which would refuse this index.
    if (iFile == 0xFFFFFFFF)
        return static_cast<UINT>(hDrop->paths.size());
    if (iFile >= hDrop->paths.size())
        return 0;
    const CString& path = hDrop->paths[iFile];
    if (!lpszFile || cch == 0)
        return static_cast<UINT>(path.GetLength());
    // One place is kept for the terminator: "a.txt" with cch 4 gives "a.t" and answers 3.
    const UINT count = std::min(static_cast<UINT>(path.GetLength()), cch - 1);
    std::memcpy(lpszFile, path.c_str(), count);
    lpszFile[count] = '\0';
    return count;
}

void DragFinish(HDROP hDrop)
{
    delete hDrop;
}

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    if (!IsLiveWindow(m_hWnd))
        return;
    m_hWnd->acceptsFiles = bAccept != FALSE;
    if (bAccept)
        m_hWnd->exStyle |= WS_EX_ACCEPTFILES;
    else
        m_hWnd->exStyle &= ~WS_EX_ACCEPTFILES;
    PeerAcceptFiles(m_hWnd);
}
