// The stiffness of a span (list 131). The beam statics' record keeps the
// flexibility and the stiffness matrix (CQvKStivhetRec).
#pragma once

#include "framework/model/CQvRecord.h"

class CQvMatrise;

class CQvStivhetRec : public CQvRecord {
    DECLARE_SERIAL(CQvStivhetRec)
public:
    CQvStivhetRec() = default;

    // Computes the stiffness of a span of length L, second moment I and
    // modulus E; 0 here.
    virtual int Compute(float L, float I, float E) { (void)L; (void)I; (void)E; return 0; }
    // The 2 x 2 stiffness matrix; none here.
    virtual CQvMatrise* GetStiffness() { return nullptr; }
};
