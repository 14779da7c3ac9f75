/*
 * Ties a device context to the whole client area of a canvas for its lifetime; a null canvas
 * leaves it unattached.
 */
#include "platform/CClientDC.h"

#include "platform/WindowCanvasPixels.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWindowCanvas* canvas) : m_canvas(canvas)
{
    if (m_canvas)
        PaintOnCanvas(GetImpl(), *m_canvas);
}

CClientDC::~CClientDC()
{
    if (m_canvas) {
        const CSize size = m_canvas->GetClientSize();
        EndPaintOnCanvas(GetImpl(), *m_canvas, CRect(0, 0, size.cx, size.cy));
    }
}
