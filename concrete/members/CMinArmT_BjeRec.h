// The minimum reinforcement of a T-beam geometry (list 291): the beam's,
// and the flange bars for the reduced and the full case.
#pragma once

#include "concrete/members/CMinArmBjeRec.h"

// Field ids (besides those of CMinArmBjeRec).
enum MinArmTBjeField : int {
    MT_REDUCED_FLANGE_AREA = 7, // float, mm2
    MT_FULL_FLANGE_AREA = 8,    // float, mm2
    MT_FLANGE_DIAMETER = 9,     // float, mm (set before computing)
    MT_REDUCED_FLANGE_BARS = 10, // int
    MT_FULL_FLANGE_BARS = 11     // int
};

class CMinArmT_BjeRec : public CMinArmBjeRec {
    DECLARE_SERIAL(CMinArmT_BjeRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmT_BjeRec() = default;

    void SetFlangeBarDiameter(float diameter) { m_flangeDiameter = diameter; }

    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material) override;

protected:
    virtual void RefreshFlangeDiameter() {}
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    float m_reducedFlangeArea = 0.0f;
    float m_fullFlangeArea = 0.0f;
    float m_flangeDiameter = 0.0f;
    int m_reducedFlangeBars = 0;
    int m_fullFlangeBars = 0;
};
