// The bridge from a window's paint message to the device contexts of the
// drawing part of the platform. CView::OnPaint calls PaintView, which makes
// the paint device context over the view's widget, lets the view prepare it
// and draws (CView::PaintOn).
#pragma once

class CView;

void PaintView(CView* view);
