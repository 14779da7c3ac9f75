// The support-force envelopes of a node (list 142): record 0 over the
// ultimate, record 1 over the serviceability combinations.
#pragma once

#include "statics/model/COpplKKreftRec.h"
#include "statics/model/CQvCombinationResult.h"

class COpplExtKreftRec : public COpplKKreftRec, public CQvEnvelopeResult {
    DECLARE_SERIAL(COpplExtKreftRec)
public:
    COpplExtKreftRec() = default;
};
