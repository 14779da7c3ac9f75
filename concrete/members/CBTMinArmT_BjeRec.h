// The section minimum of a T-beam (type 265): besides the beam's, the
// flange bars (a quarter of the minimum in face case 1).
#pragma once

#include "concrete/members/CBTMinArmBjelkeRec.h"

// Field ids (besides those of CBTMinArmBjelkeRec).
enum BTMinArmTBjeField : int {
    SM_FLANGE_AREA = 10,     // float, mm2
    SM_FLANGE_DIAMETER = 11, // float, mm
    SM_FLANGE_BARS = 12      // int
};

class CBTMinArmT_BjeRec : public CBTMinArmBjelkeRec {
    DECLARE_SERIAL(CBTMinArmT_BjeRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmT_BjeRec() = default;

    void SetFlangeBarDiameter(float diameter);
    float GetFlangeMinimumArea() const { return m_flangeArea; }

    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase) override;
    // The governing area of the flange bars, as for a beam face.
    double GoverningFlangeArea() const;

protected:
    virtual void RefreshFlangeDiameter(int mode) { (void)mode; }
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    float m_flangeArea = 0.0f;
    float m_flangeDiameter = 0.0f;
    int m_flangeBars = 0;
};
