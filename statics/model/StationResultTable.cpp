/*
 * Keeps the combination and envelope records of all stations of a list of spans as one matrix, a
 * row per station, so that readers need not search each station's lists. Stations kept by a
 * generation first offer their rows, which are then closed into bars or withdrawn. Build copies
 * the offered rows that still match and looks up the rest in the stations, then drops the offers.
 * After that, columns are found by combination or envelope number and read by row, by span or by
 * block of spans.
 */
#include "statics/model/StationResultTable.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

namespace {

size_t RecordCountOf(const CQvRecordList* list)
{
    return list ? static_cast<size_t>(list->GetCount()) : 0;
}

} // namespace

void StationResultTable::Build(const std::vector<CStavQvElem*>& spans, const std::vector<CKombQvRec*>& combinations)
{
    // Only the old rows go here. The offers must survive until the loop below has used them.
    ClearRows();
    m_spans = spans;
    m_combinations.assign(combinations.begin(), combinations.end());
    m_width = combinations.size() + kEnvelopes;
    std::vector<LinkTarget> targets;
    targets.reserve(combinations.size());
    // Where each combination's record stands in the rows offered: none
    // where the combination is not among theirs, whose stations then hold
    // no record linked to it.
    std::vector<size_t> offeredColumns;
    offeredColumns.reserve(combinations.size());
    for (const CKombQvRec* combination : combinations) {
        targets.push_back(LinkTargetOf(combination));
        const auto at = std::find(m_offeredCombinations.begin(), m_offeredCombinations.end(), combination);
        offeredColumns.push_back(at != m_offeredCombinations.end() ? static_cast<size_t>(at - m_offeredCombinations.begin())
                                                                   : kNoColumn);
    }
    // Offers are matched in span order with a single cursor. With A and C offered and spans A, B,
    // C, B is looked up and C is still taken. An offered bar that is not among the spans holds the
    // cursor, so the bars after it are looked up instead.
    size_t nextOffered = 0;
    for (CStavQvElem* span : spans) {
        m_spanRows.push_back(m_stations.size());
        const bool offered = nextOffered < m_offeredBars.size() && m_offeredBars[nextOffered].bar == span;
        if (offered && StillHolds(*span, m_offeredBars[nextOffered]))
            TakeOfferedRows(m_offeredBars[nextOffered], offeredColumns);
        else
            FindRows(*span, targets);
        // The cursor also moves past an offer that no longer holds, otherwise the next bar could
        // not match.
        nextOffered += offered ? 1 : 0;
    }
    // The closing entry gives the last span an end: the rows of span i run from entry i up to
    // entry i + 1. It also marks the table as built when there are no spans.
    m_spanRows.push_back(m_stations.size());
    ClearOffered();
}

void StationResultTable::FindRows(const CStavQvElem& span, const std::vector<LinkTarget>& targets)
{
    for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span.GetStations())) {
        m_stations.push_back(station);
        for (const LinkTarget& target : targets)
            m_records.push_back(station->FindCombinationResult(target));
        for (size_t envelope = 0; envelope < kEnvelopes; ++envelope)
            m_records.push_back(station->GetCombinationResult(nullptr, static_cast<int>(envelope)));
    }
}

bool StationResultTable::StillHolds(const CStavQvElem& bar, const OfferedBar& offered) const
{
    const CQvRecordList* list = bar.GetStations();
    // An absent list counts 0 records and so fails one of the first two tests before its change
    // count is read.
    if (offered.rowCount == 0 || RecordCountOf(list) != offered.rowCount || list->GetChangeCount() != offered.listChanges)
        return false;
    return list->GetRecordAt(list->GetHeadPosition()) == m_offeredStations[offered.firstRow] &&
           list->GetRecordAt(list->GetTailPosition()) == m_offeredStations[offered.firstRow + offered.rowCount - 1];
}

// Offered rows have the width of the offered combinations, which can differ from the table's. With
// K1, K2, K3 offered and K3, K1 wanted, the columns are 2 and 0, and the envelopes are copied from
// position 3 on.
void StationResultTable::TakeOfferedRows(const OfferedBar& offered, const std::vector<size_t>& offeredColumns)
{
    const size_t combinations = m_offeredCombinations.size();
    const size_t width = combinations + kEnvelopes;
    for (size_t row = offered.firstRow; row < offered.firstRow + offered.rowCount; ++row) {
        m_stations.push_back(m_offeredStations[row]);
        CQvRecord* const* records = m_offeredRecords.data() + row * width;
        for (const size_t column : offeredColumns)
            m_records.push_back(column != kNoColumn ? records[column] : nullptr);
        m_records.insert(m_records.end(), records + combinations, records + width);
    }
}

