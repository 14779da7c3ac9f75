/*
 * Ties the sum and both reactions to the same mask bit, so that one change of the calculation
 * state makes all three valid or unknown together.
 */
#include "programs/qvdemo/CDemoResult.h"

IMPLEMENT_SERIAL(CDemoResult, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CDemoResult)

void CDemoResult::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefineFloatField(dx, m_total, DR_TOTAL, {.mask = DEMO_CALC_REACTIONS, .format = "%.1f"});
    DefineFloatField(dx, m_reactionA, DR_REACTION_A, {.mask = DEMO_CALC_REACTIONS, .format = "%.1f"});
    DefineFloatField(dx, m_reactionB, DR_REACTION_B, {.mask = DEMO_CALC_REACTIONS, .format = "%.1f"});
}
