// The general reinforcement data of a beam: besides the data of every
// material, the flange bars (diameter and cover) and three choices about
// the flange.
#pragma once

#include "concrete/members/CKGenArmQvRec.h"

// Field ids (besides those of CKGenArmQvRec).
enum KGenArmBjeField : int {
    GA_FLANGE_DIAMETER = 7,       // float, mm
    GA_FLANGE_COVER = 8,          // float, mm, derived
    GA_TOP_BARS_IN_FLANGE = 9,    // bool: "Skal overkantarmering sprees i overflensen?"
    GA_FLANGE_DISTRIBUTION = 10,  // bool: "Skal det legges langsgående fordelingsarmering i flensen?"
    GA_FLANGE_IN_CRACK_CHECK = 11 // bool: "Skal zavuda og armering i flensen tas med i risskontrollen?"
};

class CKGenArmBjeQvRec : public CKGenArmQvRec {
    DECLARE_SERIAL(CKGenArmBjeQvRec)
    DECLARE_FIELD_MAP()
public:
    CKGenArmBjeQvRec() = default;

    bool KeepsTopBarsInWeb() const { return m_topBarsInFlange == 0; }
    bool FlangeInCrackCheck() const { return m_flangeInCrackCheck != 0; }

    void SetDefaults() override;
    void ComputeCovers(CBMatQvRec* material) override;
    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_flangeDiameter = 0.0f;
    float m_flangeCover = 0.0f;
    int m_topBarsInFlange = 0;
    int m_flangeDistribution = 0;
    int m_flangeInCrackCheck = 0;
};
