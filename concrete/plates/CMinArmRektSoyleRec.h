// The minimum of a rectangular column geometry (type 296), side 0 and
// side 1.
#pragma once

#include "concrete/plates/CMinArmSoyleRec.h"

// DefineFields is inherited: it reaches DeclareFields and GetFormatTypeId as virtual calls, so a
// new field belongs in DeclareFields.
class CMinArmRektSoyleRec : public CMinArmSoyleRec {
    DECLARE_SERIAL(CMinArmRektSoyleRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmRektSoyleRec() = default;

    void Compute(CBetTGQvRec& geometry, CBMatQvRec& material) override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    // The members ending in 0 go with CM_MIN_AREA and its fellows, those ending in 1 with the _1
    // ids.
    float m_area0 = 0.0f;
    float m_diameter0 = 0.0f;
    int m_bars0 = 0;
    float m_area1 = 0.0f;
    float m_diameter1 = 0.0f;
    int m_bars1 = 0;
};
