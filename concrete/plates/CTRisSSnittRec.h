// A crack combination of a column section (list 136, type 282): the loads
// of one combination as in the capacity combination (CTKapSSnittRec, whose
// field ids it shares), with the crack-load coefficient of the variable
// load in field 8. It keeps its result (CBTRisSResult) in the section's
// list 274, made with it and removed with it.
#pragma once

#include "concrete/plates/CTKapSSnittRec.h"
#include "statics/model/CTRisSnittRec.h"

// The crack-load coefficient of the variable load (field 8).
constexpr int SC_CRACK_LOAD = SC_SHEAR;

class CBTRisSResult;

class CTRisSSnittRec : public CTRisSnittRec {
    DECLARE_SERIAL(CTRisSSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTRisSSnittRec() = default;

    CBTRisSResult* GetResult() const;
    // max(0.5, 0.4 + 0.6 x the long-term share).
    static float CrackLoadOf(float longTermShare);

    void DefineFields(CQvDataExchange& dx) override;
    // A new record appends its result and links both ways; a new record and
    // one of a file before data version 607 take the long-term share and
    // the crack-load coefficient from the program.
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    // A long-term share stored gives the crack-load coefficient that
    // follows from it.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // Kind 2: record number index of the section's list 274.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    void CopyFrom(CQvRecord* other) override;
    // Files before data version 607 lack fields 7 and 8.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    CQvRecordPtr m_result;
    float m_values[6] = {};
};
