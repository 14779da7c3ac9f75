/*
 * Carries out the concrete design steps of one bar of the beam by walking its sections and passing
 * the work to the companion record of each. The end sections are first fitted to the support
 * faces; the section forces for the crack check are taken from the combination results. The
 * summary step lets each companion build its own summary and then reduces these to one record for
 * the span. Most steps share one walk, which stops at the first companion that reports 0.
 */
#include "programs/qvbeam/model/CStatikkBetStavKB.h"

#include "concrete/members/CBMatQvRec.h"
#include "concrete/members/CKGenArmQvRec.h"
#include "concrete/members/ConcreteListTypes.h"
#include "programs/qvbeam/model/BeamListTypes.h"
#include "programs/qvbeam/model/CBeamResultRec.h"
#include "programs/qvbeam/model/CStatikkBetTverrKB.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatBjelkQvRec.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsListTypes.h"

IMPLEMENT_SERIAL(CStatikkBetStavKB, CStatikkStavKB, 510 | VERSIONABLE_SCHEMA)

namespace {

// A free cantilever end keeps its end section this far inside the side
// cover.
constexpr float kInsideFreeEnd = 25.0f;
// Sections closer than this to a support face count as at it.
constexpr float kCloseToFace = 1.0f;

// The companion is the first record of its list; a section without one, or with a record of
// another type, gives null and is passed over by the callers.
CStatikkBetTverrKB* CompanionOf(CQvTverrElem& section)
{
    CQvRecordList* companions = section.GetList(ST_LIST_COMPANION);
    return companions ? dynamic_cast<CStatikkBetTverrKB*>(companions->GetAt(0)) : nullptr;
}

} // namespace

// Reads the lists side by side, one record of each per round, so that the memory fetches overlap
// instead of waiting for one another. It changes no data, and null or empty lists are allowed.
// Lists of 3 and 1 records take three rounds: the first touches both, the other two only the
// longer.
void CStatikkBetStavKB::PrefetchRecords(const std::vector<CQvRecordList*>& lists)
{
    for (CQvRecordList* list : lists)
        __builtin_prefetch(list);
    struct Cursor {
        CQvRecordList* list;
        POSITION at;
    };
    std::vector<Cursor> cursors;
    cursors.reserve(lists.size());
    for (CQvRecordList* list : lists) {
        if (POSITION at = list ? list->GetHeadPosition() : nullptr) {
            __builtin_prefetch(at);
            cursors.push_back({list, at});
        }
    }
    while (!cursors.empty()) {
        size_t kept = 0;
        for (Cursor cursor : cursors) {
            __builtin_prefetch(cursor.list->GetNextRecord(cursor.at));
            // Lists with records left move to the front of the array; kept never passes the cursor
            // being read, so none is overwritten before its turn.
            if (cursor.at)
                cursors[kept++] = cursor;
        }
        cursors.resize(kept);
    }
}

std::vector<CQvTverrElem*> CStatikkBetStavKB::Sections() const
{
    const CStavQvElem* bar = GetBar();
    return RecordsOf<CQvTverrElem>(bar ? bar->GetStations() : nullptr);
}

// The visitor returns 0 to stop, and that 0 becomes the result. Sections without a companion are
// skipped, and a bar without sections gives 1.
template <class Visit>
int CStatikkBetStavKB::ForEachSectionCompanion(Visit visit) const
{
    int result = 1;
    for (CQvTverrElem* section : Sections()) {
        if (!result)
            break;
        if (CStatikkBetTverrKB* companion = CompanionOf(*section))
            result = visit(*section, *companion);
    }
    return result;
}

CKnuteQvElem* CStatikkBetStavKB::EndNode(int end) const
{
    CStavQvElem* bar = GetBar();
    if (!bar)
        return nullptr;
    return end == 0 ? bar->GetStartNode() : bar->GetEndNode();
}

int CStatikkBetStavKB::SupportTypeAt(int end) const
{
    CKnuteQvElem* node = EndNode(end);
    // An end without a node counts as free.
    return node ? node->GetSupportType() : ST_FREE;
}

float CStatikkBetStavKB::SupportWidthAt(int end) const
{
    auto* node = dynamic_cast<CKnuteOpplKBElem*>(EndNode(end));
    // A node of another type than the beam program's support has no width here, so the end section
    // falls on the node itself.
    return node ? node->GetFloat(KO_WIDTH) : 0.0f;
}

