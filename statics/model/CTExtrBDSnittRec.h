// The section-force envelopes of a station (list 141): record 0 over the
// ultimate, record 1 over the serviceability combinations.
#pragma once

#include "statics/model/CTKombSnittRec.h"
#include "statics/model/CQvCombinationResult.h"

class CTExtrBDSnittRec : public CTKombSnittRec, public CQvEnvelopeResult {
    DECLARE_SERIAL(CTExtrBDSnittRec)
public:
    CTExtrBDSnittRec() = default;
};
