// The surface of a section preview: a client-area drawing that notes how
// far to the right the labels of the bars and stirrups reach. The labels
// are as wide as their text on the screen, whatever the figure's scale, so
// a small preview draws the figure again, narrower, until they fit.
#pragma once

#include "framework/graphics/CClientDCDrawing.h"

#include <climits>

class CSectionPreviewDrawing : public CClientDCDrawing {
public:
    using CClientDCDrawing::CClientDCDrawing;

    void DrawArrowLabel(float x1, float y1, float x2, float y2, const char* text, int flags) override;

    // The rightmost pixel of a label's text; INT_MIN before any label.
    int GetLabelRight() const { return m_labelRight; }

private:
    int m_labelRight = INT_MIN;
};
