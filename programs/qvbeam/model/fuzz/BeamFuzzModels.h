// The models the fuzz targets of the concrete beam program start from: a
// rectangular beam and a slab of three spans as the user types them, each
// under a permanent and a dominant variable load with the ultimate and
// serviceability combinations generated and every design step chosen; and
// the program's calculation as its command runs it.
#pragma once

#include "framework/model/testmodel/CalculationScope.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBRBjeTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBetBjeBerRec.h"
#include "programs/qvbeam/model/CBetBjelkeQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombinasjonerKBList.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTverrGeomKBList.h"

namespace BeamFuzzModels {

constexpr int kModels[] = {QB_MODEL_BEAM, QB_MODEL_SLAB};

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

// The beam or slab typed into a new document of the model kind.
inline void TypeModel(CBetBjelkeQvRec* run, int model)
{
    CTverrGeomKBList* geometries = run->GetSectionGeometries();
    const int kind = model == QB_MODEL_SLAB ? QB_KIND_SLAB : QB_KIND_RECTANGLE;
    CQvRecord* geometry = geometries->GetRecordAt(geometries->AddTail(geometries->CreateRecord(kind, TG_KIND)));
    if (model == QB_MODEL_SLAB) {
        geometry->SetFloat(250.0f, kTyped, nullptr, DT_THICKNESS);
    } else {
        geometry->SetFloat(300.0f, kTyped, nullptr, RT_WIDTH);
        geometry->SetFloat(600.0f, kTyped, nullptr, RT_HEIGHT);
    }
    CStavKBList* spans = run->GetSpans();
    for (const float length : {6000.0f, 4500.0f, 5000.0f}) {
        auto* span = static_cast<CStavQvElem*>(spans->GetRecordAt(spans->AddTail(nullptr)));
        span->SetFloat(length, kTyped, nullptr, SB_LENGTH);
        span->GenerateSections(1500.0f);
    }
    for (int i = 0; i < run->GetNodes()->GetCount(); ++i) {
        CQvRecord* node = run->GetNodes()->GetAt(i);
        node->SetInt(ST_FREE, kTyped, nullptr, KO_TYPE);
        node->SetFloat(300.0f, kTyped, nullptr, KO_WIDTH);
    }
    CQvRecordList* cases = run->GetLoadCases();
    for (const float q : {20.0f, 15.0f}) {
        auto* loadCase = static_cast<CLastKBRec*>(cases->GetRecordAt(cases->AddTail(nullptr)));
        loadCase->PutInt(q == 20.0f ? 1 : 3, LK_CATEGORY);
        loadCase->PutBool(q == 20.0f ? 0 : 1, LK_DOMINANT);
        for (int i = 0; i < spans->GetCount(); ++i) {
            CQvRecordList* loads = loadCase->GetLoads();
            CQvRecord* load = loads->CreateRecord(i == 1 && q == 15.0f ? LT_POINT : LT_UNIFORM, EL_TYPE);
            loads->AddTail(load);
            load->PutRecordPtr(spans->GetAt(i), EL_SPAN);
            load->PutFloat(i == 1 && q == 15.0f ? 2000.0f : 0.0f, EL_X1);
            load->PutFloat(q, EL_Q1);
        }
    }
    auto* combinations = dynamic_cast<CKombinasjonerKBList*>(run->GetCombinations());
    CCalcMessages messages;
    combinations->GenerateUlsCombinations(messages);
    combinations->GenerateSlsCombinations(messages);
    auto* options = dynamic_cast<CBetBjeBerRec*>(run->GetCalcOptionsList()->GetAt(0));
    for (int field = 0; field <= 6; ++field)
        options->PutBool(1, field);
    options->PutInt(BB_MODE_DESIGN, BB_MODE);
}

inline bool HasRecords(const CQvRecordList* list)
{
    return list && list->GetCount() > 0;
}

// The calculation as the program's calculation command runs it: the
// command is enabled only with a material, spans, nodes, load cases and
// combinations; the undo history goes first. The calculation-state bits.
inline int Calculate(CBetBjelkeQvRec* run)
{
    if (!HasRecords(run->GetMaterials()) || !HasRecords(run->GetSpans()) || !HasRecords(run->GetNodes()) ||
        !HasRecords(run->GetLoadCases()) || !HasRecords(run->GetCombinations()))
        return 0;
    CQvRecordList* choices = run->GetCalcOptionsList();
    auto* options = choices && choices->GetCount() > 0 ? dynamic_cast<CStaBjeBerRec*>(choices->GetAt(0)) : nullptr;
    CCalculationScope calculating(run->GetDocument());
    return options ? options->Calculate() : 0;
}

} // namespace BeamFuzzModels
