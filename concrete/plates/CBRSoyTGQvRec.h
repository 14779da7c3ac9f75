// The section geometry of a rectangular column b x h (kind 9).
#pragma once

#include "concrete/plates/CBSoyTGQvRec.h"

// Field ids (besides those of CBetTGQvRec).
enum BRSoyTGField : int {
    RS_WIDTH = 10, // float, b, mm
    RS_HEIGHT = 11 // float, h, mm
};

class CBRSoyTGQvRec : public CBSoyTGQvRec {
    DECLARE_SERIAL(CBRSoyTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBRSoyTGQvRec() { m_nKindCode = 9; }

    // The frame of the figure, with room for the dimensions unless mode 1.
    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;
    void DefineFields(CQvDataExchange& dx) override;

protected:
    CMinArmSoyleRec* CreateColumnMinimum() override;
    bool ComputeShape(Shape& shape) const override;
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_b = 0.0f;
    float m_h = 0.0f;
};
