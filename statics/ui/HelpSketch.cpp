#include "statics/ui/HelpSketch.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CWnd.h"
#include "statics/ui/StaticsColors.h"

#include <vector>

namespace {

// The dimension's flags: the label's text in place of the measure.
constexpr int kLabelledDimension = 35;

} // namespace

void PaintHelpSketch(CWnd* window, const std::function<void(CQvDrawing* surface, int width, int height)>& draw)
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
    draw(&surface, client.Width(), client.Height());
}

void LightElement(CTegneInfo& info, CQvDrawing* surface, std::initializer_list<HelpSketchId> group)
{
    EndLight(info, surface);
    // With the highlight off every call tests its id; the first that is
    // the focused one lights the element and the others keep it on.
    for (const HelpSketchId& id : group)
        info.HighlightSelected(surface, id.table, id.column, TRUE);
}

void EndLight(CTegneInfo& info, CQvDrawing* surface)
{
    if (info.IsHighlighting())
        info.HighlightSelected(surface, -1, -1, FALSE);
}

void PushSlotPen(CQvDrawing* surface, int slot, int style)
{
    surface->PushPenStyle(style, -1, BjelkeColor(slot), TRUE);
}

void PushSlotBrush(CQvDrawing* surface, int slot)
{
    surface->PushBrush(BjelkeColor(slot), TRUE);
}

void PushSlotText(CQvDrawing* surface, int slot)
{
    surface->PushTextColor(BjelkeColor(slot), TRUE);
}

void SketchDimension(CQvDrawing* surface, float x1, float y1, float x2, float y2, float value, const char* label)
{
    surface->DrawDimension(x1, y1, x2, y2, value, label, kLabelledDimension);
}

void SketchLine(CQvDrawing* surface, float x1, float y1, float x2, float y2)
{
    surface->MoveTo(x1, y1);
    surface->LineTo(x2, y2);
}

void SketchPolygon(CQvDrawing* surface, std::initializer_list<float> coordinates)
{
    std::vector<CQvPoint> points;
    for (auto it = coordinates.begin(); it + 1 < coordinates.end(); it += 2)
        points.emplace_back(*it, *(it + 1));
    surface->Polygon(points.data(), static_cast<int>(points.size()));
}
