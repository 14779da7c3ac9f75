/*
 * Creates the problem of a model kind and holds what the models share: their own lists, the
 * classes of their records and the load terms of their combinations. Initialize asks the model for
 * its list ids and keeps the lists made in m_ownLists, where both lookups search before they turn
 * to the base. A new record goes from its list to the list's type and then to CreateModelChild,
 * with the base as the fallback. For a combination, PrepareCombinationLoads has to run before
 * SetCombinationFactors, which only finds the ground pressure case and does not make it.
 */
#include "programs/qvsoil/model/GeotekModels.h"

#include "platform/base/StringTable.h"
#include "programs/qvsoil/model/CGFundProblem.h"
#include "programs/qvsoil/model/CGStotteProblem.h"
#include "programs/qvsoil/model/CGStripeProblem.h"
#include "programs/qvsoil/model/CKombGeoRec.h"

#include "concrete/members/CBDekStav.h"
#include "concrete/members/CBDekkTGQvRec.h"
#include "concrete/members/CBetTGQvRec.h"
#include "concrete/plates/CBPlate.h"
#include "concrete/plates/CBRSoyStav.h"
#include "concrete/plates/CBSSoyStav.h"
#include "concrete/plates/CBTArmSkGjRec.h"
#include "concrete/plates/PlateListTypes.h"
#include "programs/qvsoil/model/CGJordBakRec.h"
#include "programs/qvsoil/model/CGJordUnderRec.h"
#include "programs/qvsoil/model/CGeoKapBDResult.h"
#include "programs/qvsoil/model/CKnuteOpplGeoElem.h"
#include "programs/qvsoil/model/CLArmSGeoRec.h"
#include "programs/qvsoil/model/CLastGeoRec.h"
#include "programs/qvsoil/model/CStabilEnveisRec.h"
#include "programs/qvsoil/model/ModelLoadCases.h"
#include "programs/qvsoil/model/ReinforcementLists.h"
#include "programs/qvsoil/model/SoilListTypes.h"
#include "programs/qvsoil/model/SoilStrings.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CGeotekModelProblem, CGeotekProblem, 510 | VERSIONABLE_SCHEMA)

WeightFactorPair SelfWeightFactors(int kind)
{
    // Cracks and bearing take the weight once, without a spread between largest and smallest.
    // Kinds not named here get 1.2 and 0.9.
    switch (kind) {
    case GT_COMBINATION_CAPACITY:
        return {1.35f, 1.0f};
    case GT_COMBINATION_CRACKS:
    case GT_COMBINATION_BEARING:
        return {1.0f, 1.0f};
    default:
        return {1.2f, 0.9f};
    }
}

bool IsSectionCombination(int kind)
{
    return kind == GT_COMBINATION_CAPACITY || kind == GT_COMBINATION_CRACKS;
}

// The sums about the second edge change both sign and place: positiveB = 50 and negativeB = -80
// become 80 overturning and -50 stabilising, the signs used for the first edge. The values are
// given by position, so their order has to follow the fields of StabilityLoad.
StabilityLoad OneWaySums(const CLastGeoRec& loadCase)
{
    const LoadSums sums = loadCase.GetSums();
    return {sums.positiveA, sums.negativeA, -sums.negativeB, -sums.positiveB, -sums.vertical, sums.horizontal};
}

CGeotekProblem* CreateGeotekProblem(int kind)
{
    switch (kind) {
    case GT_MODEL_WALL:
        return new CGStotteProblem;
    case GT_MODEL_FOOTING:
        return new CGFundProblem;
    case GT_MODEL_STRIP:
        return new CGStripeProblem;
    default:
        return nullptr;
    }
}

namespace {

bool IsSoilList(int typeId)
{
    return typeId == GT_LIST_BACKFILL || typeId == GT_LIST_FOUNDATION_SOIL;
}

} // namespace

// What the models share.

void CGeotekModelProblem::Initialize()
{
    CGeotekProblem::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    const std::vector<int> types = GetOwnListTypes();
    m_ownLists.reserve(types.size()); // the slots GetChildList hands out stay where they are
    for (const int typeId : types) {
        CQvRecordList* list = run ? run->CreateList(typeId) : nullptr;
        // A list that could not be made gets no entry, and a lookup of its type then goes to the
        // base.
        if (!list)
            continue;
        list->SetOwned(true);
        // Only tension-bar lists carry a face flag: 0 for the top lists, 1 for the others.
        if (auto* bars = dynamic_cast<CLArmSGeoListe*>(list))
            bars->SetFaceFlag(IsTopList(typeId) ? 0 : 1);
        m_ownLists.emplace_back(typeId, list);
        AddChildList(list);
    }
}

