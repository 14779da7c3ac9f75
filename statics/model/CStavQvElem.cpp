/*
 * Holds a bar of the statics: its nodes, length and segments, its stations, and the result records
 * linked to load cases and combinations. Stations are first planned without records, from length,
 * segments, subdivision and loads, and then either matched to the ones present or built anew. Load
 * cases and combinations add their records to the bar and its stations, and results are stored
 * only where such a record exists. ComputeLoadCaseSections sums end forces and span loads at the
 * stations; EvaluateCombination gathers the stations' combination results into the bar's span
 * force record.
 */
#include "statics/model/CStavQvElem.h"


#include "framework/model/CQvRecordDocument.h"
#include "framework/model/CQvUndoList.h"
#include "statics/model/CFeltKreftQvRec.h"
#include "statics/model/CGenForskyFeltRec.h"
#include "statics/model/CEnkLastQvRec.h"
#include "statics/model/CKSnittDelRec.h"
#include "statics/model/CKnuteOpplKBElem.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvEndKreftRec.h"
#include "statics/model/CQvStivhetRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStavAvsPrismRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/LoadCaseResultTable.h"
#include "statics/model/LoadFormulas.h"
#include "statics/model/MemoryPrefetch.h"
#include "statics/model/RecordCast.h"
#include "statics/model/StaticsFieldRules.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StationPlan.h"
#include "statics/model/StationResultTable.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

IMPLEMENT_SERIAL(CStavQvElem, CQvElemData, 510 | VERSIONABLE_SCHEMA)
IMPLEMENT_FIELD_MAP(CStavQvElem)

namespace {

// The lists of a bar, in the order the bar makes them (and the file holds
// them).
constexpr int kBarLists[] = {ST_LIST_STATIONS,   ST_LIST_SEGMENTS,          ST_LIST_STIFFNESS,
                             ST_LIST_END_FORCES, ST_LIST_SPAN_FORCES,       ST_LIST_SPAN_DISPLACEMENTS,
                             ST_LIST_SUBDIVISION, ST_LIST_COMPANION};

// Station counts of a generation.
constexpr int kFewestStations = 3;
// The limit holds for the even division; stations that the subdivision and the loads add come on
// top.
constexpr int kMostStations = 21;
// A station this close to a load is close enough (mm), and where the
// stations around a load go (mm).
constexpr float kCloseToLoad = 0.4f;
// Less than kCloseToLoad, so that the pair set beside one load is found close enough when a second
// load stands at the same place.
constexpr float kBesideLoad = 0.3f;
// Span forces of the two envelopes come first in list 124.
constexpr int kSpanForceEnvelopes = 2;

std::vector<CQvTverrElem*> StationsOf(const CQvRecordList* list)
{
    std::vector<CQvTverrElem*> stations;
    if (!list)
        return stations;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        // Entries that are no stations are left out, so an index here can differ from the index in
        // the list.
        if (auto* station = RecordCast<CQvTverrElem>(list->GetNextRecord(pos)))
            stations.push_back(station);
    }
    return stations;
}

} // namespace

void CStavQvElem::DefineFields(CQvDataExchange& dx)
{
    CQvElemData::DefineFields(dx);
    DefinePtrField(dx, m_material, SB_MATERIAL);
    DefineIntField(dx, m_kind, SB_KIND, {.flags = QV_FIELD_KIND});
    DefineFloatField(dx, m_length, SB_LENGTH, {.format = "%.0f"});
    DefineFloatField(dx, m_factor3, SB_FACTOR_3, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 1.0f});
    DefineFloatField(dx, m_factor4, SB_FACTOR_4, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 1.0f});
    DefineFloatField(dx, m_factor5, SB_FACTOR_5, {.flags = QV_FIELD_HAS_DEFAULT, .format = "%.0f", .initial = 1.0f});
    DefinePtrField(dx, m_startNode, SB_START_NODE);
    DefinePtrField(dx, m_endNode, SB_END_NODE);
    DefineAdministeredFields(dx);
}

void CStavQvElem::Initialize()
{
    CQvElemData::Initialize();
    TakeAdministrator(ST_LIST_SPANS);
    // A type in kBarLists needs its case in GetChildList too, because the loops over the types
    // follow the pointer it returns without a test.
    for (const int typeId : kBarLists)
        MakeList(typeId);
}

CQvRecordList** CStavQvElem::GetChildList(int typeId)
{
    switch (typeId) {
    case ST_LIST_STATIONS:
        return &m_stations;
    case ST_LIST_SEGMENTS:
        return &m_segments;
    case ST_LIST_STIFFNESS:
        return &m_stiffness;
    case ST_LIST_END_FORCES:
        return &m_endForces;
    case ST_LIST_SPAN_FORCES:
        return &m_spanForces;
    case ST_LIST_SPAN_DISPLACEMENTS:
        return &m_displacements;
    case ST_LIST_SUBDIVISION:
        return &m_subdivision;
    case ST_LIST_COMPANION:
        return &m_companion;
    default:
        return CQvElemData::GetChildList(typeId);
    }
}

int CStavQvElem::GetChildListType(CQvRecordList* list) const
{
    // A list not yet made is null in its member and would otherwise match a null argument.
    if (!list)
        return 0;
    for (const int typeId : kBarLists) {
        if (*const_cast<CStavQvElem*>(this)->GetChildList(typeId) == list)
            return typeId;
    }
    return CQvElemData::GetChildListType(list);
}

