// A "Static" control as an object. A picture static (SS_ICON, SS_BITMAP)
// shows the resource its text names ("#108"), or the bitmap set on it.
#pragma once

#include "platform/base/GdiHandles.h"
#include "platform/window/CWnd.h"
#include "platform/window/WinMessages.h"

class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF)
    {
        return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
    }
    // The bitmap a bitmap static shows instead of its resource's (not
    // owned); answers the one set before.
    HBITMAP SetBitmap(HBITMAP hBitmap)
    {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
    }
    HBITMAP GetBitmap() { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
};
