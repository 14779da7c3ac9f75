/*
 * Keeps the child lists of a load case and turns its loads into end forces and section forces.
 * CollectLoadParts lets each load split at its span end and answers the records to compute with;
 * ForEachLoadPart visits them and then empties the split list. The end-force, section, shear and
 * copy passes all go through that walk, so they see the same parts in the same order. The loads
 * add to result records that other objects hold, so ComputeEndForces and ComputeSections have the
 * run record reset these first, and the sections need the end forces to be done before them.
 */
#include "statics/model/CLastQvRec.h"

#include "platform/base/ScopeGuard.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKnutLastQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <vector>

IMPLEMENT_SERIAL(CLastQvRec, CQvRecord, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CLastQvRec)

void CLastQvRec::DefineFields(CQvDataExchange& dx)
{
    CQvRecord::DefineFields(dx);
    DefinePtrField(dx, m_generated, LCF_GENERATED);
    DefinePtrField(dx, m_source, LCF_SOURCE);
    DefineStringField(dx, m_name, LCF_NAME);
}

void CLastQvRec::Initialize()
{
    CQvRecord::Initialize();
    CTekKjoringRec* run = CTekKjoringRec::Of(this);
    if (!run)
        return;
    // A list the run record does not create leaves its member null, as does a missing run record,
    // so the other methods test the list pointers before use.
    for (const int typeId : {ST_LIST_LOADS, ST_LIST_SPLIT_LOADS, ST_LIST_NODE_LOADS}) {
        CQvRecordList* list = run->CreateList(typeId);
        if (!list)
            continue;
        list->SetOwned(true);
        // The pointer is stored through the address GetChildList answers, so a type added to this
        // loop needs its own case there too.
        AddChildList(list);
        *GetChildList(typeId) = list;
    }
}

CQvRecordList** CLastQvRec::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_LOADS:
        return &m_loads;
    case ST_LIST_SPLIT_LOADS:
        return &m_splitLoads;
    case ST_LIST_NODE_LOADS:
        return &m_nodeLoads;
    default:
        return CQvRecord::GetChildList(typeId);
    }
}

int CLastQvRec::GetChildListType(CQvRecordList* list) const
{
    // The null tests matter: a list that was not created is null as well, and a null argument
    // would otherwise match it.
    if (list && list == m_loads)
        return ST_LIST_LOADS;
    if (list && list == m_splitLoads)
        return ST_LIST_SPLIT_LOADS;
    if (list && list == m_nodeLoads)
        return ST_LIST_NODE_LOADS;
    return CQvRecord::GetChildListType(list);
}

CQvRecord* CLastQvRec::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // Whole loads and split pieces are of one class, so a piece can stand in for its load in every
    // pass.
    if (list && (list == m_loads || list == m_splitLoads))
        return new CEnkLastQvRec;
    if (list && list == m_nodeLoads)
        return new CKnutLastQvRec;
    return CQvRecord::CreateChild(list, kind, fieldId);
}

void CLastQvRec::ResetState(bool loading)
{
    CQvRecord::ResetState(loading);
    // While loading, nothing is announced and both pointer fields are left alone.
    if (loading)
        return;
    if (!HasState(QV_SOURCE_REPLACING)) {
        if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
            run->OnLoadCaseAdded(this, -1);
    }
    PutRecordPtr(nullptr, LCF_GENERATED);
    PutRecordPtr(nullptr, LCF_SOURCE);
}

void CLastQvRec::OnClose(bool quiet)
{
    // Uses the same state test as ResetState, so a case that was added silently in that state is
    // also removed silently.
    if (!quiet && !HasState(QV_SOURCE_REPLACING)) {
        if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
            run->OnLoadCaseRemoved(this, -1);
    }
    CQvRecord::OnClose(quiet);
}

CQvRecord* CLastQvRec::GetRelatedRecord(int kind, int index)
{
    if (kind == LCF_GENERATED)
        return RunListRecordAt(this, ST_LIST_COMBINATIONS, index);
    if (kind == LCF_SOURCE)
        return RunListRecordAt(this, ST_LIST_LOAD_CASES, index);
    return CQvRecord::GetRelatedRecord(kind, index);
}

CQvRecord* CLastQvRec::GetGeneratedCombination(int criterion)
{
    return criterion == 2 ? GetRecordPtr(LCF_GENERATED) : nullptr;
}

void CLastQvRec::AddLoadStations(CStavQvElem*, float, int) {}

std::vector<CEnkLastQvRec*> CLastQvRec::CollectLoadParts()
{
    std::vector<CEnkLastQvRec*> parts;
    if (!m_loads)
        return parts;
    // The loads are gathered before the first is split, so the walk over the list is over by the
    // time SplitAtSpanEnd runs.
    std::vector<CEnkLastQvRec*> loads;
    for (POSITION pos = m_loads->GetHeadPosition(); pos;) {
        if (auto* load = RecordCast<CEnkLastQvRec>(m_loads->GetNextRecord(pos)))
            loads.push_back(load);
    }
    for (CEnkLastQvRec* load : loads) {
        auto* span = RecordCast<CStavQvElem>(load->GetSpan());
        if (!span)
            continue; // the load check reports it
        float length = 0.0f;
        int codes = 0;
        span->ReadBarEndData(length, codes);
        // The pieces of this load are those added behind the split list's
        // present tail.
        const POSITION tail = m_splitLoads ? m_splitLoads->GetTailPosition() : nullptr;
        CEnkLastQvRec* first = nullptr;
        // If first stays null the load was not split, and the load itself goes into the answer
        // below.
        load->SplitAtSpanEnd(length, first, 1);
        if (first && m_splitLoads) {
            // With two pieces already in the list from earlier loads, tail is the second; stepping
            // past it leaves pos on the third, the first new one. Without a tail the list was
            // empty, so everything from the head is new.
            POSITION pos = tail;
            if (pos)
                m_splitLoads->GetNextRecord(pos);
            else
                pos = m_splitLoads->GetHeadPosition();
            while (pos) {
                if (auto* part = RecordCast<CEnkLastQvRec>(m_splitLoads->GetNextRecord(pos)))
                    parts.push_back(part);
            }
        } else {
            parts.push_back(load);
        }
    }
    return parts;
}