CQvRecord* CStavQvElem::CreateChild(CQvRecordList* list, int kind, int fieldId)
{
    // The base class is asked first; the bar's own lists are served only when it makes nothing.
    if (CQvRecord* record = CQvElemData::CreateChild(list, kind, fieldId))
        return record;
    switch (GetChildListType(list)) {
    case ST_LIST_STATIONS:
        return CreateSection();
    case ST_LIST_SEGMENTS:
        return new CStavAvsPrismRec;
    case ST_LIST_STIFFNESS:
        return new CQvStivhetRec;
    case ST_LIST_END_FORCES:
        return new CQvEndKreftRec;
    case ST_LIST_SPAN_FORCES:
        return new CFeltKreftQvRec;
    case ST_LIST_SPAN_DISPLACEMENTS:
        return new CGenForskyFeltRec;
    case ST_LIST_SUBDIVISION:
        return new CKSnittDelRec;
    case ST_LIST_COMPANION:
        return new CStatikkStav;
    default:
        return nullptr;
    }
}

CQvTverrElem* CStavQvElem::CreateSection()
{
    return new CQvTverrElem;
}

void CStavQvElem::ResetState(bool loading)
{
    if (!loading)
        PutInt(m_nKindCode, SB_KIND);
    CQvElemData::ResetState(loading);
    // A bar being loaded gets no records here; the steps below fill a bar that starts anew.
    if (loading)
        return;
    FillList(m_stiffness, 1);
    // The envelopes have to be in place before the combinations are added below, since the
    // combinations count from behind them.
    FillList(m_spanForces, kSpanForceEnvelopes);
    FillList(m_displacements, 1);
    CTekKjoringRec* run = GetRunRecord();
    if (!run)
        return;
    if (CQvRecordList* loadCases = *run->GetChildList(ST_LIST_LOAD_CASES)) {
        for (POSITION pos = loadCases->GetHeadPosition(); pos;)
            AddLoadCase(RecordCast<CLastQvRec>(loadCases->GetNextRecord(pos)), -1);
    }
    if (CQvRecordList* combinations = *run->GetChildList(ST_LIST_COMBINATIONS)) {
        for (POSITION pos = combinations->GetHeadPosition(); pos;)
            AddCombination(RecordCast<CKombQvRec>(combinations->GetNextRecord(pos)), -1);
    }
}

bool CStavQvElem::OnChanged(void* value, UINT flags, CObject* sender, int fieldId)
{
    // A nonzero answer settles the change: above 0 accepts it, below 0 refuses it, and neither the
    // length nor the base class is reached. With 0 the bar goes on itself.
    if (const int answer = AskAdministrator(value, flags, sender, fieldId))
        return answer > 0;
    constexpr UINT kLinkChanges = QV_CHANGE_CHILD_REMOVED | QV_CHANGE_CHILD_INSERTED | QV_CHANGE_ECHO;
    // The length is stored under SB_LENGTH, which is neither of the two fields tested, so
    // following the nodes does not start this step again.
    if ((fieldId == SB_START_NODE || fieldId == SB_END_NODE) && IsStoredChangeWith(flags, kLinkChanges))
        ComputeLengthFromNodes();
    return CQvElemData::OnChanged(value, flags, sender, fieldId);
}

void CStavQvElem::CopyFrom(CQvRecord* other)
{
    CQvElemData::CopyFrom(other);
    // From a record of another class only the base class's part is taken.
    if (!dynamic_cast<CStavQvElem*>(other))
        return;
    CopyFieldsFrom(other, -1, false);
    for (const int typeId : kBarLists)
        CopyListFrom(other, *GetChildList(typeId));
    // Stations follow from length, segments and loads, so the copy has none until GenerateSections
    // makes them.
    if (m_stations)
        m_stations->RemoveAll();
}

CKnuteQvElem* CStavQvElem::GetStartNode()
{
    return RecordCast<CKnuteQvElem>(GetRecordPtr(SB_START_NODE));
}

CKnuteQvElem* CStavQvElem::GetEndNode()
{
    return RecordCast<CKnuteQvElem>(GetRecordPtr(SB_END_NODE));
}

CQvTverrElem* CStavQvElem::GetStation(int index) const
{
    return m_stations ? RecordCast<CQvTverrElem>(m_stations->GetAt(index)) : nullptr;
}

CStatikkStav* CStavQvElem::GetStaticsBar() const
{
    return m_companion ? dynamic_cast<CStatikkStav*>(m_companion->GetAt(0)) : nullptr;
}

bool CStavQvElem::SelectSectionSets(int mode)
{
    // Stops at the first station that refuses; the stations before it have been switched by then.
    // A bar without stations answers true.
    for (CQvTverrElem* station : StationsOf(m_stations)) {
        if (!station->SelectBarLists(mode))
            return false;
    }
    return true;
}

CQvMatrise* CStavQvElem::GetStaticsTransform() const
{
    CStatikkStav* companion = GetStaticsBar();
    return companion ? companion->GetTransform() : nullptr;
}

