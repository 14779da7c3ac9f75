// The load-case results of stations as FindLoadCaseResults found them:
// a row per station, in each row the results of the load cases in their
// order. A calculation finds them once and takes them again for each
// combination (the records stay while it runs). Beside the records the
// table keeps their values (moment, shear, deductible shear), so that the
// combinations read them from one array instead of from each record.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

class CQvRecord;
class CQvTverrElem;
class CTLastSnittRec;

struct LoadCaseResultTable {
    // The values of a result (moment, shear, deductible shear).
    static constexpr size_t kValues = 3;

    std::vector<const CQvRecord*> loadCases;
    std::vector<const CQvTverrElem*> stations;
    std::vector<CTLastSnittRec*> results;
    // kValues a result, as its record holds them; valued only while every
    // result is a record of the beam statics (CTLastKBSnittRec).
    std::vector<float> values;
    bool valued = true;

    // Empties the table and keeps its memory for the next calculation.
    void Clear()
    {
        loadCases.clear();
        stations.clear();
        results.clear();
        values.clear();
        valued = true;
    }
    // The first rows only (the count of rows given), their values with them.
    void KeepRows(size_t rows)
    {
        if (rows >= stations.size())
            return;
        stations.resize(rows);
        results.resize(rows * loadCases.size());
        values.resize(std::min(values.size(), results.size() * kValues));
    }
    // The station's row, with the values its results hold now: given
    // (kValues for each result, as the records hold them) or read from the
    // records (null).
    void AddRow(const CQvTverrElem* station, const std::vector<CTLastSnittRec*>& row,
                const float* rowValues = nullptr);
    // Every result's values read again from its record (after a step that
    // may have changed them).
    void ReadValues();
    // The row of the station when row number row is the station's, else
    // null.
    CTLastSnittRec* const* RowOf(size_t row, const CQvTverrElem* station) const
    {
        return row < stations.size() && stations[row] == station ? results.data() + row * loadCases.size()
                                                                 : nullptr;
    }
    // Whether row number row holds a result of every load case and the
    // station has no other (it has count).
    bool RowHoldsAll(size_t row, size_t count) const
    {
        if (count != loadCases.size() || row >= stations.size())
            return false;
        CTLastSnittRec* const* first = results.data() + row * count;
        return std::find(first, first + count, nullptr) == first + count;
    }
    // The values of row number row (kValues for each load case), null when
    // the table holds none.
    const float* ValuesOf(size_t row) const
    {
        return valued && row < stations.size() ? values.data() + row * loadCases.size() * kValues : nullptr;
    }
};

// A walk over a table's rows in their order: a station met whose row is the
// next takes it.
class LoadCaseResultRows {
public:
    explicit LoadCaseResultRows(const LoadCaseResultTable& table) : m_table(table) {}
    // The station's row when it is the next, else null.
    CTLastSnittRec* const* Take(const CQvTverrElem* station)
    {
        CTLastSnittRec* const* row = m_table.RowOf(m_next, station);
        m_next += row != nullptr;
        return row;
    }
    // The station's row when it is the next, else null; the walk stays.
    CTLastSnittRec* const* Peek(const CQvTverrElem* station) const { return m_table.RowOf(m_next, station); }

private:
    const LoadCaseResultTable& m_table;
    size_t m_next = 0;
};
