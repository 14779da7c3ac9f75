/*
 * Opens painting on a canvas, clipped to its update area, and reports that same area as changed on
 * destruction.
 */
#include "platform/CPaintDC.h"

#include "platform/WindowCanvasPixels.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWindowCanvas* canvas) : m_canvas(canvas)
{
    if (!m_canvas)
        return;
    PaintOnCanvas(GetImpl(), *m_canvas);
    // Must be read before Validate empties it; the clip and the destructor both use this copy.
    m_ps.rcPaint = m_canvas->GetUpdateRect();
    m_ps.fErase = TRUE;
    const CRect& paint = m_ps.rcPaint;
    GetImpl().state.clip = QRegion(paint.left, paint.top, paint.Width(), paint.Height());
    GetImpl().state.clipped = true;
    m_canvas->Validate();
}

CPaintDC::~CPaintDC()
{
    if (m_canvas)
        EndPaintOnCanvas(GetImpl(), *m_canvas, CRect(m_ps.rcPaint));
}
