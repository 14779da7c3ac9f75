// A rectangle piece in model coordinates (left-top and right-bottom
// corners): a rubber band takes it, and its one active handle, at the
// middle of the right edge, stretches it; it does not move as a whole. The
// beam figure's span pieces are of its kind.
#pragma once

#include "framework/graphics/CQvDrawObject.h"
#include "framework/model/CQvRect.h"

class CRectDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CRectDrawObject)
public:
    // Selectable by a rubber band; handle 3 only.
    static constexpr DWORD kFlags = 0x1008;

    explicit CRectDrawObject(const CQvRect& rect = CQvRect());

    // The rectangle between the two corners, with the surface's pen and
    // brush.
    void OnDraw(CQvDrawing* surface) override;
    // Both corners move by the offset.
    void MoveBy(const CQvSize& modelSize) override;
    // Both corners, taken to client pixels, move by the offset.
    void MoveByDevice(SIZE offset) override;

    void MoveTopLeft(const CQvSize& modelSize);
    void MoveBottomRight(const CQvSize& modelSize);
    void SetRect(const CQvRect& rect) { m_model = rect; }
    void SetBottomRight(const CQvPoint& point) { m_model.m_p2 = point; }
    const CQvRect& GetModelRect() const { return m_model; }
    float GetLeft() const { return m_model.m_p1.x; }
    float GetRight() const { return m_model.m_p2.x; }

protected:
    CQvRect m_model;
};

// The piece of a span of the beam figure.
class CBeamDrawObject : public CRectDrawObject {
    DECLARE_DYNAMIC(CBeamDrawObject)
public:
    using CRectDrawObject::CRectDrawObject;

    // The span layout's record at the span's index.
    CQvRecord* GetSourceRecord() override;
};
