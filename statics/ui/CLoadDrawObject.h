// The pieces of the load figure, one per load of the shown load case: a
// point load as an arrow, a moment load as half an ellipse with an
// arrowhead, a uniform or trapezoidal load as a filled outline with arrows,
// each labelled with its intensity and drawn in its kind's band above the
// beam. A rubber band takes them and they move along the beam (onto the
// neighbouring spans when dragged past a span's end); a trapezoid is
// stretched by its left and right handles, and stretching a uniform load
// copies it onto each neighbouring span the mouse reaches.
#pragma once

#include "framework/graphics/CQvDrawObject.h"

class CLoadFigure;

class CLoadDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CLoadDrawObject)
public:
    // Selectable by a rubber band, movable to the left and the right.
    static constexpr DWORD kFlags = 0x1300;

    // The piece of the load record's type (null for another type).
    static CLoadDrawObject* Create(CQvRecord* load);

    CLoadDrawObject(int type, float x1, float extent, float q1, float q2);

    int GetLoadType() const { return m_type; }
    int GetColorSlot() const;
    float GetX1() const { return m_x1; }
    float GetExtent() const { return m_extent; }
    float GetQ1() const { return m_q1; }
    float GetQ2() const { return m_q2; }
    void SetX1(float x1) { m_x1 = x1; }
    void SetExtent(float extent) { m_extent = extent; }
    void SetQ1(float q1) { m_q1 = q1; }
    void SetQ2(float q2) { m_q2 = q2; }
    // The values of the record (x1, extent, q1, q2).
    virtual void ReadFrom(const CQvRecord* load);

    // The symbol in the piece's colour; nothing without a span.
    void OnDraw(CQvDrawing* surface) override;
    // The load record of the piece's row.
    CQvRecord* GetSourceRecord() override;
    BOOL CanShowProperties() override { return TRUE; }
    void ShowProperties() override;

    // Loads of every type are of one kind: they are selected together.
    const CRuntimeClass* GetObjectClass() const override { return RUNTIME_CLASS(CLoadDrawObject); }
    // Before a handle drag: nothing here.
    virtual void PrepareResize() {}

protected:
    virtual void DrawLoad(CQvDrawing* surface, float spanStart, float spanLength) = 0;
    // The value, one decimal, centred above the point.
    static void DrawLabel(CQvDrawing* surface, float x, float y, float value);
    // A line of the symbol in the piece's colour, as wide on paper as a
    // drawn line is read (on the screen a pixel).
    void DrawLine(CQvDrawing* surface, float x1, float y1, float x2, float y2) const;
    // An arrow down to (or up from) the base: its shaft a line of the
    // symbol, its head filled.
    void DrawLoadArrow(CQvDrawing* surface, float x, float from, float to) const;
    CLoadFigure* GetLoadFigure() const;
    int GetRow() const;
    // The span of the piece's load; null without one.
    CQvRecord* GetSpan() const;
    // The load moved by dx along the beam: onto the next or the previous
    // span past the span's ends (x1 clamped into the first and the last
    // span), written as span and x1.
    void MoveAlongBeam(float dx, bool clampAtZero);

    int m_type;
    float m_x1;
    float m_extent;
    float m_q1;
    float m_q2;
};

class CPunktLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CPunktLastDrawObject)
public:
    CPunktLastDrawObject(float x1, float p);
    void OnMoved(const CQvSize& modelOffset) override;

protected:
    void DrawLoad(CQvDrawing* surface, float spanStart, float spanLength) override;
};

class CMomentLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CMomentLastDrawObject)
public:
    CMomentLastDrawObject(float x1, float m);
    // The hit area is the right half of what it draws.
    void Draw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& modelOffset) override;

protected:
    void DrawLoad(CQvDrawing* surface, float spanStart, float spanLength) override;
};

class CTrapesLastDrawObject : public CLoadDrawObject {
    DECLARE_DYNAMIC(CTrapesLastDrawObject)
public:
    // The handles at the middle of the left and the right edge.
    static constexpr DWORD kHandles = 0x88;

    CTrapesLastDrawObject(float x1, float extent, float q1, float q2);
    void OnMoved(const CQvSize& modelOffset) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;

    // The outline from q1 to q2 over the width, arrows and labels; the
    // base moves up by the depth of a negative part.
    void DrawOutline(CQvDrawing* surface, float left, float width, float base, bool labels);
    // Arrows at both ends (where the height is not 0) and, on a width
    // above 500, at n - 1 inner points (n = floor(0.004 x width)).
    void DrawArrows(CQvDrawing* surface, float left, float base, float width, float leftHeight,
                    float rightHeight) const;

protected:
    CTrapesLastDrawObject(int type, float x1, float extent, float q1, float q2);
    void DrawLoad(CQvDrawing* surface, float spanStart, float spanLength) override;
};

class CJevnLastDrawObject : public CTrapesLastDrawObject {
    DECLARE_DYNAMIC(CJevnLastDrawObject)
public:
    explicit CJevnLastDrawObject(float q);
    void ReadFrom(const CQvRecord* load) override;
    void OnMoved(const CQvSize& modelOffset) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;
    // Remembers the span the stretch starts from.
    void PrepareResize() override;

protected:
    void DrawLoad(CQvDrawing* surface, float spanStart, float spanLength) override;

    int m_nResizeSpan = -1;
};
