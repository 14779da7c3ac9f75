// The marker of a reinforcement section along the beam: a vertical line
// 500 high at the section's place with a doubled arrowhead pointing along
// the beam at its top and the section's name at its foot. Dragged, it moves
// along the beam, onto the neighbouring span past a span's end.
#pragma once

#include "framework/graphics/CQvDrawObject.h"
#include "platform/base/CString.h"

class CArmSnittFigure;

class CArmSnittDrawObject : public CQvDrawObject {
    DECLARE_DYNAMIC(CArmSnittDrawObject)
public:
    // Selectable and movable to the left and the right.
    static constexpr DWORD kMovable = 0x1300;
    static constexpr int kPenColor = 13;

    CArmSnittDrawObject(const CString& name, float distance);

    // Selectable and movable only while its record is editable.
    void Draw(CQvDrawing* surface) override;
    void OnDraw(CQvDrawing* surface) override;
    void OnMoved(const CQvSize& modelOffset) override;
    BOOL CanShowProperties() override { return TRUE; }
    CQvRecord* GetSourceRecord() override;

    // The hooks of a drag: the current distance starts from the stored one.
    void BeginMove();
    void EndMove();

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    float GetDistance() const { return m_distance; }
    void SetDistance(float distance);
    float GetCurrentDistance() const { return m_current; }
    BOOL IsDragging() const { return m_bDragging; }

protected:
    CArmSnittFigure* GetSectionFigure() const;

    CString m_name;
    float m_distance;
    float m_current;
    BOOL m_bDragging = FALSE;
};
