/*
 * Puts drawing on the right device context. The two paint functions open a CPaintDC for the length
 * of one call and hand it to the view or bar; PrepareScrollViewDC sets mapping and origin first.
 */
#include "platform/window/ViewPaint.h"

#include "platform/window/CControlBar.h"
#include "platform/gdi/CPaintDC.h"
#include "platform/window/CScrollView.h"
#include "platform/window/CView.h"

void PaintView(CView* view)
{
    CPaintDC dc(view);
    view->PaintOn(&dc);
}

void PaintControlBar(CControlBar* bar)
{
    CPaintDC dc(bar);
    bar->DoPaint(&dc);
}

void PrepareScrollViewDC(CScrollView* view, CDC* dc, CPrintInfo*)
{
    if (view->IsScaleToFit()) {
        // All of the total size in the client area.
        CRect client;
        view->GetClientRect(&client);
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(view->GetTotalSize());
        // At least 1, so an empty client area gives no zero extent.
        dc->SetViewportExt(std::max<LONG>(client.Width(), 1), std::max<LONG>(client.Height(), 1));
    } else if (view->GetMapMode() != 0) {
        dc->SetMapMode(view->GetMapMode());
    }
    // A printed page shows the view from its start.
    CPoint origin(0, 0);
    if (!dc->IsPrinting() && !view->IsScaleToFit()) {
        // Scrolled down 30, the origin is y = -30 and the content moves up.
        const CPoint position = view->GetDeviceScrollPosition();
        origin = CPoint(-position.x, -position.y);
    }
    dc->SetViewportOrg(origin);
}
