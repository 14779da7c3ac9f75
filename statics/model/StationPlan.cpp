#include "statics/model/StationPlan.h"

#include "framework/model/CQvRecordInfo.h"
#include "framework/model/CQvRecordList.h"
#include "statics/model/CKombQvRec.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStatikkStav.h"
#include "statics/model/CStatikkStavKB.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/CTLastKBSnittRec.h"
#include "statics/model/CTGeomQvRec.h"
#include "statics/model/CTekKjoringRec.h"
#include "statics/model/LoadCaseResultTable.h"
#include "statics/model/MemoryPrefetch.h"
#include "statics/model/RecordCast.h"
#include "statics/model/RecordDefaults.h"
#include "statics/model/StaticsListTypes.h"
#include "statics/model/StationResultTable.h"

#include <bit>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace {

// The bar whose stations are planned (one at a time: a generation does not
// start another).
thread_local const CStavQvElem* t_plannedBar = nullptr;
thread_local std::vector<StationPlace>* t_plan = nullptr;
// The table of the stations kept, and the table of stations their rows
// are offered to, while a KeptResultsScope lives.
thread_local LoadCaseResultTable* t_kept = nullptr;
thread_local StationResultTable* t_offered = nullptr;

bool HasDisplacements(int kind)
{
    return kind == KB_KIND_SLS || kind == KB_KIND_DISPLACEMENTS_ONLY;
}

// Whether the records of the list are linked (pointer field 0) to the
// targets, one each, in their order; the records met are added to found.
bool LinkedInOrder(const CQvRecordList* list, const std::vector<const CQvRecord*>& targets,
                   std::vector<CQvRecord*>& found)
{
    if (!list)
        return targets.empty();
    if (list->GetCount() != static_cast<int>(targets.size()))
        return false;
    size_t i = 0;
    for (POSITION pos = list->GetHeadPosition(); pos; ++i) {
        CQvRecord* record = list->GetNextRecord(pos);
        found.push_back(record);
        const CTLastKBSnittRec* loadCaseResult = AsBeamLoadCaseResult(record);
        if (loadCaseResult && loadCaseResult->PeekLink() == targets[i])
            continue;
        if (record->GetRecordPtr(0) != targets[i])
            return false;
    }
    return true;
}

int CountOf(const CQvRecordList* list)
{
    return list ? list->GetCount() : 0;
}

void AddRecordsOf(const CQvRecordList* list, std::vector<CQvRecord*>& found)
{
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;)
        found.push_back(list->GetNextRecord(pos));
}

// The record takes its declared initial values again (its pointer fields
// stay) and starts as a new record starts.
void StartAgain(CQvRecord* record, RecordDefaults& defaults)
{
    defaults.Apply(*record);
    record->ResetState(false);
}

// The station's load-case results (results, a record each of the load
// cases, in their order) as a row of the table, typed as
// FindLoadCaseResults types them; a table of other load cases takes none.
void AddKeptRow(LoadCaseResultTable& kept, const CQvTverrElem& station, const std::vector<const CQvRecord*>& loadCases,
                CQvRecord* const* results)
{
    if (kept.stations.empty())
        kept.loadCases = loadCases;
    else if (kept.loadCases != loadCases)
        return;
    kept.valued = false;
    kept.stations.push_back(&station);
    for (size_t i = 0; i < loadCases.size(); ++i) {
        CQvRecord* record = results[i];
        CTLastSnittRec* own = AsBeamLoadCaseResult(record);
        kept.results.push_back(own ? own : dynamic_cast<CTLastSnittRec*>(record));
    }
}

} // namespace

KeptResultsScope::KeptResultsScope(LoadCaseResultTable& kept, StationResultTable* stations)
    : m_previous(t_kept), m_previousStations(t_offered)
{
    t_kept = &kept;
    t_offered = stations;
}

KeptResultsScope::~KeptResultsScope()
{
    t_kept = m_previous;
    t_offered = m_previousStations;
}

size_t KeptRowCount()
{
    return t_kept ? t_kept->stations.size() : 0;
}

void ForgetKeptRowsFrom(size_t rows)
{
    if (t_kept)
        t_kept->KeepRows(rows);
    if (t_offered)
        t_offered->WithdrawRowsSinceBar();
}

void OfferKeptBar(const CStavQvElem& bar)
{
    if (!t_offered)
        return;
    // The statics' companions leave the stations as they are built
    // (OnStationsBuilt); one of another class may move or remove them, and
    // the table then finds their rows itself.
    const CStatikkStav* companion = bar.GetStaticsBar();
    if (!companion || typeid(*companion) == typeid(CStatikkStav) || typeid(*companion) == typeid(CStatikkStavKB))
        t_offered->OfferBar(bar);
    else
        t_offered->WithdrawRowsSinceBar();
}

StationPlanScope::StationPlanScope(const CStavQvElem& bar, std::vector<StationPlace>& plan)
    : m_previousBar(t_plannedBar), m_previousPlan(t_plan)
{
    t_plannedBar = &bar;
    t_plan = &plan;
}

StationPlanScope::~StationPlanScope()
{
    t_plannedBar = m_previousBar;
    t_plan = m_previousPlan;
}

std::vector<StationPlace>* PlannedStationsOf(const CStavQvElem& bar)
{
    return t_plannedBar == &bar ? t_plan : nullptr;
}

