#include "statics/model/NodeResultTable.h"

#include "statics/model/CKnutLForskyKBRec.h"
#include "statics/model/CKnuteQvElem.h"
#include "statics/model/CLastQvRec.h"
#include "statics/model/COpplLKreftKBRec.h"
#include "statics/model/MemoryPrefetch.h"
#include "statics/model/StaticsLinks.h"

#include <algorithm>
#include <span>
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

// The records of a node's list were added with their load cases, each to
// every node in turn, so that they and the list's links lie far apart: a
// walk of one list waits for each link before it finds the next. The lists
// are walked several at a time, a record of each in turn, so that their
// fetches are in flight together.
constexpr size_t kListsWalkedTogether = 8;

// The bytes of a record that ResultOf and the check of its link read: a
// record of either class whose values it takes, which the other holds
// within.
constexpr size_t kRecordBytes = std::max(sizeof(CKnutLForskyKBRec), sizeof(COpplLKreftKBRec));

// The first count records of each list (at most kListsWalkedTogether
// lists), walked together: record i of list l at l * count + i, null past
// the end of the list and for no list.
void GatherLeadingRecords(std::span<const CQvRecordList* const> lists, size_t count, std::vector<CQvRecord*>& records)
{
    records.assign(lists.size() * count, nullptr);
    POSITION positions[kListsWalkedTogether] = {};
    for (size_t l = 0; l < lists.size(); ++l)
        positions[l] = lists[l] ? lists[l]->GetHeadPosition() : nullptr;
    for (size_t i = 0; i < count; ++i) {
        bool walked = false;
        for (size_t l = 0; l < lists.size(); ++l) {
            if (!positions[l])
                continue;
            CQvRecord* record = lists[l]->GetNextRecord(positions[l]);
            PrefetchForRead(record, kRecordBytes);
            records[l * count + i] = record;
            walked = true;
        }
        if (!walked)
            return;
    }
}

// The load-case lists of every node and kind in their order; firstList
// takes the first of each node's, and their count last.
std::vector<const CQvRecordList*> LoadCaseListsOf(const std::vector<CKnuteQvElem*>& nodes,
                                                  std::vector<size_t>& firstList)
{
    std::vector<const CQvRecordList*> lists;
    firstList.clear();
    firstList.reserve(nodes.size() + 1);
    for (const CKnuteQvElem* node : nodes) {
        firstList.push_back(lists.size());
        for (const CKnuteQvElem::ResultLists& kind : node->GetResultLists())
            lists.push_back(kind.loadCases);
    }
    firstList.push_back(lists.size());
    return lists;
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
    // The records a row may take: those up to the last load case's index.
    const int lastIndex = indices.empty() ? -1 : *std::max_element(indices.begin(), indices.end());
    const size_t leading = static_cast<size_t>(std::max(lastIndex + 1, 0));

    std::vector<size_t> firstList;
    const std::vector<const CQvRecordList*> lists = LoadCaseListsOf(nodes, firstList);
    // The rows before each list's.
    std::vector<size_t> rowsBefore;
    rowsBefore.reserve(lists.size() + 1);
    std::vector<CQvRecord*> records;
    for (size_t first = 0; first < lists.size(); first += kListsWalkedTogether) {
        const std::span<const CQvRecordList* const> walked(lists.data() + first,
                                                           std::min(kListsWalkedTogether, lists.size() - first));
        GatherLeadingRecords(walked, leading, records);
        for (size_t l = 0; l < walked.size(); ++l) {
            rowsBefore.push_back(m_lists.size());
            AddRow(walked[l], std::span<CQvRecord* const>(records.data() + l * leading, leading), indices);
        }
    }
    rowsBefore.push_back(m_lists.size());
    m_nodes.reserve(nodes.size());
    for (size_t n = 0; n < nodes.size(); ++n)
        m_nodes.push_back({nodes[n], rowsBefore[firstList[n]], rowsBefore[firstList[n + 1]]});
}

bool NodeResultTable::AddRow(const CQvRecordList* list, std::span<CQvRecord* const> leading,
                             const std::vector<int>& indices)
{
    if (!list)
        return false;
    const size_t first = m_results.size();
    int at = 0; // the index of the record a row takes next at the earliest
    for (size_t c = 0; c < m_loadCases.size(); ++c) {
        const int index = indices[c];
        if (index < at) {
            m_results.resize(first);
            return false;
        }
        at = index;
        const auto position = static_cast<size_t>(index);
        CQvRecord* candidate = position < leading.size() ? leading[position] : nullptr;
        if (!candidate || candidate->PeekRecordPtr(0) != m_loadCases[c]) {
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
