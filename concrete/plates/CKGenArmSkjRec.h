// The general reinforcement data of plate sections (type 335): besides the
// data of every concrete section, the diameter and the angle of the
// punching reinforcement and whether its bars have one leg. Its fields 7 to
// 9 are absent in files before data version 604.
#pragma once

#include "concrete/members/CKGenArmQvRec.h"

// Field ids (besides those of CKGenArmQvRec).
enum KGenArmSkjField : int {
    GS_PUNCHING_DIAMETER = 7, // float, mm
    GS_PUNCHING_ANGLE = 8,    // float, degrees from the plate's plane
    GS_SINGLE_LEG = 9         // int, 1: one leg (bent-up bars), 0: two (stirrups)
};

class CKGenArmSkjRec : public CKGenArmQvRec {
    DECLARE_SERIAL(CKGenArmSkjRec)
    DECLARE_FIELD_MAP()
public:
    CKGenArmSkjRec() = default;

    // 1 / tan(angle); 0 for an angle that is not above 0 (no inclination
    // to take into account).
    double GetCotAngle() const;
    bool IsTwoLegged() const { return m_singleLeg == 0; }

    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_punchingDiameter = 0.0f;
    float m_punchingAngle = 0.0f;
    int m_singleLeg = 0;
};
