#include "statics/model/LoadCaseResultTable.h"

#include "statics/model/CTLastKBSnittRec.h"

namespace {

// The values of the results in turn from out on; false at the first result
// that is not a record of the beam statics.
bool CopyValues(const CTLastSnittRec* const* results, size_t count, float* out)
{
    for (size_t i = 0; i < count; ++i) {
        const CTLastKBSnittRec* own = AsBeamLoadCaseResult(results[i]);
        if (!own)
            return false;
        for (size_t k = 0; k < LoadCaseResultTable::kValues; ++k)
            *out++ = own->GetValue(static_cast<int>(k) + 1);
    }
    return true;
}

} // namespace

void LoadCaseResultTable::AddRow(const CQvTverrElem* station, const std::vector<CTLastSnittRec*>& row,
                                 const float* rowValues)
{
    stations.push_back(station);
    results.insert(results.end(), row.begin(), row.end());
    if (!valued)
        return;
    if (rowValues) {
        values.insert(values.end(), rowValues, rowValues + row.size() * kValues);
        return;
    }
    const size_t first = values.size();
    values.resize(first + row.size() * kValues);
    valued = CopyValues(row.data(), row.size(), values.data() + first);
}

void LoadCaseResultTable::ReadValues()
{
    values.resize(results.size() * kValues);
    valued = CopyValues(results.data(), results.size(), values.data());
}
