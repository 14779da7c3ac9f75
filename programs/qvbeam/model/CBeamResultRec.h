// The common base of the beam design program's result records of spans
// and sections: a row of calculated floats whose formats, flags and
// calculation masks the root record gives by the record's type id.
#pragma once

#include "framework/model/CQvRecord.h"

#include <initializer_list>

class CBeamResultRec : public CQvRecord {
    DECLARE_DYNAMIC(CBeamResultRec)
public:
    static constexpr int kMaxValues = 11;

    CBeamResultRec() = default;

    float GetValue(int fieldId) const { return fieldId >= 0 && fieldId < kMaxValues ? m_values[fieldId] : 0.0f; }

protected:
    // Declares the fields in the order given, each with the calculation
    // mask; the record then asks the root record for its type's formats.
    void DefineValues(CQvDataExchange& dx, std::initializer_list<int> fieldIds, WORD mask);

    float m_values[kMaxValues] = {};
};

// Required reinforcement of a section (list 1341): laid-in and required
// areas of the two faces and of the stirrups.
class CNodvKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CNodvKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
};

// Summary of a span (list 1342): the largest utilisations and where they
// are, the largest deflection.
class CSammenFeltKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CSammenFeltKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
};

// Summary of a section (list 1343).
class CSammenSnittKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CSammenSnittKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
};

// Moment capacity of a section (list 1344).
class CMomentKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CMomentKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
};

// Shear capacity of a section (list 1345).
class CSkjaerKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CSkjaerKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
};

// Cracks of a section (list 1346). Files before data version 607 lack
// fields 5 to 8, which such a document reads as their defaults.
class CRissKBResult : public CBeamResultRec {
    DECLARE_SERIAL(CRissKBResult)
    DECLARE_FIELD_MAP()
public:
    void DefineFields(CQvDataExchange& dx) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;
};
