#include "statics/ui/CTrelkTegneInfo.h"

#include "framework/graphics/CClientDCDrawing.h"
#include "platform/base/CRect.h"
#include "platform/window/CWnd.h"

IMPLEMENT_DYNCREATE(CTrelkTegneInfo, CTegneInfo)

namespace {

// The figure's placement flags (as the printed figures are placed).
constexpr int kFigureFlags = 52;
constexpr int kMargin = 40;

} // namespace

void CTrelkTegneInfo::Draw(CWnd* window)
{
    if (!window || !window->GetSafeHwnd())
        return;
    window->Invalidate();
    window->UpdateWindow();
    CRect client;
    window->GetClientRect(&client);
    CClientDCDrawing surface(window);
    DrawInPane(&surface, client.Width(), client.Height());
}

void CTrelkTegneInfo::DrawInPane(CQvDrawing* surface, int width, int height)
{
    if (!surface)
        return;
    if (width >= height) {
        surface->BeginFigure(1000, 500, kMargin, kMargin, 480.0f, 80.0f, 800.0f, 400.0f, kFigureFlags);
        DrawSketch(surface, -400.0f, 0.0f);
    } else {
        surface->BeginFigure(500, 1000, kMargin, kMargin, 80.0f, 80.0f, 400.0f, 800.0f, kFigureFlags);
        DrawSketch(surface, 0.0f, 400.0f);
    }
}

void CTrelkTegneInfo::DrawSketch(CQvDrawing*, float, float) {}

void CTrelkTegneInfo::DrawLabels(CQvDrawing*, float, float) {}
