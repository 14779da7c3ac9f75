// The stations of a calculation in their order, span by span, and each
// station's records that the walks over all stations take: its record of
// every combination (list 134, as FindCombinationResult finds it) and its
// envelope records (list 141). Found once after the stations are made, so
// that each later walk reads them from one array instead of walking the
// spans' station lists and searching each station's lists again.
//
// The records stay while the calculation runs: its stations are made
// before the table, and the only records it adds and removes at them
// (those of the generated span-wise combinations and of the temporary load
// cases) go at the end of their lists and are not in the table, so the
// records of the combinations are found the same before and after them.
//
// A bar whose stations the generation keeps offers their rows before the
// table is built (the restart has each station's records at hand then):
// Build takes a bar's offered rows where its station list still holds
// those stations, instead of walking their lists again.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

class CKombQvRec;
class CQvRecord;
class CQvTverrElem;
class CStavQvElem;
struct LinkTarget;

// Stations in their order, each with one of its records (a record every
// stride places from the first).
struct StationRecordColumn {
    CQvTverrElem* const* stations = nullptr;
    CQvRecord* const* records = nullptr;
    size_t stride = 1;
    size_t count = 0;

    CQvRecord* RecordAt(size_t i) const { return records[i * stride]; }
};

// Spans firstSpan to endSpan (not included) of a table and their rows.
struct StationBlock {
    size_t firstSpan = 0;
    size_t endSpan = 0;
    size_t firstRow = 0;
    size_t endRow = 0;
};

class StationResultTable {
public:
    // The envelopes of a station (ST_ENVELOPE_ULS, ST_ENVELOPE_SLS).
    static constexpr size_t kEnvelopes = 2;
    static constexpr size_t kNoColumn = static_cast<size_t>(-1);

    // The spans' stations with their records of the combinations (each a
    // column, in their order) and of the envelopes.
    void Build(const std::vector<CStavQvElem*>& spans, const std::vector<CKombQvRec*>& combinations);
    // Empties the table and the rows offered, and keeps their memory for
    // the next calculation.
    void Clear();

    // The kept station's row offered: its records of the combinations the
    // restart found its list of combination results linked to, one each in
    // their order, and of its two envelopes. Rows of other combinations
    // than the rows before are not taken (false).
    bool OfferRow(CQvTverrElem& station, const std::vector<const CQvRecord*>& combinations);
    // The rows offered since the last bar are the stations of the bar, in
    // the order of its list.
    void OfferBar(const CStavQvElem& bar);
    // The rows offered since the last bar taken back.
    void WithdrawRowsSinceBar();

    size_t StationCount() const { return m_stations.size(); }
    CQvTverrElem* StationAt(size_t row) const { return m_stations[row]; }
    const std::vector<CStavQvElem*>& Spans() const { return m_spans; }
    size_t SpanCount() const { return m_spans.size(); }
    CStavQvElem* SpanAt(size_t span) const { return m_spans[span]; }
    // The stations of span number span, in their order.
    std::span<CQvTverrElem* const> StationsOfSpan(size_t span) const
    {
        return {m_stations.data() + m_spanRows[span], m_spanRows[span + 1] - m_spanRows[span]};
    }
    // The spans in blocks of whole spans, in their order: each block takes
    // spans until it holds at least minRows rows (the last may hold fewer).
    // One block at least, an empty one where the table has no span.
    std::vector<StationBlock> Blocks(size_t minRows) const;
    // Every span as one block.
    StationBlock Whole() const { return {0, SpanCount(), 0, StationCount()}; }
    // The column of the combination's records (index -1) or of envelope
    // number index (GetCombinationResult's arguments); kNoColumn when the
    // table has none (none at all while it is not built).
    size_t ColumnOf(const CKombQvRec* combination, int index) const;
    CQvRecord* RecordAt(size_t row, size_t column) const { return m_records[row * m_width + column]; }
    // The station's record of the column, or as the station finds the
    // record of the combination (index -1) or envelope number index where
    // the table has no column.
    CQvRecord* RecordAt(size_t row, size_t column, CKombQvRec* combination, int index) const;
    // The records of row number row: the combinations', then the
    // envelopes'.
    std::span<CQvRecord* const> RowAt(size_t row) const
    {
        return {m_records.data() + row * m_width, m_width};
    }
    // Whether row number row holds every record of its station's lists of
    // combination results and envelopes (as the station answers them to
    // GetChildList), and none is null.
    bool RowHoldsAllOf(size_t row) const;
    // The column's records at the stations of span number span.
    StationRecordColumn ColumnOfSpan(size_t span, size_t column) const;

private:
    // The rows of a bar offered: rowCount rows from firstRow, with the
    // change count its station list had then.
    struct OfferedBar {
        const CStavQvElem* bar;
        size_t firstRow;
        size_t rowCount;
        unsigned listChanges;
    };
    // Whether the bar's station list holds the stations of its rows offered:
    // unchanged since (a station made anew may stand where a removed one
    // stood in memory, so the stations' addresses alone cannot tell).
    bool StillHolds(const CStavQvElem& bar, const OfferedBar& offered) const;
    // The span's rows from those offered, the records of the combination
    // of each column at offeredColumns (kNoColumn: none).
    void TakeOfferedRows(const OfferedBar& offered, const std::vector<size_t>& offeredColumns);
    // The span's rows as its stations answer them.
    void FindRows(const CStavQvElem& span, const std::vector<LinkTarget>& targets);
    void ClearRows();
    void ClearOffered();

    std::vector<CStavQvElem*> m_spans;
    // The first row of each span, and the count of rows last.
    std::vector<size_t> m_spanRows;
    std::vector<CQvTverrElem*> m_stations;
    std::vector<const CKombQvRec*> m_combinations;
    // A row of m_width records a station: the combinations', then the
    // envelopes'.
    std::vector<CQvRecord*> m_records;
    size_t m_width = kEnvelopes;

    // The rows offered before Build: the combinations of their records, a
    // station and its records (the combinations', then the envelopes') a
    // row, and the bars they belong to in the order offered.
    std::vector<const CQvRecord*> m_offeredCombinations;
    std::vector<CQvTverrElem*> m_offeredStations;
    std::vector<CQvRecord*> m_offeredRecords;
    std::vector<OfferedBar> m_offeredBars;
};
