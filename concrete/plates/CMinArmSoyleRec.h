// The minimum reinforcement of a column geometry (the first record of the
// geometry's list 295, type 295): the minimum stirrups of the geometry
// alone, as the section's record computes them. The circular and the
// rectangular geometry make the records of their shape, with the
// longitudinal bars.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

class CMinArmSoyleRec : public CQvRecord {
    DECLARE_SERIAL(CMinArmSoyleRec)
    DECLARE_FIELD_MAP()
public:
    CMinArmSoyleRec() = default;

    // The rules of the shape for the geometry and the material; nothing
    // here.
    virtual void Compute(CBetTGQvRec& geometry, CBMatQvRec& material);

    void DefineFields(CQvDataExchange& dx) override;

protected:
    // The fields of the class and its bases, in order.
    virtual void DeclareFields(CQvDataExchange& dx);
    virtual int GetFormatTypeId() const;

    float m_stirrupArea = 0.0f;
    float m_stirrupSpacing = 0.0f;
    float m_stirrupDiameter = 0.0f;
};
