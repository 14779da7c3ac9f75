// The minimum reinforcement of a wall section (the first record of the
// section's list 261): the double wall's for its two faces (type 307), the
// single wall's for its one layer (type 308), each face in tension or not
// as the section's loads put it. The fields are those of the wall
// geometries' minimum records (types 298 and 299).
#pragma once

#include "concrete/members/CBTMinArmQvRec.h"

class CBTMinArmVeggRec : public CBTMinArmQvRec {
    DECLARE_SERIAL(CBTMinArmVeggRec)
public:
    CBTMinArmVeggRec() = default;

    // The area the bars of the face must reach, mm2/m: the larger of the
    // required area and the area that bars of the face's diameter at the
    // face's centre distance give (none for a distance below 1 mm), less
    // 0.3 mm2 for the rounding of the distance; 0 here.
    virtual double MinimumArea(int face) const;
    // The bar diameters the rules take, chosen by the program before the
    // section computes its minimum; nothing here.
    virtual void ChooseDiameters() {}
};

class CBTMinArmVeggDobbelRec : public CBTMinArmVeggRec {
    DECLARE_SERIAL(CBTMinArmVeggDobbelRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 10;

    CBTMinArmVeggDobbelRec() = default;

    // Field 2 and field 5 with notification.
    void SetLeftDiameter(float diameter);
    void SetRightDiameter(float diameter);
    // The left face in tension for the tension-side codes 1 and 3, the
    // right face for 2 and 3; the values are stored without notification.
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int tensionSides) override;
    // Face 0 the left face, any other the right face.
    double MinimumArea(int face) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

private:
    float m_values[kFieldCount] = {};
};

class CBTMinArmVeggEnkelRec : public CBTMinArmVeggRec {
    DECLARE_SERIAL(CBTMinArmVeggEnkelRec)
    DECLARE_FIELD_MAP()
public:
    static constexpr int kFieldCount = 5;

    CBTMinArmVeggEnkelRec() = default;

    // Field 2 with notification.
    void SetDiameter(float diameter);
    // The layer in tension for the codes 1, 2 and 3.
    void Compute(CBetTGQvRec* geometry, CBMatQvRec* material, int kind, int tensionSides) override;
    double MinimumArea(int face) const override;

protected:
    void DeclareFields(CQvDataExchange& dx) override;
    int GetFormatTypeId() const override;

private:
    float m_values[kFieldCount] = {};
};
