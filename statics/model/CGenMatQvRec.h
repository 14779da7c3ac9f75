// A material of the structural model: its name, its modulus of elasticity
// and its specific weight. The beam statics uses CGenMatKBRec; the concrete
// material derives from it too.
#pragma once

#include "framework/model/CQvRecord.h"

class CVrkPrintFile;

// Field ids.
enum GenMatField : int {
    GM_NAME = 0,    // string
    GM_E = 1,       // float, modulus of elasticity, N/mm2
    GM_WEIGHT = 2   // float, specific weight, kg/m3
};

class CGenMatQvRec : public CQvRecord {
    DECLARE_SERIAL(CGenMatQvRec)
    DECLARE_FIELD_MAP()
public:
    CGenMatQvRec() = default;

    // The material's input check: a message id, 0 for none. A modulus or a
    // specific weight that its field does not allow (from a file or a
    // program) gives "Noen staver mangler materialdata.".
    virtual int Check();
    virtual float GetEModulus() { return m_e; }
    // The material's printout in a report ("Materialdata"); each program's
    // material prints its own values, this base nothing.
    virtual void Print(CVrkPrintFile& file);
    float GetSpecificWeight() const { return m_weight; }

    void DefineFields(CQvDataExchange& dx) override;
    // Values outside a field's limits are refused before they are stored.
    bool OnChanged(void* value, UINT flags, CObject* sender, int fieldId) override;

protected:
    CString m_name;
    float m_e = 0.0f;
    float m_weight = 0.0f;
};
