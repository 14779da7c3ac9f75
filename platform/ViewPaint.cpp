// Painting of views. The device contexts belong to the drawing part of the
// platform: this function is where the paint device context over the view
// is made, e.g.
//
//     CPaintDC dc(view);
//     view->PaintOn(&dc);
//
// Until that exists, a view paints its background only.
#include "platform/ViewPaint.h"

#include "platform/CView.h"

void PaintView(CView* view)
{
    (void)view;
}
