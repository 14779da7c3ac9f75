/*
 * Opens one paint cycle on a window canvas and closes it again with the object's lifetime.
 * Construction takes over the canvas's invalid region as the clip, and destruction hands the
 * painted rectangle to EndPaintOnCanvas. The canvas comes either from a window, which is then also
 * asked to erase its background, or directly from the caller, who gets the erase flag in m_ps
 * instead.
 */
#include "platform/gdi/CPaintDC.h"

#include "platform/window/CWnd.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/WindowCanvasPixels.h"
#include "platform/window/WindowHandle.h"
#include "platform/window/WindowPeer.h"

using namespace vkalo::qt;
using namespace vkalo::peer;

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->GetSafeHwnd() : nullptr)
{
    // Set before the early return, so a context without a canvas still has the screen's metrics.
    GetImpl().metrics = ScreenMetrics(PeerScreenPixelsPerInch().cx);
    CWindowCanvas* canvas = WindowCanvasOf(m_hWnd);
    if (!canvas)
        return;
    m_serial = m_hWnd->serial;
    // An answer of 0 means that the window did not erase, so fErase tells the painting code to do
    // it.
    if (Begin(*canvas))
        m_ps.fErase = ::SendMessage(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(this), 0) == 0;
}

CPaintDC::CPaintDC(CWindowCanvas* canvas) : m_canvas(canvas)
{
    if (m_canvas)
        m_ps.fErase = Begin(*m_canvas);
}

bool CPaintDC::Begin(CWindowCanvas& canvas)
{
    PaintOnCanvas(GetImpl(), canvas);
    bool erase = false;
    m_ps.rcPaint = canvas.BeginPaint(&erase);
    // Has to follow BeginPaint, which moves the invalid region into painting.
    GetImpl().state.clip = canvas.GetPixels().painting;
    GetImpl().state.clipped = true;
    return erase;
}

CPaintDC::~CPaintDC()
{
    CWindowCanvas* canvas = m_canvas;
    // Painting may have destroyed the window, so its canvas is looked up afresh, and only if the
    // serial still matches a live window.
    if (!canvas && m_serial && IsSameLiveWindow(m_hWnd, m_serial))
        canvas = WindowCanvasOf(m_hWnd);
    if (canvas)
        EndPaintOnCanvas(GetImpl(), *canvas, CRect(m_ps.rcPaint));
}
