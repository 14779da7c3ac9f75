/*
 * Sets up a retaining wall in the problem that SoilModel holds and writes load cases, combinations
 * and terms straight into their records. A test adds the load cases and combinations before the
 * terms that point at them, then runs Calculate; ResultOf can then look up the result by its
 * combination.
 */
#include "WallModel.h"

#include "programs/qvsoil/model/ModelLoadCases.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

WallModel::WallModel() : SoilModel(GT_MODEL_WALL)
{
    // The values stand in the order of the field ids from GS_HEIGHT to GS_BACKFILL_SLOPE; a field
    // moved between these two would shift them.
    const float values[] = {3000.0f, 400.0f, 0.0f, 2000.0f, 500.0f, 300.0f, 300.0f, 400.0f, 0.0f};
    for (int id = GS_HEIGHT; id <= GS_BACKFILL_SLOPE; ++id)
        Set(id, values[id - GS_HEIGHT]);
}

CKombGeoRec* WallModel::AddCombination(int kind)
{
    auto* combination = static_cast<CKombGeoRec*>(Append(ST_LIST_COMBINATIONS));
    combination->SetInt(kind, 0, nullptr, KB_KIND);
    return combination;
}

CLastGeoRec* WallModel::AddLoadCase(float N, float M, float H, float p)
{
    auto* loadCase = static_cast<CLastGeoRec*>(Append(ST_LIST_LOAD_CASES));
    loadCase->PutFloat(N, LG_N);
    loadCase->PutFloat(M, LG_M);
    loadCase->PutFloat(H, LG_H);
    loadCase->PutFloat(p, LW_SURCHARGE);
    return loadCase;
}

CEnkKombQvRec* WallModel::AddTerm(CKombGeoRec* combination, CQvRecord* loadCase, float largest, float smallest,
                                  float psi, int criterion)
{
    CQvRecordList* terms = combination->GetEntries();
    const POSITION pos = terms->AddTail(nullptr);
    auto* term = static_cast<CEnkKombQvRec*>(terms->GetRecordAt(pos));
    term->PutRecordPtr(loadCase, EK_LOAD_CASE);
    term->PutInt(criterion, EK_CRITERION);
    term->PutFloat(largest, EK_MAX_FACTOR);
    term->PutFloat(smallest, EK_MIN_FACTOR);
    term->PutFloat(psi, EK_PSI);
    return term;
}

CStabilEnveisRec* WallModel::ResultOf(CKombGeoRec* combination) const
{
    // Null when there is no result of this type.
    return dynamic_cast<CStabilEnveisRec*>(Problem()->FindStabilityResult(combination));
}

bool WallModel::Calculate()
{
    // The combinations need the bar model, so they are skipped when building it fails.
    return Wall()->BuildStaticsModel() && Wall()->CalculateCombinations();
}
