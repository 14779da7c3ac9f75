#include "statics/ui/CTrelkTegneInfo.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CDC.h"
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
    CRect client;
    window->GetClientRect(&client);
    if (client.IsRectEmpty())
        return;
    CClientDCDrawing surface(window);
    // The window's picture goes first: the sketch is drawn afresh, also
    // while the window paints itself.
    if (CDC* dc = surface.GetDC()) {
        const CQvWinApp* app = QvGetApp();
        dc->FillSolidRect(&client, app ? app->GetUiColor5() : RGB(255, 255, 255));
    }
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
