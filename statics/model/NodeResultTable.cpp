#include "statics/model/NodeResultTable.h"

#include "statics/model/CKnutLForskyKBRec.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/COpplLKreftKBRec.h"
#include "statics/model/StaticsLinks.h"

#include <algorithm>
#include <typeinfo>

namespace {

// The record's values where it is of a class whose values are its only
// numbers.
NodeLoadCaseResult ResultOf(CQvRecord* record)
{
    NodeLoadCaseResult result;
    result.record = record;
    if (typeid(*record) == typeid(CKnutLForskyKBRec)) {
        const auto* displacements = static_cast<const CKnutLForskyKBRec*>(record);
        result.valueCount = 2;
        for (int i = 0; i < 2; ++i)
            result.values[i] = displacements->GetValue(i + 1);
    } else if (typeid(*record) == typeid(COpplLKreftKBRec)) {
        const auto* supportForces = static_cast<const COpplLKreftKBRec*>(record);
        result.valueCount = 5;
        for (int i = 0; i < 5; ++i)
            result.values[i] = supportForces->GetValue(i + 1);
    }
    return result;
}

} // namespace

void NodeResultTable::Build(const std::vector<CKnuteQvElem*>& nodes, const std::vector<CLastQvRec*>& loadCases)
{
    Clear();
    m_loadCases.assign(loadCases.begin(), loadCases.end());
    std::vector<int> indices;
    indices.reserve(loadCases.size());
    for (const CLastQvRec* loadCase : loadCases)
        indices.push_back(LinkTargetOf(loadCase).index);
    m_nodes.reserve(nodes.size());
    for (CKnuteQvElem* node : nodes) {
        const size_t first = m_lists.size();
        for (const CKnuteQvElem::ResultLists& lists : node->GetResultLists())
            AddRow(lists.loadCases, m_loadCases, indices);
        m_nodes.push_back({node, first, m_lists.size()});
    }
}

bool NodeResultTable::AddRow(const CQvRecordList* list, const std::vector<const CQvRecord*>& targets,
                             const std::vector<int>& indices)
{
    if (!list)
        return false;
    const size_t first = m_results.size();
    POSITION pos = list->GetHeadPosition();
    int at = 0; // the index of the record at pos
    for (size_t c = 0; c < targets.size(); ++c) {
        const int index = indices[c];
        if (index < at) {
            m_results.resize(first);
            return false;
        }
        for (; pos && at < index; ++at)
            list->GetNextRecord(pos);
        CQvRecord* candidate = pos ? list->GetRecordAt(pos) : nullptr;
        if (!candidate || candidate->PeekRecordPtr(0) != targets[c]) {
            m_results.resize(first);
            return false;
        }
        m_results.push_back(ResultOf(candidate));
    }
    m_lists.push_back(list);
    return true;
}

void NodeResultTable::Clear()
{
    m_loadCases.clear();
    m_nodes.clear();
    m_lists.clear();
    m_results.clear();
}

size_t NodeResultTable::ColumnOf(const CQvRecord* loadCase) const
{
    const auto at = std::find(m_loadCases.begin(), m_loadCases.end(), loadCase);
    return loadCase && at != m_loadCases.end() ? static_cast<size_t>(at - m_loadCases.begin()) : kNoColumn;
}

const NodeLoadCaseResult* NodeResultTable::RowOf(size_t node, const CKnuteQvElem* record,
                                                 const CQvRecordList* list) const
{
    if (node >= m_nodes.size() || m_nodes[node].node != record || !list)
        return nullptr;
    for (size_t row = m_nodes[node].first; row < m_nodes[node].end; ++row) {
        if (m_lists[row] == list)
            return m_results.data() + row * m_loadCases.size();
    }
    return nullptr;
}

bool NodeResultTable::RowHoldsAll(const NodeLoadCaseResult* row, const CQvRecordList* list) const
{
    if (!row || !list || static_cast<size_t>(list->GetCount()) != m_loadCases.size())
        return false;
    return std::all_of(row, row + m_loadCases.size(),
                       [](const NodeLoadCaseResult& result) { return result.valueCount > 0; });
}
