/*
 * Ties a device context to a window's canvas for as long as the object lives: constructors start
 * painting, and the destructor ends it over the whole client area.
 */
#include "platform/gdi/CClientDC.h"

#include "platform/window/CWnd.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/WindowCanvasPixels.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::qt;
using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    GetImpl().metrics = ScreenMetrics(PeerScreenPixelsPerInch().cx);
    if (CWindowCanvas* canvas = WindowCanvasOf(m_hWnd)) {
        // Stored only when painting starts, so the destructor can tell whether there is anything
        // to end.
        m_serial = m_hWnd->serial;
        PaintOnCanvas(GetImpl(), *canvas);
    }
}

CClientDC::CClientDC(std::nullptr_t)
{
    GetImpl().metrics = ScreenMetrics(PeerScreenPixelsPerInch().cx);
}

CClientDC::CClientDC(CWindowCanvas* canvas) : m_canvas(canvas)
{
    if (m_canvas)
        PaintOnCanvas(GetImpl(), *m_canvas);
}

CClientDC::~CClientDC()
{
    CWindowCanvas* canvas = m_canvas;
    // The window may have been destroyed meanwhile, so its canvas is looked up again only if
    // handle and serial still match.
    if (!canvas && m_serial && IsSameLiveWindow(m_hWnd, m_serial))
        canvas = WindowCanvasOf(m_hWnd);
    if (canvas) {
        const CSize size = canvas->GetClientSize();
        EndPaintOnCanvas(GetImpl(), *canvas, CRect(0, 0, size.cx, size.cy));
    }
}
