// The results of QvDemo's calculation: the sum of the loads and the
// reactions of the two supports, valid while the document's calculation
// state holds the reactions bit.
#pragma once

#include "framework/model/CQvRecord.h"

// The calculation-state bit of the reactions.
constexpr int DEMO_CALC_REACTIONS = 0x1;

enum DemoResultField : int {
    DR_TOTAL = 0,     // float, kN
    DR_REACTION_A = 1, // float, kN, left support
    DR_REACTION_B = 2  // float, kN, right support
};

class CDemoResult : public CQvRecord {
    DECLARE_SERIAL(CDemoResult)
    DECLARE_FIELD_MAP()
public:
    CDemoResult() = default;
    void DefineFields(CQvDataExchange& dx) override;

private:
    float m_total = 0.0f;
    float m_reactionA = 0.0f;
    float m_reactionB = 0.0f;
};
