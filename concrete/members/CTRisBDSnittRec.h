// The crack section of a concrete section (list 136): the moments of the
// permanent and the variable load of one combination at the section, with
// the long-term share and the crack-load coefficient of the variable load,
// which the crack check reads. It keeps its result (CBTRisBDResult) in the
// section's list 276, made with it and removed with it.
#pragma once

#include "statics/model/CTRisSnittRec.h"

// Field ids (besides the combination 0 and the int 1 of the base).
enum TRisBDSnittField : int {
    RS_RESULT = 2,          // pointer to its result in the section's list 276
    RS_PERMANENT = 3,       // float, moment of the permanent load, kNm
    RS_VARIABLE = 4,        // float, moment of the variable load, kNm
    RS_LONG_TERM_SHARE = 5, // float, long-term share of the variable load
    RS_CRACK_LOAD = 6       // float, max(0.5, 0.4 + 0.6 x field 5), calculated
};

class CBTRisBDResult;

class CTRisBDSnittRec : public CTRisSnittRec {
    DECLARE_SERIAL(CTRisBDSnittRec)
    DECLARE_FIELD_MAP()
public:
    CTRisBDSnittRec() = default;

    CBTRisBDResult* GetResult() const;
    // The crack-load coefficient of a long-term share.
    static float CrackLoadOf(float longTermShare);

    void DefineFields(CQvDataExchange& dx) override;
    // A new record appends its result and links both ways; a new record and
    // one of an older file without the two values take them from the
    // program.
    void ResetState(bool loading) override;
    void OnClose(bool quiet) override;
    // A new long-term share gives a new crack-load coefficient.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    void CopyFrom(CQvRecord* other) override;
    // Files before data version 607 lack fields 5 and 6.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    CQvRecordPtr m_result;
    float m_permanent = 0.0f;
    float m_variable = 0.0f;
    float m_longTermShare = 0.0f;
    float m_crackLoad = 0.0f;
};
