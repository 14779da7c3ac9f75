// The statics companion of a span of the continuous beam (the one record of
// the span's list 146). It computes the span's stiffness, checks the span's
// data and answers the positions of the span ends; float field 0 is a
// vertical offset of the span (mm) that the reinforcement generation of the
// beam design program reads.
#pragma once

#include "statics/model/CStatikkStav.h"

// Field id of the vertical offset.
constexpr int SK_OFFSET = 0;

// Flags of StartPosition and EndPosition.
constexpr int SK_ALONG_BEAM = 0x2;    // from the beam start, else from the span start
constexpr int SK_WITH_OFFSET = 0x8;   // the node's deviation from the support centre
constexpr int SK_OUTER_FACE = 0x10;   // the support face away from the span
constexpr int SK_INNER_FACE = 0x20;   // the support face towards the span

class CStatikkStavKB : public CStatikkStav {
    DECLARE_SERIAL(CStatikkStavKB)
    DECLARE_FIELD_MAP()
public:
    CStatikkStavKB() = default;

    // I of the section at the span start, E of the span's material and the
    // span length into the first stiffness record.
    int ComputeStiffness(CStavQvElem* bar, CQvRecordList* stiffnessList, int flag) override;
    // 1805 without both nodes, 1806 without a material or a modulus above 0,
    // 1807 without a section at the start or a second moment above 0, 1817
    // for a length not above 0; 0 when the data is complete.
    int CheckBarData(CStavQvElem* bar) override;
    virtual int GetDisplacementPasses() { return 3; }

    // The position of the span start or end by the flags.
    float StartPosition(int flags) const;
    float EndPosition(int flags) const;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_offset = 0.0f;
};
