#include "statics/model/StationResultTable.h"

#include "statics/model/CKombQvRec.h"
#include "statics/model/CQvTverrElem.h"
#include "statics/model/CStavQvElem.h"
#include "statics/model/RecordsOf.h"
#include "statics/model/StaticsLinks.h"
#include "statics/model/StaticsListTypes.h"

#include <algorithm>

void StationResultTable::Build(const std::vector<CStavQvElem*>& spans, const std::vector<CKombQvRec*>& combinations)
{
    Clear();
    m_spans = spans;
    m_combinations.assign(combinations.begin(), combinations.end());
    m_width = combinations.size() + kEnvelopes;
    std::vector<LinkTarget> targets;
    targets.reserve(combinations.size());
    for (const CKombQvRec* combination : combinations)
        targets.push_back(LinkTargetOf(combination));
    for (CStavQvElem* span : spans) {
        m_spanRows.push_back(m_stations.size());
        for (CQvTverrElem* station : RecordsOf<CQvTverrElem>(span->GetStations())) {
            m_stations.push_back(station);
            for (const LinkTarget& target : targets)
                m_records.push_back(station->FindCombinationResult(target));
            for (size_t envelope = 0; envelope < kEnvelopes; ++envelope)
                m_records.push_back(station->GetCombinationResult(nullptr, static_cast<int>(envelope)));
        }
    }
    m_spanRows.push_back(m_stations.size());
}

void StationResultTable::Clear()
{
    m_spans.clear();
    m_spanRows.clear();
    m_stations.clear();
    m_combinations.clear();
    m_records.clear();
    m_width = kEnvelopes;
}

size_t StationResultTable::ColumnOf(const CKombQvRec* combination, int index) const
{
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
    return holdsAll(ST_LIST_COMBINATION_SECTIONS, station->GetCombinationResults(), m_combinations.size()) &&
           holdsAll(ST_LIST_SECTION_ENVELOPES, station->GetEnvelopes(), kEnvelopes) &&
           std::find(records.begin(), records.end(), nullptr) == records.end();
}

StationRecordColumn StationResultTable::ColumnOfSpan(size_t span, size_t column) const
{
    const size_t first = m_spanRows[span];
    return {m_stations.data() + first, m_records.data() + first * m_width + column, m_width,
            m_spanRows[span + 1] - first};
}
