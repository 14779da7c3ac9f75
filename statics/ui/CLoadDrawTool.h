// The load tools of the main-geometry window: a click on the load figure
// adds a load of the tool's type there (a uniform load covers the clicked
// span), a click on a load gives it the tool's type. The trapezoid tool
// also draws: a drag from a point to the left or the right makes a
// trapezoid over the range, at least the grid step (50 mm without
// snapping) long.
#pragma once

#include "framework/ui/CQvDrawTool.h"

class CLoadFigure;

class CLoadDrawTool : public CQvDrawTool {
    DECLARE_DYNAMIC(CLoadDrawTool)
public:
    explicit CLoadDrawTool(int loadType) : m_nType(loadType) {}

    void OnButtonDown(UINT flags, CPoint point) override;
    BOOL SetCursor(CPoint point) override;
    int GetLoadType() const { return m_nType; }

protected:
    CLoadFigure* CurrentLoadFigure() const;

    int m_nType;
};

class CTrapLoadDrawTool : public CLoadDrawTool {
    DECLARE_DYNAMIC(CTrapLoadDrawTool)
public:
    enum State { kIdle = 0, kPressed = 1, kDraggingLeft = 2, kDraggingRight = 3 };

    CTrapLoadDrawTool();

    void OnButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnButtonUp(UINT flags, CPoint point) override;
    int GetState() const { return m_nState; }

protected:
    // The shortest extent: the grid step when the view snaps, else 50.
    float MinimumExtent() const;
    // The drawn trapezoid from the start to x: its extent, and on a drag
    // to the left its span and x1 at x.
    void Stretch(float start, float x);

    int m_nState = kIdle;
    int m_nRow = -1;
    CLoadFigure* m_pFigure = nullptr; // the figure pressed on; not owned
};
