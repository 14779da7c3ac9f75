// The minimum reinforcement of a plate section (type 269): the slab minimum
// of its base and the minimum ratio of its shear reinforcement for the
// stirrup diameter given.
#pragma once

#include "concrete/members/CBTMinArmDekkeRec.h"

class CKGenArmQvRec;

// Field ids (besides those of CBTMinArmDekkeRec).
enum BTMinArmPlateField : int {
    PM_SHEAR_RATIO = 9,      // float, minimum ratio of the shear reinforcement
    PM_VALUE_10 = 10,        // float, 0
    PM_STIRRUP_DIAMETER = 11 // float, mm (input)
};

class CBTMinArmPlateRec : public CBTMinArmDekkeRec {
    DECLARE_SERIAL(CBTMinArmPlateRec)
    DECLARE_FIELD_MAP()
public:
    CBTMinArmPlateRec() = default;

    // Field 11, with notification.
    void SetStirrupDiameter(float diameter);
    // The general data of the section's punching reinforcement (diameter,
    // angle and kind of the bars) when the program keeps them apart from
    // the material's general data; none here.
    virtual CKGenArmQvRec* GetPunchingData() const { return nullptr; }

    // The slab minimum, then the ratio (0 without a stirrup diameter).
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int mode, int faceCase) override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

    float m_shearRatio = 0.0f;
    float m_value10 = 0.0f;
    float m_stirrupDiameter = 0.0f;
};
