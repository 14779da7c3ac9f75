// The section geometry of a rectangular beam b x h (kind 5).
#pragma once

#include "concrete/members/CBBjeTGQvRec.h"

// Field ids (besides those of CBetTGQvRec).
enum BRBjeTGField : int {
    RT_WIDTH = 10, // float, b, mm
    RT_HEIGHT = 11 // float, h, mm
};

class CBRBjeTGQvRec : public CBBjeTGQvRec {
    DECLARE_SERIAL(CBRBjeTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBRBjeTGQvRec() { m_nKindCode = 5; }

    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_b = 0.0f;
    float m_h = 0.0f;
};
