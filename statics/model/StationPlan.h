// The generation of a bar's stations, planned before any record is made:
// where each station goes, whether it is shown and its geometry. When the
// stations a bar holds already stand where the plan puts them, they are
// kept with their result records, whose values start again, so that a
// calculation run again over an unchanged model makes no records and no
// links.
#pragma once

#include "statics/model/RecordDefaults.h"

#include <cstddef>
#include <span>
#include <vector>

class CQvRecord;
class CQvTverrElem;
class CStavQvElem;
class CTGeomQvRec;
class CTekKjoringRec;
class StationResultTable;
struct LoadCaseResultTable;

// Where the generation puts a station: its position (mm), whether it is
// shown (TV_GENERATED) and its section geometry.
struct StationPlace {
    float position = 0.0f;
    int generated = 1;
    CTGeomQvRec* geometry = nullptr;
};

// While it lives, the bar's station operations (InsertSectionAt,
// SplitSectionsAt and the two below) work on the plan instead of the
// records.
class StationPlanScope {
public:
    StationPlanScope(const CStavQvElem& bar, std::vector<StationPlace>& plan);
    ~StationPlanScope();
    StationPlanScope(const StationPlanScope&) = delete;
    StationPlanScope& operator=(const StationPlanScope&) = delete;

private:
    const CStavQvElem* m_previousBar;
    std::vector<StationPlace>* m_previousPlan;
};

// While it lives, each station a generation keeps (StartResultsAgain) adds
// its load-case results to the table as a row, the records in the order of
// the run's load cases: the calculation that generates the stations takes
// them from there instead of walking the stations' lists again. The table
// holds no values. Given a table of stations, each bar whose stations are
// kept also offers it their rows (StationResultTable::OfferRow).
class KeptResultsScope {
public:
    explicit KeptResultsScope(LoadCaseResultTable& kept, StationResultTable* stations = nullptr);
    ~KeptResultsScope();
    KeptResultsScope(const KeptResultsScope&) = delete;
    KeptResultsScope& operator=(const KeptResultsScope&) = delete;

private:
    LoadCaseResultTable* m_previous;
    StationResultTable* m_previousStations;
};

// The number of rows of the scope's table (0 outside a scope), and the rows
// from number rows on taken back: those of a bar whose stations are made
// again after all (the rows it offered the table of stations with them).
size_t KeptRowCount();
void ForgetKeptRowsFrom(size_t rows);
// The bar's stations are kept: the rows they offered are the bar's (taken
// back where the bar's companion is of a class that may change the
// stations once they are built, one besides those of the statics).
void OfferKeptBar(const CStavQvElem& bar);

// The plan of the bar's stations while one is made, else null.
std::vector<StationPlace>* PlannedStationsOf(const CStavQvElem& bar);

// The number of the bar's stations, and whether station number index is
// shown (TV_GENERATED); while the stations are planned, those of the plan.
int StationCountOf(const CStavQvElem& bar);
void SetStationShown(CStavQvElem& bar, int index, bool shown);

// Whether the station stands at the place as a new station would: its
// position (to the bit), shown as the place says, its kind, the place's
// geometry and no field besides.
bool StandsAt(CQvTverrElem& station, const StationPlace& place);

// The load cases, the calculated combinations and those of them with
// displacements that a new station of the run gets a result for, in their
// order.
struct StationResultLinks {
    std::vector<const CQvRecord*> loadCases;
    std::vector<const CQvRecord*> combinations;
    std::vector<const CQvRecord*> displaced;
};
StationResultLinks StationResultLinksOf(CTekKjoringRec& run);

// What the restart of a bar's stations finds once for all of them: the
// links of the stations' run (StationResultLinksOf), the defaults of the
// records' classes, and room for the records of the station at hand.
struct StationRestart {
    StationResultLinks links;
    RecordDefaults defaults;
    std::vector<CQvRecord*> records;
};

// Whether the station holds the records a new station of the run gets (a
// result per load case and per calculated combination, in their order, two
// envelopes, a displacement record per serviceability combination, the
// displacement envelope, at most a companion); if so each of those records
// takes its initial values again, as a new one has them, keeping its link.
// Each list is walked once: its records are kept in the restart's room
// while they are checked, and started again from there. Inside a
// KeptResultsScope a station that holds them adds its row to the table and
// offers its row to the scope's table of stations.
bool StartResultsAgain(CQvTverrElem& station, StationRestart& restart);
// Asks for the stations' records of the load cases and the combinations,
// with their lists, to be brought into the caches (a hint that changes
// nothing): the lists of all the stations are walked side by side, so that
// the misses of one station's list are in flight with those of the others
// instead of each waiting for the one before.
void PrefetchResultsOf(std::span<CQvTverrElem* const> stations);
