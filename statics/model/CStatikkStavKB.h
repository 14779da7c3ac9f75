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
    // 1807 without a section at the start or a second moment above 0,
    // IDS_ST_ZERO_LENGTH for a length not above 0; 0 when the data is complete.
    int CheckBarData(CStavQvElem* bar) override;
    virtual int GetDisplacementPasses() { return 3; }

    // The span's displacements by the conjugate-beam method: with mode 1 for
    // every serviceability combination (kinds 1 and 8) in list order, else
    // for the given one when it is such. Every station's record of the
    // combination takes its curvatures, then per pass the displacements of
    // the span as if simply supported and its end rotations. 0 when a
    // station lacks its record or its curvature, or no combination was
    // handled.
    int ComputeDisplacementCurvature(CStavQvElem* bar, CKombQvRec* combination, int mode) override;
    // A span with a cantilever's free start (which end 1) or free end (0)
    // turns rigidly with the neighbouring span at its support: every station
    // adds the difference of the end rotations times its distance from the
    // support. 0 when that end of the span is not free.
    int CorrectFreeEnd(CStavQvElem* bar, int whichEnd, CKombQvRec* combination, int mode);
    // The span's displacement records (list 145): with mode 1 the list is
    // built again with the envelope first and the stations' envelopes start
    // again; every combination's record takes the extremes of the stations.
    // 0 when a merge failed.
    int GatherSpanDisplacements(CStavQvElem* bar, CKombQvRec* combination, int mode) override;

    // The position of the span start or end by the flags.
    float StartPosition(int flags) const;
    float EndPosition(int flags) const;

    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_offset = 0.0f;
};
