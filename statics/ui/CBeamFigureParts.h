// The parts of the beam figure: one per support and one per span, in beam
// order (support, span, support, ..., support), each linked to its
// neighbours. A support part holds the piece of its type; a span part the
// rectangle of the span's band, between y = 0 and y = -150.
#pragma once

#include "framework/graphics/CQvFigureObject.h"

class CBeamDrawObject;
class CBeamFigObj;
class CBeamFigure;
class CSupportDrawObject;

class CSupportFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CSupportFigObj)
public:
    // The supports stand on the underside of the beam.
    static constexpr float kY = -150.0f;

    CSupportFigObj(int type, float x, float symbolFactor);

    int GetType() const { return m_type; }
    // Another type takes the piece of its kind.
    void SetType(int type);
    float GetX() const { return m_x; }
    float GetY() const { return kY; }
    // The support and its piece move along the beam.
    void MoveBy(float dx);
    CSupportDrawObject* GetSupportPiece() const;

    CBeamFigObj* GetLeftSpan() const { return m_pLeft; }
    CBeamFigObj* GetRightSpan() const { return m_pRight; }
    void SetLeftSpan(CBeamFigObj* span) { m_pLeft = span; }
    void SetRightSpan(CBeamFigObj* span) { m_pRight = span; }

    // The pieces with map mode 1 and the viewport at (0, 0).
    void Draw(CQvDrawing* surface) override;

private:
    void CreatePiece();

    int m_type;
    float m_x;
    float m_factor;
    CBeamFigObj* m_pLeft = nullptr;  // not owned
    CBeamFigObj* m_pRight = nullptr; // not owned
};

class CBeamFigObj : public CQvFigureObject {
    DECLARE_DYNAMIC(CBeamFigObj)
public:
    static constexpr float kTop = 0.0f;
    static constexpr float kBottom = -150.0f;

    CBeamFigObj(float left, float length, int sectionKind);

    CBeamDrawObject* GetSpanPiece() const;
    float GetLeft() const;
    float GetRight() const;
    float GetLength() const { return GetRight() - GetLeft(); }
    // The whole span moves along the beam; its left or its right end alone.
    void MoveBy(float dx);
    void MoveLeftEnd(float dx);
    void MoveRightEnd(float dx);

    int GetSectionKind() const { return m_nSectionKind; }
    void SetSectionKind(int kind) { m_nSectionKind = kind; }
    CSupportFigObj* GetLeftSupport() const { return m_pLeft; }
    CSupportFigObj* GetRightSupport() const { return m_pRight; }
    void SetLeftSupport(CSupportFigObj* support) { m_pLeft = support; }
    void SetRightSupport(CSupportFigObj* support) { m_pRight = support; }

    // The band, the span number above it, the section symbol below it and
    // the length as a dimension line.
    void Draw(CQvDrawing* surface) override;

private:
    void DrawSectionSymbol(CQvDrawing* surface, CBeamFigure* figure, int index);

    int m_nSectionKind;
    CSupportFigObj* m_pLeft = nullptr;  // not owned
    CSupportFigObj* m_pRight = nullptr; // not owned
};
