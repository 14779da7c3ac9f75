// The geotechnics models the fuzz targets of the geotechnics program start
// from: a retaining wall, a rectangular footing and a strip footing as the
// user types them, each with two load cases and an ultimate and a
// serviceability combination of both; and the program's calculation.
#pragma once

#include "framework/model/testmodel/CalculationScope.h"
#include "framework/model/CQvRecordList.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CGeotekProblem.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CQvGeotekKjor.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/StaticsListTypes.h"

namespace SoilFuzzModels {

constexpr int kModels[] = {GT_MODEL_WALL, GT_MODEL_FOOTING, GT_MODEL_STRIP};

inline CQvRecord* Append(CQvGeotekKjor* run, int typeId)
{
    CQvRecordList** list = run->GetChildList(typeId);
    const POSITION pos = list && *list ? (*list)->AddTail(nullptr) : nullptr;
    return pos ? (*list)->GetRecordAt(pos) : nullptr;
}

inline void AddTerm(CQvRecord* combination, CQvRecord* loadCase, int criterion, float largest, float smallest)
{
    CQvRecordList** terms = combination ? combination->GetChildList(ST_LIST_ENTRIES) : nullptr;
    const POSITION pos = terms && *terms ? (*terms)->AddTail(nullptr) : nullptr;
    CQvRecord* term = pos ? (*terms)->GetRecordAt(pos) : nullptr;
    if (!term)
        return;
    term->PutRecordPtr(loadCase, EK_LOAD_CASE);
    term->PutInt(criterion, EK_CRITERION);
    term->PutFloat(largest, EK_MAX_FACTOR);
    term->PutFloat(smallest, EK_MIN_FACTOR);
    term->PutFloat(1.0f, EK_PSI);
}

// A new document of the model (GT_MODEL_*) with what the user types.
inline void TypeModel(CQvGeotekKjor* run, int model)
{
    run->SetModel(model);
    CGeotekProblem* problem = run->GetProblem();
    if (!problem)
        return;
    if (model == GT_MODEL_WALL) {
        const float values[] = {3000.0f, 400.0f, 0.0f, 2000.0f, 500.0f, 300.0f, 300.0f, 400.0f, 0.0f};
        for (int id = GS_HEIGHT; id <= GS_BACKFILL_SLOPE; ++id)
            problem->PutFloat(values[id - GS_HEIGHT], id);
    } else if (model == GT_MODEL_FOOTING) {
        problem->PutFloat(2000.0f, FD_WIDTH);
        problem->PutFloat(2000.0f, FD_LENGTH);
        problem->PutFloat(1000.0f, FD_COLUMN_X);
        problem->PutFloat(1000.0f, FD_COLUMN_Z);
        problem->PutFloat(500.0f, FD_THICKNESS);
        problem->PutFloat(1000.0f, FD_DEPTH);
    } else {
        const float values[] = {1200.0f, 600.0f, 0.0f, 300.0f, 1000.0f, 0.0f, 400.0f};
        for (int id = SF_WIDTH; id <= SF_THICKNESS; ++id) {
            if (id != SF_KIND)
                problem->PutFloat(values[id - SF_WIDTH], id);
        }
    }
    CQvRecord* permanent = Append(run, ST_LIST_LOAD_CASES);
    CQvRecord* variable = Append(run, ST_LIST_LOAD_CASES);
    if (permanent && variable) {
        permanent->PutFloat(250.0f, LG_N);
        permanent->PutFloat(model == GT_MODEL_WALL ? 10.0f : 20.0f, LG_M);
        variable->PutFloat(100.0f, LG_N);
        variable->PutFloat(model == GT_MODEL_FOOTING ? 15.0f : 5.0f, model == GT_MODEL_FOOTING ? LF_MX : LG_H);
        if (model == GT_MODEL_WALL)
            variable->PutFloat(10.0f, LW_SURCHARGE);
    }
    for (const int kind : {KB_KIND_ULS, KB_KIND_SLS}) {
        CQvRecord* combination = Append(run, ST_LIST_COMBINATIONS);
        if (!combination)
            continue;
        combination->SetInt(kind, 0, nullptr, KB_KIND);
        AddTerm(combination, permanent, 0, kind == KB_KIND_ULS ? 1.2f : 1.0f, 1.0f);
        AddTerm(combination, variable, 1, kind == KB_KIND_ULS ? 1.5f : 1.0f, 0.0f);
    }
}

// The calculation as the program's calculation command runs it: the
// command is enabled only with the problem's geometry, a load case and
// combinations that are each complete; the undo history goes first. The
// calculation-state bits.
inline int Calculate(CQvGeotekKjor* run)
{
    const CGeotekProblem* problem = run->GetProblem();
    const CQvRecordList* loadCases = problem ? problem->GetLoadCases() : nullptr;
    const CQvRecordList* combinations = problem ? problem->GetCombinations() : nullptr;
    if (!problem || problem->GetCalcState() == 0 || !loadCases || loadCases->GetCount() == 0 || !combinations ||
        combinations->GetCount() == 0)
        return 0;
    for (int i = 0; i < combinations->GetCount(); ++i) {
        const CQvRecord* combination = combinations->GetAt(i);
        if (!combination || combination->GetCalcState() == 0)
            return 0;
    }
    CCalculationScope calculating(run->GetDocument());
    return run->Calculate();
}

} // namespace SoilFuzzModels
