// The section geometry of a circular column of outer diameter d, hollow
// when its inner diameter di is above 0 (kind 10). The inner diameter
// stays below the outer one.
#pragma once

#include "concrete/plates/CBSoyTGQvRec.h"

// Field ids (besides those of CBetTGQvRec).
enum BSSoyTGField : int {
    SS_DIAMETER = 10,      // float, d, mm
    SS_INNER_DIAMETER = 11 // float, di, mm
};

class CBSSoyTGQvRec : public CBSoyTGQvRec {
    DECLARE_SERIAL(CBSSoyTGQvRec)
    DECLARE_FIELD_MAP()
public:
    CBSSoyTGQvRec() { m_nKindCode = 10; }

    void BeginFigure(CQvDrawing& drawing, int mode) override;
    void DrawFigure(CQvDrawing& drawing, bool outlineOnly) override;
    void DefineFields(CQvDataExchange& dx) override;
    // A diameter that would leave the inner one not below the outer one is
    // refused with a message.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

protected:
    CMinArmSoyleRec* CreateColumnMinimum() override;
    // No section while the inner diameter is not below the outer one.
    bool ComputeShape(Shape& shape) const override;
    // Ring caps beyond the strip edges, the same from both faces.
    void ComputeStrips(double (&strips)[kStrips], const Shape& shape) const override;

    float m_d = 0.0f;
    float m_di = 0.0f;
};
