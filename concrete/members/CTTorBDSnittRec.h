// The capacity section of a beam section (list 135 of CBBjelkeTverr): the
// capacity section with the torsion moment of the section. It keeps, besides
// its capacity result in list 275, its torsion result (CBTTorResult) in the
// section's list 277; both are made with it and removed with it.
#pragma once

#include "concrete/members/CTKapBDSnittRec.h"

// Field ids (besides those of CTKapBDSnittRec).
enum TTorBDSnittField : int {
    KS_TORSION_RESULT = 9, // pointer to its torsion result in the section's list 277
    KS_TORSION = 10        // float, torsion moment Mt, kNm
};

class CBTTorResult;

class CTTorBDSnittRec : public CTKapBDSnittRec {
    DECLARE_SERIAL(CTTorBDSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTTorBDSnittRec() = default;

    CBTTorResult* GetTorsionResult() const;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record appends its torsion result and links both ways, then
    // its capacity result.
    void ResetState(bool loading) override;
    // Removed for good: the torsion result, then the capacity result go.
    void OnClose(bool quiet) override;
    // Kind 9: record number index of the section's list 277; while the
    // results are being made, kinds 9 and 2 answer the result just appended.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    void CopyFrom(CQvRecord* other) override;

private:
    CQvRecordPtr m_torsionResult;
    float m_torsion = 0.0f;
    bool m_bCreating = false; // not stored
};
