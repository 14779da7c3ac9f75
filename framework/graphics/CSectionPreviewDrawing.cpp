#include "framework/graphics/CSectionPreviewDrawing.h"

#include "framework/model/CQvDrawing.h"
#include "platform/gdi/CDC.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Pixels kept free right of the labels, and the most times the figure is
// drawn to make room for them.
constexpr int kLabelGap = 4;
constexpr int kFitPasses = 8;

} // namespace

void CSectionPreviewDrawing::DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags)
{
    CClientDCDrawing::DrawArrowLabel(x1, y1, x2, y2, text, flags);
    if (!GetDC() || !text || !*text)
        return;
    // Where the text stands on the arrow and how it is aligned there; read
    // from the left, a text at an arrow's end lies inside the arrow.
    const int first = ToDeviceX(x1);
    const int second = ToDeviceX(x2);
    const bool forward = second >= first;
    const int length = std::abs(ToDeviceX(x2 + TextModelLength(text)) - second);
    int right = 0;
    if (flags & ARROW_LABEL_AT_TIP)
        right = second + length;
    else if (flags & ARROW_LABEL_AT_FIRST)
        right = forward ? first + length : first;
    else if (flags & ARROW_LABEL_AT_SECOND_ALONG)
        right = forward ? second : second + length;
    else
        right = (first + second) / 2 + (length + 1) / 2;
    m_labelRight = std::max(m_labelRight, right);
}

bool CSectionPreviewDrawing::DrawFitted(CDC& dc, const CRect& area, COLORREF background, const FigureStep& begin,
                                        const FigureStep& draw)
{
    dc.FillSolidRect(&area, background);
    const int narrowest = area.Width() / 3;
    int width = area.Width();
    for (int pass = 0;; ++pass) {
        CSectionPreviewDrawing drawing(&dc, FALSE, area.Width(), area.Height());
        drawing.SetPosition(area.left, area.top, FALSE);
        if (!begin(drawing))
            return false;
        if (width < area.Width()) {
            drawing.SetArea(width, area.Height(), FALSE);
            drawing.FitAspectCentred();
        }
        if (!draw(drawing))
            return false;
        // A figure without labels has nothing to make room for.
        if (drawing.GetLabelRight() == INT_MIN)
            return true;
        const int overflow = drawing.GetLabelRight() - (area.right - kLabelGap);
        if (overflow <= 0 || pass + 1 == kFitPasses || width <= narrowest)
            return true;
        width = std::max(width - overflow, narrowest);
        dc.FillSolidRect(&area, background);
    }
}
