// The load-case results of stations as FindLoadCaseResults found them:
// a row per station, in each row the results of the load cases in their
// order. A calculation finds them once and takes them again for each
// combination (the records stay while it runs).
#pragma once

#include <cstddef>
#include <vector>

class CQvRecord;
class CQvTverrElem;
class CTLastSnittRec;

struct LoadCaseResultTable {
    std::vector<const CQvRecord*> loadCases;
    std::vector<const CQvTverrElem*> stations;
    std::vector<CTLastSnittRec*> results;

    // Empties the table and keeps its memory for the next calculation.
    void Clear()
    {
        loadCases.clear();
        stations.clear();
        results.clear();
    }
    // The row of the station when row number row is the station's, else
    // null.
    CTLastSnittRec* const* RowOf(size_t row, const CQvTverrElem* station) const
    {
        return row < stations.size() && stations[row] == station ? results.data() + row * loadCases.size()
                                                                 : nullptr;
    }
};