// The distance from the node to the end section. A support 300 mm wide gives 150, its face; a
// cantilever end with a side cover of 35 gives 35 + 25 = 60, or 25 alone when there are no general
// reinforcement data.
float CStatikkBetStavKB::EndOffset(int end) const
{
    if (SupportTypeAt(end) != ST_CANTILEVER_END)
        return SupportWidthAt(end) / 2.0f;
    const CStavQvElem* bar = GetBar();
    const auto* material = bar ? dynamic_cast<CBMatQvRec*>(bar->GetRecordPtr(SB_MATERIAL)) : nullptr;
    const CKGenArmQvRec* data = material ? material->GetGeneralReinforcement() : nullptr;
    return (data ? data->GetFloat(GA_SIDE_COVER) : 0.0f) + kInsideFreeEnd;
}

// Makes the first section lie at the left offset g and the last at r, the right offset taken from
// the span. Sections outside the two are moved or removed, and one is inserted where none can be
// moved. Other model kinds than 1 and 2 are left alone.
void CStatikkBetStavKB::AdjustEndSections(CStavQvElem* bar)
{
    const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
    if (!bar || !run || (run->GetModelKind() != 1 && run->GetModelKind() != 2))
        return;
    CKnuteQvElem* left = bar->GetStartNode();
    CKnuteQvElem* right = bar->GetEndNode();
    const float span = left && right ? right->GetX() - left->GetX() : bar->GetLength();
    const float g = EndOffset(0);
    const float r = span - EndOffset(1);

    std::vector<CQvTverrElem*> sections = RecordsOf<CQvTverrElem>(bar->GetStations());
    for (size_t i = 0; i < sections.size(); ++i) {
        // Looks for the first section clearly inside the face; the one before it is moved to g and
        // those further out are dropped. With g = 150 and sections at 0, 100 and 500, the one at
        // 100 moves to 150 and the one at 0 goes. The tolerance lets a section already at the face
        // be reused on a later call.
        if (sections[i]->GetPosition() < g + kCloseToFace)
            continue;
        if (i == 0) {
            bar->InsertSectionAt(g, nullptr);
        } else {
            sections[i - 1]->PutFloat(g, TV_POSITION);
            for (size_t k = 0; k + 1 < i; ++k)
                bar->RemoveSectionAt(0);
        }
        break;
    }

    // The list is read again because the left end may have inserted or removed sections.
    sections = RecordsOf<CQvTverrElem>(bar->GetStations());
    for (size_t i = 0; i < sections.size(); ++i) {
        if (sections[i]->GetPosition() < r - kCloseToFace)
            continue;
        // With a span of 6000 and r = 5850, sections at 5800, 5900 and 6000 become 5800 and 5850.
        sections[i]->PutFloat(r, TV_POSITION);
        // Removing from the back keeps the remaining indexes valid.
        for (size_t k = sections.size() - 1; k > i; --k)
            bar->RemoveSectionAt(static_cast<int>(k));
        return;
    }
    bar->InsertSectionAt(r, nullptr);
}

// Fills the crack section lists from the combination results. Mode 1 takes all combinations of the
// run and empties the lists first; mode -1 takes only the given combination and adds to what is
// there; another mode adds nothing.
int CStatikkBetStavKB::BuildServiceabilitySectionForces(CKombQvRec* combination, int mode)
{
    std::vector<CKombQvRec*> combinations;
    if (mode == 1) {
        const auto* run = dynamic_cast<CStatBjelkQvRec*>(CTekKjoringRec::Of(this));
        combinations = RecordsOf<CKombQvRec>(run ? run->GetCombinations() : nullptr);
    } else if (mode == -1 && combination) {
        combinations.push_back(combination);
    }
    for (CQvTverrElem* section : Sections()) {
        CQvRecordList* crack = section->GetList(ST_LIST_CRACK_SECTIONS);
        if (!crack)
            continue;
        // A run starts afresh: records of an earlier run would be checked again.
        if (mode == 1)
            crack->RemoveAll();
        for (CKombQvRec* each : combinations) {
            const int kind = each->GetKind();
            // Combinations of other kinds give no crack records.
            if (kind != 1 && kind != 7 && kind != 8)
                continue;
            const CQvRecord* k = section->GetCombinationResult(each, -1);
            if (!k)
                continue;
            const float permanent = k->GetFloat(13);
            const auto append = [&](int sign, float moment, int share, int load) {
                CQvRecord* record = crack->GetRecordAt(crack->AddTail(nullptr));
                if (!record)
                    return;
                record->PutRecordPtr(each, 0);
                record->PutInt(sign, 1);
                record->PutFloat(permanent, 3);
                // The moment is split into a permanent part and the rest: 100 in all with 40
                // permanent is stored as 40 and 60.
                record->PutFloat(moment - permanent, 4);
                record->PutFloat(k->GetFloat(share), 5);
                record->PutFloat(k->GetFloat(load), 6);
            };
            // A section can give two records, one for a positive moment in field 1 and one for a
            // negative moment in field 4, or none when neither has that sign. Each takes its own
            // pair of further result fields.
            if (k->GetFloat(1) > 0.0f)
                append(0, k->GetFloat(1), 15, 16);
            if (k->GetFloat(4) < 0.0f)
                append(1, k->GetFloat(4), 17, 18);
        }
    }
    return 1;
}

