#include "programs/qvdemo/CDemoResult.h"

IMPLEMENT_SERIAL(CDemoResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDemoResult)

void CDemoResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_total, DR_TOTAL, 0, DEMO_CALC_REACTIONS, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_reactionA, DR_REACTION_A, 0, DEMO_CALC_REACTIONS, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    DefineFloatField(dx, m_reactionB, DR_REACTION_B, 0, DEMO_CALC_REACTIONS, "%.1f", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}
