// The device context of a window's painting (BeginPaint .. EndPaint): it
// paints the invalid area of the window's canvas, clipped to it, and leaves
// the window valid. Made over a window, it first has the window erase its
// background (WM_ERASEBKGND with this context) when the area was invalidated
// with erasing; fErase then tells whether the background is still to be
// erased (the window answered 0).
#pragma once

#include "platform/gdi/CDC.h"
#include "platform/base/WinHandles.h"

#include <cstdint>

class CWindowCanvas;
class CWnd;

struct PAINTSTRUCT {
    BOOL fErase;
    RECT rcPaint;
};

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* wnd);
    explicit CPaintDC(CWindowCanvas* canvas);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};
    // The window painted, or null.
    HWND m_hWnd = nullptr;

private:
    // Begins on the canvas; answers whether the background needs erasing.
    bool Begin(CWindowCanvas& canvas);

    CWindowCanvas* m_canvas = nullptr;
    std::uint64_t m_serial = 0;
};
