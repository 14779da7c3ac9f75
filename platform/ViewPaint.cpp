// Painting of views. The device contexts belong to the drawing part of the
// platform: this function is where the paint device context over the view
// is made, e.g.
//
//     CPaintDC dc(view);
//     view->PaintOn(&dc);
//
// and for control bars bar->DoPaint(&dc). Until that exists, views and bars
// paint their background only.
#include "platform/ViewPaint.h"

#include "platform/CView.h"

void PaintView(CView* view)
{
    (void)view;
}

void PaintControlBar(CControlBar* bar)
{
    (void)bar;
}
