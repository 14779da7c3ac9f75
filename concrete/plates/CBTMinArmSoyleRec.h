// The minimum reinforcement of a column section (the first record of the
// section's list 261, type 266): the minimum stirrup area per metre, the
// largest stirrup spacing and the stirrup diameter they are computed for.
// The circular and the rectangular column derive from it with their
// longitudinal bars.
#pragma once

#include "concrete/members/CBTMinArmQvRec.h"

class CKGenArmQvRec;

class CBTMinArmSoyleRec : public CBTMinArmQvRec {
    DECLARE_SERIAL(CBTMinArmSoyleRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmSoyleRec() = default;

    // Field 2, with notification.
    void SetStirrupDiameter(float diameter);
    // The bar diameter of a side (1 and 2 as the section numbers its
    // sides); 0 here.
    virtual double GetBarDiameter(int side) const;
    // The area the bars of the side (0, or 1 for the second side of a
    // rectangular column) must reach; 0 here.
    virtual double RequiredArea(int kind, int side) const;
    // The general data of the column's bars where a program keeps them
    // apart from the material's general data; none here.
    virtual CKGenArmQvRec* GetReinforcementData() const { return nullptr; }

    // The refresh of the diameters, then the rules of the kind.
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int faces) override;
    // The required area of the bottom side (side 0) or the top side (side 1).
    double GoverningArea(bool bottom) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;
    // The rules of the kind on fresh diameters; nothing here.
    virtual void ApplyRules(CBetTGQvRec& geometry, CBMatQvRec& material);

    float m_stirrupArea = 0.0f;
    float m_stirrupSpacing = 0.0f;
    float m_stirrupDiameter = 0.0f;
};
