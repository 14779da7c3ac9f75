// The bridge from a window's paint message to the device contexts of the
// drawing part of the platform. CView::OnPaint calls PaintView, which makes
// the paint device context over the view's window, lets the view prepare it
// and draws (CView::PaintOn).
#pragma once

class CControlBar;
class CDC;
class CPrintInfo;
class CScrollView;
class CView;

void PaintView(CView* view);
// A control bar paints its contents with DoPaint on a paint device context.
void PaintControlBar(CControlBar* bar);
// A scroll view's device context: its mapping mode, and the origin moved
// by the scroll position (or, scaled to fit, the window and viewport
// extents of the total size and the client area).
void PrepareScrollViewDC(CScrollView* view, CDC* dc, CPrintInfo* info);