// Builds the summary of the span from those of its sections, after fetching the lists both steps
// read.
int CStatikkBetStavKB::BuildSpanSummary()
{
    {
        const std::vector<CQvTverrElem*> sections = Sections();
        std::vector<CQvRecordList*> lists;
        for (CQvTverrElem* section : sections) {
            for (const int type : {static_cast<int>(ST_LIST_COMPANION), static_cast<int>(CM_LIST_CAPACITY_RESULTS)}) {
                CQvRecordList** slot = section->GetChildList(type);
                lists.push_back(slot ? *slot : nullptr);
            }
            lists.push_back(section->GetDisplacements());
        }
        PrefetchRecords(lists);
        // The second round needs the companions, whose records the first round has just fetched.
        lists.clear();
        for (CQvTverrElem* section : sections) {
            if (CStatikkBetTverrKB* companion = CompanionOf(*section)) {
                for (const int type : {QB_LIST_MOMENT_RESULTS, QB_LIST_SHEAR_RESULTS, QB_LIST_SECTION_SUMMARY,
                                       QB_LIST_CRACK_RESULTS})
                    lists.push_back(companion->GetResultList(type));
            }
        }
        PrefetchRecords(lists);
    }
    // This pass covers all sections before the next one reads their summaries.
    ForEachSectionCompanion([](CQvTverrElem&, CStatikkBetTverrKB& companion) {
        companion.BuildCapacitySummary();
        return 1;
    });
    // The largest values start at -1, so that a result of 0 still replaces them and its position
    // is taken. The deflection value is kept at its smallest and therefore starts very high.
    // Without any section summary these start values are what gets stored.
    float bottom = -1.0f, bottomAt = 0.0f, top = -1.0f, topAt = 0.0f, shear = -1.0f, crack = -1.0f;
    float deflection = 1e19f;
    ForEachSectionCompanion([&](CQvTverrElem& section, CStatikkBetTverrKB& companion) {
        const CQvRecord* s = companion.GetResult(QB_LIST_SECTION_SUMMARY);
        if (!s)
            return 1;
        // Only a strictly larger value takes over, so of two equal maxima at 2000 and 3000 the
        // position 2000 is kept.
        if (s->GetFloat(1) > bottom) {
            bottom = s->GetFloat(1);
            bottomAt = section.GetPosition();
        }
        if (s->GetFloat(5) > top) {
            top = s->GetFloat(5);
            topAt = section.GetPosition();
        }
        shear = std::max(shear, s->GetFloat(8));
        deflection = std::min(deflection, s->GetFloat(9));
        crack = std::max(crack, s->GetFloat(10));
        return 1;
    });
    if (CQvRecord* summary = GetSummary()) {
        // The order is that of the summary's field ids 0 to 6.
        const float values[] = {bottomAt, bottom, topAt, top, shear, deflection, crack};
        for (int id = 0; id < 7; ++id)
            summary->PutFloat(values[id], id);
    }
    return 1;
}

int CStatikkBetStavKB::UpdateCrackResults()
{
    return ForEachSectionCompanion(
        [](CQvTverrElem&, CStatikkBetTverrKB& companion) { return companion.UpdateCrackResult(); });
}

int CStatikkBetStavKB::UpdateRequiredReinforcement()
{
    return ForEachSectionCompanion(
        [](CQvTverrElem&, CStatikkBetTverrKB& companion) { return companion.UpdateRequiredReinforcement(); });
}

// Updates one kind of reinforcement in the sections from x1 to x2, both included. The range is
// measured along the whole beam and the sections from the start of their bar: with a bar starting
// at 5000, a section at 1500 is compared as 6500. A bar wholly outside the range, or a missing
// bar, gives 1 without visiting a section.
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

// The run may supply its own list for the span summary; otherwise a plain one is used. It is
// registered as a child list and also kept in m_summary, by which the child list methods below
// recognise it.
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
    // The one summary record is added before the base class resets; the count test keeps repeated
    // resets from adding a second, and while loading the list is left as it is.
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
    // The null test matters before Initialize, when m_summary is null too and a null list would
    // match it.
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
