// A capacity combination of a column section (list 135, type 281): the
// moments and axial forces of the permanent and the variable load of one
// combination at the section, the long-term share of the variable load and
// the shear force, which the capacity, reinforcement and shear checks read.
// It keeps its result (CBTKapSResult) in the section's list 273, made with
// it and removed with it.
#pragma once

#include "statics/model/CTKapSnittRec.h"

// Field ids (besides the combination 0 and the int 1 of the base), shared
// by the crack combination.
enum TKapSSnittField : int {
    SC_RESULT = 2,          // pointer to its result in the section's list 273 (274)
    SC_PERMANENT_M = 3,     // float, Mg, moment of the permanent load, kNm
    SC_PERMANENT_N = 4,     // float, Ng, axial force of the permanent load, kN
    SC_VARIABLE_M = 5,      // float, Mp, moment of the variable load, kNm
    SC_VARIABLE_N = 6,      // float, Np, axial force of the variable load, kN
    SC_LONG_TERM_SHARE = 7, // float, share of the variable load that acts long-term
    SC_SHEAR = 8            // float, shear force V, kN (crack combination: crack-load coefficient)
};

// The loads of a combination record in N and N mm, with the long-term and
// the short-term part.
struct ColumnLoads {
    double mg = 0.0;
    double ng = 0.0;
    double mp = 0.0;
    double np = 0.0;
    double share = 0.0;
    double mLong = 0.0;
    double nLong = 0.0;
    double mShort = 0.0;
    double nShort = 0.0;

    static ColumnLoads Of(const class CQvRecord& combination);
};

class CBTKapSResult;

class CTKapSSnittRec : public CTKapSnittRec {
    DECLARE_SERIAL(CTKapSSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTKapSSnittRec() = default;

    CBTKapSResult* GetResult() const;

    void DefineFields(CQvDataExchange& dx) override;
    // A new record appends its result and links both ways, and takes the
    // long-term share from the program; so does a record of a file before
    // data version 607.
    void ResetState(bool loading) override;
    // Removed for good, it takes its result with it.
    void OnClose(bool quiet) override;
    // Kind 2: record number index of the section's list 273.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    void CopyFrom(CQvRecord* other) override;
    // Files before data version 613 are read field by field (no field 7
    // before 607, no field 8 before 613); a newer file than the program is
    // refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    CQvRecordPtr m_result;
    float m_values[6] = {};
};
