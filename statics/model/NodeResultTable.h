// The nodes' load-case results as a calculation finds them before its
// combinations: for each node, in the run's order, and each kind of result
// (CKnuteQvElem::GetResultLists), the record linked to every load case with
// the values it holds. The combinations add a node's load cases from here
// rather than from each record, and the check of finite results reads the
// values, so that the records, scattered over the memory, are fetched once
// for all of them. Nothing changes those records while the combinations
// run: the generated combinations and the temporary load cases that come
// and go meanwhile have records of their own.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

class CKnuteQvElem;
class CLastQvRec;
class CQvRecord;
class CQvRecordList;

// A node's record of a load case with its values, where the record is of a
// class of the beam statics whose values are its only numbers (count 2: the
// displacements of CKnutLForskyKBRec, 5: the support forces of
// COpplLKreftKBRec; 0: none kept).
struct NodeLoadCaseResult {
    static constexpr int kMostValues = 5;

    CQvRecord* record = nullptr;
    int valueCount = 0;
    float values[kMostValues] = {};
};

class NodeResultTable {
public:
    static constexpr size_t kNoColumn = static_cast<size_t>(-1);

    // The records of the load cases, in their order, of every node and
    // every kind. A kind's row is kept only where each load case's record
    // stands at the load case's own index in the list and its link is
    // resolved, so that it is the record FindLinkedRecord answers; other
    // kinds are left to the records.
    void Build(const std::vector<CKnuteQvElem*>& nodes, const std::vector<CLastQvRec*>& loadCases);
    // Empties the table and keeps its memory for the next calculation.
    void Clear();
    // The load case's column, kNoColumn for one the table does not hold.
    size_t ColumnOf(const CQvRecord* loadCase) const;
    // The results of node number node of the kind whose load-case list is
    // list, one per load case in their order; null when the table holds no
    // such row.
    const NodeLoadCaseResult* RowOf(size_t node, const CKnuteQvElem* record, const CQvRecordList* list) const;
    // Whether the row holds every record of the list, each with its values.
    bool RowHoldsAll(const NodeLoadCaseResult* row, const CQvRecordList* list) const;
    size_t LoadCaseCount() const { return m_loadCases.size(); }

private:
    // The kinds' rows of a node: [first, end) of m_lists.
    struct NodeRows {
        const CKnuteQvElem* node;
        size_t first;
        size_t end;
    };
    // The list's row, from its leading records (the first of the list,
    // null past its end), if each load case's record stands at the load
    // case's index (indices, in the order of the load cases) linked to it.
    bool AddRow(const CQvRecordList* list, std::span<CQvRecord* const> leading, const std::vector<int>& indices);

    std::vector<const CQvRecord*> m_loadCases;
    std::vector<NodeRows> m_nodes;
    std::vector<const CQvRecordList*> m_lists;
    std::vector<NodeLoadCaseResult> m_results;
};
