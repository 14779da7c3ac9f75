// The flange record of a concrete bar (list 333): one value that the beam
// program gives its meaning (the effective flange width), and whether the
// flange is in use, which it is not in this class.
#pragma once

#include "framework/model/CQvRecord.h"

// Field ids.
enum KFlensField : int {
    FL_VALUE = 0 // float
};

class CKFlensQvRec : public CQvRecord {
    DECLARE_SERIAL(CKFlensQvRec)
    DECLARE_FIELD_MAP()
public:
    CKFlensQvRec() = default;

    float GetValue() const { return m_value; }
    virtual int IsFlangeInUse() { return 0; }

    void DefineFields(CQvDataExchange& dx) override;

protected:
    float m_value = 0.0f;
};
