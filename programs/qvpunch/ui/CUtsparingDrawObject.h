// An opening of the punching figure: a circle of diameter d or a rectangle
// b by h centred on (x, z), with a cross inside. It is selectable, moves
// in all four directions and is resized by the handles at its four side
// middles, symmetrically about its own centre.
#pragma once

#include "framework/graphics/CQvDrawObject.h"

class CGjenFigure;

class CUtsparingDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CUtsparingDrawObject)
public:
    CUtsparingDrawObject(int row, int shape, float h, float b, float d, float x, float z);

    int GetRow() const { return m_nRow; }
    void SetRow(int row) { m_nRow = row; }
    int GetShape() const { return m_nShape; }
    float GetH() const { return m_h; }
    float GetB() const { return m_b; }
    float GetD() const { return m_d; }
    float GetX() const { return m_x; }
    float GetZ() const { return m_z; }
    bool IsCircle() const { return m_nShape == 1; }
    // One value by the openings layout's column (0 shape, 1 h, 2 b, 3 d,
    // 4 x, 5 z).
    void SetValue(int column, float value);
    // Half the side of the square it reaches: the diameter of a circle, or
    // the larger of h and b.
    float Reach() const;
    CGjenFigure* GetGjenFigure() const;

    void OnDraw(CQvDrawing* surface) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;
    void OnMoved(const CQvSize& modelOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override;

private:
    int m_nRow;
    int m_nShape;
    float m_h;
    float m_b;
    float m_d;
    float m_x;
    float m_z;
};
