// The stability result of one combination (list 911, its copies in 913 and
// 914): effective width, eccentricity, ground pressure, bearing resistance,
// the utilisations against overturning, sliding and bearing, and the
// governing moments; for the rectangular footing (CStabilToveisRec) also
// those of the second direction. Here are the fields; the sums and the
// evaluation come with the stability check.
#pragma once

#include "framework/model/CQvRecord.h"

class CStabilEnveisRec : public CQvRecord {
    DECLARE_SERIAL(CStabilEnveisRec)
    DECLARE_FIELD_MAP()
public:
    CStabilEnveisRec() = default;

    CQvRecord* GetCombination() const { return GetRecordPtr(0); }

    void DefineFields(CQvDataExchange& dx) override;
    // Files up to data version 603 are read field by field; newer files
    // than the program are refused.
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

protected:
    CQvRecordPtr m_combination;
    float m_values[10] = {};
};

class CStabilToveisRec : public CStabilEnveisRec {
    DECLARE_SERIAL(CStabilToveisRec)
    DECLARE_FIELD_MAP()
public:
    CStabilToveisRec() = default;

    void DefineFields(CQvDataExchange& dx) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_second[6] = {};
};
