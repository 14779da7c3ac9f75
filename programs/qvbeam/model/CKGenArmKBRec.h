// The general reinforcement data of the beam design program (the first
// record of the material's list 334): the data of a beam's material and
// the proposal mode (field 12: 0 the program proposes the reinforcement,
// 2 it does not). The generation options and the generator come with the
// reinforcement generation.
#pragma once

#include "concrete/members/CKGenArmBjeQvRec.h"

// Field id (besides those of CKGenArmBjeQvRec).
constexpr int GA_PROPOSAL_MODE = 12; // int

class CKGenArmKBRec : public CKGenArmBjeQvRec {
    DECLARE_SERIAL(CKGenArmKBRec)
    DECLARE_FIELD_MAP()
public:
    CKGenArmKBRec() = default;

    // The slab mode of the model: the flag, the default diameters and the
    // covers.
    void SetSlabMode(int slab) { SetCoverFlag(slab); }

    void DefineFields(CQvDataExchange& dx) override;

private:
    int m_proposalMode = 0;
};
