// The tool that draws a new main bar: a click makes a bar of the shortest
// length (the grid step when the view snaps, else 50) at the click, a drag
// to the right or the left makes one over the range dragged, in the bottom
// face below the axis and in the top face above it, laid out as the beam
// proposes for that place.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CLArmFigure;

class CLArmDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CLArmDrawTool)
public:
    enum State { kIdle = 0, kPressed = 1, kDraggingLeft = 2, kDraggingRight = 3 };

    // Ctrl held when the tool was chosen: a top bar takes the flange bars'
    // diameter.
    explicit CLArmDrawTool(bool alternativeDiameter = false);

    void OnButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnButtonUp(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;

    int GetState() const { return m_nState; }
    int GetRow() const { return m_nRow; }
    int GetFace() const { return m_nFace; }

protected:
    CLArmFigure* CurrentBarFigure() const;
    float MinimumLength() const;
    // x on the grid when the view snaps and has vertical grid lines.
    float SnapX(float x) const;
    // The new bar from the press point to x.
    void CreateBar(float pressX, float pressY, float x);
    // The bar being drawn from the press point to x; the final stretch
    // places it on the grid.
    void Stretch(float pressX, float x, bool final);
    void WriteRange(float start, float length);

    int m_nState = kIdle;
    int m_nRow = -1;
    int m_nFace = 1;
    bool m_bAlternative;
    CLArmFigure* m_pFigure = nullptr; // the figure pressed on; not owned
};
