// The surface of a section preview: a client-area drawing that notes how
// far to the right the labels of the bars and stirrups reach. The labels
// are as wide as their text on the screen, whatever the figure's scale, so
// a small preview draws the figure again, narrower, until they fit.
#pragma once

#include "framework/graphics/CClientDCDrawing.h"

#include <climits>
#include <functional>

class CDC;
class CQvDrawing;

class CSectionPreviewDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;

    void DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags) override;

    // The rightmost pixel of a label's text; INT_MIN before any label.
    int GetLabelRight() const { return m_labelRight; }

    // A section's figure, set up on a surface (its world begun) and drawn
    // on it; false from either: nothing to draw.
    using FigureStep = std::function<bool(CQvDrawing& drawing)>;
    // Draws the figure into the area of the context, on the background,
    // so that the labels right of the section keep their screen size and
    // still fit: the figure is drawn again in a narrower part of the area
    // until they do. False when there was nothing to draw.
    static bool DrawFitted(CDC& dc, const CRect& area, COLORREF background, const FigureStep& begin,
                           const FigureStep& draw);

private:
    int m_labelRight = INT_MIN;
};