// Only the number of results is checked, so the caller must have made sure that they follow the
// order of the combinations. A refused station adds nothing; its bar then has fewer rows than
// stations, and StillHolds rejects it.
bool StationResultTable::OfferRow(CQvTverrElem& station, const std::vector<const CQvRecord*>& combinations)
{
    if (m_offeredStations.empty())
        m_offeredCombinations = combinations;
    else if (m_offeredCombinations != combinations)
        return false;
    const CQvRecordList* results = station.GetCombinationResults();
    const CQvRecordList* envelopes = station.GetEnvelopes();
    if (RecordCountOf(results) != combinations.size() || RecordCountOf(envelopes) != kEnvelopes)
        return false;
    m_offeredStations.push_back(&station);
    for (const CQvRecordList* list : {results, envelopes}) {
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;)
            m_offeredRecords.push_back(list->GetNextRecord(pos));
    }
    return true;
}

void StationResultTable::OfferBar(const CStavQvElem& bar)
{
    // The bar gets the rows added since the previous bar. If that one began at row 5 with 4 rows
    // and 12 are stored, this bar starts at 9 and has 3.
    const size_t first = m_offeredBars.empty() ? 0 : m_offeredBars.back().firstRow + m_offeredBars.back().rowCount;
    const CQvRecordList* list = bar.GetStations();
    m_offeredBars.push_back({&bar, first, m_offeredStations.size() - first, list ? list->GetChangeCount() : 0u});
}

void StationResultTable::WithdrawRowsSinceBar()
{
    const size_t rows = m_offeredBars.empty() ? 0 : m_offeredBars.back().firstRow + m_offeredBars.back().rowCount;
    m_offeredStations.resize(rows);
    m_offeredRecords.resize(rows * (m_offeredCombinations.size() + kEnvelopes));
}

void StationResultTable::Clear()
{
    ClearRows();
    ClearOffered();
}

void StationResultTable::ClearRows()
{
    m_spans.clear();
    m_spanRows.clear();
    m_stations.clear();
    m_combinations.clear();
    m_records.clear();
    m_width = kEnvelopes;
}

void StationResultTable::ClearOffered()
{
    m_offeredCombinations.clear();
    m_offeredStations.clear();
    m_offeredRecords.clear();
    m_offeredBars.clear();
}

size_t StationResultTable::ColumnOf(const CKombQvRec* combination, int index) const
{
    // Without this test an envelope number would yield a column in a table that has no rows.
    if (m_spanRows.empty())
        return kNoColumn; // not built
    if (index >= 0)
        return static_cast<size_t>(index) < kEnvelopes ? m_combinations.size() + static_cast<size_t>(index)
                                                        : kNoColumn;
    const auto at = std::find(m_combinations.begin(), m_combinations.end(), combination);
    return combination && at != m_combinations.end() ? static_cast<size_t>(at - m_combinations.begin()) : kNoColumn;
}

CQvRecord* StationResultTable::RecordAt(size_t row, size_t column, CKombQvRec* combination, int index) const
{
    // A combination outside the table is still answered, by a search in the station itself.
    return column != kNoColumn ? RecordAt(row, column) : m_stations[row]->GetCombinationResult(combination, index);
}

bool StationResultTable::RowHoldsAllOf(size_t row) const
{
    CQvTverrElem* station = m_stations[row];
    // Each record of the row is of its list, a combination's linked to that
    // combination alone: as many records as the list holds are all of them.
    const auto holdsAll = [station](int typeId, const CQvRecordList* own, size_t count) {
        CQvRecordList** list = station->GetChildList(typeId);
        return list && *list == own && own && static_cast<size_t>(own->GetCount()) == count;
    };
    const std::span<CQvRecord* const> records = RowAt(row);
    // The search for null is needed besides the counts: a list can have the right number of
    // records while one wanted combination has none.
    return holdsAll(ST_LIST_COMBINATION_SECTIONS, station->GetCombinationResults(), m_combinations.size()) &&
           holdsAll(ST_LIST_SECTION_ENVELOPES, station->GetEnvelopes(), kEnvelopes) &&
           std::find(records.begin(), records.end(), nullptr) == records.end();
}

std::vector<StationBlock> StationResultTable::Blocks(size_t minRows) const
{
    std::vector<StationBlock> blocks;
    size_t first = 0;
    for (size_t span = 0; span < SpanCount(); ++span) {
        // Spans are never split, and the last block takes what is left, however small. Spans of
        // 10, 30, 25 and 5 rows with a minimum of 40 give rows 0 to 40 and 40 to 70.
        if (m_spanRows[span + 1] - m_spanRows[first] >= minRows || span + 1 == SpanCount()) {
            blocks.push_back({first, span + 1, m_spanRows[first], m_spanRows[span + 1]});
            first = span + 1;
        }
    }
    if (blocks.empty())
        blocks.push_back(Whole());
    return blocks;
}

StationRecordColumn StationResultTable::ColumnOfSpan(size_t span, size_t column) const
{
    const size_t first = m_spanRows[span];
    // Stepping by the row width stays in one column: with width 6, first row 10 and column 2, the
    // records are at 62, 68 and so on. The column must be a real one, not kNoColumn, and the
    // pointers last only until the table is built again or cleared.
    return {m_stations.data() + first, m_records.data() + first * m_width + column, m_width,
            m_spanRows[span + 1] - first};
}
