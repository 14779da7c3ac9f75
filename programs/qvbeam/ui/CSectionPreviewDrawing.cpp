#include "programs/qvbeam/ui/CSectionPreviewDrawing.h"

#include "framework/model/CQvDrawing.h"

#include <algorithm>
#include <cstdlib>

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
