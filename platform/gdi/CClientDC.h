// The device context of a window's client area outside painting (rubber
// bands, markers, drawing at once); what it draws shows when it ends. Made
// for no window (nullptr) it is a context of the screen, for its metrics.
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/base/WinHandles.h"

#include <cstddef>
#include <cstdint>

class CWindowCanvas;
class CWnd;

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* wnd);
    explicit CClientDC(std::nullptr_t);
    explicit CClientDC(CWindowCanvas* canvas);
    ~CClientDC() override;

    // The window drawn on, or null.
    HWND m_hWnd = nullptr;

private:
    CWindowCanvas* m_canvas = nullptr;
    std::uint64_t m_serial = 0;
};

// The device context of a whole window. The windows here have no frame of
// their own to draw on (the desktop or the toolkit draws it), so it draws
// on the client area as CClientDC does, with its origin there.
class CWindowDC : public CClientDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* wnd) : CClientDC(wnd) {}
    explicit CWindowDC(std::nullptr_t) : CClientDC(nullptr) {}
};
