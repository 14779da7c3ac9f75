// Painting of views. The device contexts belong to the drawing part of the
// platform: this function is where the paint device context over the view
// is made, e.g.
//
//     CPaintDC dc(view);
//     view->PaintOn(&dc);
//
// and for control bars bar->DoPaint(&dc). A scroll view's context gets its
// mapping mode and scrolled origin in PrepareScrollViewDC, e.g.
//
//     dc->SetMapMode(view->GetMapMode());
//     dc->SetViewportOrg(-view->GetDeviceScrollPosition());
//
// Until that exists, views and bars paint their background only.
#include "platform/ViewPaint.h"

#include "platform/CScrollView.h"
#include "platform/CView.h"

void PaintView(CView* view)
{
    (void)view;
}

void PaintControlBar(CControlBar* bar)
{
    (void)bar;
}

void PrepareScrollViewDC(CScrollView* view, CDC* dc, CPrintInfo* info)
{
    (void)view;
    (void)dc;
    (void)info;
}
