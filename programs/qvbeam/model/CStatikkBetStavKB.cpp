#include "programs/qvbeam/model/CStatikkBetStavKB.h"

#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBeamResultRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"

IMPLEMENT_SERIAL(CStatikkBetStavKB, CStatikkStavKB, 510 | VERSIONABLE_SCHEMA)

template <class Visit>
int CStatikkBetStavKB::ForEachSectionCompanion(Visit visit) const
{
    const CStavQvElem* bar = GetBar();
    CQvRecordList* sections = bar ? bar->GetStations() : nullptr;
    int result = 1;
    for (POSITION pos = sections ? sections->GetHeadPosition() : nullptr; pos && result;) {
        auto* section = dynamic_cast<CQvTverrElem*>(sections->GetNextRecord(pos));
        CQvRecordList* companions = section ? section->GetList(ST_LIST_COMPANION) : nullptr;
        auto* companion = companions ? dynamic_cast<CStatikkBetTverrKB*>(companions->GetAt(0)) : nullptr;
        if (companion)
            result = visit(*section, *companion);
    }
    return result;
}

int CStatikkBetStavKB::UpdateRequiredReinforcement()
{
    return ForEachSectionCompanion(
        [](CQvTverrElem&, CStatikkBetTverrKB& companion) { return companion.UpdateRequiredReinforcement(); });
}

int CStatikkBetStavKB::UpdateReinforcementInRange(float x1, float x2, int kind)
{
    const CStavQvElem* bar = GetBar();
    if (!bar)
        return 1;
    const float start = StartPosition(SK_ALONG_BEAM);
    if (start + bar->GetLength() < x1 || start > x2)
        return 1;
    return ForEachSectionCompanion([&](CQvTverrElem& section, CStatikkBetTverrKB& companion) {
        const float x = start + section.GetPosition();
        return x < x1 || x > x2 ? 1 : companion.UpdateReinforcementKind(kind);
    });
}

CQvRecord* CStatikkBetStavKB::GetSummary() const
{
    return m_summary ? m_summary->GetAt(0) : nullptr;
}

void CStatikkBetStavKB::Initialize()
{
    CStatikkStavKB::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    CQvRecordList* list = run ? run->CreateList(QB_LIST_SPAN_SUMMARY) : nullptr;
    if (!list)
        list = new CQvRecordList;
    list->SetOwned(true);
    AddChildList(list);
    m_summary = list;
}

void CStatikkBetStavKB::ResetState(bool loading)
{
    if (!loading && m_summary && m_summary->GetCount() == 0)
        m_summary->AddTail(nullptr);
    CStatikkStavKB::ResetState(loading);
}

CQvRecordList** CStatikkBetStavKB::GetChildList(int typeId)
{
    return typeId == QB_LIST_SPAN_SUMMARY ? &m_summary : CStatikkStavKB::GetChildList(typeId);
}

int CStatikkBetStavKB::GetChildListType(CQvRecordList* list) const
{
    if (list && list == m_summary)
        return QB_LIST_SPAN_SUMMARY;
    return CStatikkStavKB::GetChildListType(list);
}

CQvRecord* CStatikkBetStavKB::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    if (list && list == m_summary)
        return new CSammenFeltKBResult;
    return CStatikkStavKB::CreateChild(list, kind, fieldId);
}
