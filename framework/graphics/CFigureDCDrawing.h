// The device surface through which a draw view paints its figures: the
// figure being drawn maps its model coordinates (y upwards) onto the view's
// client pixels (y downwards), so every figure draws in its own units.
#pragma once

#include "framework/graphics/CDCDrawing.h"

class CQvFigure;

class CFigureDCDrawing : public CDCDrawing {
    DECLARE_DYNAMIC(CFigureDCDrawing)
public:
    CFigureDCDrawing() = default;

    // The figure whose mapping the conversions use (not owned).
    void SetFigure(CQvFigure* figure) { m_pFigure = figure; }
    CQvFigure* GetFigure() const { return m_pFigure; }

    int ToDeviceX(float x) override;
    int ToDeviceY(float y) override;
    float ToWorldX(int x) override;
    float ToWorldY(int y) override;

private:
    CQvFigure* m_pFigure = nullptr;
};
