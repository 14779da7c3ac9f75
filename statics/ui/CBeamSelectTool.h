// The select tool of the main-geometry window. On the beam figure a press
// on the handle of the one selected span stretches the span (its right end
// follows the mouse), and a press on a support (not the first), selected
// before or by the press, drags it between its neighbours; the lengths are written when the
// button goes up. Elsewhere, and on the load figure, it is the framework's
// select tool (selection, moving and stretching of the loads).
#pragma once

#include "framework/ui/CSelectDrawTool.h"

class CBeamFigure;
class CSupportDrawObject;

class CBeamSelectTool : public CSelectDrawTool {
    DECLARE_DYNAMIC(CBeamSelectTool)
public:
    CBeamSelectTool() = default;

    void OnButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnButtonUp(UINT flags, CPoint point) override;

    // The drag on the beam figure: 0 none, 2 a support, 3 a span's end.
    int GetBeamDragMode() const { return m_nBeamDrag; }

protected:
    // The snapped model x of the client point on the beam figure.
    float ModelX(CPoint point) const;
    // The piece of the support (not the first) a press on the beam's band
    // at the point takes: within a few pixels of its x; null for none.
    CSupportDrawObject* SupportAtBeam(CPoint point) const;

    int m_nBeamDrag = kNone;
    CBeamFigure* m_pBeam = nullptr; // the figure pressed on; not owned
};
