/*
 * Sums a load case's moment, shear and deductible shear at one station. A start from the left
 * end's forces comes first, then the rows of the loads are added. Between BeginSums and EndSums
 * the additions stay in m_values, and EndSums(true) stores the three fields together.
 */
#include "statics/model/CTLastKBSnittRec.h"

#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvMatrise.h"
#include "statics/model/StaticsFieldMasks.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTLastKBSnittRec, CTLastSnittRec, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CTLastKBSnittRec)

void CTLastKBSnittRec::DefineFields(CQvDataExchange& dx)
{
    CTLastSnittRec::DefineFields(dx);
    for (int id = 1; id <= 3; ++id)
        DefineFloatField(dx, m_values[id - 1], id);
}

void CTLastKBSnittRec::Reset()
{
    for (int id = 1; id <= 3; ++id)
        Store(0.0f, id);
}

void CTLastKBSnittRec::BeginSums()
{
    // An undo item keeps the value a field had before: the stores then go
    // one by one.
    m_summing = !IsRecordingUndo();
}

void CTLastKBSnittRec::EndSums(bool store)
{
    // Sums that never opened, as while undo is recorded, were already stored one by one.
    if (!m_summing)
        return;
    m_summing = false;
    if (store) {
        const float sums[3] = {m_values[0], m_values[1], m_values[2]};
        PutFloats(sums, 1, 3);
    }
}

bool CTLastKBSnittRec::LeftEndOf(CQvEndKreftRec* endForces, double leftEnd[2])
{
    const CQvMatrise* matrix = endForces ? endForces->GetMatrix() : nullptr;
    // Both values come from the first row, so one row and two columns are enough.
    if (!matrix || matrix->GetRows() < 1 || matrix->GetColumns() < 2)
        return false;
    leftEnd[0] = matrix->At(0, 0);
    leftEnd[1] = matrix->At(0, 1);
    return true;
}

void CTLastKBSnittRec::StartFromEndForces(CQvEndKreftRec* endForces, float x)
{
    double leftEnd[2];
    if (!LeftEndOf(endForces, leftEnd))
        return;
    // With ML = 1000, VL = 200 and x = 3 the row is 400, 200, 0.
    const double row[3] = {MomentFromLeftEnd(leftEnd, x), leftEnd[1], 0.0};
    Accumulate(row);
}

void CTLastKBSnittRec::StartFromLeftEnd(const double* leftEnd, float x)
{
    // The qualified call bypasses any override of Reset.
    CTLastKBSnittRec::Reset();
    if (leftEnd)
        AddMomentAndShear(MomentFromLeftEnd(leftEnd, x), leftEnd[1]);
}

void CTLastKBSnittRec::Accumulate(const double row[3])
{
    for (int id = 1; id <= 3; ++id) {
        // A zero term causes no store.
        if (row[id - 1] != 0.0)
            Store(static_cast<float>(m_values[id - 1] + row[id - 1]), id);
    }
}

void CTLastKBSnittRec::AccumulateTowardsZero(const double row[3])
{
    for (int id = 1; id <= 3; ++id) {
        const double p = m_values[id - 1];
        const double a = row[id - 1];
        double value = p;
        // From p = 5, adding -3 gives 2, adding -8 stops at 0, and adding 4 leaves 5.
        if (p == 0.0)
            value = a;
        else if (p > 0.0)
            value = a > 0.0 ? p : std::max(p + a, 0.0);
        else
            value = a < 0.0 ? p : std::min(p + a, 0.0);
        Store(static_cast<float>(value), id);
    }
}
