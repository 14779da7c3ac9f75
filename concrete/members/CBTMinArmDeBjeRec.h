// The section minimum of slabs and beams (type 262): the minimum areas and
// the bar diameters of the bottom and the top face.
#pragma once

#include "concrete/members/CBTMinArmQvRec.h"

// Field ids.
enum BTMinArmDeBjeField : int {
    SM_BOTTOM_AREA = 0,     // float, mm2 (per metre in slabs)
    SM_BOTTOM_DIAMETER = 1, // float, mm
    SM_TOP_AREA = 2,        // float
    SM_TOP_DIAMETER = 3     // float, mm
};

class CBTMinArmDeBjeRec : public CBTMinArmQvRec {
    DECLARE_SERIAL(CBTMinArmDeBjeRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmDeBjeRec() = default;

    float GetBottomDiameter() const { return m_bottomDiameter; }
    float GetTopDiameter() const { return m_topDiameter; }

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    float m_bottomArea = 0.0f;
    float m_bottomDiameter = 0.0f;
    float m_topArea = 0.0f;
    float m_topDiameter = 0.0f;
};