bool CStavQvElem::GetStartPoint(float& x, float& y, float& z)
{
    // Where there is a companion its answer is final: a failure there does not fall back to the
    // node.
    if (CStatikkStav* companion = GetStaticsBar())
        return companion->GetStartNodeCoordinates(0, x, y, z) != 0;
    CKnuteQvElem* node = GetStartNode();
    return node && node->GetCoordinates(x, y, z);
}

bool CStavQvElem::GetEndPoint(float& x, float& y, float& z)
{
    if (CStatikkStav* companion = GetStaticsBar())
        return companion->GetEndNodeCoordinates(0, x, y, z) != 0;
    CKnuteQvElem* node = GetEndNode();
    return node && node->GetCoordinates(x, y, z);
}

namespace {

float Distance(float x0, float y0, float z0, float x1, float y1, float z1)
{
    // Squares and sum are formed in double and only the result is a float: ends at (0, 0, 0) and
    // (3000, 4000, 0) give 5000.
    const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

} // namespace

// Measures between the ends as GetStartPoint and GetEndPoint give them, thus through the companion
// where there is one. ComputeLengthFromNodes takes the nodes themselves.
int CStavQvElem::ComputeLengthFromEnds(int)
{
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    if (!GetStartPoint(x0, y0, z0) || !GetEndPoint(x1, y1, z1))
        return 0;
    const float length = Distance(x0, y0, z0, x1, y1, z1);
    // Ends that coincide leave the old length standing, yet the answer is 1; 0 means only that an
    // end could not be read.
    if (length > 0.0f)
        SetFloat(length, QV_CHANGE_POST_HOOK, nullptr, SB_LENGTH);
    return 1;
}

int CStavQvElem::ComputeLengthFromNodes()
{
    CKnuteQvElem* start = GetStartNode();
    CKnuteQvElem* end = GetEndNode();
    // A bar with only one of its links set, or with both on one node, keeps its length.
    if (!start || !end || start == end)
        return 0;
    float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    start->GetCoordinates(x0, y0, z0);
    end->GetCoordinates(x1, y1, z1);
    const float length = Distance(x0, y0, z0, x1, y1, z1);
    if (length > 0.0f)
        SetFloat(length, QV_CHANGE_POST_HOOK, nullptr, SB_LENGTH);
    return 1;
}

// Answers the section of the first segment that gives one at x; segments without a section are
// passed over. A prismatic segment answers whatever x is, so among those the order in the list
// decides.
CTGeomQvRec* CStavQvElem::FindSectionAt(float x, bool preferNext)
{
    if (!m_segments)
        return nullptr;
    for (POSITION pos = m_segments->GetHeadPosition(); pos;) {
        auto* segment = RecordCast<CStavAvsnittRec>(m_segments->GetNextRecord(pos));
        CTGeomQvRec* section = segment ? segment->GetSection(x) : nullptr;
        if (!section)
            continue;
        // pos already stands on the following segment. Its section wins if it has one; behind the
        // last segment, or with a neighbour that gives none, the section found first is kept.
        if (preferNext && pos) {
            auto* next = RecordCast<CStavAvsnittRec>(m_segments->GetRecordAt(pos));
            if (CTGeomQvRec* nextSection = next ? next->GetSection(x) : nullptr)
                return nextSection;
        }
        return section;
    }
    return nullptr;
}

namespace {

// Whether the document's undo list records what changes now (an action is
// open and the list is not suspended).
bool RecordsUndo(const CQvRecord& record)
{
    CQvRecordDocument* document = record.GetDocument();
    const CQvUndoList* undo = document ? document->GetUndoList() : nullptr;
    return undo && undo->IsActionOpen() && !undo->IsSuspended();
}

// The stations the generation makes, in list order, planned without
// records: the station operations the subdivision and the load cases call
// work on the plan meanwhile.
std::vector<StationPlace> PlanStations(CStavQvElem& bar, float spacing)
{
    std::vector<StationPlace> plan;
    // While this scope lives, PlannedStationsOf answers the plan, so the calls of InsertSectionAt
    // and SplitSectionsAt made below change no station record.
    const StationPlanScope planning(bar, plan);
    const float length = bar.GetLength();
    int count = kMostStations;
    if (spacing > 0.0f) {
        // A bar of 6000 with spacing 700 wants floor(8.57) + 1 = 9 stations. The clamp works on
        // the double, before the cast, so that a tiny spacing cannot overflow the int.
        const double wanted = std::floor(static_cast<double>(length) / spacing) + 1.0;
        count = static_cast<int>(std::clamp(wanted, double(kFewestStations), double(kMostStations)));
    }
    // An even count is taken as the number of intervals, which makes the number of stations odd
    // and puts one at midspan. For a length of 6000, 9 gives steps of 6000 / 8 = 750 and 9
    // stations; 10 gives steps of 600 and 11 stations.
    const float step = count % 2 == 1 ? length / static_cast<float>(count - 1) : length / static_cast<float>(count);
    // The half step of slack keeps the last station when the added steps round to a little above
    // the length. A length of 0 has step 0 and gives no even stations at all.
    for (float x = 0.0f; x < length + step / 2.0f; x += step)
        bar.InsertSectionAt(x, bar.FindSectionAt(x, true));

    // The even stations have to be in the plan by now, since splitting at a load looks at its
    // neighbours and may move them.
    if (CQvRecordList* subdivisions = bar.GetSubdivision()) {
        if (auto* subdivision = dynamic_cast<CKSnittDelRec*>(subdivisions->GetAt(0)))
            subdivision->ApplyToStations(&bar);
    }
    if (CTekKjoringRec* run = bar.GetRunRecord()) {
        if (CQvRecordList* loadCases = *run->GetChildList(ST_LIST_LOAD_CASES)) {
            for (POSITION pos = loadCases->GetHeadPosition(); pos;) {
                // A seventh of the even step is handed on with the bar: a step of 750 gives about
                // 107.
                if (auto* loadCase = RecordCast<CLastQvRec>(loadCases->GetNextRecord(pos)))
                    loadCase->AddLoadStations(&bar, step / 7.0f, 0);
            }
        }
    }
    return plan;
}

// Whether the bar's stations are those of the plan and were kept, their
// results started again; false leaves them to be made again. Not while a
// file is read or an undo runs, nor while an action is recorded (the
// stations then come and go as records of the file and the undo list).
bool KeepStations(CStavQvElem& bar, const std::vector<StationPlace>& plan)
{
    CQvRecordList* list = bar.GetStations();
    // An empty list is turned down here, so the stations compared below are at least one and
    // front() has a record to answer.
    if (!list || list->GetCount() == 0 || list->GetCount() != static_cast<int>(plan.size()) ||
        CQvDataSource::GetDocumentOperation() != QV_DOCOP_IDLE || RecordsUndo(bar))
        return false;
    // Stations of the statics only: a concrete section holds more than its
    // results.
    const std::vector<CQvTverrElem*> stations = StationsOf(list);
    if (stations.size() != plan.size())
        return false;
    for (size_t i = 0; i < plan.size(); ++i) {
        // The exact class is compared, because a cast would let derived stations pass as well.
        if (typeid(*stations[i]) != typeid(CQvTverrElem) || !StandsAt(*stations[i], plan[i]))
            return false;
    }
    CTekKjoringRec* run = stations.front()->GetRunRecord();
    if (!run)
        return false;
    StationRestart restart{StationResultLinksOf(*run), {}, {}};
    // Marks where this bar's rows begin, so that a failure halfway forgets those and leaves the
    // rows kept before it.
    const size_t keptRows = KeptRowCount();
    PrefetchResultsOf(stations);
    for (CQvTverrElem* station : stations) {
        // Stations already started again are not put back on a failure; false makes
        // GenerateSections remove them all and build new ones.
        if (station->GetRunRecord() != run || !StartResultsAgain(*station, restart)) {
            ForgetKeptRowsFrom(keptRows);
            return false;
        }
    }
    OfferKeptBar(bar);
    // The document learns of it as of new stations.
    list->OnListChanged(stations.front(), true, 0, nullptr);
    return true;
}

// New station records at the places of the plan.
void BuildStations(CStavQvElem& bar, const std::vector<StationPlace>& plan)
{
    CQvRecordList* list = bar.GetStations();
    if (!list)
        return;
    for (const StationPlace& place : plan) {
        // Given null, the list makes the record itself; it is then read back from its position.
        const POSITION inserted = list->AddTail(nullptr);
        auto* section = inserted ? dynamic_cast<CQvTverrElem*>(list->GetRecordAt(inserted)) : nullptr;
        if (!section)
            continue;
        section->PutFloat(place.position, TV_POSITION);
        section->PutBool(place.generated, TV_GENERATED);
        // The geometry is set last, with the post hook, so that whatever follows the change finds
        // the station's position in place.
        section->SetRecordPtr(place.geometry, QV_CHANGE_POST_HOOK, nullptr, TV_GEOMETRY);
    }
}

} // namespace

void CStavQvElem::GenerateSections(float spacing)
{
    // Without a spacing, 0.7 of the section height at the bar's start is taken: a height of 500
    // gives 350. With no section the spacing is 0, for which PlanStations uses kMostStations.
    if (spacing <= 0.0f) {
        CTGeomQvRec* section = FindSectionAt(0.0f, true);
        spacing = 0.7f * static_cast<float>(section ? section->GetHeight() : 0.0);
    }
    // The plan is complete before a station record is touched. Stations whose places have not
    // changed can therefore stay and only have their results started again.
    const std::vector<StationPlace> plan = PlanStations(*this, spacing);
    if (!KeepStations(*this, plan)) {
        if (m_stations)
            m_stations->RemoveAll();
        BuildStations(*this, plan);
    }
    // The companion is told in both cases, whether the stations were kept or built.
    if (CStatikkStav* companion = GetStaticsBar())
        companion->OnStationsBuilt(this);
}

CQvTverrElem* CStavQvElem::InsertSectionAt(float x, CTGeomQvRec* geometry)
{
    // While planning, the place goes into the plan and the answer is null, so a caller must not
    // count on getting a record.
    if (std::vector<StationPlace>* planned = PlannedStationsOf(*this)) {
        // The first place beyond x is sought, so a station at the position of another goes behind
        // it and the order stays ascending.
        const auto beyond = std::find_if(planned->begin(), planned->end(),
                                         [x](const StationPlace& place) { return place.position > x; });
        planned->insert(beyond, {x, 1, geometry ? geometry : FindSectionAt(x, true)});
        return nullptr;
    }
    if (!m_stations)
        return nullptr;
    // The same search over the records. The position is saved before each read, because
    // GetNextRecord has moved pos on by the time the station can be tested.
    POSITION pos = m_stations->GetHeadPosition();
    POSITION beyond = nullptr;
    while (pos) {
        const POSITION at = pos;
        auto* station = dynamic_cast<CQvTverrElem*>(m_stations->GetNextRecord(pos));
        if (station && station->GetPosition() > x) {
            beyond = at;
            break;
        }
    }
    const POSITION inserted = beyond ? m_stations->InsertBefore(beyond, nullptr) : m_stations->AddTail(nullptr);
    auto* section = inserted ? dynamic_cast<CQvTverrElem*>(m_stations->GetRecordAt(inserted)) : nullptr;
    if (!section)
        return nullptr;
    section->PutFloat(x, TV_POSITION);
    section->PutBool(1, TV_GENERATED);
    // A null geometry stands for the section found at x, with the following segment's preferred.
    section->SetRecordPtr(geometry ? geometry : FindSectionAt(x, true), QV_CHANGE_POST_HOOK, nullptr, TV_GEOMETRY);
    return section;
}

void CStavQvElem::RemoveSectionAt(int index)
{
    // An index outside the list is ignored.
    if (m_stations && index >= 0 && index < m_stations->GetCount())
        m_stations->RemoveAtIndex(index);
}

// Puts a station close on either side of x, 0.3 before and 0.3 behind it, so that a jump in the
// forces there is seen from both sides. A neighbour within the gap is moved there; otherwise a
// station is inserted. The plan and the records are handled alike through positionOf and moveTo.
void CStavQvElem::SplitSectionsAt(float x, float gap, CTGeomQvRec* geometry)
{
    // The stations' positions, of the plan or of the records.
    std::vector<StationPlace>* planned = PlannedStationsOf(*this);
    const std::vector<CQvTverrElem*> records = planned ? std::vector<CQvTverrElem*>{} : StationsOf(m_stations);
    const size_t count = planned ? planned->size() : records.size();
    const auto positionOf = [&](size_t i) {
        return planned ? (*planned)[i].position : records[i]->GetPosition();
    };
    const auto moveTo = [&](size_t i, float position) {
        if (planned)
            (*planned)[i].position = position;
        else
            records[i]->PutFloat(position, TV_POSITION);
    };
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t before = kNone;
    size_t after = kNone;
    // Relies on ascending positions: before ends as the last station at or in front of x, after as
    // the first one beyond it.
    for (size_t i = 0; i < count; ++i) {
        if (positionOf(i) <= x)
            before = i;
        else if (after == kNone)
            after = i;
    }
    // Without a station in front of x, -1000 takes its place in the comparisons below.
    const float e = before != kNone ? positionOf(before) : -1000.0f;
    const bool hasAfter = after != kNone;
    const float f = hasAfter ? positionOf(after) : 0.0f;
    // A close pair already stands around x, for instance from another load there: 1999.7 and
    // 2000.3 for x = 2000. Nothing is added then.
    if (e >= x - kCloseToLoad && hasAfter && f <= x + kCloseToLoad)
        return;
    const bool afterBeyondGap = !hasAfter || f > x + gap;
    // With x = 2000 and gap = 107, stations at 1500 and 2250 both lie beyond the gap, so they
    // stay, and 1999.7 and 2000.3 are inserted between them.
    if (x - gap > e && afterBeyondGap) {
        InsertSectionAt(x - kBesideLoad, geometry);
        InsertSectionAt(x + kBesideLoad, geometry);
    } else if (!afterBeyondGap) {
        // A station behind x within the gap, say at 2100, is moved to 2000.3. This case comes
        // first: a station in front stays where it is even when it is within the gap too.
        moveTo(after, x + kBesideLoad);
        InsertSectionAt(x - kBesideLoad, geometry);
    } else {
        // Only the station in front is near, say at 1950; it moves to 1999.7 and the one behind x
        // is new.
        if (before != kNone)
            moveTo(before, x - kBesideLoad);
        InsertSectionAt(x + kBesideLoad, geometry);
    }
}

int CStavQvElem::UpdateStiffness(int flag)
{
    CStatikkStav* companion = GetStaticsBar();
    // The companion computes into the bar's stiffness list; without a companion the answer is 0
    // and the list stays as it is.
    return companion ? companion->ComputeStiffness(this, m_stiffness, flag) : 0;
}

void CStavQvElem::SetSingleSegment(CQvRecord* source, int)
{
    if (!m_segments)
        return;
    // A single segment is used again and only takes the new section; any other number of segments
    // is replaced by one new segment.
    if (m_segments->GetCount() != 1) {
        m_segments->RemoveAll();
        m_segments->AddTail(nullptr);
    }
    if (auto* segment = dynamic_cast<CStavAvsnittRec*>(m_segments->GetAt(0)))
        segment->SetSection(source);
}

void CStavQvElem::AddLoadCase(CLastQvRec* loadCase, int index)
{
    // The bar's end forces and the stations' results are given the same index, so that their lists
    // keep one order of load cases.
    AddLinkedRecord(m_endForces, loadCase, index);
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->AddLoadCaseResult(loadCase, index);
}

void CStavQvElem::RemoveLoadCase(CLastQvRec* loadCase, int index)
{
    RemoveLinkedRecord(m_endForces, loadCase, index);
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->RemoveLoadCaseResult(loadCase, index);
}

void CStavQvElem::ClearLoadCases()
{
    if (m_endForces)
        m_endForces->RemoveAll();
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->ClearLoadCaseResults();
}

// The index counts combinations only, while the span force list begins with the two envelopes:
// combination 0 goes to place 2. A negative index is passed on as -1, for adding 2 to it would
// give 1, a place among the envelopes.
void CStavQvElem::AddCombination(CKombQvRec* combination, int index)
{
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->AddCombinationResult(combination, index);
    // The two envelopes stay first.
    AddLinkedRecord(m_spanForces, combination, index < 0 ? -1 : index + kSpanForceEnvelopes);
}

void CStavQvElem::ChangeCombinationKind(CKombQvRec* combination, int kind, int index)
{
    // The change reaches the stations' results alone; the bar's span force record for the
    // combination stays.
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->ChangeCombinationKind(combination, kind, index);
}

void CStavQvElem::RemoveCombination(CKombQvRec* combination, int index)
{
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->RemoveCombinationResult(combination, index);
    // The same shift as in AddCombination: index 3 is place 5 of the list.
    RemoveLinkedRecord(m_spanForces, combination, index < 0 ? -1 : index + kSpanForceEnvelopes);
}

void CStavQvElem::ClearCombinations()
{
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->ClearCombinationResults();
    if (!m_spanForces)
        return;
    // The envelopes (no combination) stay.
    while (m_spanForces->GetCount() > kSpanForceEnvelopes)
        m_spanForces->RemoveAtIndex(m_spanForces->GetCount() - 1);
}

namespace {

// The code of a span end at the node: its support type; a type that no
// support has (left by a file or a paste, which the input check reports)
// counts as "Fri", as the solver treats it, so that the two codes keep
// their places in the end codes.
int EndCodeOf(CKnuteQvElem* node)
{
    // An end without a node counts as a cantilever end.
    const int type = node ? node->GetSupportType() : ST_CANTILEVER_END;
    return type >= ST_CANTILEVER_END && type <= ST_FIXED ? type : ST_FREE;
}

} // namespace

int CStavQvElem::GetEndCodes()
{
    if (m_endCodesHeld)
        return m_heldEndCodes;
    // Both ends are packed into one number, the start in the low part. To be told apart again, the
    // start's code has to stay below SB_END_CODE_FACTOR.
    return EndCodeOf(GetStartNode()) + SB_END_CODE_FACTOR * EndCodeOf(GetEndNode());
}

void CStavQvElem::HoldEndCodes(bool hold)
{
    // The hold is lifted first, so that GetEndCodes reads the nodes and not the codes of an
    // earlier hold. Once held, a change of the supports does not show in the end codes until the
    // hold ends.
    m_endCodesHeld = false;
    if (hold)
        m_heldEndCodes = GetEndCodes();
    m_endCodesHeld = hold;
}

int CStavQvElem::ReadBarEndData(float& length, int& codes)
{
    length = m_length;
    codes = GetEndCodes();
    return m_stations ? m_stations->GetCount() : 0;
}

CQvEndKreftRec* CStavQvElem::GetLoadCaseRecord(float& length, int& codes, CLastQvRec* loadCase)
{
    // Length and codes are filled before the search, so the caller has them even when no record is
    // found and null comes back.
    ReadBarEndData(length, codes);
    return RecordCast<CQvEndKreftRec>(FindLinkedRecord(m_endForces, loadCase));
}

CQvEndKreftRec* CStavQvElem::GetLoadCaseRecord(float& length, int& codes, const LinkTarget& loadCase)
{
    ReadBarEndData(length, codes);
    return loadCase.record ? RecordCast<CQvEndKreftRec>(FindLinkedRecord(m_endForces, loadCase)) : nullptr;
}

CQvMatrise* CStavQvElem::GetElementMatrix(float& length, int& codes, CLastQvRec* loadCase, int)
{
    CQvEndKreftRec* record = GetLoadCaseRecord(length, codes, loadCase);
    return record ? record->GetMatrix() : nullptr;
}

CQvMatrise* CStavQvElem::GetRotationalStiffness()
{
    auto* record = m_stiffness ? RecordCast<CQvStivhetRec>(m_stiffness->GetAt(0)) : nullptr;
    return record ? record->GetStiffness() : nullptr;
}

CTLastSnittRec* CStavQvElem::GetSectionLoadCaseResult(float& x, CLastQvRec* loadCase, int index)
{
    // x is passed to the station by reference; when there is no station at the index it stays as
    // the caller set it.
    CQvTverrElem* station = GetStation(index);
    return station ? station->FindLoadCaseResult(x, loadCase) : nullptr;
}

void CStavQvElem::EvaluateSectionsForLoadCase(CLastQvRec* loadCase)
{
    // Looked up once for all stations. It may be null, and the stations are evaluated all the
    // same.
    auto* endForces = RecordCast<CQvEndKreftRec>(FindLinkedRecord(m_endForces, loadCase));
    for (CQvTverrElem* station : StationsOf(m_stations))
        station->EvaluateLoadCaseResult(endForces, loadCase);
}

namespace {

// The left end's moment and shear of the span's end forces of each load
// case, ML and VL in turn, as StartFromEndForces reads them; null where it
// reads none.
class LeftEndForces {
public:
    explicit LeftEndForces(const std::vector<CQvEndKreftRec*>& endForces)
        : m_values(2 * endForces.size(), 0.0), m_of(endForces.size(), nullptr)
    {
        for (size_t c = 0; c < endForces.size(); ++c) {
            // Load case c owns the values at 2c and 2c + 1, so load case 3 has places 6 and 7.
            if (CTLastKBSnittRec::LeftEndOf(endForces[c], m_values.data() + 2 * c))
                m_of[c] = m_values.data() + 2 * c;
        }
    }
    const double* Of(size_t c) const { return m_of[c]; }

private:
    // Sized once in the constructor. m_of holds addresses into it, so it must not grow afterwards,
    // and a copy of the object would still point to the values of the first.
    std::vector<double> m_values;
    // Into m_values, null where none was read.
    std::vector<const double*> m_of;
};

// The loads of a span by load case (parts sorted by load case), each read
// once as a SectionLoad where it can be.
class SpanLoads {
public:
    SpanLoads(std::span<const BarLoadPart> parts, size_t loadCaseCount, int codes, float length)
        : m_parts(parts), m_first(loadCaseCount + 1, parts.size()), m_codes(codes), m_length(length)
    {
        // Walked backwards, so that the smallest index of a load case is written last and stays.
        // Parts of load cases 0, 0 and 2, out of three, give 0, 3, 2, 3, where 3 is the end of the
        // parts. The load case of each part has to be below loadCaseCount.
        for (size_t i = parts.size(); i-- > 0;)
            m_first[parts[i].loadCase] = i;
        // A load case without parts takes the start of the next one, which makes its range empty:
        // 0, 3, 2, 3 becomes 0, 2, 2, 3, and load case 1 runs from 2 to 2.
        for (size_t c = loadCaseCount; c-- > 0;)
            m_first[c] = std::min(m_first[c], m_first[c + 1]);
        m_sectionLoads.reserve(parts.size());
        // Kept in the order of the parts, loads of kind None included, so that one index serves
        // both lists.
        for (const BarLoadPart& onSpan : parts)
            m_sectionLoads.push_back(onSpan.load->SectionLoadOf());
    }
    // Adds the loads of load case c at x to the result: a load read so adds
    // to a record of the beam statics (own) as its SectionForcesAt would; a
    // record of another class is told by its own calls.
    void AddTo(size_t c, float x, CTLastSnittRec* result, CTLastKBSnittRec* own) const
    {
        for (size_t i = m_first[c]; i < m_first[c + 1]; ++i) {
            if (own && m_sectionLoads[i].kind != SectionLoad::Kind::None) {
                const SectionContribution forces = m_sectionLoads[i].At(x);
                own->AddMomentAndShear(forces.M, forces.V);
            } else {
                m_parts[i].load->SectionForcesAt(m_codes, m_length, x, result);
            }
        }
    }
    // The same for the held sums of a record of the beam statics.
    void AddTo(size_t c, float x, CTLastKBSnittRec::HeldSums& sums) const
    {
        for (size_t i = m_first[c]; i < m_first[c + 1]; ++i) {
            if (m_sectionLoads[i].kind != SectionLoad::Kind::None) {
                const SectionContribution forces = m_sectionLoads[i].At(x);
                sums.AddMomentAndShear(forces.M, forces.V);
            } else {
                // Such a load adds to a record, not to held sums. The sums are therefore lent out
                // as a record and taken back before the next load adds to them.
                m_parts[i].load->SectionForcesAt(m_codes, m_length, x, &sums.Lend());
                sums.TakeBack();
            }
        }
    }

private:
    // A view only: the parts belong to the caller and have to outlive this object.
    std::span<const BarLoadPart> m_parts;
    // Where the parts of each load case begin.
    std::vector<size_t> m_first;
    std::vector<SectionLoad> m_sectionLoads;
    int m_codes;
    float m_length;
};

// A load case's result at a station, its sums opened on the record (Sums):
// while undo is recorded, and for a record of another class.
void SumOnRecord(CTLastSnittRec* result, bool solved, const double* leftEnd, CQvEndKreftRec* endForces,
                 const SpanLoads& loads, size_t c, float x)
{
    CTLastSnittRec::Sums sums(*result);
    CTLastKBSnittRec* own = AsBeamLoadCaseResult(result);
    if (own) {
        // One call takes the place of Reset and StartFromEndForces below. The left end is null for
        // a load case that is not solved, or whose end forces gave no values.
        own->StartFromLeftEnd(solved ? leftEnd : nullptr, x);
    } else {
        result->Reset();
        if (solved)
            result->StartFromEndForces(endForces, x);
    }
    // Without a solution the span loads are left out too, so the result stays as it was started
    // and does not show loads without their end forces.
    if (solved)
        loads.AddTo(c, x, result, own);
    sums.Store();
}

// The same for a record of the beam statics with its sums held outside it;
// false (the record left as it was) while undo is recorded. The values
// stored are copied to values.
bool SumHeld(CTLastKBSnittRec& own, bool solved, const double* leftEnd, const SpanLoads& loads, size_t c, float x,
             float* values)
{
    CTLastKBSnittRec::HeldSums sums(own);
    // Nothing has been written yet, so the caller can go on with SumOnRecord.
    if (!sums.IsOpen())
        return false;
    sums.StartFromLeftEnd(solved ? leftEnd : nullptr, x);
    if (solved)
        loads.AddTo(c, x, sums);
    // With the copy, the station's table row can be filled without reading the record again.
    std::copy_n(sums.Store(), LoadCaseResultTable::kValues, values);
    return true;
}

} // namespace

// Sums the load case results of all given stations in one pass: end forces and loads are read once
// ahead, then each station goes through the load cases. Load cases from solvedCount on are only
// started again. With 5 load cases and solvedCount 3, load cases 0 to 2 get end forces and span
// loads, 3 and 4 get neither.
void CStavQvElem::ComputeLoadCaseSections(std::span<CQvTverrElem* const> stations,
                                          const std::vector<LinkTarget>& loadCases, size_t solvedCount,
                                          std::span<const BarLoadPart> parts, LoadCaseResultTable* table,
                                          LoadCaseResultRows* kept)
{
    float length = 0.0f;
    int codes = 0;
    ReadBarEndData(length, codes);
    // Indexed like loadCases; a load case without end forces stays null.
    std::vector<CQvEndKreftRec*> endForces(loadCases.size(), nullptr);
    ForEachLinkedRecord(m_endForces, loadCases,
                        [&](size_t i, CQvRecord* record) { endForces[i] = RecordCast<CQvEndKreftRec>(record); });
    const LeftEndForces leftEnds(endForces);
    const SpanLoads loads(parts, loadCases.size(), codes, length);

    std::vector<CTLastSnittRec*> results;
    // The values each station's results hold, while every one of them is
    // held (else its row takes them from the records).
    std::vector<float> values(loadCases.size() * LoadCaseResultTable::kValues);
    for (size_t s = 0; s < stations.size(); ++s) {
        CQvTverrElem* station = stations[s];
        // A kept row holds the station's result pointers in the order of loadCases and must be as
        // long. Without one, the station looks its results up.
        if (CTLastSnittRec* const* row = kept ? kept->Take(station) : nullptr) {
            results.assign(row, row + loadCases.size());
        } else {
            station->FindLoadCaseResults(loadCases, results);
        }
        // The next station's records are asked for while this one's are
        // summed, one with each (so that the requests do not pile up).
        CTLastSnittRec* const* next = kept && s + 1 < stations.size() ? kept->Peek(stations[s + 1]) : nullptr;
        const float x = station->GetPosition();
        // The values are overwritten station by station, so a load case that does not write its
        // part leaves the previous station's numbers there. The flag then makes the row come from
        // the records.
        bool allHeld = true;
        for (size_t c = 0; c < loadCases.size(); ++c) {
            if (next)
                PrefetchForRead(next[c], sizeof(CTLastKBSnittRec));
            CTLastSnittRec* result = results[c];
            if (!result) {
                allHeld = false;
                continue;
            }
            const bool solved = c < solvedCount;
            CTLastKBSnittRec* own = AsBeamLoadCaseResult(result);
            // Held sums are tried first. When they are refused the record is unchanged, and
            // SumOnRecord does the same work on the record itself.
            if (own && SumHeld(*own, solved, leftEnds.Of(c), loads, c, x, &values[c * LoadCaseResultTable::kValues]))
                continue;
            allHeld = false;
            SumOnRecord(result, solved, leftEnds.Of(c), endForces[c], loads, c, x);
        }
        if (table)
            table->AddRow(station, results, allHeld ? values.data() : nullptr);
    }
}

bool CStavQvElem::EvaluateCombination(CKombQvRec* combination, int index)
{
    const std::vector<CQvTverrElem*> stations = StationsOf(m_stations);
    const LinkTarget target = LinkTargetOf(combination);
    std::vector<CQvRecord*> results;
    results.reserve(stations.size());
    // A missing result stays in the list as null, which keeps each result at the index of its
    // station.
    for (CQvTverrElem* station : stations)
        results.push_back(index < 0 ? station->FindCombinationResult(target)
                                    : station->GetCombinationResult(combination, index));
    return EvaluateCombination(combination, index, {stations.data(), results.data(), 1, stations.size()});
}

bool CStavQvElem::EvaluateCombination(CKombQvRec* combination, int index, const StationRecordColumn& stations)
{
    // Here the index is a place in the span force list itself, envelopes included, without the
    // shift of AddCombination. A negative index looks for the record by its combination.
    CQvRecord* record = index < 0 ? FindLinkedRecord(m_spanForces, combination)
                                  : (m_spanForces ? m_spanForces->GetAt(index) : nullptr);
    auto* spanForces = dynamic_cast<CFeltKreftQvRec*>(record);
    if (!spanForces)
        return false;
    // The reset comes before the test, so a combination that is not calculated is left with a
    // cleared record instead of earlier forces, and the answer is still true. A null combination
    // passes the test and is evaluated.
    spanForces->Reset();
    if (combination && !combination->IsCalculated())
        return true;
    const int count = static_cast<int>(stations.count);
    for (int i = 0; i < count; ++i) {
        const size_t at = static_cast<size_t>(i);
        // One station that cannot be added ends the evaluation with false; the stations behind it
        // are not added.
        if (!spanForces->AddStation(stations.RecordAt(at), i, count, stations.stations[at]->GetPosition()))
            return false;
    }
    return true;
}