// Pointers to pieces from CollectLoadParts must not be used after this. Loads that were not split
// lie in the load list and are not touched.
void CLastQvRec::ForgetLoadParts()
{
    if (m_splitLoads)
        m_splitLoads->RemoveAll();
}

void CLastQvRec::ForEachLoadPart(const std::function<void(CEnkLastQvRec*)>& visit)
{
    const std::vector<CEnkLastQvRec*> parts = CollectLoadParts();
    // The guard empties the split list even when a visit throws. A visit must not start another
    // walk on the same load case, since the inner one would empty the list under the outer.
    const ScopeExit forget([this] { ForgetLoadParts(); });
    for (CEnkLastQvRec* part : parts)
        visit(part);
}

int CLastQvRec::ComputeEndForces()
{
    // Without this reset a second calculation would add its forces on top of the first.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this))
        run->ResetLoadCaseEndForces(this);
    const LinkTarget target = LinkTargetOf(this);
    ForEachLoadPart([&target](CEnkLastQvRec* load) {
        auto* span = RecordCast<CStavQvElem>(load->GetSpan());
        if (!span)
            return;
        float length = 0.0f;
        int codes = 0;
        // The call fills length and codes too, so both are passed on only when a record came back.
        // A span without a record for this case is skipped.
        if (CQvEndKreftRec* endForces = span->GetLoadCaseRecord(length, codes, target))
            load->FixedEndForces(codes, length, endForces);
    });
    return 1;
}

namespace {

// Every station of the load's span in order, with its position and its
// record of the load case.
template <class Visit>
void ForEachStation(CEnkLastQvRec* load, CLastQvRec* loadCase, Visit visit)
{
    auto* span = RecordCast<CStavQvElem>(load->GetSpan());
    if (!span)
        return;
    float length = 0.0f;
    int codes = 0;
    span->ReadBarEndData(length, codes);
    CQvRecordList* stations = span->GetStations();
    if (!stations)
        return;
    for (POSITION pos = stations->GetHeadPosition(); pos;) {
        auto* station = RecordCast<CQvTverrElem>(stations->GetNextRecord(pos));
        float x = 0.0f;
        // FindLoadCaseResult also sets x, so x is read only after it has answered a record.
        if (CTLastSnittRec* record = station ? station->FindLoadCaseResult(x, loadCase) : nullptr)
            visit(codes, length, x, record);
    }
}

} // namespace

int CLastQvRec::ComputeSections()
{
    // The order counts: clear the records, give them their starting values, then let the loads
    // add. A span with three loads has each station visited three times, once per load, so each
    // visit may add only its own share.
    if (CTekKjoringRec* run = CTekKjoringRec::Of(this)) {
        run->ResetLoadCaseSections(this);
        run->PrepareLoadCaseSections(this);
    }
    ForEachLoadPart([this](CEnkLastQvRec* load) {
        ForEachStation(load, this, [load](int codes, float length, float x, CTLastSnittRec* record) {
            load->SectionForcesAt(codes, length, x, record);
        });
    });
    return 1;
}

int CLastQvRec::AddShearReductions()
{
    // There is no reset here, so the pass works on the records as ComputeSections left them.
    ForEachLoadPart([this](CEnkLastQvRec* load) {
        ForEachStation(load, this, [load](int codes, float length, float x, CTLastSnittRec* record) {
            load->ShearReductionAt(codes, length, x, record);
        });
    });
    return 1;
}

int CLastQvRec::CopyLoadsOnSpan(CQvRecord* span, CLastQvRec* target)
{
    if (!target || !target->m_loads)
        return 1;
    // The target must be another load case than this one, or its loads would be gone before they
    // are read.
    target->m_loads->RemoveAll();
    ForEachLoadPart([&](CEnkLastQvRec* load) {
        // The test is made on each part, so a load reaching over two spans gives only the piece on
        // this span.
        if (load->GetSpan() != span)
            return;
        // The copy is created from the load's type, so its class fits before the fields are copied
        // into it.
        CQvRecord* copy = target->m_loads->CreateRecord(load->GetInt(EL_TYPE), EL_TYPE);
        if (!copy || !target->m_loads->AddTail(copy))
            return;
        copy->CopyFieldsFrom(load, -1, false);
    });
    target->PutRecordPtr(this, LCF_SOURCE);
    return 1;
}

int CLastQvRec::CheckLoads()
{
    // Split pieces are not checked, as they derive from the loads. The walk stops at the first
    // message, loads before node loads.
    for (CQvRecordList* list : {m_loads, m_nodeLoads}) {
        if (!list)
            continue;
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            CQvRecord* record = list->GetNextRecord(pos);
            int message = 0;
            if (auto* load = dynamic_cast<CEnkLastQvRec*>(record))
                message = load->Check();
            else if (auto* nodeLoad = dynamic_cast<CKnutLastQvRec*>(record))
                message = nodeLoad->Check();
            if (message)
                return message;
        }
    }
    return 0;
}
