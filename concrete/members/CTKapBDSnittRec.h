// The capacity section of a concrete section (list 135): the design forces
// of one combination at the section, which the ultimate design and the
// capacity check read. It keeps its result (CBTKapBDResult) in the
// section's list 275, made with it and removed with it.
#pragma once

#include "statics/model/CTKapSnittRec.h"

// Field ids (besides the combination 0 and the int 1 of the base).
enum TKapBDSnittField : int {
    KS_RESULT = 2,          // pointer to its result in the section's list 275
    KS_MOMENT = 3,          // float, design moment, kNm (positive: tension at the top face)
    KS_LIMIT_MOMENT = 4,    // float, caps a design moment of its sign, kNm; above 1e12: none
    KS_ADDED_MOMENT = 5,    // float, added to a positive design moment, kNm
    KS_SHIFT_SHEAR = 6,     // float, shear force for the shift of the moment line, kN
    KS_STRUT_SHEAR = 7,     // float, shear force for the check of the struts, kN
    KS_STIRRUP_SHEAR = 8    // float, shear force for the shear reinforcement, kN
};

class CBTKapBDResult;

class CTKapBDSnittRec : public CTKapSnittRec {
    DECLARE_SERIAL(CTKapBDSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKapBDSnittRec() = default;

    CBTKapBDResult* GetResult() const;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record appends its result and links both ways.
    void ResetState(bool loading) override;
    // Removed for good, it takes its result with it.
    void OnClose(bool quiet) override;
    // Kind 2: record number index of the section's list 275.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    // The values of another capacity section; the record keeps its own
    // result, which takes over the values of the other's.
    void CopyFrom(CQvRecord* other) override;

protected:
    // The fields of this class, after the base's.
    void DefineCapacityFields(CQvDataExchange& dx);

    CQvRecordPtr m_result;
    float m_moment = 0.0f;
    float m_limitMoment = 0.0f;
    float m_addedMoment = 0.0f;
    float m_shiftShear = 0.0f;
    float m_strutShear = 0.0f;
    float m_stirrupShear = 0.0f;
};
