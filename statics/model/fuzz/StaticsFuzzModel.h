// The beam the fuzz targets of the beam statics start from, as the user
// types it: three spans on a fixed support, a column support and two free
// supports, two section geometries, two columns, a load case of each kind
// of load, a self-weight case and a combination of each limit state; and
// the statics' calculation as its command runs it.
#pragma once

#include "framework/model/testmodel/CalculationScope.h"
#include "statics/model/CEnkKombQvRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombKBRec.h"
#include "statics/model/CLastKBRec.h"
#include "statics/model/CLasterKBList.h"
#include "statics/model/CLoadTypes.h"
#include "statics/model/CSoylOpplQvElem.h"
#include "statics/model/CStaBjeBerRec.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavKBList.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTGeomKBRec.h"
#include "statics/model/CTverrGeomKBList.h"
#include "statics/model/StaticsListTypes.h"

namespace StaticsFuzzModel {

constexpr UINT kTyped = QV_CHANGE_VALIDATE | QV_CHANGE_POST_HOOK | QV_CHANGE_ECHO;

template <class T>
T* Append(CQvRecordList* list)
{
    return static_cast<T*>(list->GetRecordAt(list->AddTail(nullptr)));
}

inline CKnuteOpplKBElem* Node(const CStatBjelkQvRec* run, int index)
{
    return static_cast<CKnuteOpplKBElem*>(run->GetNodes()->GetAt(index));
}

inline void AddLoad(const CStatBjelkQvRec* run, CLastKBRec* loadCase, int type, int span, float x1, float length,
                    float q1, float q2)
{
    CQvRecordList* loads = loadCase->GetLoads();
    CQvRecord* load = loads->CreateRecord(type, EL_TYPE);
    loads->AddTail(load);
    load->PutRecordPtr(run->GetSpans()->GetAt(span), EL_SPAN);
    load->PutFloat(x1, EL_X1);
    load->PutFloat(length, EL_LENGTH);
    load->PutFloat(q1, EL_Q1);
    load->PutFloat(q2, EL_Q2);
}

inline void AddEntry(CKombKBRec* combination, CLastKBRec* loadCase, int criterion, float maxFactor, float minFactor)
{
    CQvRecord* entry = Append<CQvRecord>(combination->GetEntries());
    entry->PutRecordPtr(loadCase, EK_LOAD_CASE);
    entry->PutInt(criterion, EK_CRITERION);
    entry->PutFloat(maxFactor, EK_MAX_FACTOR);
    entry->PutFloat(minFactor, EK_MIN_FACTOR);
}

// The beam typed into a new model of the run record's kind.
inline void TypeBeam(CStatBjelkQvRec* run)
{
    Append<CTGeomKBRec>(run->GetSectionGeometries());
    auto* second = Append<CTGeomKBRec>(run->GetSectionGeometries());
    second->PutString("B2", TG_NAME);
    second->PutFloat(8.0e9f, TG_INERTIA);
    for (const float length : {5000.0f, 6000.0f, 4000.0f})
        Append<CStavQvElem>(run->GetSpans())->SetFloat(length, kTyped, nullptr, SB_LENGTH);
    run->GetSpans()->ApplyToIndex(1, second);
    Append<CSoylOpplQvElem>(run->GetColumns())->PutString("S1", SO_NAME);
    auto* column = Append<CSoylOpplQvElem>(run->GetColumns());
    column->PutString("S2", SO_NAME);
    column->PutFloat(1.0f, SO_FIXITY);
    Node(run, 0)->PutInt(ST_FIXED, KO_TYPE);
    Node(run, 1)->PutInt(ST_COLUMN_BOTH, KO_TYPE);
    Node(run, 1)->PutRecordPtr(column, KO_COLUMN_BELOW);
    Node(run, 1)->PutRecordPtr(run->GetColumns()->GetAt(0), KO_COLUMN_ABOVE);

    auto* g = Append<CLastKBRec>(run->GetLoadCases());
    g->PutString("G", LCF_NAME);
    AddLoad(run, g, LT_UNIFORM, 0, 0.0f, 0.0f, 12.5f, 0.0f);
    AddLoad(run, g, LT_POINT, 1, 2500.0f, 0.0f, 40.0f, 0.0f);
    auto* q = Append<CLastKBRec>(run->GetLoadCases());
    q->PutString("Q", LCF_NAME);
    AddLoad(run, q, LT_MOMENT, 2, 1000.0f, 0.0f, 5.0f, 0.0f);
    AddLoad(run, q, LT_TRAPEZOID, 0, 3000.0f, 4000.0f, 2.0f, 6.0f);
    run->GetLoadCaseList()->AddSelfWeightCase();

    auto* uls = Append<CKombKBRec>(run->GetCombinations());
    uls->SetInt(KB_KIND_ULS, kTyped, nullptr, KB_KIND);
    AddEntry(uls, g, EK_PERMANENT, 1.2f, 1.0f);
    AddEntry(uls, q, EK_VARIABLE_SPANWISE, 1.5f, 0.0f);
    auto* sls = Append<CKombKBRec>(run->GetCombinations());
    sls->SetInt(KB_KIND_SLS, kTyped, nullptr, KB_KIND);
    AddEntry(sls, g, EK_PERMANENT, 1.0f, 1.0f);
    AddEntry(sls, q, EK_VARIABLE_TOTAL, 1.0f, 0.0f);
}

inline bool HasRecords(const CQvRecordList* list)
{
    return list && list->GetCount() > 0;
}

// The calculation as the statics' calculation command runs it: the
// command is enabled only with a material, spans, nodes, load cases and
// combinations; the undo history goes first. The calculation-state bits.
inline int Calculate(CStatBjelkQvRec* run)
{
    if (!HasRecords(run->GetMaterials()) || !HasRecords(run->GetSpans()) || !HasRecords(run->GetNodes()) ||
        !HasRecords(run->GetLoadCases()) || !HasRecords(run->GetCombinations()))
        return 0;
    CQvRecordList* choices = run->GetCalcOptionsList();
    auto* options = choices && choices->GetCount() > 0 ? dynamic_cast<CStaBjeBerRec*>(choices->GetAt(0)) : nullptr;
    CCalculationScope calculating(run->GetDocument());
    return options ? options->Calculate() : 0;
}

} // namespace StaticsFuzzModel
