// The displacement envelopes of a node (list 143): record 0 over the
// ultimate, record 1 over the serviceability combinations.
#pragma once

#include "statics/model/CKnutKForskyRec.h"
#include "statics/model/CQvCombinationResult.h"

class CKnutExtForskyRec : public CKnutKForskyRec, public CQvEnvelopeResult {
    DECLARE_SERIAL(CKnutExtForskyRec)
public:
    CKnutExtForskyRec() = default;
};
