// A stirrup zone of the stirrup figure: a frame 200 high under the axis
// from x1 to x2 along the beam with its stirrups as vertical lines, centred
// in the zone at the record's spacing, labelled with the spacing and the
// diameter. Dragged, it moves along the beam; its left and right handles
// stretch it; both write the range into the stirrup record.
#pragma once

#include "framework/graphics/CQvDrawObject.h"

#include <vector>

class CBArmFigure;

class CBArmDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CBArmDrawObject)
public:
    // Selectable, movable to the left and the right, the handles at the
    // middle of the left and the right edge.
    static constexpr DWORD kFlags = 0x1388;
    static constexpr float kZoneHeight = 200.0f;

    CBArmDrawObject(int legs, float diameter, float spacing, float x1, float x2);

    void OnDraw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& modelOffset) override;
    void OnResized(const CQvSize& topLeftOffset, const CQvSize& bottomRightOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    CQvRecord* GetSourceRecord() override;

    // The x of the stirrup lines: the first half the rest in from x1, then
    // one every spacing while below x2; none for a spacing that is not
    // positive.
    static std::vector<float> StirrupPositions(float x1, float x2, float spacing);

    int GetLegs() const { return m_legs; }
    float GetDiameter() const { return m_diameter; }
    float GetSpacing() const { return m_spacing; }
    float GetX1() const { return m_x1; }
    float GetX2() const { return m_x2; }
    void SetLegs(int legs) { m_legs = legs; }
    void SetDiameter(float diameter) { m_diameter = diameter; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    void SetX1(float x1) { m_x1 = x1; }
    void SetX2(float x2) { m_x2 = x2; }

protected:
    CBArmFigure* GetStirrupFigure() const;
    // The new range (in the span), written when it differs from the stored.
    void WriteRange(float dx1, float dx2, bool showLength);

    int m_legs;
    float m_diameter;
    float m_spacing;
    float m_x1;
    float m_x2;
};
