#include "statics/ui/HelpSketch.h"

#include "framework/app/CQvWinApp.h"
#include "framework/graphics/CClientDCDrawing.h"
#include "framework/model/CQvDrawing.h"
#include "framework/model/CQvPoint.h"
#include "framework/ui/CTegneInfo.h"
#include "platform/base/CRect.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CWnd.h"
#include "statics/ui/StaticsColors.h"

#include <algorithm>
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

void SketchDimension(CQvDrawing* surface, float x1, float y1, float x2, float y2, float value, const char* label,
                     int textFlags)
{
    surface->DrawDimension(x1, y1, x2, y2, value, label, kLabelledDimension | textFlags);
}

void SketchUprightDimension(CQvDrawing* surface, float x, float y1, float y2, const char* label)
{
    constexpr float kGap = 12.0f;
    surface->DrawDimension(x, y1, x, y2, 0.0f, nullptr, 0);
    surface->PushTextAlign(TA_LEFT | TA_BOTTOM, TRUE);
    surface->PushBkMode(TRANSPARENT, TRUE);
    surface->TextOut(x + kGap, std::min(y1, y2) + kGap, label);
    surface->PopBkMode();
    surface->PopTextAlign();
}

void SketchArrowLabel(CQvDrawing* surface, float x1, float y1, float x2, float y2, const char* label, int flags)
{
    constexpr int kAtAnEnd = ARROW_LABEL_AT_FIRST | ARROW_LABEL_AT_SECOND_ALONG;
    constexpr int kPlacement = kAtAnEnd | ARROW_LABEL_ON_LINE;
    constexpr int kOtherPlacements = ARROW_LABEL_AT_TIP | ARROW_LABEL_BASELINE | ARROW_LABEL_ACROSS;
    const bool upright = x1 == x2 && y1 != y2;
    if (!upright || !(flags & kAtAnEnd) || (flags & kOtherPlacements)) {
        surface->DrawArrowLabel(x1, y1, x2, y2, label, flags);
        return;
    }
    surface->DrawArrow(x1, y1, x2, y2, flags & ~kPlacement);
    // The named end, and the other.
    const bool first = (flags & ARROW_LABEL_AT_FIRST) != 0;
    const float x = first ? x1 : x2;
    const float y = first ? y1 : y2;
    const float otherY = first ? y2 : y1;
    // Along a downward arrow the label would lie right of it, along an
    // upward one left of it; it reaches from the named end back along the
    // arrow.
    const bool right = y2 < y1;
    const int along = otherY < y ? ARROW_LABEL_ON_LINE : 0;
    const int bare = ARROW_NO_SHAFT | ARROW_NO_HEAD;
    if (right)
        surface->DrawArrowLabel(x, y, x + 1, y, label, bare | ARROW_LABEL_AT_FIRST | along);
    else
        surface->DrawArrowLabel(x - 1, y, x, y, label, bare | ARROW_LABEL_AT_SECOND_ALONG | along);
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