int StationCountOf(const CStavQvElem& bar)
{
    if (const std::vector<StationPlace>* plan = PlannedStationsOf(bar))
        return static_cast<int>(plan->size());
    const CQvRecordList* stations = bar.GetStations();
    return stations ? stations->GetCount() : 0;
}

void SetStationShown(CStavQvElem& bar, int index, bool shown)
{
    if (std::vector<StationPlace>* plan = PlannedStationsOf(bar)) {
        if (index >= 0 && index < static_cast<int>(plan->size()))
            (*plan)[static_cast<size_t>(index)].generated = shown ? 1 : 0;
        return;
    }
    CQvRecordList* stations = bar.GetStations();
    if (CQvRecord* station = stations ? stations->GetAt(index) : nullptr)
        station->PutBool(shown ? 1 : 0, TV_GENERATED);
}

bool StandsAt(CQvTverrElem& station, const StationPlace& place)
{
    if (std::bit_cast<std::uint32_t>(station.GetPosition()) != std::bit_cast<std::uint32_t>(place.position) ||
        station.GetInt(TV_GENERATED) != place.generated || station.GetInt(TV_KIND) != station.GetKindCode() ||
        station.GetRecordPtr(TV_GEOMETRY) != static_cast<CQvRecord*>(place.geometry))
        return false;
    const CWordArray& fields = station.GetRecordInfo()->GetDeclarationOrder();
    for (int i = 0; i < fields.GetSize(); ++i) {
        const int id = fields[i];
        if (id != TV_POSITION && id != TV_GENERATED && id != TV_KIND && id != TV_GEOMETRY)
            return false;
    }
    return true;
}

StationResultLinks StationResultLinksOf(CTekKjoringRec& run)
{
    StationResultLinks links;
    if (CQvRecordList* list = *run.GetChildList(ST_LIST_LOAD_CASES)) {
        for (POSITION pos = list->GetHeadPosition(); pos;)
            links.loadCases.push_back(RecordCast<CLastQvRec>(list->GetNextRecord(pos)));
    }
    if (CQvRecordList* list = *run.GetChildList(ST_LIST_COMBINATIONS)) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            auto* combination = RecordCast<CKombQvRec>(list->GetNextRecord(pos));
            if (!combination || !combination->IsCalculated())
                continue;
            links.combinations.push_back(combination);
            if (HasDisplacements(combination->GetKind()))
                links.displaced.push_back(combination);
        }
    }
    return links;
}

void PrefetchResultsOf(std::span<CQvTverrElem* const> stations)
{
    std::vector<std::pair<const CQvRecordList*, POSITION>> walks;
    walks.reserve(2 * stations.size());
    for (const CQvTverrElem* station : stations) {
        for (const CQvRecordList* list : {station->GetLoadCaseResults(), station->GetCombinationResults()}) {
            if (POSITION pos = list ? list->GetHeadPosition() : nullptr)
                walks.emplace_back(list, pos);
        }
    }
    // A step of each list in turn, the lists at their end dropped.
    while (!walks.empty()) {
        size_t kept = 0;
        for (auto& [list, pos] : walks) {
            PrefetchForRead(list->GetNextRecord(pos), sizeof(CTLastKBSnittRec));
            if (pos)
                walks[kept++] = {list, pos};
        }
        walks.resize(kept);
    }
}

bool StartResultsAgain(CQvTverrElem& station, StationRestart& restart)
{
    const std::vector<const CQvRecord*>& loadCases = restart.links.loadCases;
    const std::vector<const CQvRecord*>& combinations = restart.links.combinations;
    const std::vector<const CQvRecord*>& displaced = restart.links.displaced;
    CQvRecordList* envelopes = station.GetList(ST_LIST_SECTION_ENVELOPES);
    CQvRecordList* displacementEnvelope = station.GetList(ST_LIST_STATION_ENVELOPE);
    CQvRecordList* companion = station.GetList(ST_LIST_COMPANION);
    // The records in the order they start again: the load-case results
    // first (the kept row), the combination results, the envelopes, the
    // displacements, the displacement envelope and the companion.
    std::vector<CQvRecord*>& records = restart.records;
    records.clear();
    records.reserve(loadCases.size() + combinations.size() + displaced.size() + 4);
    if (!LinkedInOrder(station.GetLoadCaseResults(), loadCases, records) ||
        !LinkedInOrder(station.GetCombinationResults(), combinations, records))
        return false;
    AddRecordsOf(envelopes, records);
    if (!LinkedInOrder(station.GetDisplacements(), displaced, records) || CountOf(envelopes) != 2 ||
        CountOf(displacementEnvelope) != 1 || CountOf(station.GetList(ST_LIST_CAPACITY_SECTIONS)) != 0 ||
        CountOf(station.GetList(ST_LIST_CRACK_SECTIONS)) != 0 || CountOf(companion) > 1)
        return false;
    AddRecordsOf(displacementEnvelope, records);
    AddRecordsOf(companion, records);

    for (CQvRecord* record : records)
        StartAgain(record, restart.defaults);
    // The station starts as a new one starts (its administrator adds the
    // companion a new station gets where it has none).
    station.CQvElemData::ResetState(false);
    if (t_kept)
        AddKeptRow(*t_kept, station, loadCases, records.data());
    if (t_offered)
        t_offered->OfferRow(station, combinations);
    return true;
}