void CGeotekModelProblem::ResetState(bool loading)
{
    CGeotekProblem::ResetState(loading);
    // When loading, nothing is added, so the soils that are read do not end up behind a default
    // one.
    if (loading)
        return;
    for (const auto& [typeId, list] : m_ownLists) {
        // Only an empty list gets a soil, so a repeated reset adds no second one. The shared
        // CreateModelChild returns null for the backfill, so a model with that list has to make
        // the record in its override.
        if (IsSoilList(typeId) && list->GetCount() == 0)
            list->AddTail(CreateModelChild(typeId, 0));
    }
}

bool CGeotekModelProblem::IsTopList(int typeId) const
{
    return typeId == GT_LIST_TOP_X || typeId == GT_LIST_TOP_Z || typeId == GT_LIST_BASE_TOP ||
           typeId == GT_LIST_STEM_FRONT;
}

// The caller gets the address of the stored pointer, so m_ownLists must not be reordered or grow
// past its reservation once slots have been handed out.
CQvRecordList** CGeotekModelProblem::GetChildList(int typeId)
{
    for (auto& [type, list] : m_ownLists) {
        if (type == typeId)
            return &list;
    }
    return CGeotekProblem::GetChildList(typeId);
}

int CGeotekModelProblem::GetChildListType(CQvRecordList* list) const
{
    for (const auto& [type, own] : m_ownLists) {
        // A null list matches no entry and is left to the base.
        if (list && own == list)
            return type;
    }
    return CGeotekProblem::GetChildListType(list);
}

CQvRecord* CGeotekModelProblem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The model is asked first, so its classes take precedence over those the base would make for
    // the same list.
    if (CQvRecord* record = CreateModelChild(GetChildListType(list), kind))
        return record;
    return CGeotekProblem::CreateChild(list, kind, fieldId);
}

CQvRecord* CGeotekModelProblem::CreateModelChild(int typeId, int kind)
{
    // Only the foundation soil depends on the kind; the other lists have one class each. Null is
    // no error but hands the choice to the base.
    switch (typeId) {
    case ST_LIST_NODES:
        return new CKnuteOpplGeoElem;
    case ST_LIST_SPANS:
        return new CBDekStav;
    case GT_LIST_STABILITY:
    case GT_LIST_BEARING:
    case GT_LIST_STABILITY_CHECKS:
        return new CStabilEnveisRec;
    case GT_LIST_FOUNDATION_SOIL:
        return CreateFoundationSoil(kind, false);
    default:
        return nullptr;
    }
}

// The record comes from CreateChild, so a model that has its own class for the section list gets
// it here as well.
CQvRecord* CGeotekModelProblem::AppendSectionGeometry(int kind, UINT nameId)
{
    CQvRecord* geometry = m_geometries ? CreateChild(m_geometries, kind, -1) : nullptr;
    if (!geometry)
        return nullptr;
    if (!m_geometries->AddTail(geometry))
        return nullptr;
    geometry->PutString(LoadStringText(nameId), TG_NAME);
    return geometry;
}

void CGeotekModelProblem::SetSlabThickness(CQvRecord* geometry, float thickness)
{
    if (!geometry)
        return;
    // The thickness has to be in place before the properties are computed from it, and the strips
    // are built only when that succeeded. A geometry of another class just keeps the number.
    geometry->PutFloat(thickness, DT_THICKNESS);
    // Stored plainly, the thickness would leave the computed shape at the
    // geometry's default.
    if (auto* shape = dynamic_cast<CBetTGQvRec*>(geometry); shape && shape->ComputeProperties(0))
        shape->ComputeStripTable();
}

void CGeotekModelProblem::PrepareCombinationLoads(CKombGeoRec* combination, int kind)
{
    if (!combination)
        return;
    // With true the lookup only reports a case that is there; the call with false below makes it.
    const bool exists = FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true) != nullptr;
    // A section combination that already has its case is left alone, so repeated calls do not wipe
    // it. Changing from capacity to a bearing combination clears the case, and changing back makes
    // a new one.
    if (IsSectionCombination(kind)) {
        if (!exists) {
            combination->ClearCalculatedCases();
            FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, false);
        }
    } else if (exists) {
        combination->ClearCalculatedCases();
    }
}

void CGeotekModelProblem::SetCombinationFactors(CKombGeoRec* combination, int kind)
{
    if (!combination)
        return;
    const WeightFactorPair pair = SelfWeightFactors(kind);
    for (const int textId : {GT_CASE_SELF_WEIGHT, GT_CASE_SOIL_WEIGHT}) {
        // Both weights get the same pair, 1.35 and 1.0 for capacity; a case that does not exist is
        // passed over and not created.
        if (CLastGeoRec* loadCase = FindCalculatedLoadCase(textId, true))
            combination->EnsureCalculatedTerm(loadCase, pair.largest, pair.smallest, 1.0f);
    }
    if (IsSectionCombination(kind)) {
        if (CLastGeoRec* pressure = FindCombinationLoadCase(GT_CASE_GROUND_PRESSURE, combination, true))
            combination->EnsureCalculatedTerm(pressure, 1.0f, 1.0f, 1.0f);
    }
}
