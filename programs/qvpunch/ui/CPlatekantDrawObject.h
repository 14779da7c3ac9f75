// A plate edge of the punching figure: a band 4 units wide along its line
// across the plate. The edges X1 and X2 move along x only, Z1 and Z2 along
// z only; X1 and Z1 keep negative distances and X2 and Z2 positive ones
// (a move past the load area's centre makes the distance 0).
#pragma once

#include "framework/graphics/CQvDrawObject.h"

class CGjenFigure;

class CPlatekantDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CPlatekantDrawObject)
public:
    CPlatekantDrawObject(int kind, float distance);

    static DWORD FlagsOfKind(int kind);
    int GetKind() const { return m_nKind; }
    bool IsAlongZ() const { return m_nKind == 0 || m_nKind == 1; }
    float GetDistance() const { return m_distance; }
    void SetDistance(float distance) { m_distance = distance; }
    CGjenFigure* GetGjenFigure() const;
    // The distance a move by the model offset gives (snapped when the
    // view snaps, kept on its side of the centre).
    float MovedDistance(const CQvSize& offset) const;

    void OnDraw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& modelOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override;

private:
    int m_nKind;
    float m_distance;
    // The band's extents, from the other edges at each drawing.
    float m_left = 0, m_right = 0, m_bottom = 0, m_top = 0;
};
