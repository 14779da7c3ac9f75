// The minimum-reinforcement records of the concrete sections of the beam
// design program, one per section kind (the section administrator makes
// them for list 261). They compute with the diameters of the first groups of
// the section's own bars, else with those of the general reinforcement
// data.
#pragma once

#include "concrete/members/CBTMinArmBjelkeRec.h"
#include "concrete/members/CBTMinArmDekkeRec.h"
#include "concrete/members/CBTMinArmQvRec.h"
#include "concrete/members/CBTMinArmT_BjeRec.h"

class CBTMinArmKBRec : public CBTMinArmQvRec {
    DECLARE_SERIAL(CBTMinArmKBRec)
public:
    CBTMinArmKBRec() = default;
};

class CBTMinArmDekkeKBRec : public CBTMinArmDekkeRec {
    DECLARE_SERIAL(CBTMinArmDekkeKBRec)
public:
    CBTMinArmDekkeKBRec() = default;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
};

class CBTMinArmBjelkeKBRec : public CBTMinArmBjelkeRec {
    DECLARE_SERIAL(CBTMinArmBjelkeKBRec)
public:
    CBTMinArmBjelkeKBRec() = default;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
    void RefreshStirrupDiameter(int mode) override;
};

class CBTMinArmT_BjeKBRec : public CBTMinArmT_BjeRec {
    DECLARE_SERIAL(CBTMinArmT_BjeKBRec)
public:
    CBTMinArmT_BjeKBRec() = default;

protected:
    void RefreshBottomDiameter(int mode) override;
    void RefreshTopDiameter(int mode) override;
    void RefreshStirrupDiameter(int mode) override;
    void RefreshFlangeDiameter(int mode) override;
};
