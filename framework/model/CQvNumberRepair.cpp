#include "framework/model/CQvNumberRepair.h"

#include "framework/model/CQvRecord.h"
#include "framework/model/CQvRecordList.h"
#include "framework/model/CQvRecordTree.h"
#include "framework/model/CoreStrings.h"
#include "framework/model/QvFieldKind.h"
#include "framework/model/QvNumberChecks.h"
#include "platform/base/StringTable.h"

#include <cmath>
#include <cstdio>

namespace {

// The most numbers the message names one by one.
constexpr std::size_t kNamedInMessage = 20;

bool IsNumberField(const CQvColInfo& info)
{
    switch (info.GetType()) {
    case QV_TYPE_BYTE:
    case QV_TYPE_INT:
    case QV_TYPE_LONG:
    case QV_TYPE_FLOAT:
    case QV_TYPE_DOUBLE:
        // The field that selects the record's kind goes with its class.
        return !(info.GetFlags() & QV_FIELD_KIND);
    default:
        return false;
    }
}

void SetInitialValue(CQvRecord& record, const CQvColInfo& info)
{
    VisitFieldType(info.GetType(), [&]<class Kind>(Kind) {
        if constexpr (QvNumberKind<Kind>)
            record.FieldValue<typename Kind::Type>(&info) = Kind::InitialValue(info);
    });
}

} // namespace

namespace {

// Where the walk stands among the children of a record: the record's next
// child list, and the next record of the list it is in.
struct ChildrenLeft {
    const CObList* lists;
    POSITION nextList;
    const CQvRecordList* list;
    POSITION at;
};

ChildrenLeft ChildrenOf(const CQvRecord& record)
{
    const CObList* lists = record.GetChildLists();
    return {lists, lists ? lists->GetHeadPosition() : nullptr, nullptr, nullptr};
}

// The next child (null when none is left), its place taken.
CQvRecord* NextChild(ChildrenLeft& left)
{
    for (;;) {
        while (left.at) {
            if (CQvRecord* child = left.list->GetNextRecord(left.at))
                return child;
        }
        if (!left.nextList)
            return nullptr;
        left.list = static_cast<const CQvRecordList*>(left.lists->GetNext(left.nextList));
        left.at = left.list ? left.list->GetHeadPosition() : nullptr;
    }
}

} // namespace

void CQvNumberRepair::Repair(CQvRecord* root)
{
    // The records in the order of the file: each record, then the records
    // of its child lists in turn, each record met once (marked with the
    // walk's number: a set of them would take a block of memory per record
    // and a lookup far from it). The stack holds a place per level of the
    // tree, not the records of a level, which may be tens of thousands.
    if (!root)
        return;
    const unsigned walk = CQvRecordTree::NewCheckNumber();
    CQvRecordTree::Mark(root, walk);
    RepairRecord(*root);
    std::vector<ChildrenLeft> levels{ChildrenOf(*root)};
    while (!levels.empty()) {
        CQvRecord* child = NextChild(levels.back());
        if (!child) {
            levels.pop_back();
            continue;
        }
        if (!CQvRecordTree::Mark(child, walk))
            continue;
        RepairRecord(*child);
        levels.push_back(ChildrenOf(*child));
    }
}

void CQvNumberRepair::RepairRecord(CQvRecord& record)
{
    const CQvRecordInfo* info = record.GetRecordInfo();
    const CWordArray& fieldIds = info->GetDeclarationOrder();
    for (int i = 0; i < fieldIds.GetSize(); ++i)
        RepairField(record, fieldIds[i]);
}

void CQvNumberRepair::RepairField(CQvRecord& record, int fieldId)
{
    const CQvColInfo* info = record.GetRecordInfo()->GetColInfo(fieldId);
    if (!info || !IsNumberField(*info))
        return;
    const bool typed = info->GetCalcMask() == 0 && !record.IsDerivedField(fieldId);
    if (typed ? HoldsValidNumber(record, fieldId) : HoldsFiniteNumber(record, *info))
        return;
    m_found.push_back({record.GetRuntimeClass()->m_lpszClassName, fieldId, ShownFieldValue(record, fieldId)});
    SetInitialValue(record, *info);
    if (info->GetCalcMask() != 0)
        m_kept &= ~static_cast<int>(info->GetCalcMask());
    else if (!(record.GetRecordInfo()->GetRecordInfoFlags() & QV_INFO_KEEPS_CALC_STATE))
        m_kept &= record.GetKeptCalcState(fieldId);
}

CString CQvNumberRepair::GetMessage() const
{
    if (m_found.empty())
        return CString();
    CString message = LoadStringText(IDS_QV_NUMBERS_REPAIRED);
    char line[256];
    for (std::size_t i = 0; i < m_found.size() && i < kNamedInMessage; ++i) {
        const Found& found = m_found[i];
        std::snprintf(line, sizeof line, LoadStringText(IDS_QV_NUMBER_REPAIRED).c_str(), found.record.c_str(),
                      found.fieldId, found.value.c_str());
        message += CString("\n") + line;
    }
    if (m_found.size() > kNamedInMessage) {
        std::snprintf(line, sizeof line, LoadStringText(IDS_QV_NUMBERS_REPAIRED_MORE).c_str(),
                      static_cast<int>(m_found.size() - kNamedInMessage));
        message += CString("\n") + line;
    }
    return message;
}
