/*
 * Sets up a footing problem, 2000 x 2000 and 500 thick, and lets a test add combinations, load
 * cases and terms to it. AddTerm() ties a load case to a combination, so both must exist first.
 * Calculate() builds the statics model and then calculates the combinations, and ResultOf() looks
 * up what that left for one of them.
 */
#include "FootingModel.h"

#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

FootingModel::FootingModel() : SoilModel(GT_MODEL_FOOTING)
{
    const struct {
        int id;
        float value;
    } values[] = {{FD_WIDTH, 2000.0f},  {FD_LENGTH, 2000.0f}, {FD_COLUMN_X, 1000.0f},
                  {FD_COLUMN_Z, 1000.0f}, {FD_THICKNESS, 500.0f}, {FD_DEPTH, 1000.0f}};
    for (const auto& v : values)
        Set(v.id, v.value);
}

CKombGeoRec* FootingModel::AddCombination(int kind)
{
    auto* combination = static_cast<CKombGeoRec*>(Append(ST_LIST_COMBINATIONS));
    combination->SetInt(kind, 0, nullptr, KB_KIND);
    return combination;
}

CLastFundRec* FootingModel::AddLoadCase(float N, float Mz, float Mx)
{
    auto* loadCase = static_cast<CLastFundRec*>(Append(ST_LIST_LOAD_CASES));
    loadCase->PutFloat(N, LG_N);
    loadCase->PutFloat(Mz, LG_M);
    loadCase->PutFloat(Mx, LF_MX);
    return loadCase;
}

CEnkKombQvRec* FootingModel::AddTerm(CKombGeoRec* combination, CQvRecord* loadCase, float largest, float smallest)
{
    CQvRecordList* terms = combination->GetEntries();
    // The list gets no record from here: the new tail entry is fetched by its position and then
    // filled.
    const POSITION pos = terms->AddTail(nullptr);
    auto* term = static_cast<CEnkKombQvRec*>(terms->GetRecordAt(pos));
    term->PutRecordPtr(loadCase, EK_LOAD_CASE);
    term->PutInt(1, EK_CRITERION);
    term->PutFloat(largest, EK_MAX_FACTOR);
    term->PutFloat(smallest, EK_MIN_FACTOR);
    term->PutFloat(1.0f, EK_PSI);
    return term;
}

CStabilToveisRec* FootingModel::ResultOf(CKombGeoRec* combination) const
{
    return dynamic_cast<CStabilToveisRec*>(Problem()->FindStabilityResult(combination));
}

bool FootingModel::Calculate()
{
    // A model that fails to build ends the step, so no combination is calculated on it.
    return Footing()->BuildStaticsModel() && Footing()->CalculateCombinations();
}
