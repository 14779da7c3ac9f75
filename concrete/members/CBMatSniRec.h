// The long-term values of one concrete material in one section geometry:
// the creep number, the long-term modulus and the shrinkage strain, which
// depend on the section's notional size. The geometry owns one per
// material (list 242); the user may type the creep number or the modulus,
// which automatic refreshes then keep.
#pragma once

#include "framework/model/CQvRecord.h"

class CBMatQvRec;
class CBetTGQvRec;

// Field ids.
enum BMatSniField : int {
    MS_CREEP = 0,       // float, creep number
    MS_LONG_TERM_E = 1, // float, long-term modulus, MPa
    MS_SHRINKAGE = 2,   // float, shrinkage strain, per mille
    MS_MATERIAL = 3,    // pointer to the material, held in the file as its index in list 114
    MS_USER_SET = 4     // bool: the user typed field 0 or 1
};

class CBMatSniRec : public CQvRecord {
    DECLARE_SERIAL(CBMatSniRec)
    DECLARE_FIELD_MAP()
public:
    CBMatSniRec() = default;

    CBMatQvRec* GetMaterial() const;
    CBetTGQvRec* GetGeometry() const;
    float GetCreep() const { return m_creep; }
    float GetLongTermModulus() const { return m_longTermE; }
    float GetShrinkage() const { return m_shrinkage; }

    // Recomputes creep, long-term modulus and shrinkage; without force a
    // creep number or modulus the user typed stays.
    void Refresh(bool force);

    void DefineFields(CQvDataExchange& dx) override;
    void ResetState(bool loading) override;
    // Values outside the limits are refused; a typed creep number gives the
    // long-term modulus and both mark the values as the user's.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;
    // The material read as an index: material number index of list 114.
    CQvRecord* GetRelatedRecord(int kind, int index) override;
    int GetFileFormatFlags(int& flags) override;
    bool IsFieldInFile(int fieldId) const override;

private:
    float m_creep = 0.0f;
    float m_longTermE = 0.0f;
    float m_shrinkage = 0.0f;
    CQvRecordPtr m_material;
    int m_userSet = 0;
};
