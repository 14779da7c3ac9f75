// The displacements of a span of the concrete beam (list 145): besides the
// long-term extremes of the statics (fields 1 to 3), the short-term ones
// (4 largest, 5 smallest from permanent load, 6 smallest).
#pragma once

#include "statics/model/CForskyFeltKBRec.h"

class CForskyFeltKBetRec : public CForskyFeltKBRec {
    DECLARE_SERIAL(CForskyFeltKBetRec)
    DECLARE_FIELD_MAP()
public:
    CForskyFeltKBetRec() = default;

    // Field 4 to -1e20, fields 5 and 6 to 1e20, then the long-term fields.
    int ResetExtremes() override;
    // The short-term extremes of a section's displacement record (its
    // fields 12, 15 and 18), then the long-term ones.
    int MergeExtremes(CQvRecord* stationRecord) override;
    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_shortTerm[3] = {};
};
