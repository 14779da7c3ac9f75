// The minimum-reinforcement records of the concrete sections of the beam
// design program, one per section kind (the section administrator makes
// them for list 261). The diameters they take from the section's bars come
// with the minimum-reinforcement step.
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
};

class CBTMinArmBjelkeKBRec : public CBTMinArmBjelkeRec {
    DECLARE_SERIAL(CBTMinArmBjelkeKBRec)
public:
    CBTMinArmBjelkeKBRec() = default;
};

class CBTMinArmT_BjeKBRec : public CBTMinArmT_BjeRec {
    DECLARE_SERIAL(CBTMinArmT_BjeKBRec)
public:
    CBTMinArmT_BjeKBRec() = default;
};
